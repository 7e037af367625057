#include "ftp/ui/ftp_doc.h"

#include <unistd.h>

#include <cstdio>

#include "framework/session/personality.h"
#include "ftp/session/ftp_manager.h"
#include "ftp/session/session_texts.h"
#include "ftp/ui/ftp_strings.h"
#include "interfaces/host_application.h"
#include "platform/profile.h"
#include "utility/languages.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {

namespace {

constexpr unsigned kFileSave = 57603;
constexpr unsigned kFileSaveAs = 57604;
constexpr unsigned kFileClose = 57602;
constexpr int kSaveFailed = 65507;

bool IsReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

CFTPDoc::CFTPDoc(const session::Personality& personality)
    : personality_(personality), language_(GetUILanguage()) {
    if (language_ == 0) language_ = kLanguageEnglish;
    ui_.SetOnModified([this] { SetModifiedFlag(true); });
    manager_ = std::make_unique<CFTPManager>(ui_);
    manager_->SetLanguage(language_);
    menu_ = BuildMenu();
}

CFTPDoc::~CFTPDoc() {
    // The manager goes first: it ends the connection while the proxy still exists.
    manager_.reset();
}

bool CFTPDoc::OnNewDocument() {
    untitled_ = true;
    return ui::Document::OnNewDocument();
}

bool CFTPDoc::OnOpenDocument(const std::filesystem::path& path) {
    manager_->LoadSettings(path);
    manager_->SetOpenedFromFile(true);
    language_ =
        static_cast<std::uint16_t>(GetPrivateProfileInt("Session Settings", "Language", language_, path));
    if (language_ == 0) language_ = kLanguageEnglish;
    manager_->SetLanguage(language_);
    icon_ = GetPrivateProfileString("Shell", "Icon", "", path).substr(0, 259);
    SetModifiedFlag(false);
    return true;
}

bool CFTPDoc::OnSaveDocument(const std::filesystem::path& path) {
    if (IsReadOnly(path)) {
        MessageBoxById(kSaveFailed, kFtpResourceKey, language_, MB_OK | MB_ICONERROR);
        return false;
    }
    bool ok = WritePrivateProfileString("Session Settings", std::nullopt, std::nullopt, path);
    ok = WritePrivateProfileString("Session Settings", "Personality", personality_.name, path) && ok;
    ok = WritePrivateProfileString("Session Settings", "Language", std::to_string(language_), path) && ok;
    if (!icon_.empty()) ok = WritePrivateProfileString("Shell", "Icon", icon_, path) && ok;
    manager_->SaveSettings(path);
    if (!ok) {
        // A save that failed leaves the session as changed as it was.
        MessageBoxById(kSaveFailed, kFtpResourceKey, language_, MB_OK | MB_ICONERROR);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CFTPDoc::SaveAs() {
    std::filesystem::path chosen =
        GetPathName().empty() ? std::filesystem::path(GetTitle().toStdString()) : GetPathName();
    int icon = 0;
    IHostApplication* host = CurrentHostApplication();
    if (!host || !host->PromptSaveAs(&chosen, &icon, chosen.parent_path())) {
        if (host) host->OnSaveCancelled();
        return false;
    }
    if (!OnSaveDocument(chosen)) return false;
    untitled_ = false;
    SetPathName(chosen);
    return true;
}

bool CFTPDoc::DoFileSave() {
    if (untitled_ || GetPathName().empty()) return SaveAs();
    return OnSaveDocument(GetPathName());
}

bool CFTPDoc::SaveModified() {
    if (!IsModified() || manager_->Attached()) return true;
    const std::string text = FormatText(kTextSettingsChanged, {GetTitle().toStdString()});
    const int answer =
        ShowMessageBox({text, std::string(), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2});
    if (answer == IDYES) return DoFileSave();  // a cancelled or failed save keeps the session open
    if (answer == IDNO) return true;
    if (IHostApplication* host = CurrentHostApplication()) host->OnSaveCancelled();
    return false;
}

void CFTPDoc::SpeakSessionLanguage() {
    SetUILanguage(language_);
    menu_ = BuildMenu();
}

bool CFTPDoc::OnCommand(unsigned id) {
    switch (id) {
        case kFileSave:
            DoFileSave();
            return true;
        case kFileSaveAs:
            SaveAs();
            return true;
        default:
            return false;
    }
}

bool CFTPDoc::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id == kFileSave || id == kFileSaveAs) {
        state.enabled = true;
        return true;
    }
    return false;
}

ui::MenuDescription CFTPDoc::BuildMenu() {
    using ui::MenuItem;
    auto command = [](unsigned id, QKeySequence key = {}) {
        return MenuItem::Command(id, CommandMenuText(id), key);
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
                         MenuItem::Separator(), command(kCmdConfirmation), command(kCmdHostProperties)}),
        MenuItem::Popup(FtpText(kMenuHelp), {command(kCmdHelpTopics)}),
    };
}

}  // namespace keswin::ftp
