#include "host/host_application.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "framework/session/base_doc_info.h"
#include "framework/session/event_subscription.h"
#include "host/host_texts.h"
#include "host/main_window.h"
#include "host/ui/language_dialog.h"
#include "host/ui/options_dialog.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/text.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"
#include "resources/loader/catalogue_translations.h"
#include "utility/languages.h"
#include "utility/loc_string.h"
#include "utility/registration.h"

namespace keswin::host {

namespace {

struct ButtonRow {
    unsigned style;
    QMessageBox::StandardButtons buttons;
    int answers[3];
};

constexpr ButtonRow kButtons[] = {
    {mb::Ok, QMessageBox::Ok, {mb::IdOk, 0, 0}},
    {mb::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, {mb::IdOk, mb::IdCancel, 0}},
    {mb::YesNoCancel,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     {mb::IdYes, mb::IdNo, mb::IdCancel}},
    {mb::YesNo, QMessageBox::Yes | QMessageBox::No, {mb::IdYes, mb::IdNo, 0}},
};

const ButtonRow& RowOf(unsigned type) {
    for (const auto& row : kButtons)
        if (row.style == (type & 0xF)) return row;
    return kButtons[0];
}

int AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Yes:
            return mb::IdYes;
        case QMessageBox::No:
            return mb::IdNo;
        case QMessageBox::Cancel:
            return mb::IdCancel;
        default:
            return mb::IdOk;
    }
}

}  // namespace

HostApplication::HostApplication(ComPtr<IInventoryManager2> inventory, bool no_prompt)
    : inventory_(std::move(inventory)), no_prompt_(no_prompt), options_(HostOptions::Load()) {}

HostApplication::~HostApplication() {
    Uninstall();
}

void HostApplication::Install() {
    // Translated texts come from the language resource modules that the inventory lists.
    resources::CatalogueTranslations::Install(
        [inventory = inventory_](std::string_view resource_key,
                                 LanguageId language) -> std::filesystem::path {
            InventoryNodeHandle node = nullptr;
            std::string file_name;
            const std::string path = std::string(resource_key) + "\\" + ResourceLanguageKey(language);
            if (!inventory || inventory->FindResourceEntry(nullptr, path.c_str(), &node) != 0 ||
                inventory->GetResourceInfo(node, &file_name, nullptr, nullptr) != 0 || file_name.empty())
                return {};
            return files::ModuleDir() / std::filesystem::path(file_name).filename();
        });
    InstallHostApplication(this);
    InstallHostServices(this);
    SetMessageBoxHook([this](const MessageBoxRequest& request) { return ShowUtilityMessage(request); });
}

void HostApplication::Uninstall() {
    if (CurrentHostApplication() == this) InstallHostApplication(nullptr);
    if (&Host() == static_cast<HostServices*>(this)) InstallHostServices(nullptr);
    SetMessageBoxHook(nullptr);
    resources::CatalogueTranslations::Uninstall();
}

int HostApplication::ShowUtilityMessage(const MessageBoxRequest& request) {
    // The utility library's texts are code page 1252.
    const std::string caption =
        request.caption.empty() ? GetApplicationName() : text::Cp1252ToUtf8(request.caption);
    return ShowMessage(request.owner, text::Cp1252ToUtf8(request.text), caption, request.style);
}

int HostApplication::DefaultAnswer(unsigned type) {
    const ButtonRow& row = RowOf(type);
    const int index = (type & mb::DefButton3) ? 2 : (type & mb::DefButton2) ? 1 : 0;
    return row.answers[index] ? row.answers[index] : row.answers[0];
}

bool HostApplication::GetPresetCommMethod(std::string* name) {
    if (options_.preset_method.empty() || !name) return false;
    *name = options_.preset_method;
    return true;
}

bool HostApplication::GetPresetHostName(std::string* name) {
    if (options_.preset_host.empty() || !name) return false;
    *name = options_.preset_host;
    return true;
}

bool HostApplication::GetConnectTarget(std::string* target) {
    // Under --no-prompt sessions connect at once; the session file names what they reach.
    if (target) target->clear();
    return no_prompt_;
}

void HostApplication::ShowOptionsDialog(TargetId window, int page) {
    OptionsDialog dialog(options_, page, main_);
    // Apply and OK store at once, so that sessions read the new options.
    QObject::connect(&dialog, &CLocPropertySheet::Applied, [this, &dialog] {
        options_ = dialog.Result();
        options_.Save();
    });
    dialog.exec();
}

bool HostApplication::PromptSaveAs(std::filesystem::path* path, int* icon_index,
                                   const std::filesystem::path& last_folder) {
    if (!path) return false;
    if (no_prompt_) return false;
    std::filesystem::path proposal = *path;
    if (proposal.parent_path().empty()) {
        const std::filesystem::path folder = last_folder.empty() ? GetFolder(0, {}) : last_folder;
        proposal = folder / proposal;
    }
    if (proposal.extension().empty()) proposal += ".vlw";
    const QString chosen = QFileDialog::getSaveFileName(main_, HostText(host_text::SaveAsTitle),
                                                        QString::fromStdString(proposal.string()),
                                                        HostText(host_text::SessionFilter));
    if (chosen.isEmpty()) return false;
    std::filesystem::path result = chosen.toStdString();
    if (!files::HasExtensionNoCase(result, ".vlw") && result.extension().empty()) result += ".vlw";
    *path = result;
    return true;
}

