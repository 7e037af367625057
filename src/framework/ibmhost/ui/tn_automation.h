#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ibmhost/tn_automation_queries.h"
#include "framework/session/emulator_automation.h"
#include "framework/session/session_automation.h"

namespace keswin {

/// The queries of the session an automation call reaches; null while it has none.
using TnQueriesOf = std::function<std::unique_ptr<CTnAutomationQueries>(session::CSessionAutomation&)>;

/// The rows of an IBM host session's automation object: the session's rows, the emulator's (five
/// of which answer automation error 423 here: TypeFile, TransmitFile, Echo, Collect, StringWait),
/// the text display's erase attributes and ClearScreen, then InsertMode, In3270, KeyboardLocked, the field
/// positions and flags, FieldText, NativeScreenText, IsFieldMark, IsProtected and IsNumeric, answered by
/// `queries`.
std::vector<session::SessionMember> TnAutomationRows(TnQueriesOf queries);

}  // namespace keswin
