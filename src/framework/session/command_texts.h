#pragma once

#include <span>

#include "utility/string_tables.h"

namespace keswin::session {

/// Numbers of the texts of the emulator's capture, paste, replay and popup keyboard commands and
/// their dialogs; found under the framework's resource key like the other session texts.
namespace text_id {
inline constexpr unsigned PasteFromFileTitle = 32817, StartPaste = 32818, CaptureTitle = 32819,
                          StartCapture = 32820, StopCaptureMenu = 32829, StartCaptureMenu = 32830;
inline constexpr unsigned PasteFilter = 33335, CaptureFilter = 33341, ConvertFromHost = 33342,
                          ConvertToHost = 33343, NoConversion = 33344;
inline constexpr unsigned ReplayTitle = 33333, ReplayFilter = 33334, CopyToFileTitle = 32804,
                          CopyToFileFilter = 32805;
inline constexpr unsigned CaptureIntro = 28890, PasteIntro = 28891, CopyScreenCheck = 28892,
                          ConvertCheck = 28893, ModifyButton = 28894, PropertiesButton = 28895,
                          CopyToFileFailed = 28896;
inline constexpr unsigned PopupKeyboardsFailed = 3784, PcKeyLabel = 1105;
}  // namespace text_id

/// The English texts above, registered with the other session texts.
std::span<const StringEntry> CommandTexts();

}  // namespace keswin::session
