#pragma once

#include <string>

#include "framework/session/session_scripting.h"
#include "interfaces/script_engine.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace keswin::session {

class CVarnBaseDoc;

/// "Existing Macros": picks a macro of the user, workgroup or another macro file or of the
/// session's own macros, to insert a copy of its text or a call to it (the keyboard map editor
/// asks through the session). Browsing may change the session's macro files and last-macro
/// record for as long as the dialog is open; every way out puts them back.
class CExistingMacrosDialog final : public CLocDialog {
    Q_OBJECT
public:
    CExistingMacrosDialog(CVarnBaseDoc& document, QWidget* parent);

    /// After OK: the macro to call (Insert Call to), or empty and the text of the macro to copy.
    const std::string& ChosenName() const { return chosen_name_; }
    const std::string& ChosenText() const { return chosen_text_; }

    QComboBox* SourceList() const { return source_; }
    QListWidget* NameList() const { return names_; }
    QPushButton* InsertCopyButton() const { return insert_copy_; }
    QPushButton* InsertCallButton() const { return insert_call_; }

    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    IVBAScript* ModuleOf(int source);
    void Refresh();
    void UpdateSelection();
    void Restore();
    void OnBrowse();
    std::string SelectedName() const;

    CVarnBaseDoc& document_;
    CSessionScripting& scripting_;
    int source_index_ = 0;
    IVBAScript* module_ = nullptr;
    std::string other_path_;
    std::string chosen_name_, chosen_text_;
    // What the dialog found, put back on every way out.
    std::filesystem::path saved_user_, saved_workgroup_;
    MacroMruRecord saved_record_;

    QComboBox* source_;
    QLabel* file_label_;
    QLabel* file_name_;
    QPushButton* browse_;
    QLabel* name_label_;
    QListWidget* names_;
    QLabel* info_;
    QLabel* description_;
    QPushButton* insert_copy_;
    QPushButton* insert_call_;
};

}  // namespace keswin::session
