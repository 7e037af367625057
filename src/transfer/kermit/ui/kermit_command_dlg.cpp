#include "transfer/kermit/ui/kermit_command_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text.h"
#include "transfer/kermit/command/kermit_command_interpreter.h"
#include "transfer/kermit/command/kermit_texts.h"
#include "transfer/kermit/ui/kermit_command_edit.h"

namespace keswin::kermit {

namespace {

constexpr unsigned kHelpFileId = 2210;
// The window takes the focus this long after it opened.
constexpr int kFocusDelayMs = 500;

}  // namespace

CKermitCommandDlg::CKermitCommandDlg(const KermitCommandViewSetup& setup)
    // No Qt parent: the method owns the window until it closes, and then the window deletes itself.
    : CLocDialog(kTemplateId, kKermitResourceKey, setup.language, nullptr), setup_(setup) {
    setWindowTitle(Text(kTemplateId));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetDialogHelp(kHelpFileId, {});

    edit_ = new CKermitCommandEdit(
        [this](const std::string& line) {
            return setup_.interpreter && setup_.interpreter->ExecuteCommandLine(line) == 1;
        },
        this);
    edit_->setMinimumSize(560, 300);
    auto* properties = new QPushButton(Text(kTextPropertiesButton), this);
    translate_ = new QCheckBox(Text(kTextConvertCheck), this);
    auto* modify = new QPushButton(Text(kTextModifyButton), this);
    translation_text_ = new QLabel(this);
    translation_text_->setWordWrap(true);
    auto* close = new QPushButton(Text(kTextCloseButton), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(properties);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* translation = new QHBoxLayout;
    translation->addWidget(translate_);
    translation->addWidget(modify);
    translation->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_, 1);
    layout->addLayout(translation);
    layout->addWidget(translation_text_);
    layout->addLayout(buttons);
    setTabOrder(edit_, translate_);
    setTabOrder(translate_, modify);
    setTabOrder(modify, properties);
    setTabOrder(properties, close);

    connect(translate_, &QCheckBox::toggled, this, [this](bool on) {
        if (setup_.interpreter) setup_.interpreter->SetTranslate(on);
        RefreshTranslation();
    });
    connect(modify, &QPushButton::clicked, this, [this] {
        if (setup_.modify_translation && setup_.modify_translation(Id())) RefreshTranslation();
        FocusEdit();
    });
    connect(properties, &QPushButton::clicked, this, [this] {
        if (setup_.show_properties) setup_.show_properties(Id());
        FocusEdit();
    });
    connect(close, &QPushButton::clicked, this, &CKermitCommandDlg::reject);
}

CKermitCommandDlg::~CKermitCommandDlg() = default;

bool CKermitCommandDlg::OnInitDialog() {
    edit_->ShowPrompt();
    RefreshTranslation();
    QTimer::singleShot(kFocusDelayMs, this, [this] { FocusEdit(); });
    return true;
}

void CKermitCommandDlg::RefreshTranslation() {
    if (setup_.translation_text)
        translation_text_->setText(
            QString::fromStdString(text::Cp1252ToUtf8(setup_.translation_text(translate_->isChecked()))));
}

void CKermitCommandDlg::FocusEdit() {
    show();
    raise();
    activateWindow();
    edit_->setFocus();
}

void CKermitCommandDlg::Show(bool hide) {
    if (hide) {
        setVisible(false);
    } else if (!isVisible()) {
        FocusEdit();
    }
}

void CKermitCommandDlg::reject() {
    // The Close button: the method forgets the window, tells the recorder, and the window goes.
    if (closing_) return;
    closing_ = true;
    hide();
    if (setup_.closed) setup_.closed();
    deleteLater();
}

std::intptr_t CKermitCommandDlg::HandleMessage(Message& message) {
    if (message.id == RegisterMessage(kAddToHistoryMessage)) {
        if (const auto* text = message.Get<std::string>(); text && !text->empty()) edit_->AppendText(*text);
        if (static_cast<std::intptr_t>(message.wparam) == -1 && !edit_->PromptShown()) edit_->ShowPrompt();
    } else if (message.id == RegisterMessage(kSetFocusMessage)) {
        FocusEdit();
    } else if (message.id == RegisterMessage(kDestroyMyselfMessage)) {
        closing_ = true;
        hide();
        deleteLater();
    }
    return 0;
}

}  // namespace keswin::kermit
