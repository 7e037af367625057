#include "utility/ui/help.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <mutex>
#include <system_error>

#include "utility/host_services.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin {

namespace {

std::mutex g_hook_mutex;
HelpHook g_hook;

void OpenUserGuide(const HelpRequest& request) {
    const std::filesystem::path guide = UserGuidePath();
    if (!guide.empty()) {
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(guide.string()));
        if (const std::string_view section = UserGuideSection(request.resource_key); !section.empty())
            url.setFragment(QString::fromLatin1(section.data(), static_cast<qsizetype>(section.size())));
        if (QDesktopServices::openUrl(url)) return;
    }
    // The box is worded in the window's language; the guide's place is shown so that a user can find it.
    std::string detail = guide.empty() ? std::string("docs/user-guide.md") : guide.string();
    std::string text = ToCp1252(LocText(loc_text_id::NoHelpText, kUtilityResourceKey, request.language));
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, detail);
    ShowMessageBox({text, ToCp1252(LocText(loc_text_id::NoHelpTitle, kUtilityResourceKey, request.language)),
                    MB_OK | MB_ICONINFORMATION});
}

// The section of the guide for each family of modules, by the start of their resource key; the
// anchors are those that Markdown viewers give the guide's headings.
struct GuideSection {
    std::string_view key_prefix;
    std::string_view anchor;
};
constexpr GuideSection kGuideSections[] = {
    {"Personality\\FTP", "ftp-sessions"},
    {"TransferMethod\\", "file-transfers"},
    {"Components\\TextTransfer", "file-transfers"},
    {"KbdMapEditor", "keyboard-maps"},
    {"CommMethod\\", "connection"},
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string_view UserGuideSection(std::string_view resource_key) {
    for (const GuideSection& section : kGuideSections)
        if (StartsWithNoCase(resource_key, section.key_prefix)) return section.anchor;
    return {};
}

void SetHelpHook(HelpHook hook) {
    std::lock_guard lock(g_hook_mutex);
    g_hook = std::move(hook);
}

void OpenHelp(const HelpRequest& request) {
    HelpHook hook;
    {
        std::lock_guard lock(g_hook_mutex);
        hook = g_hook;
    }
    if (hook)
        hook(request);
    else
        OpenUserGuide(request);
}

std::filesystem::path UserGuidePath() {
    const std::filesystem::path program = Host().GetProgramFolder();
    // The installed guide, then the source tree's beside a build folder.
    const std::filesystem::path installed = std::filesystem::path(KESWIN_DOCS_FROM_PROGRAM) / "user-guide.md";
    for (const std::filesystem::path& relative :
         {installed, std::filesystem::path("../../docs/user-guide.md")}) {
        std::error_code error;
        const auto candidate = std::filesystem::weakly_canonical(program / relative, error);
        if (!error && std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

HelpTable::HelpTable(std::string resource_key, LanguageId language, unsigned own_help_id)
    : resource_key_(std::move(resource_key)), language_(language), own_help_id_(own_help_id) {}

void HelpTable::Set(unsigned help_file_id, std::initializer_list<HelpPair> pairs) {
    help_file_id_ = help_file_id;
    pairs_.assign(pairs.begin(), pairs.end());
}

unsigned HelpTable::HelpIdFor(const QWidget* control) const {
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        for (const HelpPair& pair : pairs_)
            if (pair.control == widget) return pair.help_id;
        if (widget->isWindow()) break;
    }
    return own_help_id_;
}

bool HelpTable::Show(const QWidget* focus) const {
    if (!HasHelp()) return false;
    OpenHelp({resource_key_, language_, help_file_id_, HelpIdFor(focus)});
    return true;
}

void HelpTable::InstallHelpKey(QWidget* window, std::function<void()> on_help) {
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(on_help));
}

}  // namespace keswin
