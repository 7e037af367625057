/*
 * Builds the Host page, where the host field, the list and the Options page follow one another.
 * Each list item carries its stored option string, and choosing a row or typing a name passes that
 * string to the Options page. A flag is raised while the code itself moves the row or sets the
 * text, so the change does not come back through OnSelected. Edits and deletions reach the file
 * only in Save, which the sheet calls after Validate.
 */
#include "comm/telnet/ui/basic_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/advanced_page.h"
#include "comm/telnet/ui/ui_text.h"
#include "utility/message_box.h"

namespace keswin::telnet {

namespace {
// The item data role that holds a host's option string, such as "1,0,0,Default", beside the
// visible name.
constexpr int kValueRole = Qt::UserRole;
}

CBasicPage::CBasicPage(const TelnetSheetData& data, CAdvancedPage* advanced, std::string host_list_file,
                       QWidget* parent)
    : CLocPropertyPage(130, kTelnetResourceKey, data.language, strings::kHostPage),
      advanced_(advanced),
      file_(std::move(host_list_file)),
      connected_(data.connected),
      language_(data.language) {
    setObjectName("HostPage");
    auto* label = new QLabel(UiText(strings::kHostLabel, language_), this);
    host_ = new QLineEdit(this);
    label->setBuddy(host_);
    list_ = new QListWidget(this);
    delete_ = new QPushButton(UiText(strings::kDeleteButton, language_), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    column->addWidget(host_);
    column->addWidget(list_);
    row->addLayout(column, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(delete_);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    setTabOrder(host_, list_);
    setTabOrder(list_, delete_);

    if (connected_) {
        // The host of a live connection cannot change.
        host_->setText(QString::fromLatin1(data.host_name.c_str()));
        host_->setEnabled(false);
        list_->setEnabled(false);
        delete_->setEnabled(false);
        // Leaving here means the list is not filled and no signal is connected. Save skips the
        // host list for the same reason.
        return;
    }
    for (const auto& [host, value] : CTelnetHostList::Load(file_)) {
        auto* item = new QListWidgetItem(QString::fromLatin1(host.c_str()), list_);
        item->setData(kValueRole, QString::fromLatin1(value.c_str()));
    }
    // The match is exact and case-sensitive, unlike the prefix search in OnTyped.
    const auto found = list_->findItems(QString::fromLatin1(data.host_name.c_str()),
                                        Qt::MatchFixedString | Qt::MatchCaseSensitive);
    updating_ = true;
    if (!found.isEmpty()) {
        // The method's own options stand for its own host.
        list_->setCurrentItem(found.front());
        host_->setText(found.front()->text());
    } else if (list_->count() > 0) {
        // With an unlisted host the first entry is offered with its own options. For a list of "a"
        // and "b" and a host "c", the page opens on "a".
        list_->setCurrentRow(0);
        host_->setText(list_->item(0)->text());
        advanced_->LoadHostEntry(ValueOf(0));
    } else {
        host_->setText(QString::fromLatin1(data.host_name.c_str()));
    }
    updating_ = false;

    // The signals are connected after the first selection, so opening the page does not replace
    // the method's options through OnSelected.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { OnSelected(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { emit PressOkNow(); });
    connect(host_, &QLineEdit::textEdited, this, &CBasicPage::OnTyped);
    connect(delete_, &QPushButton::clicked, this, &CBasicPage::OnDelete);
}

// A row outside the list, -1 included, gives no value, which LoadHostEntry turns into the
// defaults.
std::optional<std::string> CBasicPage::ValueOf(int row) const {
    const QListWidgetItem* item = list_->item(row);
    if (!item) return std::nullopt;
    return item->data(kValueRole).toString().toLatin1().toStdString();
}

void CBasicPage::OnSelected() {
    if (updating_) return;
    const int row = list_->currentRow();
    if (row < 0) return;
    updating_ = true;
    host_->setText(list_->item(row)->text());
    updating_ = false;
    advanced_->LoadHostEntry(ValueOf(row));
}

// Takes the first host that starts with the typed text, ignoring case: "ho" selects "Host1" and
// shows its options. The field keeps what was typed. Empty text matches nothing.
void CBasicPage::OnTyped(const QString& text) {
    if (updating_) return;
    int match = -1;
    for (int row = 0; row < list_->count() && !text.isEmpty(); ++row) {
        if (list_->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            match = row;
            break;
        }
    }
    // Without the flag, selecting the row would run OnSelected and replace the half-typed name
    // with the full one.
    updating_ = true;
    if (match >= 0) {
        list_->setCurrentRow(match);
        list_->scrollToItem(list_->item(match), QAbstractItemView::PositionAtTop);
        advanced_->LoadHostEntry(ValueOf(match));
    } else {
        // An unlisted name clears the selection and shows the default options, not those of the
        // row selected before.
        list_->setCurrentRow(-1);
        advanced_->LoadHostEntry(std::nullopt);
    }
    updating_ = false;
}

void CBasicPage::OnDelete() {
    const int row = list_->currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here. If another row
    // becomes current, OnSelected shows that host.
    delete list_->takeItem(row);
}

// A name of blanks only counts as empty, in line with the trimming in Save.
bool CBasicPage::Validate() {
    if (!host_->text().trimmed().isEmpty()) return true;
    MessageBoxById(strings::kFieldEmpty, kTelnetResourceKey, language_, MB_OK | MB_ICONWARNING);
    host_->setFocus();
    return false;
}

void CBasicPage::Save(TelnetSheetData& data) {
    if (!connected_) {
        data.host_name = host_->text().trimmed().toLatin1().toStdString();
        std::vector<CTelnetHostList::Entry> others;
        for (int row = 0; row < list_->count(); ++row) {
            // ValueOf has a value for each row below the count, so it can be dereferenced.
            others.emplace_back(list_->item(row)->text().toLatin1().toStdString(), *ValueOf(row));
        }
        CTelnetHostList::Save(data.host_name, advanced_->Store(), others, file_);
    }
    // The options are taken over for a live connection too, although its host and the list stay as
    // they are.
    data.options = advanced_->Store();
}

}  // namespace keswin::telnet
