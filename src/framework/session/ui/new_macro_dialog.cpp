#include "framework/session/ui/new_macro_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/session/ui/macro_texts.h"
#include "interfaces/host_application.h"
#include "platform/text.h"

namespace keswin::session {

namespace {
QString Qt1252(const std::string& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}
std::string To1252(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}
}  // namespace

CNewMacroDialog::CNewMacroDialog(QWidget* parent, Mode mode, IVBAScript* module, std::string name,
                                 std::string description, bool session_source, LanguageId language)
    : CLocDialog(macro_text::NewMacroTitle, kMacroTextsKey, language, parent),
      mode_(mode),
      module_(module),
      name_(std::move(name)),
      description_(std::move(description)),
      session_source_(session_source) {
    setWindowTitle(Text(mode == Record ? macro_text::StartRecordingTitle : macro_text::NewMacroTitle));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_box_ = new QLineEdit(this);
    description_box_ = new QLineEdit(this);
    auto* name_label = new QLabel(Text(macro_text::Name), this);
    name_label->setBuddy(name_box_);
    auto* description_label = new QLabel(Text(macro_text::Description), this);
    description_label->setBuddy(description_box_);
    form->addRow(name_label, name_box_);
    form->addRow(description_label, description_box_);
    layout->addLayout(form);
    QDialogButtonBox* buttons = StandardButtons();
    ok_ = buttons->button(QDialogButtonBox::Ok);
    for (QAbstractButton* button : buttons->buttons()) {
        if (!ok_ && buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            ok_ = qobject_cast<QPushButton*>(button);
    }
    layout->addWidget(buttons);
    name_box_->setMinimumWidth(320);
    connect(name_box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (ok_) ok_->setEnabled(!text.isEmpty());
    });
}

bool CNewMacroDialog::OnInitDialog() {
    name_box_->setEnabled(!session_source_);
    name_box_->setText(Qt1252(name_));
    if (ok_) ok_->setEnabled(!name_.empty());
    if (description_.empty()) {
        // The program's default description for the mode.
        if (IHostApplication* host = CurrentHostApplication())
            description_ = host->GetDefaultMacroDescription(mode_ == Record ? 1 : 0);
        if (description_.empty())
            description_ = To1252(Text(mode_ == Record ? macro_text::DefaultRecordDescription
                                                       : macro_text::DefaultCreateDescription));
    }
    description_box_->setText(Qt1252(description_));
    if (session_source_) {
        description_box_->setFocus();
        description_box_->selectAll();
    } else {
        name_box_->setFocus();
        name_box_->selectAll();
    }
    return true;
}

void CNewMacroDialog::accept() {
    const std::string name = To1252(name_box_->text());
    if (name.empty()) return;
    if (module_ && module_->FindMacro(name, nullptr, nullptr, nullptr)) {
        const std::string question =
            To1252(Text(macro_text::MacroNamed)) + " \"" + name + "\" " + To1252(Text(macro_text::Overwrite));
        IHostApplication* host = CurrentHostApplication();
        const int answer =
            host ? host->ShowMessage(0, text::Cp1252ToUtf8(question), windowTitle().toStdString(),
                                     mb::YesNoCancel | mb::IconExclamation)
                 : mb::IdNo;
        if (answer != mb::IdYes) {
            name_box_->setFocus();
            name_box_->selectAll();
            return;
        }
    }
    name_ = name;
    description_ = To1252(description_box_->text());
    CLocDialog::accept();
}

}  // namespace keswin::session
