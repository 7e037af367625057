#include "framework/emulator/ui/prop_terminal.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "framework/emulator/ui/emulation_texts.h"

namespace keswin {

using namespace emulation_text;

namespace {
constexpr unsigned kFirstCharacterSet = 31150;
constexpr int kCharacterSets = 18;
}  // namespace

CPropTerminal::CPropTerminal(const EmulationSheetPersonality& personality)
    : CPropBase(2867, TabTerminal, personality) {
    auto* layout = new QGridLayout(this);
    auto* type_label = new QLabel(Text(TerminalType), this);
    types_ = new QListWidget(this);
    type_label->setBuddy(types_);
    auto* set_label = new QLabel(Text(CharacterSet), this);
    sets_ = new QListWidget(this);
    set_label->setBuddy(sets_);
    layout->addWidget(type_label, 0, 0);
    layout->addWidget(types_, 1, 0);
    layout->addWidget(set_label, 0, 1);
    layout->addWidget(sets_, 1, 1);
    for (const auto& entry : personality.terminal_types) types_->addItem(Text(entry.text_id));
    for (int i = 0; i < kCharacterSets; ++i)
        sets_->addItem(Text(kFirstCharacterSet + static_cast<unsigned>(i)));
    SetPageHelp(HelpFile, {{types_, 1024}, {sets_, 1025}});
}

int CPropTerminal::IndexOfModel(int model) const {
    const auto& types = Personality().terminal_types;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].model == model) return static_cast<int>(i);
    return -1;
}

void CPropTerminal::ExchangeSettings(EmulationTerminalSettings& terminal, bool connected, int direction) {
    if (direction == 0) {
        connected_ = connected;
        model_ = terminal.model;
        character_set_ = terminal.character_set;
        type_index_ = IndexOfModel(model_);
        set_index_ = character_set_ >= 0 && character_set_ < kCharacterSets ? character_set_ : -1;
        UpdateIfShown(false);
        return;
    }
    UpdateIfShown(true);
    terminal.model = model_;
    terminal.character_set = character_set_;
}

bool CPropTerminal::UpdateData(bool save) {
    if (save) {
        // Only an entry the user picked changes the stored values: a list that the focus entered
        // has a current row but no selected one.
        const auto picked = [](const QListWidget* list) {
            const QList<QListWidgetItem*> items = list->selectedItems();
            return items.isEmpty() ? -1 : list->row(items.front());
        };
        const int type = picked(types_);
        if (type >= 0 && type != type_index_ && types_->isEnabled()) {
            type_index_ = type;
            model_ = Personality().terminal_types[static_cast<std::size_t>(type)].model;
        }
        const int set = picked(sets_);
        if (set >= 0 && set != set_index_) {
            set_index_ = set;
            character_set_ = set;
        }
        return true;
    }
    // A stored value that the list does not hold shows no selection.
    types_->setCurrentRow(type_index_);
    if (type_index_ < 0) types_->clearSelection();
    sets_->setCurrentRow(set_index_);
    if (set_index_ < 0) sets_->clearSelection();
    types_->setEnabled(!connected_);
    types_->setToolTip(connected_ ? Text(TerminalTypeLocked) : QString());
    return true;
}

}  // namespace keswin
