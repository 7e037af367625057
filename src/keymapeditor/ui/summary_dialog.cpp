/*
 * Lists the map's records as sorted text lines that can be marked for deletion or printed. Sorting
 * separates rows from record order, so each item carries the index of its record. DeleteSelected()
 * takes items out of the list but only marks the records, which keeps the stored indexes valid for
 * later deletions. The document is held by reference and must outlive the dialog, and its records
 * must not be added or removed while the dialog is open.
 */
#include "keymapeditor/ui/summary_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>

#include "keymapeditor/map_summary.h"
#include "keymapeditor/ui/ui_text.h"
#include "utility/ui/loc_print_dialog.h"

namespace keswin::kbmed::ui {

namespace {
constexpr int kRecordRole = Qt::UserRole + 1;
}

CSummaryDialog::CSummaryDialog(EditorDocument& document, QWidget* parent)
    : CLocDialog(kSummaryDialog, kEditorKey, GetUILanguage(), parent), document_(document) {
    const std::string name = document.DisplayName();
    setWindowTitle(name.empty() ? QText(t::UntitledSummary) : QText(t::SummaryTitle).arg(QBytes(name)));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    auto* actions = new QLabel(QText(t::Actions), this);
    heading->addWidget(actions);
    heading->addStretch();
    heading->addWidget(new QLabel(QText(t::Assignments), this));
    layout->addLayout(heading);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Sorting is on before the items are added, so each goes to its sorted place at once.
    list_->setSortingEnabled(true);
    actions->setBuddy(list_);
    const NamingContext naming = document.Naming();
    int index = 0;
    for (const MapRecord& record : document.map().records()) {
        auto* item = new QListWidgetItem(QBytes(SummaryLine(record, document.terminal_kind(), naming)));
        // Records "b" and "a" have indexes 0 and 1 but appear in rows 1 and 0; this value leads
        // back from the row to the record.
        item->setData(kRecordRole, index++);
        list_->addItem(item);
    }
    if (list_->count()) list_->setCurrentRow(0);
    layout->addWidget(list_, 1);
    auto* buttons = StandardButtons(true);
    auto* print = buttons->addButton(QText(t::PrintMap), QDialogButtonBox::ActionRole);
    delete_ = buttons->addButton(QText(t::DeleteEntry), QDialogButtonBox::ActionRole);
    delete_->setEnabled(list_->count() > 0);
    layout->addWidget(buttons);
    SetDialogHelp(kHelpFile, {{list_, 154205}, {print, 154203}, {delete_, 154204}});
    connect(print, &QPushButton::clicked, this, &CSummaryDialog::PrintMap);
    connect(delete_, &QPushButton::clicked, this, &CSummaryDialog::DeleteSelected);
    resize(560, 420);
}

std::vector<std::string> CSummaryDialog::Lines() const {
    std::vector<std::string> lines;
    // Read from the list rather than the map, so entries already deleted here are left out of the
    // printout.
    for (int i = 0; i < list_->count(); ++i) lines.push_back(Cp1252(list_->item(i)->text()));
    return lines;
}

void CSummaryDialog::DeleteSelected() {
    auto selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    std::vector<int> rows;
    for (auto* item : selected) rows.push_back(list_->row(item));
    // Rows are removed from the bottom up, because taking one shifts those below it. Selected rows
    // 2, 5 and 3 are handled as 5, 3, 2, and the last one, 2, is the topmost.
    std::sort(rows.rbegin(), rows.rend());
    first_removed_ = rows.back();
    // Pointers are collected to reach a record by its index. They stay valid because this method
    // only sets marks.
    std::vector<MapRecord*> records;
    for (MapRecord& r : document_.map().records()) records.push_back(&r);
    for (int row : rows) {
        // takeItem() hands the item over to the caller, so the unique_ptr frees it.
        std::unique_ptr<QListWidgetItem> item(list_->takeItem(row));
        const int index = item->data(kRecordRole).toInt();
        if (index >= 0 && index < static_cast<int>(records.size()))
            records[static_cast<std::size_t>(index)]->marked = true;
    }
    list_->setFocus();
    // The selection is set once control is back in the event loop. With this as context, the timer
    // does nothing if the dialog is destroyed first.
    QTimer::singleShot(100, this, [this] {
        if (list_->count() == 0) {
            delete_->setEnabled(false);
            return;
        }
        list_->clearSelection();
        // The row above the topmost removed one becomes current: after removing from row 2 on it
        // is row 1, and after removing row 0 it is the new row 0.
        list_->setCurrentRow(std::max(0, first_removed_ - 1));
    });
}

bool CSummaryDialog::Print(QPrinter& printer, const std::vector<std::string>& lines,
                           const std::string& display_name, int terminal_kind) {
    const std::time_t now = std::time(nullptr);
    char date[64] = {};
    std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", std::localtime(&now));
    const auto pages = PrintPages(lines, display_name, terminal_kind, date);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Measured after begin(), when the painter's font metrics are those of the printer and not of
    // the screen.
    const int height = painter.fontMetrics().lineSpacing();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // begin() has already started the first page, so only later pages need a new one.
        if (page > 0) printer.newPage();
        for (std::size_t row = 0; row < pages[page].size(); ++row)
            painter.drawText(0, static_cast<int>(row + 1) * height, QBytes(pages[page][row]));
    }
    painter.end();
    return true;
}

void CSummaryDialog::PrintMap() {
    QPrinter printer;
    printer.setDocName(QText(t::DocumentName));
    CLocPrintDialog dialog(&printer, kEditorKey, Language(), 0, this);
    // Cancelling the printer dialog is not an error and shows no message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!Print(printer, Lines(), document_.DisplayName(), document_.terminal_kind()))
        QMessageBox::critical(this, QText(t::Caption), QText(t::CannotPrint));
}

}  // namespace keswin::kbmed::ui
