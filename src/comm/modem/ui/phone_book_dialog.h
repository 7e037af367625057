/*
 * Declares a dialog whose state is one loaded book, the flag that tells which book it is, and a
 * mode that decides which widgets can be used. The private handlers move between the modes and
 * write changes to the book's file. The widgets are owned through Qt's parent chain, so the raw
 * pointers here are never deleted by hand and the getters lend them out only for the dialog's
 * lifetime.
 */
#pragma once

#include "utility/ui/loc_dialog.h"

#include <map>

#include "comm/modem/phone_book.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace keswin::modem {

class CTapiLine;

/// The "Phone Book" dialog of the phone number page: browse the user or the workgroup phone book,
/// add, edit and remove entries, and pick one; OK hands the picked entry's numbers back in the
/// record. Books are saved as soon as an entry changes.
class CPhoneBookDialog final : public CLocDialog {
    Q_OBJECT
public:
    CPhoneBookDialog(CPhoneBookEntry* record, const CTapiLine& line, std::uint16_t language,
                     QWidget* parent = nullptr);

    void accept() override;

    // Add and Edit are entered from Browse and lead back to it; there is no direct step between
    // the two.
    enum class Mode { Browse, Add, Edit };
    Mode CurrentMode() const { return mode_; }
    QListWidget* List() const { return list_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* EditButton() const { return edit_; }
    QPushButton* RemoveButton() const { return remove_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QRadioButton* UserRadio() const { return user_; }
    QRadioButton* WorkgroupRadio() const { return workgroup_; }
    QLineEdit* NameEdit() const { return name_; }
    QLineEdit* NumberEdit() const { return fields_[1]; }
    QLineEdit* AreaEdit() const { return fields_[0]; }
    QComboBox* CountryCombo() const { return country_combo_; }
    const CPhoneBook& Book() const { return book_; }

private:
    std::filesystem::path BookFile() const;
    void LoadBook();
    bool SaveBook();
    bool CheckWriteAccess();
    void SwitchBook(bool user);
    void ShowSelected();
    void ShowEntry(const CPhoneBookEntry& entry);
    void ClearFields();
    void SetMode(Mode mode);
    void OnAdd();
    void OnEdit();
    void OnRemove();
    bool AnythingChanged() const;
    void ClearModified();
    CPhoneBookEntry EntryFromFields(const std::string& name) const;
    void FillList(const std::string& select);
    int Ask(unsigned id, unsigned style, const std::string& fill = {});

    // Not owned; accept fills it.
    CPhoneBookEntry* record_;
    std::uint16_t language_;
    CPhoneBook book_;
    bool user_book_ = true;
    // The codes check as it will be stored. ShowEntry, OnAdd and the user's toggles set it, and
    // accept reads it instead of the box.
    bool check_state_ = true;
    // Covers the country and the codes check only; the text fields keep their own modified flags.
    bool changed_ = false;
    Mode mode_ = Mode::Browse;
    // The name to select in each book, keyed by user_book_, so a switch of books returns to the
    // earlier row.
    std::map<bool, std::string> remembered_;

    QGroupBox* show_group_;
    QRadioButton* user_;
    QRadioButton* workgroup_;
    QListWidget* list_;
    QLabel* name_label_;
    QLineEdit* name_;
    QLineEdit* country_text_;
    QComboBox* country_combo_;
    QLineEdit* fields_[5];  // area code, number, three alternates
    QCheckBox* use_codes_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace keswin::modem
