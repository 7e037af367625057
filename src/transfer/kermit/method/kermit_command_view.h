#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/message_loop.h"
#include "utility/languages.h"

namespace keswin::kermit {

class CKermitCommandInterpreter;

/// Registered messages of the command window. WM_KRM_ADDTOHISTORY carries the text as a
/// `std::string` payload; wparam -1 (as `std::intptr_t`) asks for a new prompt afterwards.
inline constexpr const char* kAddToHistoryMessage = "WM_KRM_ADDTOHISTORY";
inline constexpr const char* kSetFocusMessage = "WM_MY_SETFOCUS";
inline constexpr const char* kDestroyMyselfMessage = "WM_DESTROY_MYSELF";

/// How the command window is made.
struct KermitCommandViewSetup {
    TargetId parent = 0;
    CKermitCommandInterpreter* interpreter = nullptr;
    LanguageId language = kLanguageEnglish;
    /// The text under the check box for a state of the translation box.
    std::function<std::string(bool translate)> translation_text;
    /// "Kermit &Properties...".
    std::function<void(TargetId window)> show_properties;
    /// "&Modify...": the session's translation dialog; true when it changed something.
    std::function<bool(TargetId window)> modify_translation;
    /// The Close button: the window is going away.
    std::function<void()> closed;
};

/// The Kermit command window as the method drives it: a console with a history and a prompt. The
/// UI layer draws it; without one (a process without windows) command mode runs without a window
/// and its history is kept by the method.
class CKermitCommandView {
public:
    virtual ~CKermitCommandView() = default;
    /// The window as a message target (for the messages above).
    virtual TargetId Window() const = 0;
    virtual void Show(bool hide) = 0;
};

using KermitCommandViewFactory =
    std::function<std::unique_ptr<CKermitCommandView>(const KermitCommandViewSetup& setup)>;
/// Installs the maker of command windows (empty: none); the UI layer does so when it loads.
void SetKermitCommandViewFactory(KermitCommandViewFactory factory);
std::unique_ptr<CKermitCommandView> CreateKermitCommandView(const KermitCommandViewSetup& setup);

/// What the Properties dialog shows and changes.
struct KermitPropertiesData {
    int packetLength = 1024;
    char checkType = '3';
    int consecutiveRetries = 10;
    int totalRetries = 10;
    bool overwrite = false;
};
/// Shows the Kermit Properties dialog over `parent`; true when the user confirmed (the data then
/// holds the choices).
using KermitPropertiesDialog =
    std::function<bool(TargetId parent, LanguageId language, KermitPropertiesData& data)>;
void SetKermitPropertiesDialog(KermitPropertiesDialog dialog);
bool ShowKermitPropertiesDialog(TargetId parent, LanguageId language, KermitPropertiesData& data);

}  // namespace keswin::kermit
