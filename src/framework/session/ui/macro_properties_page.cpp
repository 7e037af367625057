/*
 * Lets the user pick or type two macro files by bare name and turns the entered text back into
 * file names. Fill shows the bare names in a combo and offers the full ones to that side's
 * MacroFileNames, which OnApply later asks to resolve the text. Validate runs both when the page
 * is left and when it is applied, so Resolve only gets names that CheckMacroName accepted.
 */
#include "framework/session/ui/macro_properties_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/session/file_finder.h"
#include "framework/session/session_texts.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin::session {

// The result files start as the session's own, so a page that is never applied hands those back.
// They are read from user_ and workgroup_, not from the moved-from parameters, which relies on
// both sides being declared before them in the class.
CMacroPropertiesPage::CMacroPropertiesPage(std::uint16_t language, Side user, Side workgroup)
    : CLocPropertyPage(289, SessionTextsKey(), language, text_id::MacroPage),
      user_(std::move(user)),
      workgroup_(std::move(workgroup)),
      user_file_(MacroFileNames::FileName(user_.current)),
      workgroup_file_(MacroFileNames::FileName(workgroup_.current)) {
    auto* form = new QFormLayout(this);
    user_combo_ = new QComboBox(this);
    workgroup_combo_ = new QComboBox(this);
    for (QComboBox* combo : {user_combo_, workgroup_combo_}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMinimumContentsLength(24);
    }
    auto* user_label = new QLabel(Text(text_id::MacroUserLabel), this);
    user_label->setBuddy(user_combo_);
    auto* workgroup_label = new QLabel(Text(text_id::MacroWorkgroupLabel), this);
    workgroup_label->setBuddy(workgroup_combo_);
    form->addRow(user_label, user_combo_);
    form->addRow(workgroup_label, workgroup_combo_);
    SetPageHelp(text_id::HelpFile, {{user_combo_, 1441}, {workgroup_combo_, 1442}});
    for (QComboBox* combo : {user_combo_, workgroup_combo_}) {
        connect(combo, &QComboBox::currentTextChanged, this, [this] { SetModified(); });
    }
}

void CMacroPropertiesPage::Fill(QComboBox* combo, const Side& side, MacroFileNames& names) {
    // The session's own file first, so that its bare name stands for it even when a listed file of
    // another extension shares that name.
    names.Offer(side.current);
    CFileFinder finder(side.folder / "*.vlm");
    while (finder.FindNext() == 0) {
        const std::string file = finder.Current().filename().string();
        names.Offer(file);
        const QString bare = FromCp1252(MacroFileNames::Bare(file));
        // Files whose bare names are equal, case included, share one row, though each was offered
        // to names.
        if (combo->findText(bare, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) combo->addItem(bare);
    }
    names.Offer(side.fallback);
    // The default and current files may be absent from the folder, so they get a row here if the
    // scan gave them none.
    for (const std::string& file : {side.fallback, side.current}) {
        const QString bare = FromCp1252(MacroFileNames::Bare(file));
        if (bare.isEmpty()) continue;
        if (combo->findText(bare, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) combo->addItem(bare);
    }
    combo->setCurrentText(FromCp1252(MacroFileNames::Bare(side.current)));
}

bool CMacroPropertiesPage::OnInitDialog() {
    // Filling the combos would otherwise emit currentTextChanged and mark the page modified before
    // the user touched it.
    const QSignalBlocker block_user(user_combo_), block_workgroup(workgroup_combo_);
    Fill(user_combo_, user_, user_names_);
    Fill(workgroup_combo_, workgroup_, workgroup_names_);
    return true;
}

bool CMacroPropertiesPage::Validate() {
    for (QComboBox* combo : {user_combo_, workgroup_combo_}) {
        // A nonzero result is also the number of the message to show. The first bad combo ends the
        // check and gets the focus.
        if (const unsigned problem = CheckMacroName(ToCp1252(combo->currentText())); problem != 0) {
            MessageBoxById(problem, ResourceKey(), Language(), MB_OK | MB_ICONWARNING);
            combo->setFocus();
            if (combo->lineEdit()) combo->lineEdit()->selectAll();
            return false;
        }
    }
    return true;
}

bool CMacroPropertiesPage::OnKillActive() {
    return Validate();
}

bool CMacroPropertiesPage::OnApply() {
    if (!Validate()) return false;
    user_file_ = user_names_.Resolve(ToCp1252(user_combo_->currentText()));
    workgroup_file_ = workgroup_names_.Resolve(ToCp1252(workgroup_combo_->currentText()));
    return true;
}

}  // namespace keswin::session
