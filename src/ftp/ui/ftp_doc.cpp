/*
 * Ties one FTP session to its window, file, menu and language. The document owns the manager that
 * runs the session; opening and saving split the work between ini keys the document handles itself
 * and the settings the manager loads and stores. It starts with an event manager of its own, and
 * SetUsefulInfo() swaps that for an emulator session's one and subscribes to further events there.
 * A language change sets the session's language first and then renews the labels and the menu,
 * with menu_language_ recording what the menu was last built in.
 */
#include "ftp/ui/ftp_doc.h"

#include <unistd.h>

#include <QRegularExpression>
#include <cstdio>

#include "framework/session/event_subscription.h"
#include "framework/session/personality.h"
#include "ftp/engine/session/attach_profile.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_icons.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"
#include "platform/profile.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu_description.h"
#include "utility/languages.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"
#include "utility/varn_win_app.h"

namespace keswin::ftp {

namespace {

constexpr unsigned kFileSave = 57603;
constexpr unsigned kFileSaveAs = 57604;
constexpr unsigned kFileClose = 57602;
constexpr int kSaveFailed = 65507;
// "XferMinMaxNotify": 0 shows a hidden frame again, 3 leaves it, any other code hides it.
constexpr int kMinMaxShow = 0;
constexpr int kMinMaxKeep = 3;

/// The program's own file, which the icon specification names by default.
std::string ProgramFile() {
    // The link names the running binary; if it cannot be read, the bare program name stands in.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("keswin") : self.string();
}

// A path that does not exist counts as writable here, so a first save under a new name gets past
// this check.
bool IsReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

CFTPDoc::CFTPDoc(const session::Personality& personality) : personality_(personality) {
    ui_.SetOnModified([this] { SetModifiedFlag(true); });
    manager_ = std::make_unique<CFTPManager>(ui_);
    own_events_ = CreateInstance<IEventManager>(CLSID_EventManager);
    // Without an event manager the session works on: no language events, no macro recording.
    if (own_events_) {
        lang_event_ = std::make_unique<CEventObject>(own_events_.Get(), "LangChangeEvent",
                                                     static_cast<CLangChangeEventHandler*>(this), 0);
        manager_->SetEventManager(own_events_.Get());
    }
    std::uint16_t language = GetUILanguage();
    if (language == 0) language = kLanguageEnglish;
    SetSessionLanguage(language);
    menu_ = BuildMenu();
    // OnActivated() compares this with the session's language to find a menu that needs building
    // again.
    menu_language_ = language;
}

CFTPDoc::~CFTPDoc() {
    // The manager goes first: it ends the connection while the proxy still exists, and tells an
    // emulator session that it is gone while that session's event manager is still held here.
    lang_event_.reset();
    last_error_event_.reset();
    set_last_error_event_.reset();
    min_max_event_.reset();
    manager_.reset();
}

std::uint16_t CFTPDoc::SessionLanguage() const {
    return manager_->Language();
}

void CFTPDoc::SetSessionLanguage(std::uint16_t language) {
    manager_->SetLanguage(language);
}

IEventManager* CFTPDoc::GetEventManager() {
    return manager_->EventManager();
}

const char* CFTPDoc::GetSessionResourceType() {
    return kFtpResourceKey;
}

bool CFTPDoc::FileSave() {
    DoFileSave();
    return true;
}

bool CFTPDoc::IsConnected() {
    return manager_->IsReady();
}

bool CFTPDoc::OnNewDocument() {
    untitled_ = true;
    return ui::Document::OnNewDocument();
}

bool CFTPDoc::OnOpenDocument(const std::filesystem::path& path) {
    manager_->LoadSettings(path);
    manager_->SetOpenedFromFile(true);
    // The file's language is the session's from the start, and the new session comes to the front.
    const auto language = static_cast<std::uint16_t>(
        GetPrivateProfileInt("Session Settings", "Language", SessionLanguage(), path));
    if (language != 0 && language != SessionLanguage()) UseLanguage(language);
    // A file without the key gets the default icon, and the specification is cut to 259
    // characters.
    icon_ = GetPrivateProfileString("Shell", "Icon", DefaultIconSpec(), path).substr(0, 259);
    LoadSessionIcon();
    // Cleared last, so that a modified report raised while loading does not leave a newly opened
    // session marked as changed.
    SetModifiedFlag(false);
    return true;
}

bool CFTPDoc::OnSaveDocument(const std::filesystem::path& path) {
    if (IsReadOnly(path)) {
        MessageBoxById(kSaveFailed, kFtpResourceKey, SessionLanguage(), MB_OK | MB_ICONERROR);
        return false;
    }
    // The session's own section is replaced in one save: a save cut short between clearing it and
    // writing it again would leave a file that no longer opens as this session.
    std::error_code error;
    bool exists = false;
    IniFile ini = IniFile::Load(path, &error, &exists);
    // A missing file is fine, as the save creates it; another error on a file not reported as
    // existing stops the save before anything is written.
    bool ok = exists || !error || error == std::errc::no_such_file_or_directory;
    if (ok) {
        // The file's other sections stay in ini and are saved again with it.
        ini.DeleteSection("Session Settings");
        ini.Set("Session Settings", "Personality", personality_.name);
        ini.Set("Session Settings", "Language", std::to_string(SessionLanguage()));
        // With no icon set, an Icon entry already in the file stays.
        if (!icon_.empty()) ini.Set("Shell", "Icon", icon_);
        ok = !ini.Save(path);
    }
    // The manager writes after the section was rebuilt, so that any keys it puts there are not
    // deleted again.
    if (ok) ok = manager_->SaveSettings(path);
    if (!ok) {
        // A save that failed leaves the session as changed as it was.
        MessageBoxById(kSaveFailed, kFtpResourceKey, SessionLanguage(), MB_OK | MB_ICONERROR);
        return false;
    }
    LoadSessionIcon();
    SetModifiedFlag(false);
    return true;
}

std::string CFTPDoc::DefaultIconSpec() const {
    // For a program at /usr/bin/keswin this gives "/usr/bin/keswin| 1": path, bar, blank and icon
    // index.
    return ProgramFile() + "| 1";
}

QIcon CFTPDoc::LoadSessionIcon() {
    QIcon icon;
    const auto bar = icon_.find('|');
    // A specification with no bar, or with nothing before it, names no file and falls through to
    // the session's own icon.
    if (icon_.size() > 1 && bar != std::string::npos && bar > 0) {
        // A picture file names its own icon; a program file here carries none, so its index
        // stands for the session's own icon.
        const QString file = QString::fromStdString(icon_.substr(0, bar));
        QIcon from_file(file);
        // The sizes are tested because an icon made from an unreadable file need not be null.
        if (!from_file.availableSizes().isEmpty()) icon = from_file;
    }
    if (icon.isNull()) icon = SessionIcon();
    for (ui::View* view : Views())
        if (ui::FrameWindow* frame = view->GetParentFrame()) frame->setWindowIcon(icon);
    return icon;
}

bool CFTPDoc::SaveAs() {
    // Proposes the current path, or the title for a session that has none; the prompt gets
    // pointers to chosen and icon and may replace both.
    std::filesystem::path chosen =
        GetPathName().empty() ? std::filesystem::path(GetTitle().toStdString()) : GetPathName();
    int icon = 0;
    // atoi skips the blank after the bar, so "| 1" gives 1; with no bar the index stays 0.
    if (const auto bar = icon_.find('|'); bar != std::string::npos) icon = std::atoi(icon_.c_str() + bar + 1);
    IHostApplication* host = CurrentHostApplication();
    if (!host || !host->PromptSaveAs(&chosen, &icon, chosen.parent_path())) {
        if (host) host->OnSaveCancelled();
        return false;
    }
    // Set before the save because OnSaveDocument() writes icon_ to the file.
    icon_ = ProgramFile() + "| " + std::to_string(icon);
    if (!OnSaveDocument(chosen)) return false;
    // Reached after a good save, so a failed one keeps the old path and the untitled state.
    untitled_ = false;
    SetPathName(chosen);
    return true;
}

bool CFTPDoc::DoFileSave() {
    if (untitled_ || GetPathName().empty()) return SaveAs();
    return OnSaveDocument(GetPathName());
}

bool CFTPDoc::SaveModified() {
    // True lets the close go on. An attached session is not asked about, even when modified.
    if (!IsModified() || manager_->Attached()) return true;
    const std::string text = FormatText(kTextSettingsChanged, SessionLanguage(), {GetTitle().toStdString()});
    // The second button, No, is the default, so a bare Enter closes without saving.
    const int answer =
        ShowMessageBox({text, std::string(), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2});
    if (answer == IDNO) return true;
    // A cancelled or failed save keeps the session open, and a close of the program stops with it.
    if (answer == IDYES && DoFileSave()) return true;
    if (IHostApplication* host = CurrentHostApplication()) host->OnSaveCancelled();
    return false;
}

// ---- an emulator session's FTP session ----

void CFTPDoc::SetUsefulInfo(std::uint16_t, IEventManager* events, const void* info) {
    if (!events) return;
    // The old subscription is dropped before own_events_ is released below, since it may have been
    // made on that event manager.
    lang_event_.reset();
    attached_events_ = ComPtr<IEventManager>(events);
    lang_event_ = std::make_unique<CEventObject>(events, "LangChangeEvent",
                                                 static_cast<CLangChangeEventHandler*>(this), 0);
    if (const auto* text = static_cast<const std::string*>(info))
        manager_->SetAttachData(DecodeAttachProfile(*text));
    manager_->SetEventManager(events);
    manager_->SetAttached(true);
    // Released here, after the manager has moved to the new event manager.
    own_events_ = nullptr;
    // The event carries the manager's address as a number, so a receiver must be in this process
    // and must not use it once the document is gone.
    session::FireNamedEvent(events, "XferSetFTPManager", reinterpret_cast<std::intptr_t>(manager_.get()));
    last_error_event_ =
        std::make_unique<CEventObject>(events, "XferLastError", static_cast<CXferLastErrorHandler*>(this), 0);
    set_last_error_event_ = std::make_unique<CEventObject>(events, "XferSetLastError",
                                                           static_cast<CXferSetLastErrorHandler*>(this), 0);
    min_max_event_ = std::make_unique<CEventObject>(events, "XferMinMaxNotify",
                                                    static_cast<CXferMinMaxNotifyHandler*>(this), 0);
}

int CFTPDoc::GetLastError() {
    return manager_->XferLastErrorValue();
}

int CFTPDoc::SetLastError(int value) {
    manager_->StoreXferLastError(value);
    return value;
}

int CFTPDoc::MinMaxNotify(int code) {
    ui::View* view = FirstView();
    ui::FrameWindow* frame = view ? view->GetParentFrame() : nullptr;
    if (!frame || code == kMinMaxKeep) return 0;
    if (code != kMinMaxShow) {
        frame->hide();
    } else if (frame->isHidden()) {
        // The hidden test above keeps a visible maximized frame from being put back to normal
        // size.
        frame->showNormal();
    }
    return 0;
}

void CFTPDoc::UseLanguage(std::uint16_t language) {
    // Both languages are set before the labels and the menu are rebuilt, because their texts are
    // looked up afterwards.
    SetSessionLanguage(language);
    SetUILanguage(language);
    if (IHostApplication* host = CurrentHostApplication())
        host->SelectLanguageResources(kFtpResourceKey, language);
    // The window may have been made before the session learnt its language.
    for (ui::View* view : Views())
        if (auto* ftp_view = dynamic_cast<CFTPView*>(view)) ftp_view->RetranslateLabels();
    menu_ = BuildMenu();
    menu_language_ = language;
    ui::NotifyMenuChanged(this);
    for (ui::View* view : Views())
        if (auto* frame = dynamic_cast<CFTPFrame*>(view->GetParentFrame())) frame->RebuildMenu();
}

void CFTPDoc::OnActivated() {
    const std::uint16_t language = SessionLanguage();
    if (language == 0) return;
    if (language != menu_language_) {
        UseLanguage(language);
        return;
    }
    // The menu is current, but another session may have changed the UI language, which the FTP
    // dialogs read when they are built.
    SetUILanguage(language);
}

int CFTPDoc::LangChangeCommand(std::uint32_t language) {
    // The language is in the low 16 bits: 0x10409 becomes 0x0409. Zero stands for keeping the
    // session's language.
    auto chosen = static_cast<std::uint16_t>(language & 0xFFFF);
    if (chosen == 0) chosen = SessionLanguage();
    SetSessionLanguage(chosen);
    SetUILanguage(chosen);
    IHostApplication* host = CurrentHostApplication();
    // If the host cannot select the language, title, labels and menu stay as they were.
    // menu_language_ then keeps its old value, so a later OnActivated() that finds it different
    // from the session's language runs UseLanguage().
    if (host && !host->SelectLanguageResources(kFtpResourceKey, chosen)) return 0;
    // A numbered title keeps its number behind the translated name.
    const QString base = FtpText(kUiSessionTitle);
    const QRegularExpressionMatch digit = QRegularExpression(QStringLiteral("\\d")).match(GetTitle());
    // The text from the first digit on is kept: a title ending in 12 becomes the translated name,
    // a blank and 12.
    SetTitle(digit.hasMatch() ? base + QLatin1Char(' ') + GetTitle().mid(digit.capturedStart()) : base);
    for (ui::View* view : Views())
        if (auto* ftp_view = dynamic_cast<CFTPView*>(view)) ftp_view->RetranslateLabels();
    manager_->SetStatusText("");
    menu_ = BuildMenu();
    menu_language_ = chosen;
    ui::NotifyMenuChanged(this);
    for (ui::View* view : Views())
        if (auto* frame = dynamic_cast<CFTPFrame*>(view->GetParentFrame())) frame->RebuildMenu();
    return 0;
}

// ---- commands ----

bool CFTPDoc::OnCommand(unsigned id) {
    switch (id) {
        case kFileSave:
            DoFileSave();
            return true;
        case kFileSaveAs:
            SaveAs();
            return true;
        case kCmdLanguage:
            // The program's language dialog; the session follows through its language event.
            if (CVarnWinApp* app = CurrentVarnWinApp()) app->ShowLanguageDialog();
            return true;
        case kFileClose:
            // As the frame's close box: the session may ask first.
            for (ui::View* view : Views())
                if (ui::FrameWindow* frame = view->GetParentFrame()) {
                    // The loop ends with the first frame found, as closing it can change the views
                    // being walked.
                    frame->close();
                    break;
                }
            return true;
        default:
            // Other ids, such as the transfer commands in the menu, are reported as not handled
            // here.
            return false;
    }
}

bool CFTPDoc::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id == kFileSave || id == kFileSaveAs || id == kFileClose || id == kCmdLanguage) {
        // These four stay enabled even while a job runs or the session is not connected.
        state.enabled = true;
        return true;
    }
    return false;
}

