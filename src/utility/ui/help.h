#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "utility/languages.h"

class QWidget;

namespace keswin {

/// One control of a dialog and the help topic that F1 on it opens.
struct HelpPair {
    QWidget* control;
    unsigned help_id;
};

/// What a press of Help or F1 asks for: the module's help file (a string id of its texts, naming the
/// book of the user guide), the topic, and the language of the window that asked.
struct HelpRequest {
    std::string resource_key;
    LanguageId language = kLanguageEnglish;
    unsigned help_file_id = 0;
    unsigned help_id = 0;
};

/// Opens help. The default opens the installed user guide with the desktop's handler, at the section
/// of the module that asks, and, when that is impossible, says so in a message box. Tests install their own
/// (an empty function restores the default).
using HelpHook = std::function<void(const HelpRequest& request)>;
void SetHelpHook(HelpHook hook);
void OpenHelp(const HelpRequest& request);

/// The section of the user guide that a module's help opens, by the module's resource key: FTP
/// sessions, file transfers (and capture), keyboard maps, connections; empty for the guide's start.
std::string_view UserGuideSection(std::string_view resource_key);

/// The user guide of the installation (or of the source tree beside a build folder), or an empty
/// path when none is installed.
std::filesystem::path UserGuidePath();

/// The help set-up of one window: the help file, the topic of the window itself and the topics of its
/// controls. F1 opens the topic of the focused control (or of a parent of it that has one), else the
/// window's own.
class HelpTable {
public:
    HelpTable(std::string resource_key, LanguageId language, unsigned own_help_id = 0);

    void Set(unsigned help_file_id, std::initializer_list<HelpPair> pairs);
    void SetOwnHelpId(unsigned help_id) { own_help_id_ = help_id; }
    bool HasHelp() const { return help_file_id_ != 0; }
    unsigned HelpFileId() const { return help_file_id_; }
    /// The topic for a control (the window's own topic when the control has none).
    unsigned HelpIdFor(const QWidget* control) const;
    /// Opens the topic of `focus`; false when the window has no help set up.
    bool Show(const QWidget* focus) const;
    /// Makes F1 in `window` call `on_help`.
    static void InstallHelpKey(QWidget* window, std::function<void()> on_help);

private:
    std::string resource_key_;
    LanguageId language_;
    unsigned own_help_id_;
    unsigned help_file_id_ = 0;
    std::vector<HelpPair> pairs_;
};

}  // namespace keswin
