#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keymapeditor/key_names.h"

namespace keswin::kbmed {

struct MapRecord;

/// What the conversion of one record needs of the editor: the naming of keys, the terminal kind
/// whose key names the generated lines use, the user macro folder (older script files), and the
/// converter of older script text, which turns each generated block into macro text before it is
/// appended (none: the block is appended as it stands).
struct ConversionContext {
    NamingContext naming;
    int terminal_kind = 0;
    std::filesystem::path macro_folder;
    std::function<std::optional<std::string>(const std::string&)> convert;
};

/// Converts a record's action list: a list with one plain action is kept; any other gets a macro
/// appended to `macro_text` and becomes a "Run Macro" action naming it. Gives the new action list.
/// Sub names are made unique in `macro_text`.
std::vector<std::uint8_t> ConvertKeyRecordToMacro(const MapRecord& record, std::string& macro_text,
                                                  const ConversionContext& context);

/// A Sub name from `base` that `macro_text` does not define yet: `base`, else `base` with 2, 3, ...
std::string UniqueMacroName(const std::string& base, const std::string& macro_text);
/// Whether `macro_text` defines a Sub of that name (without regard to case).
bool DefinesMacro(const std::string& macro_text, const std::string& name);

/// The action list of "Run Macro" for a macro name: 9, 4, name, 0, 0, 0.
std::vector<std::uint8_t> RunMacroAction(const std::string& name);

}  // namespace keswin::kbmed
