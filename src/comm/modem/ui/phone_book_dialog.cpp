/*
 * Runs an editor with three modes over one phone book at a time, the user's or the workgroup's.
 * LoadBook reads the file into book_, FillList turns the names into rows, and ShowSelected copies
 * the current row's entry into the fields. Add and Edit are toggle buttons: the first click enters
 * the mode, the second asks whether to save changes and returns to Browse. The caller's record is
 * read in the constructor and written only in accept, so Cancel leaves it as it was.
 */
#include "comm/modem/ui/phone_book_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/ui_text.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"

namespace keswin::modem {

namespace {
constexpr unsigned kPhoneBookDialogTemplate = 133;
}  // namespace

// The record must not be null and must outlive the dialog, because accept writes through the
// pointer. The line is needed only during construction, to list the countries.
CPhoneBookDialog::CPhoneBookDialog(CPhoneBookEntry* record, const CTapiLine& line, std::uint16_t language,
                                   QWidget* parent)
    : CLocDialog(kPhoneBookDialogTemplate, kModemResourceKey, language, parent),
      record_(record),
      language_(language) {
    const auto text = [&](unsigned id) { return UiText(id, language); };
    setWindowTitle(text(strings::kPhoneBookCaption));
    setObjectName("PhoneBookDialog");

    show_group_ = new QGroupBox(text(strings::kShow), this);
    user_ = new QRadioButton(text(strings::kUserBook), show_group_);
    workgroup_ = new QRadioButton(text(strings::kWorkgroupBook), show_group_);
    auto* show_layout = new QHBoxLayout(show_group_);
    show_layout->addWidget(user_);
    show_layout->addWidget(workgroup_);

    list_ = new QListWidget(this);
    // The list orders its rows itself, so a row number need not match a position in book_; entries
    // are looked up by the row's text.
    list_->setSortingEnabled(true);
    name_ = new QLineEdit(this);
    name_label_ = new QLabel(text(strings::kEntryNameLabel), this);
    name_label_->setBuddy(name_);

    country_text_ = new QLineEdit(this);
    country_text_->setReadOnly(true);
    country_combo_ = new QComboBox(this);
    for (int i = 0; i < line.GetCountryCount(); ++i)
        country_combo_->addItem(FromText(line.GetCountryEntry(i)));
    for (auto*& field : fields_) field = new QLineEdit(this);
    use_codes_ = new QCheckBox(text(strings::kUseCodes), this);

    add_ = new QPushButton(text(strings::kAddEntry), this);
    remove_ = new QPushButton(text(strings::kRemoveEntryButton), this);
    edit_ = new QPushButton(text(strings::kEditEntry), this);
    // A click flips the check of a checkable button before its handler runs, so a handler that
    // refuses the mode has to set the check back.
    add_->setCheckable(true);
    edit_->setCheckable(true);
    ok_ = new QPushButton(text(strings::kOk), this);
    cancel_ = new QPushButton(text(strings::kCancel), this);
    ok_->setDefault(true);

    auto* form = new QFormLayout;
    auto* country_label = new QLabel(text(strings::kCountryLabel), this);
    auto* country_box = new QHBoxLayout;
    country_box->addWidget(country_text_);
    country_box->addWidget(country_combo_);
    form->addRow(country_label, country_box);
    country_label->setBuddy(country_combo_);
    const unsigned labels[5] = {strings::kAreaCodeLabel, strings::kPhoneNumberLabel,
                                strings::kAlternate1Label, strings::kAlternate2Label,
                                strings::kAlternate3Label};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(text(labels[i]), this);
        label->setBuddy(fields_[i]);
        form->addRow(label, fields_[i]);
    }
    form->addRow(use_codes_);

