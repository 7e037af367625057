#include "ftp/ui/waiting_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ftp/ui/ftp_strings.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_text.h"

namespace keswin::ftp {

namespace {
// The topic of this dialog in the module's help file.
constexpr unsigned kWaitingHelpTopic = 803;
}  // namespace

CWaitingDialog::CWaitingDialog(QWidget* parent)
    : CLocDialog(kDlgWaitingTitle, kFtpResourceKey, GetUILanguage(), parent) {
    setWindowTitle(Text(kDlgWaitingTitle));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Text(kDlgWaitingText), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(Text(kDlgWaitingCountLabel), frame));
    count_ = new QLabel(QStringLiteral("20"), frame);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(count_);
    row->addWidget(new QLabel(Text(kDlgWaitingSeconds), frame));
    layout->addWidget(frame);
    auto* buttons = new QDialogButtonBox(this);
    auto* abort_now = buttons->addButton(Text(kDlgAbortNow), QDialogButtonBox::AcceptRole);
    abort_now->setDefault(true);
    buttons->addButton(Text(kDlgDontAbort), QDialogButtonBox::RejectRole);
    auto* help = buttons->addButton(LocText(loc_text_id::Help, kUtilityResourceKey, Language()),
                                    QDialogButtonBox::HelpRole);
    // The dialog does not close itself: the session closes it when it stops waiting.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { emit Answered(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { emit Answered(false); });
    connect(help, &QPushButton::clicked, this, [this] {
        OpenHelp({ResourceKey(), Language(), kFtpHelpFile, kWaitingHelpTopic});
    });
    layout->addWidget(buttons);
    SetDialogHelp(kFtpHelpFile, {{this, kWaitingHelpTopic}});
}

void CWaitingDialog::reject() {
    // Escape and the window's close box mean "Don't Abort", as the button does; the dialog stays
    // until the session closes it.
    emit Answered(false);
}

void CWaitingDialog::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous()) {
        CLocDialog::closeEvent(event);
        return;
    }
    event->ignore();
    emit Answered(false);
}

void CWaitingDialog::SetCount(int seconds) {
    if (seconds != 0) count_->setText(QString::number(seconds));
}

}  // namespace keswin::ftp
