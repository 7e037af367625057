#include "framework/session/capture_controller.h"

#include <QPointer>

#include "framework/session/all_em_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/ui/session_options_dialog.h"
#include "framework/session/ui/text_transfer_file_dialog.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"
#include "platform/text.h"
#include "utility/ui/loc_text.h"

namespace keswin::session {

namespace {

constexpr int kTextOnlyFilter = 2;

bool EndsWithNoCase(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text::EqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

}  // namespace

CCaptureController::CCaptureController(IEventManager* events) : events_(events) {}

CCaptureController::~CCaptureController() {
    if (engine_) engine_->Stop();
}

bool CCaptureController::CreateEngine(CAllEmDoc* document, CVarnBaseView* view) {
    document_ = document;
    view_ = view;
    engine_ = CreateInstance<ITextTransferEngine>(CLSID_TextTransferEngine);
    if (!engine_) return false;
    engine_->Initialize(events_.Get());
    return true;
}

void CCaptureController::GetConfig() {
    if (events_)
        FireNamedEvent(events_.Get(), "CommGetTextxrConfig", reinterpret_cast<std::intptr_t>(&settings_));
}

void CCaptureController::SetConfig() {
    if (events_)
        FireNamedEvent(events_.Get(), "CommSetTextxrConfig", reinterpret_cast<std::intptr_t>(&settings_));
}

std::filesystem::path CCaptureController::DefaultFolder() const {
    IHostApplication* host = CurrentHostApplication();
    return host ? host->GetFolder(0, {}) : std::filesystem::path();
}

void CCaptureController::TakePasteSelection(const std::vector<std::filesystem::path>& paths) {
    // Each selection replaces the list: files of an earlier paste are not sent again.
    settings_.paste_file_list.clear();
    for (const auto& path : paths) settings_.paste_file_list += path.string() + "|";
    if (paths.empty()) {
        paste_folder_.clear();
        paste_file_name_.clear();
        return;
    }
    paste_folder_ = paths.front().parent_path();
    paste_file_name_ = paths.front().filename().string();
}

void CCaptureController::TakeCaptureFile(const std::filesystem::path& path, int filter_index,
                                         bool include_screen, bool translate) {
    std::string chosen = path.string();
    const std::string_view extension = filter_index == kTextOnlyFilter ? ".TXT" : ".CAP";
    if (!EndsWithNoCase(chosen, extension)) chosen += extension;
    settings_.capture_path = chosen;
    settings_.include_screen = include_screen;
    settings_.translate = translate;
    settings_.capture_chosen = true;
}

bool CCaptureController::SelectPasteFiles() {
    if (!view_ || !document_) return false;
    GetConfig();
    const std::uint16_t language = GetUILanguage();
    CAllEmDoc* document = document_;
    CVarnBaseView* view = view_;
    CTextTransferFileDialog::Site site{
        [document] { return document->TranslationTypeName(); },
        [view](QWidget* parent, int page) { RunSessionOptions(*view, parent, page); }};
    CTextTransferFileDialog dialog(CTextTransferFileDialog::Kind::Paste, language, std::move(site), view_);
    dialog.SetConvert(document_->text_translation_);
    const std::filesystem::path folder = paste_folder_.empty() ? DefaultFolder() : paste_folder_;
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder.string()));
    if (!paste_file_name_.empty()) dialog.selectFile(QString::fromStdString(paste_file_name_));
    // The session may close while the dialog runs its own loop.
    const QPointer<CVarnBaseView> guard(view_);
    if (dialog.exec() != QDialog::Accepted || !guard) return false;
    const auto paths = dialog.SelectedPaths();
    if (paths.empty()) return false;
    TakePasteSelection(paths);
    settings_.translate = dialog.Convert();
    return true;
}

bool CCaptureController::SelectCaptureFile() {
    if (!view_ || !document_) return false;
    GetConfig();
    const std::uint16_t language = GetUILanguage();
    CAllEmDoc* document = document_;
    CVarnBaseView* view = view_;
    CTextTransferFileDialog::Site site{
        [document] { return document->TranslationTypeName(); },
        [view](QWidget* parent, int page) { RunSessionOptions(*view, parent, page); }};
    CTextTransferFileDialog dialog(CTextTransferFileDialog::Kind::Capture, language, std::move(site), view_);
    dialog.SetConversionAvailable(false);
    dialog.SetConvert(false);
    std::filesystem::path folder;
    QString name;
    if (!settings_.capture_path.empty()) {
        // A chosen path is a native one; the default name is a text of the settings.
        const std::filesystem::path path(settings_.capture_path);
        folder = path.parent_path();
        name = QString::fromStdString(path.filename().string());
    } else {
        folder = DefaultFolder();
        name = FromCp1252(settings_.default_capture_name);
    }
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder.string()));
    if (!name.isEmpty()) dialog.selectFile(name);
    const QPointer<CVarnBaseView> guard(view_);
    if (dialog.exec() != QDialog::Accepted || !guard) return false;
    const auto paths = dialog.SelectedPaths();
    if (paths.empty()) return false;
    TakeCaptureFile(paths.front(), dialog.FilterIndex(), dialog.IncludeScreen(), dialog.Convert());
    return true;
}

}  // namespace keswin::session
