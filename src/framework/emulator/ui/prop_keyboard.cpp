/*
 * Edits keyboard behaviour that is kept in two records, the keyboard options and the terminal
 * settings. ExchangeSettings moves values between the records and the members, and UpdateData
 * between the members and the widgets. The auto-skip box is created only if the personality asks
 * for it, so code that uses it has to check first.
 */
#include "framework/emulator/ui/prop_keyboard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/emulator/ui/emulation_texts.h"

namespace keswin {

using namespace emulation_text;

CPropKeyboard::CPropKeyboard(const EmulationSheetPersonality& personality)
    : CPropBase(2868, TabKeyboard, personality) {
    auto* layout = new QVBoxLayout(this);
    auto_repeat_box_ = new QCheckBox(Text(AutoRepeat), this);
    layout->addWidget(auto_repeat_box_);
    // The group box is the parent of both radio buttons, which makes them exclusive in Qt.
    auto* keys = new QGroupBox(Text(KeysActAs), this);
    auto* keys_layout = new QVBoxLayout(keys);
    terminal_keys_ = new QRadioButton(Text(TerminalKeys), keys);
    windows_keys_ = new QRadioButton(Text(WindowsKeys), keys);
    keys_layout->addWidget(terminal_keys_);
    keys_layout->addWidget(windows_keys_);
    layout->addWidget(keys);
    auto_reset_box_ = new QCheckBox(Text(AutoReset), this);
    layout->addWidget(auto_reset_box_);
    // Without this option auto_skip_box_ keeps its null default, which UpdateData tests before
    // each use.
    if (personality.keyboard_auto_skip) {
        auto_skip_box_ = new QCheckBox(Text(AutoSkip), this);
        layout->addWidget(auto_skip_box_);
    }
    type_ahead_box_ = new QCheckBox(Text(TypeAhead), this);
    layout->addWidget(type_ahead_box_);
    layout->addStretch();
    SetPageHelp(HelpFile, {{auto_repeat_box_, 2112},
                           {terminal_keys_, 3010},
                           {windows_keys_, 3011},
                           {auto_reset_box_, 1029},
                           {type_ahead_box_, 1031}});
}

void CPropKeyboard::ExchangeSettings(CKeyboardOptions& keyboard, EmulationTerminalSettings& terminal,
                                     int direction) {
    if (direction == 0) {
        // The stored word is reduced to a yes or no. A stored 2 loads as true; when storing, true
        // still matches 2 and the word is left alone, while an unticked box writes 0.
        auto_repeat_ = keyboard.auto_repeat != 0;
        keys_act_as_ = keyboard.use_win_std_keys != 0 ? 0 : 1;
        auto_reset_ = terminal.auto_reset;
        auto_skip_ = terminal.auto_skip;
        type_ahead_ = terminal.type_ahead;
        UpdateIfShown(false);
        return;
    }
    UpdateIfShown(true);
    // Stored words other than 0 and 1 stay as they are unless the user changed the choice.
    if (auto_repeat_ != (keyboard.auto_repeat != 0)) keyboard.auto_repeat = auto_repeat_ ? 1 : 0;
    if ((keys_act_as_ == 0) != (keyboard.use_win_std_keys != 0))
        keyboard.use_win_std_keys = keys_act_as_ == 0;
    terminal.auto_reset = auto_reset_;
    // On a personality without the box the user had no way to change this setting, so the record
    // is not written.
    if (Personality().keyboard_auto_skip) terminal.auto_skip = auto_skip_;
    terminal.type_ahead = type_ahead_;
}

bool CPropKeyboard::UpdateData(bool save) {
    if (save) {
        auto_repeat_ = auto_repeat_box_->isChecked();
        keys_act_as_ = windows_keys_->isChecked() ? 1 : 0;
        auto_reset_ = auto_reset_box_->isChecked();
        // With no box, the member keeps the value that was loaded.
        if (auto_skip_box_) auto_skip_ = auto_skip_box_->isChecked();
        type_ahead_ = type_ahead_box_->isChecked();
        return true;
    }
    auto_repeat_box_->setChecked(auto_repeat_);
    (keys_act_as_ == 1 ? windows_keys_ : terminal_keys_)->setChecked(true);
    auto_reset_box_->setChecked(auto_reset_);
    if (auto_skip_box_) auto_skip_box_->setChecked(auto_skip_);
    type_ahead_box_->setChecked(type_ahead_);
    return true;
}

}  // namespace keswin
