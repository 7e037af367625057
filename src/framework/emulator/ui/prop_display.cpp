/*
 * Lets the user edit cursor style, screen options, history size and null handling through a set of
 * Qt widgets. Values travel in two hops: ExchangeSettings copies between the settings records and
 * plain members, and UpdateData copies between those members and the widgets. The members
 * therefore hold the page's state in between, and the records change only on an ExchangeSettings
 * call with a direction other than 0. Stored values that the widgets can't express exactly are
 * compared before writing, so an unchanged control doesn't overwrite them.
 */
#include "framework/emulator/ui/prop_display.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/emulator/ui/emulation_texts.h"

namespace keswin {

using namespace emulation_text;

namespace {
constexpr int kMinHistory = 4, kMaxHistory = 1024;
}

CPropDisplay::CPropDisplay(const EmulationSheetPersonality& personality)
    : CPropBase(2866, TabDisplay, personality) {
    auto* layout = new QVBoxLayout(this);
    // Both radio buttons get this group box as parent, and Qt makes radio buttons with the same
    // parent exclusive. Checking one is enough to clear the other, which UpdateData relies on.
    auto* cursor = new QGroupBox(Text(Cursor), this);
    auto* cursor_layout = new QHBoxLayout(cursor);
    block_ = new QRadioButton(Text(CursorBlock), cursor);
    underline_ = new QRadioButton(Text(CursorUnderline), cursor);
    cursor_layout->addWidget(block_);
    cursor_layout->addWidget(underline_);
    cursor_layout->addStretch();
    layout->addWidget(cursor);

    auto* screen = new QGroupBox(Text(Screen), this);
    auto* screen_layout = new QGridLayout(screen);
    connect_time_box_ = new QCheckBox(Text(ShowConnectTime), screen);
    reverse_box_ = new QCheckBox(Text(ReverseColors), screen);
    border_box_ = new QCheckBox(Text(Border3D), screen);
    history_box_ = new QCheckBox(Text(EnableHistory).trimmed(), screen);
    history_label_ = new QLabel(Text(HistorySize), screen);
    history_size_box_ = new QSpinBox(screen);
    // Any four digits may be typed; leaving the field brings the size within 4-1024.
    history_size_box_->setRange(0, 9999);
    // Without keyboard tracking valueChanged waits until the entry is finished. With it, the first
    // digit of 1024 would arrive as 1 and the handler below would turn it into 4 in the middle of
    // typing.
    history_size_box_->setKeyboardTracking(false);
    // The handler corrects the value by setting it again, which fires it a second time with a
    // number already in range, so the recursion ends there. Typing 2 gives 4, typing 9999 gives
    // 1024.
    connect(history_size_box_, &QSpinBox::valueChanged, this, [this](int value) {
        const int clamped = std::clamp(value, kMinHistory, kMaxHistory);
        if (clamped != value) history_size_box_->setValue(clamped);
    });
    history_label_->setBuddy(history_size_box_);
    kbytes_ = new QLabel(Text(KBytes), screen);
    screen_layout->addWidget(connect_time_box_, 0, 0, 1, 4);
    screen_layout->addWidget(reverse_box_, 1, 0, 1, 4);
    screen_layout->addWidget(border_box_, 2, 0, 1, 4);
    screen_layout->addWidget(history_box_, 3, 0, 1, 4);
    screen_layout->addWidget(history_label_, 4, 0);
    screen_layout->addWidget(history_size_box_, 4, 1);
    screen_layout->addWidget(kbytes_, 4, 2);
    screen_layout->setColumnStretch(3, 1);
    layout->addWidget(screen);

    auto* nulls = new QGroupBox(Text(Nulls), this);
    auto* nulls_layout = new QVBoxLayout(nulls);
    null_handling_box_ = new QCheckBox(Text(NullHandling), nulls);
    nulls_as_dots_box_ = new QCheckBox(Text(NullsAsDots), nulls);
    nulls_layout->addWidget(null_handling_box_);
    nulls_layout->addWidget(nulls_as_dots_box_);
    layout->addWidget(nulls);
    layout->addStretch();

    SetPageHelp(HelpFile, {{block_, 2101},
                           {underline_, 2102},
                           {connect_time_box_, 2207},
                           {history_box_, 3202},
                           {history_size_box_, 3200},
                           {reverse_box_, 3001},
                           {border_box_, 2206},
                           {null_handling_box_, 1028},
                           {nulls_as_dots_box_, 1027}});
    // Qt emits clicked for user action but not for setChecked, so code that ticks the box must
    // call OnHistoryClicked itself, as UpdateData does.
    connect(history_box_, &QCheckBox::clicked, this, &CPropDisplay::OnHistoryClicked);
}

// Direction 0 loads the members from the records; any other value stores them back. The records
// passed for storing should still hold the old values, since the cursor style and border shading
// are compared with them.
void CPropDisplay::ExchangeSettings(CTextDispOptions& options, EmulationTerminalSettings& terminal,
                                    int direction) {
    if (direction == 0) {
        // Only 1 means underline; anything else is shown as block. A stored 5 becomes 0 here, and
        // on storing 5 also maps to 0, so it survives unless underline was picked, which writes 1.
        cursor_style_ = options.cursor_style == 1 ? 1 : 0;
        show_connect_time_ = options.show_connect_time;
        history_enabled_ = options.scroll_back_enabled;
        history_size_ = options.scroll_back_size;
        reverse_ = options.reverse_video;
        border_ = options.border_shading;
        null_handling_ = terminal.null_handling;
        nulls_as_dots_ = terminal.def_null_rep;
        UpdateIfShown(false);
        return;
    }
    // This has to come before the assignments below, which take their values from the members and
    // not from the widgets.
    UpdateIfShown(true);
    // A style other than the two that the page knows stays as it was until the user picks one.
    if (cursor_style_ != (options.cursor_style == 1 ? 1 : 0)) options.cursor_style = cursor_style_;
    options.show_connect_time = show_connect_time_;
    options.scroll_back_enabled = history_enabled_;
    options.scroll_back_size = history_size_;
    options.reverse_video = reverse_;
    // The border shading keeps its stored level unless the box changed it.
    if ((border_ != 0) != (options.border_shading != 0)) options.border_shading = border_;
    terminal.null_handling = null_handling_;
    terminal.def_null_rep = nulls_as_dots_;
}

// With save set, widgets are read into members; otherwise members are shown in the widgets.
// Neither branch touches the settings records, and the result is true in both.
bool CPropDisplay::UpdateData(bool save) {
    if (save) {
        cursor_style_ = underline_->isChecked() ? 1 : 0;
        show_connect_time_ = connect_time_box_->isChecked();
        history_enabled_ = history_box_->isChecked();
        // The spin box holds the size within 4-1024; a stored size outside them stays untouched.
        if (history_size_box_->value() != std::clamp(history_size_, kMinHistory, kMaxHistory))
            history_size_ = history_size_box_->value();
        reverse_ = reverse_box_->isChecked();
        // The member may hold a shading level above 1. With 3 stored and the box still ticked,
        // both sides are true and 3 stays; clearing the box gives 0.
        if (border_box_->isChecked() != (border_ != 0)) border_ = border_box_->isChecked() ? 1 : 0;
        null_handling_ = null_handling_box_->isChecked();
        nulls_as_dots_ = nulls_as_dots_box_->isChecked();
        return true;
    }
    (cursor_style_ == 1 ? underline_ : block_)->setChecked(true);
    connect_time_box_->setChecked(show_connect_time_);
    history_box_->setChecked(history_enabled_);
    // A stored 2000 is shown as 1024. The save branch compares the box with the same clamped
    // value, so 2000 is kept if nothing was edited, while typing 500 replaces it. Both clamps must
    // use the same limits.
    history_size_box_->setValue(std::clamp(history_size_, kMinHistory, kMaxHistory));
    reverse_box_->setChecked(reverse_);
    border_box_->setChecked(border_ != 0);
    null_handling_box_->setChecked(null_handling_);
    nulls_as_dots_box_->setChecked(nulls_as_dots_);
    OnHistoryClicked();
    return true;
}

// Takes the state from the check box, not from history_enabled_, because after a click the member
// is still old until the next save.
void CPropDisplay::OnHistoryClicked() {
    const bool on = history_box_->isChecked();
    history_label_->setEnabled(on);
    history_size_box_->setEnabled(on);
    kbytes_->setEnabled(on);
}

}  // namespace keswin
