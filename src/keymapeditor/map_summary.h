#pragma once

#include <string>
#include <vector>

#include "keymapeditor/kbd_map.h"
#include "keymapeditor/key_names.h"

namespace keswin::kbmed {

/// The text of the session default map by terminal kind ("<Default 3270 keyboard map>").
std::string DefaultMapText(int terminal_kind);

/// The summary's text of a record's action ("Disabled Key", "Shift PF 3", "\"abc\"", ...).
std::string ActionText(const MapRecord& record, int terminal_kind, int pc_keyboard);
/// One summary line: the action text padded to 20 characters, " --> " and the PC key.
std::string SummaryLine(const MapRecord& record, int terminal_kind, const NamingContext& naming);

/// Deletes the records that carry the summary's deletion mark; true when any went.
bool DeleteMarkedRecords(KbdMap& map);
void ClearMarks(KbdMap& map);

/// Removes the records of Shift, Control and Alt keys that the mappable settings of header byte
/// 190 make unreachable; true when any went.
bool RemoveUnreachableModifierRecords(KbdMap& map);

/// The printed lines of a summary, page by page: a heading of five rows on the first page only,
/// 60 rows a page.
std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines,
                                                 const std::string& display_name, int terminal_kind,
                                                 const std::string& date);

}  // namespace keswin::kbmed
