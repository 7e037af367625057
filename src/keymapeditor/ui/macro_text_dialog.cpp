/*
 * Shows a macro's text in a fixed-width editor and hands back the edited text on request. The
 * caller's string is not touched, so the caller must take Text() itself after an accepted run.
 */
#include "keymapeditor/ui/macro_text_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "keymapeditor/ui/ui_text.h"

namespace keswin::kbmed::ui {

CMacroTextDialog::CMacroTextDialog(const std::string& name, const std::string& text, QWidget* parent)
    : CLocDialog(kMacroDialog, kEditorKey, GetUILanguage(), parent) {
    setWindowTitle(QBytes(name) + " - " + QText(t::Caption));
    auto* layout = new QVBoxLayout(this);
    edit_ = new QPlainTextEdit(this);
    edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setPlainText(QBytes(text));
    // Tab moves on to the buttons instead of inserting a tab character.
    edit_->setTabChangesFocus(true);
    layout->addWidget(edit_, 1);
    layout->addWidget(StandardButtons(false));
    resize(560, 360);
}

std::string CMacroTextDialog::Text() const {
    return Cp1252(edit_->toPlainText());
}

}  // namespace keswin::kbmed::ui