void HostApplication::ShowLanguageDialog() {
    LanguageDialog dialog(main_);
    if (dialog.exec() != QDialog::Accepted) return;
    // The active session takes the language too: it reloads its menu and keeps the language in its
    // session file.
    ui::FrameWindow* frame = main_ ? main_->ActiveFrame() : nullptr;
    auto* session = frame ? dynamic_cast<session::CBaseDocInfo*>(frame->GetActiveDocument()) : nullptr;
    if (!session || !session->GetEventManager()) return;
    EventBlock block{0, dialog.Chosen(), 0};
    session::EventSource(session->GetEventManager(), "LangChangeEvent").Fire(block);
}

std::filesystem::path HostApplication::GetFolder(int kind, const std::filesystem::path& default_folder) {
    std::filesystem::path folder = options_.Folder(kind);
    if (folder.empty()) return default_folder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void HostApplication::PostCallback(std::function<void()> function) {
    if (!function) return;
    QTimer::singleShot(0, qApp, std::move(function));
}

bool HostApplication::SelectLanguageResources(std::string_view resource_key, std::uint16_t language) {
    // The English texts are built in; a language without its resource module falls back to them.
    if (language != 0 && language != kLanguageEnglish)
        resources::CatalogueTranslations::Select(resource_key, language);
    return true;
}

bool HostApplication::OpenModuleSession(std::string_view module, IEventManager* events,
                                        std::uint16_t language, std::string_view host_profile) {
    if (!main_) return false;
    // Only the catalogue's personalities can be opened; they are found by their inventory name.
    InstalledPersonality* personality = main_->Catalog().Find(module);
    if (!personality) return false;
    ui::Document* document = main_->NewSession(*personality);
    if (!document) return false;
    if (auto* info = dynamic_cast<session::CBaseDocInfo*>(document)) {
        const std::string profile(host_profile);
        info->SetUsefulInfo(language, events, &profile);
    }
    return true;
}

void HostApplication::EnableModeless(bool enable) {
    if (main_) main_->setEnabled(enable);
}

void HostApplication::OnDocumentTitleChanged(void* document) {
    if (main_) main_->RebuildMenu();
}

void HostApplication::OnSaveCancelled() {
    if (main_) main_->CancelClosing();
}

int HostApplication::ShowMessage(TargetId owner, std::string_view text, std::string_view caption,
                                 unsigned type) {
    if (no_prompt_) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return DefaultAnswer(type);
    }
    const ButtonRow& row = RowOf(type);
    // The box's buttons speak the language of the session in front.
    resources::CatalogueTranslations::UseQtTexts(GetUILanguage());
    QMessageBox box(main_);
    box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                    .replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setStandardButtons(row.buttons);
    switch (type & 0xF0) {
        case mb::IconExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb::IconStop:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb::IconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case mb::IconInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    const int default_answer = DefaultAnswer(type);
    for (QAbstractButton* button : box.buttons()) {
        if (AnswerOf(box.standardButton(button)) == default_answer)
            box.setDefaultButton(static_cast<QPushButton*>(button));
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return (type & 0xF) == mb::YesNo ? mb::IdNo : mb::IdCancel;
    return AnswerOf(box.standardButton(clicked));
}

int HostApplication::DoMessageBox(std::string_view text, unsigned type, unsigned help_id) {
    return ShowMessage(0, text, GetApplicationName(), type);
}

int HostApplication::ShowErrorMessage(std::string_view text, std::string_view caption) {
    return ShowMessage(0, text, caption.empty() ? GetApplicationName() : std::string(caption),
                       mb::Ok | mb::IconExclamation);
}

std::string HostApplication::GetDefaultMacroDescription(int mode) {
    const QString text =
        HostText(mode == 1 ? host_text::DefaultRecordDescription : host_text::DefaultCreateDescription);
    return text::Utf8ToCp1252(text.toStdString());
}

int HostApplication::ShowMessageById(std::string_view resource_key, unsigned id, unsigned type,
                                     unsigned help_id) {
    CLocString holder;
    if (!LoadString(holder, id, resource_key, GetUILanguage())) return DefaultAnswer(type);
    return DoMessageBox(text::Cp1252ToUtf8(holder.Text()), type, help_id);
}

bool HostApplication::GetHotLinkOptions(bool* urls, bool* email) {
    if (urls) *urls = options_.hot_link_urls;
    if (email) *email = options_.hot_link_email;
    return options_.hot_link_urls || options_.hot_link_email;
}

std::string HostApplication::GetApplicationName() {
    return HostText(host_text::AppName).toStdString();
}

bool HostApplication::IsModuleAvailable(std::string_view name) {
    std::string file(name);
    if (!files::HasExtensionNoCase(file, ".so")) file += ".so";
    return files::FindNoCase(files::ModuleDir(), file).has_value();
}

}  // namespace keswin::host