    auto* left = new QVBoxLayout;
    left->addWidget(show_group_);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(name_label_);
    name_row->addWidget(name_);
    left->addLayout(name_row);
    left->addWidget(list_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok_, cancel_, add_, remove_, edit_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(form, 2);
    top->addLayout(buttons);
    setLayout(top);

    // Unlike toggled, clicked is not raised by setChecked, so checking the starting book further
    // down does not call SwitchBook.
    connect(user_, &QRadioButton::clicked, this, [this] { SwitchBook(true); });
    connect(workgroup_, &QRadioButton::clicked, this, [this] { SwitchBook(false); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        // While adding or editing, the fields hold the user's input, which a row change must not
        // overwrite.
        if (mode_ == Mode::Browse) ShowSelected();
    });
    connect(country_combo_, &QComboBox::activated, this, [this] { changed_ = true; });
    connect(use_codes_, &QCheckBox::toggled, this, [this](bool on) {
        if (mode_ != Mode::Browse) {
            check_state_ = on;
            changed_ = true;
        }
    });
    connect(add_, &QPushButton::clicked, this, &CPhoneBookDialog::OnAdd);
    connect(edit_, &QPushButton::clicked, this, &CPhoneBookDialog::OnEdit);
    connect(remove_, &QPushButton::clicked, this, &CPhoneBookDialog::OnRemove);
    connect(ok_, &QPushButton::clicked, this, &CPhoneBookDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CPhoneBookDialog::reject);

    user_book_ = record_->book != 0;
    (user_book_ ? user_ : workgroup_)->setChecked(true);
    // The record's name becomes the row to select in the record's own book; the other book has no
    // remembered name yet and opens at its first row.
    if (!record_->name.empty()) remembered_[user_book_] = record_->name;
    // The list is still empty here, so Edit and Remove start disabled; FillList, called by
    // LoadBook, enables them once there are rows.
    SetMode(Mode::Browse);
    LoadBook();
    list_->setFocus();
}

std::filesystem::path CPhoneBookDialog::BookFile() const {
    return PhoneBookFile(user_book_);
}

int CPhoneBookDialog::Ask(unsigned id, unsigned style, const std::string& fill) {
    CLocString holder;
    LoadString(holder, id, kModemResourceKey, language_);
    std::string message = holder.Text();
    // Only the first %s is replaced, and a text without one stays as it is, so callers with
    // nothing to insert leave out fill.
    if (const auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, fill);
    MessageBoxRequest request;
    request.text = message;
    request.style = style;
    return ShowMessageBox(request);
}

void CPhoneBookDialog::LoadBook() {
    const auto file = BookFile();
    // Only a damaged book brings a message, which names the book's path with .damaged appended.
    // The list is then filled from whatever book_ holds.
    if (book_.Load(file) == PhoneBookError::Damaged) {
        auto copy = file;
        copy += ".damaged";
        Ask(strings::kBookDamaged, MB_OK | MB_ICONWARNING, copy.string());
    }
    FillList(remembered_[user_book_]);
}

// Rebuilds the rows and selects the first one whose name begins with select. With the rows Adam,
// Anna and Bob, Ann selects row 1; an empty or unmatched text selects row 0, and an empty list
// gives -1.
void CPhoneBookDialog::FillList(const std::string& select) {
    // Without the blocker, clear and setCurrentRow would raise currentRowChanged in the middle of
    // the rebuild; ShowSelected is called once at the end instead.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const auto& [name, entry] : book_.entries()) list_->addItem(FromText(name));
    int row = list_->count() > 0 ? 0 : -1;
    if (!select.empty()) {
        for (int i = 0; i < list_->count(); ++i) {
            if (ToText(list_->item(i)->text()).rfind(select, 0) == 0) {
                row = i;
                break;
            }
        }
    }
    list_->setCurrentRow(row);
    ShowSelected();
    edit_->setEnabled(list_->count() > 0);
    remove_->setEnabled(list_->count() > 0);
}

bool CPhoneBookDialog::SaveBook() {
    if (book_.Save(BookFile())) return true;
    Ask(strings::kAccessDenied, MB_OK | MB_ICONWARNING);
    return false;
}

// Called before a mode is entered or an entry removed, so the user hears of a book that can't be
// written before typing anything.
bool CPhoneBookDialog::CheckWriteAccess() {
    if (CanWritePhoneBook(BookFile())) return true;
    Ask(strings::kAccessDenied, MB_OK | MB_ICONWARNING);
    return false;
}

void CPhoneBookDialog::SwitchBook(bool user) {
    // A radio button that is already checked still raises clicked; returning here avoids loading
    // the same book again.
    if (user == user_book_) return;
    // Must run before user_book_ changes, because the name is kept under the flag of the book
    // being left. Switching back selects it again.
    if (auto* item = list_->currentItem()) remembered_[user_book_] = ToText(item->text());
    user_book_ = user;
    LoadBook();
}

void CPhoneBookDialog::ShowSelected() {
    auto* item = list_->currentItem();
    if (!item) {
        ClearFields();
        return;
    }
    const auto found = book_.entries().find(ToText(item->text()));
    if (found == book_.entries().end()) {
        ClearFields();
        return;
    }
    ShowEntry(found->second);
}

void CPhoneBookDialog::ShowEntry(const CPhoneBookEntry& entry) {
    name_->setText(FromText(entry.name));
    country_text_->setText(FromText(entry.country_code));
    fields_[0]->setText(FromText(entry.area_code));
    fields_[1]->setText(FromText(entry.phone_number));
    for (int i = 0; i < 3; ++i) fields_[2 + i]->setText(FromText(entry.alternates[i]));
    check_state_ = entry.use_codes != 0;
    // The box is only brought in line with check_state_ here, so its toggled handler is kept from
    // running.
    const QSignalBlocker block(use_codes_);
    use_codes_->setChecked(check_state_);
}

void CPhoneBookDialog::ClearFields() {
    name_->clear();
    country_text_->clear();
    for (auto* field : fields_) field->clear();
}

// Arranges the widgets for a mode and starts it with no changes recorded. The book choice and the
// OK and Cancel buttons are enabled in Browse only, so an edit is finished through the button that
// began it.
void CPhoneBookDialog::SetMode(Mode mode) {
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    list_->setVisible(browsing);
    name_->setVisible(!browsing);
    name_label_->setVisible(!browsing);
    // The name is the entry's key in the book. Editing keeps it fixed, so saving replaces that
    // entry instead of adding a second one.
    name_->setReadOnly(mode == Mode::Edit);
    country_text_->setVisible(browsing);
    country_combo_->setVisible(!browsing);
    use_codes_->setVisible(!browsing);
    for (auto* field : fields_) {
        field->setReadOnly(browsing);
        field->setFocusPolicy(browsing ? Qt::ClickFocus : Qt::StrongFocus);
    }
    use_codes_->setFocusPolicy(browsing ? Qt::NoFocus : Qt::StrongFocus);
    show_group_->setEnabled(browsing);
    ok_->setEnabled(browsing);
    cancel_->setEnabled(browsing);
    add_->setEnabled(browsing || mode == Mode::Add);
    edit_->setEnabled((browsing && list_->count() > 0) || mode == Mode::Edit);
    remove_->setEnabled(browsing && list_->count() > 0);
    add_->setChecked(mode == Mode::Add);
    edit_->setChecked(mode == Mode::Edit);
    if (!browsing) {
        // The drop-down shows the entry's country, or the first country.
        const QString shown = country_text_->text();
        int index = 0;
        // A stored country needs to be only the beginning of a combo entry to match. After
        // ClearFields the text is empty, the loop does not run and index stays 0.
        for (int i = 0; i < country_combo_->count() && !shown.isEmpty(); ++i) {
            if (country_combo_->itemText(i).startsWith(shown)) {
                index = i;
                break;
            }
        }
        country_combo_->setCurrentIndex(index);
    }
    // Reset after the widget calls above, so that AnythingChanged reports only what the user does
    // from here on.
    changed_ = false;
    ClearModified();
}

// A QLineEdit raises its modified flag on user input and drops it on setText. The country combo
// and the check box have no such flag and report through changed_.
bool CPhoneBookDialog::AnythingChanged() const {
    if (changed_ || name_->isModified()) return true;
    for (const auto* field : fields_) {
        if (field->isModified()) return true;
    }
    return false;
}

void CPhoneBookDialog::ClearModified() {
    name_->setModified(false);
    for (auto* field : fields_) field->setModified(false);
}

CPhoneBookEntry CPhoneBookDialog::EntryFromFields(const std::string& name) const {
    CPhoneBookEntry entry;
    entry.name = name;
    entry.book = user_book_ ? 1 : 0;
    // Read from the combo, which is the country widget in use while adding or editing; accept runs
    // in Browse and takes the read-only text instead.
    entry.country_code = ToText(country_combo_->currentText());
    entry.area_code = ToText(fields_[0]->text());
    entry.phone_number = ToText(fields_[1]->text());
    for (int i = 0; i < 3; ++i) entry.alternates[i] = ToText(fields_[2 + i]->text());
    entry.use_codes = check_state_ ? 1 : 0;
    return entry;
}

// In Browse, starts an empty entry with the codes check set. In Add mode, finishes it: a changed
// entry needs a name and a Yes to be stored, and an unchanged one is dropped without a question.
void CPhoneBookDialog::OnAdd() {
    if (mode_ == Mode::Browse) {
        if (!CheckWriteAccess()) {
            add_->setChecked(false);
            return;
        }
        ClearFields();
        check_state_ = true;
        {
            const QSignalBlocker block(use_codes_);
            use_codes_->setChecked(true);
        }
        SetMode(Mode::Add);
        name_->setFocus();
        return;
    }
    const bool changed = AnythingChanged();
    const std::string name = ToText(name_->text().trimmed());
    if (changed && name.empty()) {
        Ask(strings::kNameBlank, MB_OK | MB_ICONWARNING);
        // The click has just unchecked the button although Add mode goes on. The change marks are
        // cleared too, so a further click with nothing more entered leaves the mode without a
        // question.
        add_->setChecked(true);
        changed_ = false;
        ClearModified();
        return;
    }
    std::string select;
    if (changed && Ask(strings::kSaveChanges, MB_YESNO | MB_ICONQUESTION, name) == IDYES) {
        // One entry, and one line, per name: adding a name that exists replaces its entry.
        book_.entries()[name] = EntryFromFields(name);
        SaveBook();
        cancel_->setText(UiText(strings::kClose, language_));
        select = name;
    } else if (auto* item = list_->currentItem()) {
        // Nothing was stored, so the row that was current before Add is selected again; the hidden
        // list has kept it.
        select = ToText(item->text());
    }
    SetMode(Mode::Browse);
    FillList(select);
}

void CPhoneBookDialog::OnEdit() {
    if (mode_ == Mode::Browse) {
        if (!list_->currentItem() || !CheckWriteAccess()) {
            edit_->setChecked(false);
            return;
        }
        SetMode(Mode::Edit);
        country_combo_->setFocus();
        return;
    }
    // Taken without trimming, because it has to equal the key under which the entry already stands
    // in the book.
    const std::string name = ToText(name_->text());
    if (AnythingChanged() && Ask(strings::kSaveChanges, MB_YESNO | MB_ICONQUESTION, name) == IDYES) {
        book_.entries()[name] = EntryFromFields(name);
        SaveBook();
        cancel_->setText(UiText(strings::kClose, language_));
    }
    SetMode(Mode::Browse);
    // Also reloads the fields from the book, which discards the input after a No.
    FillList(name);
}

void CPhoneBookDialog::OnRemove() {
    auto* item = list_->currentItem();
    if (!item || !CheckWriteAccess()) return;
    if (Ask(strings::kRemoveEntry, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The row is noted before FillList rebuilds the list and goes to row 0. Removing row 4 of five
    // rows leaves four, and min(4, 3) selects row 3, the new last one; removing row 1 selects the
    // entry that moved up into its place.
    const int row = list_->currentRow();
    book_.entries().erase(ToText(item->text()));
    SaveBook();
    cancel_->setText(UiText(strings::kClose, language_));
    FillList({});
    if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
    ShowSelected();
}

void CPhoneBookDialog::accept() {
    auto* item = list_->currentItem();
    // With no current row the record keeps the name the caller gave it, while the remaining values
    // come from the cleared fields.
    if (item) record_->name = ToText(item->text());
    record_->country_code = ToText(country_text_->text());
    record_->area_code = ToText(fields_[0]->text());
    record_->phone_number = ToText(fields_[1]->text());
    for (int i = 0; i < 3; ++i) record_->alternates[i] = ToText(fields_[2 + i]->text());
    record_->use_codes = check_state_ ? 1 : 0;
    record_->book = user_book_ ? 1 : 0;
    CLocDialog::accept();
}

}  // namespace keswin::modem