// The program adds its Window and Help menus behind these; a window of its own adds Help itself.
ui::MenuDescription CFTPDoc::BuildMenu() {
    using ui::MenuItem;
    // Looks up an item's text and prompt by its id; Save, Save As and Close are built without this
    // helper and so get no prompt here.
    auto command = [](unsigned id, QKeySequence key = {}) {
        MenuItem item = MenuItem::Command(id, CommandMenuText(id), key);
        item.prompt = CommandPrompt(id);
        return item;
    };
    return {
        MenuItem::Popup(FtpText(kMenuFile),
                        {MenuItem::Command(kFileSave, FtpText(kMenuSave), QKeySequence::Save),
                         MenuItem::Command(kFileSaveAs, FtpText(kMenuSaveAs)), MenuItem::Separator(),
                         MenuItem::Command(kFileClose, FtpText(kMenuClose))}),
        MenuItem::Popup(FtpText(kMenuEdit), {command(kCmdCopy, QKeySequence::Copy), command(kCmdCopyToFile),
                                             command(kCmdSelectAll)}),
        MenuItem::Popup(FtpText(kMenuActions),
                        {command(kCmdTransfer), command(kCmdRename), command(kCmdDelete), command(kCmdView),
                         MenuItem::Separator(), command(kCmdChangeFolder), command(kCmdCreateFolder),
                         command(kCmdRemoveFolder), MenuItem::Separator(), command(kCmdConnectToAnother),
                         command(kCmdRefresh, QKeySequence::Refresh), command(kCmdAbort)}),
        MenuItem::Popup(FtpText(kMenuOptions),
                        {command(kCmdDragAndDropMode), command(kCmdCommandMode), MenuItem::Separator(),
                         command(kCmdTextMode), command(kCmdBinaryMode), command(kCmdAutoSenseMode),
                         MenuItem::Separator(), command(kCmdConfirmation), command(kCmdHostProperties),
                         MenuItem::Separator(), command(kCmdLanguage)}),
    };
}

}  // namespace keswin::ftp
