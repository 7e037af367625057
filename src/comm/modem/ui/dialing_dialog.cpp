/*
 * Builds the window that shows a call's progress and offers a button to hang up. It does no
 * dialing itself: the owner pushes text in through the three setters, and a click on the button
 * goes back out through the callback given to the constructor.
 */
#include "comm/modem/ui/dialing_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/ui/ui_text.h"

namespace keswin::modem {

namespace {
constexpr unsigned kDialingDialogTemplate = 160;
}  // namespace

CDialingDialog::CDialingDialog(const std::string& line_name, std::uint16_t language,
                               std::function<void()> on_hang_up, QWidget* parent)
    : CLocDialog(kDialingDialogTemplate, kModemResourceKey, language, parent) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setWindowTitle(text(strings::kDialingCaption));
    setObjectName("DialingDialog");
    number_ = new QLabel(this);
    model_ = new QLabel(FromText(line_name), this);
    attempt_ = new QLabel(this);
    status_ = new QLabel(text(strings::kIdle), this);
    status_->setMinimumWidth(320);
    hang_up_ = new QPushButton(text(strings::kHangUp), this);
    hang_up_->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(text(strings::kNumberLabel), number_);
    // The configuration dialog uses the same caption for an edit field. Here the value is a plain
    // label that takes no input, so a keyboard mnemonic would have nothing to reach.
    form->addRow(text(strings::kModemNameLabel).remove('&'), model_);
    form->addRow(text(strings::kAttemptLabel), attempt_);
    form->addRow(text(strings::kStatusLabel), status_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(hang_up_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The button is disabled before the callback runs, so one dialog reports one hang-up however
    // often the user clicks; nothing in this class enables it again. The callback may be empty.
    connect(hang_up_, &QPushButton::clicked, this, [this, on_hang_up] {
        hang_up_->setEnabled(false);
        if (on_hang_up) on_hang_up();
    });
    setModal(false);
}

void CDialingDialog::SetNumber(const std::string& text) {
    number_->setText(FromText(text));
}

void CDialingDialog::SetAttempt(const std::string& text) {
    attempt_->setText(FromText(text));
}

void CDialingDialog::SetStatus(const std::string& text) {
    status_->setText(FromText(text));
}

}  // namespace keswin::modem
