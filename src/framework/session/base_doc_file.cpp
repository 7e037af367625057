// The session document's file side: new session, open, load, save, Save As and the close sequence.

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "framework/session/base_doc.h"

#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/session_messages.h"
#include "framework/session/session_options.h"
#include "framework/session/session_scripting.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/new_session_dialog.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"
#include "platform/module_loader.h"
#include "platform/text.h"
#include "platform/ui/document_template.h"

namespace keswin::session {

namespace {

constexpr int kNextButton = 1006;

QString Format(const QString& pattern, const QString& argument) {
    QString out = pattern;
    const int at = out.indexOf(QLatin1String("%s"));
    if (at >= 0) out.replace(at, 2, argument);
    return out;
}

bool IsReadOnly(const std::filesystem::path& path, bool missing_counts) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return missing_counts;
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

bool IsReadable(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string ModulePath(const Personality& personality) {
    if (ModuleInstance* module = ModuleLoader::Find(personality.name)) return module->Path().string();
    return std::string(personality.name);
}

std::string BareFileName(const std::string& path) {
    const auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

// ---- new and open ----------------------------------------------------------------------------------------

bool CVarnBaseDoc::OnNewDocument() {
    bool ok = ui::Document::OnNewDocument() && LoadDocument(nullptr);
    if (ok && connect_requested_) ok = Connect(false);
    if (ok) {
        UpdateMenu();
    } else if (connection_) {
        connection_->Close();
    }
    return ok;
}

bool CVarnBaseDoc::OnOpenDocument(const std::filesystem::path& path) {
    // A file that is not there or cannot be read is not a session; nothing is written for it.
    if (!IsReadable(path)) return OpenFailed();
    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    if (!config) return OpenFailed();
    const std::string file = path.string();
    config->Open(file.c_str(), false, resource_key_.c_str(), "");
    char default_icon[300];
    std::snprintf(default_icon, sizeof default_icon, "%s| %d", ModulePath(personality_).c_str(), 1);
    config->RawGetString("Shell", "Icon", default_icon, &icon_spec_);
    // The session's own macros are read from the file that is being opened.
    if (scripting_) scripting_->SetSessionFile(path);
    if (!LoadDocument(config.Get())) return OpenFailed();
    EventBlock block{0, reinterpret_cast<std::intptr_t>(config.Get()), 0};
    EventSource(events_.Get(), "ConfigUsingFile").Fire(block);

    IHostApplication* host = CurrentHostApplication();
    const bool no_prompt = host && host->IsNoPromptMode();
    if (no_prompt || !connection_ || !connection_->HasMethod() || connection_->GetAutoConnect()) {
        if (!Connect(false)) return OpenFailed();
    } else if (const TargetId view = ViewTarget()) {
        async_connect_pending_ = true;
        PostMessage(view, Message{RegisterMessage(kWmAsynchConnect), 0, 0, nullptr});
    }
    UpdateMenu();
    return true;
}

bool CVarnBaseDoc::OpenFailed() {
    if (connection_) connection_->Close();
    ShowMessage(LoadText(text_id::CannotOpenSettings, language_), mb::Ok);
    CleanUp();
    return false;
}

bool CVarnBaseDoc::LoadDocument(IConfigReadWrite* config) {
    CacheTargets();
    const bool result = GetCommMethodFrom(config);
    method_loaded_ = method_loaded_ || result;
    if (method_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (CVarnBaseFrame* frame = GetFrame()) frame->AddEvents(events_.Get());
        QApplication::restoreOverrideCursor();
    }
    if (config) {
        paste_in_block_mode_ =
            config->RawGetInt("Session Settings", "PasteInBlockMode", paste_in_block_mode_ ? 1 : 0) != 0;
        const int language = config->RawGetInt("Session Settings", "Language", language_);
        if (language > 0 && language <= 0xFFFF && language != language_) {
            // The file's language is the session's own: taking it on is no change to be saved.
            language_ = static_cast<std::uint16_t>(language);
            EventBlock block{0, language, 0};
            EventSource(events_.Get(), "LangChangeEvent").Fire(block);
        }
        std::string user, workgroup;
        config->RawGetString("Macro", "UserFileName", "", &user);
        config->RawGetString("Macro", "WorkgroupFileName", "", &workgroup);
        if (!user.empty()) user_macro_file_ = user;
        if (!workgroup.empty()) workgroup_macro_file_ = workgroup;
    }
    if (scripting_) scripting_->InitializeScripting(config);
    return result;
}

bool CVarnBaseDoc::PromptForCommMethod(std::unique_ptr<CCommMethod>* out) {
    CNewSessionDialog dialog(inventory_.Get(), language_, personality_, QApplication::activeWindow());
    const int answer = dialog.exec();
    if ((answer != QDialog::Accepted && answer != kNextButton) || !dialog.ChosenMethod()) return false;
    if (answer == QDialog::Accepted) SetModifiedFlag(true);
    *out = dialog.TakeChosenMethod();
    return true;
}

bool CVarnBaseDoc::GetCommMethodFrom(IConfigReadWrite* config) {
    bool result = true;
    if (!method_) {
        std::string name;
        if (config) {
            config->SelectSection("Session Settings");
            config->String("Communication Method", &name);
        } else {
            name = GetDefaultCommMethod();
            if (name.empty()) {
                std::unique_ptr<CCommMethod> chosen;
                if (!PromptForCommMethod(&chosen) || !chosen) return false;
                method_ = std::move(chosen);
            }
        }
        if (!name.empty() && !method_) {
            ITEMInfo info;
            if (GetCOMItemInfo(name, "CommMethod", &info)) {
                method_ = std::make_unique<CCommMethod>(CCommMethod{
                    name, info.name, info.description, info.other, info.clsid_text, info.module, info.clsid});
            }
        }
        if (!method_ || !connection_) return false;
        result = connection_->Open(method_->clsid, this, language_, ViewTarget(), terminal_family_, this);
        if (!result) return false;
    }
    if (!config && result) {
        result = connection_ && connection_->ShowProperties(ViewTarget());
        if (result) SetModifiedFlag(true);
        connect_requested_ = result;
    }
    return result;
}

bool CVarnBaseDoc::GetCOMItemInfo(const std::string& name, const char* category, ITEMInfo* info,
                                  std::string* listed_name) {
    if (!inventory_ || !info) return false;
    InventoryNodeHandle node = nullptr;
    if (inventory_->FindObject(nullptr, category, &node) != 0 || !node) return false;
    for (int index = 0;; ++index) {
        int is_folder = 0;
        std::string child;
        if (inventory_->GetObjectChild(node, index, &is_folder, &child) != 0) return false;
        if (!text::EqualsNoCase(child, name)) continue;
        InventoryNodeHandle item = nullptr;
        if (inventory_->FindObject(node, child.c_str(), &item) != 0 || !item) return false;
        if (inventory_->GetObjectInfo(item, info) != 0) return false;
        if (listed_name) *listed_name = child;
        return true;
    }
}

// ---- saving ---------------------------------------------------------------------------------------------

bool CVarnBaseDoc::SaveDocument(IConfigReadWrite* config) {
    if (!config) return true;
    const std::string file_new_name(personality_.name);
    config->RawWriteString("Session Settings", "Personality", file_new_name.c_str());
    config->RawWriteInt("Session Settings", "Language", language_);
    if (method_)
        config->RawWriteString("Session Settings", "Communication Method", method_->chosen_name.c_str());
    config->RawWriteInt("CharacterTranslation", "TextTranslateEnable", text_translation_ ? 1 : 0);
    config->RawWriteInt("CharacterTranslation", "PCFileFormat", pc_file_format_ ? 1 : 0);
    config->RawWriteInt("CharacterTranslation", "BinaryTranslateEnable", binary_translation_ ? 1 : 0);
    config->RawWriteInt("Session Settings", "PasteInBlockMode", paste_in_block_mode_ ? 1 : 0);
    config->RawWriteString("Macro", "UserFileName", BareFileName(user_macro_file_).c_str());
    config->RawWriteString("Macro", "WorkgroupFileName", BareFileName(workgroup_macro_file_).c_str());
    return true;
}

bool CVarnBaseDoc::OnSaveDocument(const std::filesystem::path& path) {
    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    if (!config) return false;
    const std::string file = path.string();
    config->Open(file.c_str(), true, resource_key_.c_str(), "");
    bool ok = SaveDocument(config.Get());
    config->RawWriteString("Shell", "Icon", icon_spec_.c_str());
    EventBlock block{0, reinterpret_cast<std::intptr_t>(config.Get()), 0};
    EventSource(events_.Get(), "ConfigUsingFile").Fire(block);
    // A write that did not reach the file is a failed save: the session stays modified.
    ok = config->Flush() == 1 && ok;
    if (!ok) {
        if (IHostApplication* host = CurrentHostApplication())
            host->ShowErrorMessage(LoadTextUtf8(text_id::UnableToSave, language_),
                                   host->GetApplicationName());
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CVarnBaseDoc::DoSave(const std::filesystem::path& path) {
    if (!OnSaveDocument(path)) return false;
    if (path != GetPathName()) SetPathName(path);
    return true;
}

bool CVarnBaseDoc::FileSave() {
    const std::filesystem::path& path = GetPathName();
    if (path.empty()) return FileSaveAs();
    if (IsReadOnly(path, false)) {
        if (IHostApplication* host = CurrentHostApplication())
            host->ShowErrorMessage(LoadTextUtf8(text_id::UnableToSave, language_),
                                   host->GetApplicationName());
        return false;
    }
    return DoSave(path);
}

bool CVarnBaseDoc::FileSaveAs() {
    std::filesystem::path chosen =
        GetPathName().empty() ? std::filesystem::path(GetTitle().toStdString()) : GetPathName();
    int icon = GetIconResourceIndexFromSpec();
    IHostApplication* host = CurrentHostApplication();
    if (!host || !host->PromptSaveAs(&chosen, &icon, last_folder_)) {
        if (host) host->OnSaveCancelled();
        return false;
    }
    last_folder_ = chosen.parent_path();
    SetIconSpec(icon);
    if (IsReadOnly(chosen, false)) {
        host->ShowErrorMessage(LoadTextUtf8(text_id::UnableToSave, language_), host->GetApplicationName());
        return false;
    }
    return DoSave(chosen);
}

bool CVarnBaseDoc::DoFileSave() {
    if (IsReadOnly(GetPathName(), true)) return FileSaveAs();
    return FileSave();
}

int CVarnBaseDoc::GetIconResourceIndexFromSpec() const {
    if (icon_spec_.size() < 2) return 0;
    const auto bar = icon_spec_.find('|');
    if (bar == std::string::npos) return 0;
    return text::ParseLeadingInt(std::string_view(icon_spec_).substr(bar + 1));
}

void CVarnBaseDoc::SetIconSpec(int index) {
    char spec[300];
    std::snprintf(spec, sizeof spec, "%s| %d", ModulePath(personality_).c_str(), index);
    icon_spec_ = spec;
}

// ---- closing --------------------------------------------------------------------------------------------

bool CVarnBaseDoc::CanCloseFrame(ui::FrameWindow* frame) {
    if (close_after_disconnect_) return false;
    if (disconnecting_) {
        close_after_disconnect_ = true;
        return false;
    }
    if (!IsConnected()) return SaveModified();
    // A close that the user or the macro turns down also ends a close of the whole program.
    const auto refused = [] {
        if (IHostApplication* host = CurrentHostApplication()) host->OnSaveCancelled();
        return false;
    };
    bool cancel = false;
    const bool macro_ran = RunQueryCloseMacro(1, &cancel);
    if (macro_ran && cancel) return refused();
    int answer = mb::IdYes;
    if (!macro_ran && GetOptionsInt("Shutdown", "Connected Warning", 1) != 0) {
        const QString text = Format(LoadText(text_id::StillConnected, language_), GetTitle());
        close_prompt_showing_ = true;
        QPointer<QObject> alive(frame);
        answer = ShowMessage(text, mb::YesNo);
        close_prompt_showing_ = false;
        if (!alive) return false;
    }
    if (IsConnected()) {
        if (answer != mb::IdYes) return refused();
        // The close completes when the method reports the disconnection.
        close_after_disconnect_ = true;
        Disconnect();
        return false;
    }
    if (answer == mb::IdYes) return SaveModified();
    DoDisconnectOptions();
    return false;
}

bool CVarnBaseDoc::SaveModified() {
    IHostApplication* host = CurrentHostApplication();
    if (!IsModified() || (host && host->IsNoPromptMode())) return true;
    const int option = GetOptionsInt("Shutdown", "Close Options", 0);
    if (option == 1) return DoFileSave();
    if (option == 2) return true;
    const QString text = Format(LoadText(text_id::SettingsChanged, language_), GetTitle());
    const int answer =
        host ? host->DoMessageBox(text.toStdString(), mb::YesNoCancel | mb::DefButton2, 0xF103) : mb::IdNo;
    if (answer == mb::IdCancel) {
        if (host) host->OnSaveCancelled();
        return false;
    }
    if (answer == mb::IdYes) return DoFileSave();
    return true;
}

void CVarnBaseDoc::OnCloseDocument() {
    if (state_ == DocState::Initializing || state_ == DocState::FirstUpdate) {
        close_requested_ = true;
        return;
    }
    if (IsClosed()) return;
    state_ = DocState::Closing;
    close_requested_ = false;
    if (events_) FireNamedEvent(events_.Get(), "XferMinMaxNotify", 3);
    if (CVarnBaseFrame* frame = GetFrame()) frame->RemoveEvents();
    CleanUp();
    const bool method_loaded = method_loaded_;
    IHostApplication* host = CurrentHostApplication();
    QPointer<QWidget> main;
    if (CVarnBaseView* view = GetView()) main = view->window();
    ui::Document::OnCloseDocument();
    if (method_loaded && host && !host->KeepRunningOnLastClose() &&
        ui::DocumentTemplate::CountAllDocuments() == 0 &&
        GetOptionsInt("Shutdown", "Disconnect Options", 0) == 1 &&
        GetOptionsInt("Shutdown", "Exit Velkor", 0) != 0) {
        if (main) QMetaObject::invokeMethod(main, "close", Qt::QueuedConnection);
    }
}

}  // namespace keswin::session
