/*
 * Extends the transfer file dialog with the host side of a transfer and starts the batch when the
 * user accepts. The fields are filled from the method's shared request (Template()), and Refresh
 * fits them to the environment chosen there. While the user types, RefreshPreview builds a
 * throwaway copy of the request and asks the method for the resulting host command. On OK,
 * CheckBeforeAccept tests the names first, then OnAccepted writes the final values into the
 * template and calls StartNextOrliskTransfer, which reads them from there.
 */
#include "transfer/orlisk/ui/orlisk_file_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "transfer/framework/transfer_texts.h"
#include "transfer/orlisk/orlisk_strings.h"
#include "transfer/orlisk/xfer_orlisk.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin::orlisk {
namespace {

constexpr int kTsoHostLimit = 55;
constexpr int kCicsHostLimit = 50;
// Room for name, type and mode (PROFILE EXEC A).
constexpr int kCmsHostLimit = 50;
constexpr int kPasswordLimit = 8;
// Ends a TSO host name that stands for a whole library: "MY.LIB(*)" gives data_set "MY.LIB", and
// the name of each file sent is derived from the local file.
constexpr std::string_view kMemberMark = "(*)";

// Removes blanks only, not tabs. " A B " has its first character at 1 and its last at 3, so 3
// characters stay: "A B". Text of nothing but blanks gives an empty string.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Members are initialised in the order the header declares them, so host_group_ and options_group_
// must stay declared ahead of the widgets that take them as parent.
CXferOrliskFileDialog::CXferOrliskFileDialog(CXferOrlisk& method, const xfer::XferFileDialogSetup& setup,
                                             QWidget* parent)
    : CXferFileDialog(method, setup, parent),
      orlisk_(method),
      host_group_(new QGroupBox(FromCp1252(method.Text(text::kHostFileGroup)), Dialog())),
      host_name_(new QLineEdit(host_group_)),
      password_label_(new QLabel(FromCp1252(method.Text(text::kPasswordLabel)), host_group_)),
      password_(new QLineEdit(host_group_)),
      preview_label_(new QLabel(FromCp1252(method.Text(text::kHostCommandLabel)), host_group_)),
      preview_(new QLabel(host_group_)),
      options_group_(new QGroupBox(
          FromCp1252(method.Text(setup.send ? text::kSendOptions : text::kReceiveOptions)), Dialog())),
      summary_(new QLabel(options_group_)) {
    password_->setEchoMode(QLineEdit::Password);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    preview_->setWordWrap(true);
    auto* form = new QFormLayout(host_group_);
    auto* host_label = new QLabel(FromCp1252(method.Text(text::kHostNameLabel)), host_group_);
    host_label->setBuddy(host_name_);
    password_label_->setBuddy(password_);
    form->addRow(host_label, host_name_);
    form->addRow(password_label_, password_);
    form->addRow(preview_label_, preview_);
    auto* options = new QVBoxLayout(options_group_);
    options->addWidget(summary_);
    ExtensionLayout()->addWidget(host_group_);
    ExtensionLayout()->addWidget(options_group_);

    const COrliskRequest& request = orlisk_.Template();
    password_->setText(FromCp1252(request.password));
    const std::string use_local = method.Text(text::kUseLocalFileName);
    const std::string use_host = method.Text(xfer::text_id::kUseHostFileName);
    if (setup.send) {
        host_name_->setText(FromCp1252(use_local));
        // The stored name may hold several paths joined by '|'; the first is offered again.
        // Without a '|', find returns npos and substr keeps the whole name.
        std::string local = request.local_file.substr(0, request.local_file.find('|'));
        if (local == use_host) local.clear();
        if (!local.empty()) Dialog()->selectFile(FromCp1252(local));
    } else {
        Dialog()->selectFile(FromCp1252(use_host));
        // CopyIntoTemplate may have stored the send's placeholder as the host name; it names no
        // host file, so a receive starts with an empty field instead.
        host_name_->setText(FromCp1252(request.host_file == use_local ? std::string() : request.host_file));
    }
    // A data set belongs to the send that named it.
    orlisk_.Template().data_set.clear();
    const bool show = request.show_command;
    preview_label_->setVisible(show);
    preview_->setVisible(show);

    // Connected after the fields are filled, so that filling them runs no handler. Leaving a field
    // stores it in the template; the textChanged handlers below redo the preview at each change
    // and leave the template alone.
    QObject::connect(host_name_, &QLineEdit::editingFinished, Dialog(), [this] {
        CopyIntoTemplate();
        RefreshPreview();
    });
    QObject::connect(password_, &QLineEdit::editingFinished, Dialog(), [this] {
        CopyIntoTemplate();
        RefreshPreview();
    });
    QObject::connect(Dialog(), &QFileDialog::currentChanged, Dialog(), [this] { RefreshPreview(); });
    QObject::connect(host_name_, &QLineEdit::textChanged, Dialog(), [this] { RefreshPreview(); });
    QObject::connect(password_, &QLineEdit::textChanged, Dialog(), [this] { RefreshPreview(); });
    Refresh();
}

// Runs at the end of construction and whenever the properties dialog closes, because the
// environment may have changed. setMaxLength also cuts text already there: a 55-character TSO name
// loses its last 5 characters when the environment becomes CICS.
void CXferOrliskFileDialog::Refresh() {
    const COrliskRequest& request = orlisk_.Template();
    const bool tso = request.environment == COrliskRequest::kTso;
    password_->setVisible(tso);
    password_label_->setVisible(tso);
    password_->setMaxLength(kPasswordLimit);
    host_name_->setMaxLength(tso                                            ? kTsoHostLimit
                             : request.environment == COrliskRequest::kCics ? kCicsHostLimit
                                                                            : kCmsHostLimit);
    std::string summary =
        orlisk_.EnvironmentName(request.environment) + ", " + orlisk_.FormatName(request.file_format);
    if (request.environment != COrliskRequest::kCics)
        summary += ", " + orlisk_.RecordFormatName(request.record_format);
    summary_->setText(FromCp1252(summary));
    RefreshPreview();
}

std::string CXferOrliskFileDialog::SelectedLocalName() const {
    std::string name = NameFieldText();
    // A multiple selection shows "a" "b"; the first one stands for all.
    if (!name.empty() && name.front() == '"') {
        // For "a.txt" "b.txt" the closing quote is at 6, so 5 characters from position 1 are
        // taken: a.txt. With no closing quote the rest of the text is used.
        const auto end = name.find('"', 1);
        name = name.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return name;
}

void CXferOrliskFileDialog::RefreshPreview() {
    if (!orlisk_.Template().show_command) return;
    // A copy, so that half-typed names never reach the template. The steps below must resolve the
    // placeholder and the member mark as OnAccepted does, or the preview would show another
    // command than the one sent.
    COrliskRequest request = orlisk_.Template();
    request.host_file = Trim(ToCp1252(host_name_->text()));
    request.password = ToCp1252(password_->text());
    if (setup_.send) {
        const std::string local = FileName(SelectedLocalName());
        if (request.host_file == orlisk_.Text(text::kUseLocalFileName)) request.host_file = local;
        const auto mark = request.host_file.find(kMemberMark);
        if (request.environment == COrliskRequest::kTso && mark != std::string::npos) {
            request.data_set = Trim(request.host_file.substr(0, mark));
            request.host_file = local;
        }
    }
    preview_->setText(FromCp1252(orlisk_.GetHostCommand(request, setup_.send)));
}

// Stores the host name as typed, placeholder and member mark included; OnAccepted resolves both.
void CXferOrliskFileDialog::CopyIntoTemplate() {
    COrliskRequest& request = orlisk_.Template();
    request.host_file = Trim(ToCp1252(host_name_->text())).substr(0, COrliskRequest::kHostLimit);
    request.password = ToCp1252(password_->text()).substr(0, COrliskRequest::kHostLimit);
}

bool CXferOrliskFileDialog::CheckBeforeAccept() {
    const std::string caption = orlisk_.Text(xfer::text_id::kFileTransferCaption);
    const std::string host = Trim(ToCp1252(host_name_->text()));
    const std::string local = SelectedLocalName();
    // A send needs just a local name: an empty host name is legal and means that it is derived
    // from the local file.
    if (setup_.send) {
        if (local.empty()) {
            orlisk_.ShowMessage(orlisk_.Text(xfer::text_id::kMustGiveLocalName), caption,
                                MB_OK | MB_ICONWARNING);
            Dialog()->NameField()->setFocus();
            return false;
        }
        return true;
    }
    if (host.empty()) {
        orlisk_.ShowMessage(orlisk_.Text(text::kMustGiveHostName), caption, MB_OK | MB_ICONWARNING);
        host_name_->setFocus();
        return false;
    }
    const std::string use_host = orlisk_.Text(xfer::text_id::kUseHostFileName);
    // An empty name, "-" and the placeholder all mean that the host's name is used. The base check
    // would ask about the wrong file, so the replace question is put here.
    if (local.empty() || local == "-" || local == use_host) {
        if (local.empty()) Dialog()->selectFile(QStringLiteral("-"));
        // The file is written in the chosen folder under the host's name: that is the one to ask about.
        return ConfirmReplace(Folder() + "/" + host);
    }
    return CXferFileDialog::CheckBeforeAccept();
}

void CXferOrliskFileDialog::OnAccepted() {
    COrliskRequest& request = orlisk_.Template();
    std::string host = Trim(ToCp1252(host_name_->text()));
    if (setup_.send) {
        // The placeholder and the member mark both end as an empty host name, which tells
        // StartNextOrliskTransfer to derive the name from each local file.
        if (host == orlisk_.Text(text::kUseLocalFileName)) host.clear();
        const auto mark = host.find(kMemberMark);
        if (request.environment == COrliskRequest::kTso && mark != std::string::npos) {
            request.data_set = Trim(host.substr(0, mark));
            host.clear();
        }
        request.local_file = orlisk_.FileSpec();
    } else {
        std::string local = orlisk_.FileSpec();
        // Left to the host: the file gets the host's name in the working folder (the folder chosen).
        if (!local.empty() && local.back() == '/') local = host;
        request.local_file = local;
        // In a receive the batch list holds host names, here the single one typed; whatever was
        // listed before must go.
        orlisk_.Files().Clear();
        orlisk_.Files().Add(host);
    }
    // The template has to be complete before the start below, which copies it at once.
    request.host_file = host.substr(0, COrliskRequest::kHostLimit);
    request.password = ToCp1252(password_->text()).substr(0, COrliskRequest::kHostLimit);
    orlisk_.StartNextOrliskTransfer(setup_.send, true);
}

}  // namespace keswin::orlisk
