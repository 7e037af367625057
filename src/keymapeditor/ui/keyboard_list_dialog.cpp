/*
 * Offers the given layouts in a list and reports the number of the one picked. Rows of the list
 * match indexes of the layout vector, which is how accept() turns the current row back into a
 * number.
 */
#include "keymapeditor/ui/keyboard_list_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "keymapeditor/ui/ui_text.h"

namespace keswin::kbmed::ui {

CKeyboardListDialog::CKeyboardListDialog(bool terminal, std::vector<std::pair<int, std::string>> layouts,
                                         int current, QWidget* parent)
    : CLocDialog(kKeyboardList, kEditorKey, GetUILanguage(), parent),
      layouts_(std::move(layouts)),
      current_(current) {
    setWindowTitle(QText(terminal ? t::TerminalKeyboards : t::PcKeyboards));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QText(terminal ? t::TerminalKeyboardsLabel : t::PcKeyboardsLabel), this);
    list_ = new QListWidget(this);
    label->setBuddy(list_);
    // Row 0 is the fallback when no layout has the current number.
    int selected = 0;
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        list_->addItem(QBytes(layouts_[i].second));
        if (layouts_[i].first == current) selected = static_cast<int>(i);
    }
    list_->setCurrentRow(selected);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(StandardButtons(true));
    SetDialogHelp(kHelpFile, {{list_, terminal ? 154153u : 154103u}});
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(300, 260);
}

void CKeyboardListDialog::accept() {
    const int row = list_->currentRow();
    // Having no row, or picking the layout already in use, ends as a cancel, so an accepted result
    // means a real change and chosen() stays 0 otherwise. A double click takes the same path.
    if (row < 0 || row >= static_cast<int>(layouts_.size()) ||
        layouts_[static_cast<std::size_t>(row)].first == current_) {
        reject();
        return;
    }
    chosen_ = layouts_[static_cast<std::size_t>(row)].first;
    CLocDialog::accept();
}

}  // namespace keswin::kbmed::ui
