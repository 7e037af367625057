/*
 * Builds a small modal question whose buttons end the dialog with the result codes of the class,
 * so that exec() returns the answer directly. Closing without a button goes through reject(),
 * which gives its own code.
 */
#include "framework/session/ui/yes_no_all_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace keswin::session {

CYesNoAllDialog::CYesNoAllDialog(const QString& question, QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size, size));
    icon->setFixedSize(size + 8, size + 8);
    row->addWidget(icon);
    row->addWidget(new QLabel(question, this), 1);
    layout->addLayout(row);
    // Qt's own buttons, so that they speak the language that the program chose for Qt's texts.
    auto* buttons = new QDialogButtonBox(this);
    // Each button calls done() with its own number, because the accept and reject roles of the
    // button box could not tell Yes from Yes to All. The box's own signals stay unconnected, so
    // one click gives one result.
    const auto add = [&](QDialogButtonBox::StandardButton which, int result) {
        QPushButton* button = buttons->addButton(which);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    };
    add(QDialogButtonBox::Yes, kYes)->setDefault(true);
    add(QDialogButtonBox::No, kNo);
    add(QDialogButtonBox::YesToAll, kYesToAll);
    layout->addWidget(buttons);
}

// QDialog would end with 0 here; callers expect 2 for a cancelled question.
void CYesNoAllDialog::reject() {
    done(kCancelled);
}

}  // namespace keswin::session
