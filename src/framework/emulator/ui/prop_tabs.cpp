/*
 * Edits a block of tab stops with a ruler, a scroll bar and buttons that set stops at a regular
 * interval or clear them. The working copy is stops_, which ExchangeSettings loads and stores as a
 * whole. The interval is only an input for the set button: UpdateData carries it between member
 * and spin box without touching the stops.
 */
#include "framework/emulator/ui/prop_tabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui/tab_ruler.h"

namespace keswin {

using namespace emulation_text;

CPropTabs::CPropTabs(const EmulationSheetPersonality& personality) : CPropBase(2861, TabTabs, personality) {
    // Gives the page a defined set of stops before the ruler is built from them.
    SetTabsEvery(8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Description(TabsDescription));
    ruler_ = new CTabRuler(stops_, this);
    layout->addWidget(ruler_);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    layout->addWidget(scroll_);
    auto* row = new QHBoxLayout;
    set_ = new QPushButton(Text(SetTabs), this);
    auto* every = new QLabel(Text(Every), this);
    interval_box_ = new QSpinBox(this);
    interval_box_->setRange(0, kTabStopEntries);
    every->setBuddy(interval_box_);
    auto* spaces = new QLabel(Text(Spaces), this);
    clear_ = new QPushButton(Text(ClearTabs), this);
    row->addWidget(set_);
    row->addWidget(every);
    row->addWidget(interval_box_);
    row->addWidget(spaces);
    row->addStretch();
    row->addWidget(clear_);
    layout->addLayout(row);
    layout->addStretch();
    SetPageHelp(HelpFile,
                {{ruler_, 2130}, {scroll_, 3015}, {set_, 2120}, {interval_box_, 2110}, {clear_, 2121}});
    connect(scroll_, &QScrollBar::valueChanged, ruler_, &CTabRuler::SetScrollPosition);
    connect(set_, &QPushButton::clicked, this, [this] {
        interval_ = interval_box_->value();
        SetTabsEvery(interval_);
        ruler_->update();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        SetTabsEvery(0);
        ruler_->update();
    });
}

// Replaces all stops, so earlier ones don't survive. An interval of 8 sets 8, 16, 24 and so on
// below kTabStopEntries; column 0 is never set. Zero or less just clears the block, which the
// clear button uses.
void CPropTabs::SetTabsEvery(int interval) {
    stops_.fill(false);
    if (interval <= 0) return;
    for (int c = interval; c < kTabStopEntries; c += interval) stops_[static_cast<std::size_t>(c)] = true;
}

void CPropTabs::ExchangeSettings(TabStopBlock& stops, int direction) {
    if (direction == 0) {
        stops_ = stops;
        // The new stops need a repaint, which is requested only once the page reports itself
        // initialised.
        if (IsInitialised()) ruler_->update();
        return;
    }
    stops = stops_;
}

bool CPropTabs::UpdateData(bool save) {
    if (save) {
        interval_ = interval_box_->value();
        return true;
    }
    interval_box_->setValue(interval_);
    UpdateScrollBar();
    return true;
}

// The page step is the ruler's width, so the scroll bar has to be set up again when the page
// changes size.
void CPropTabs::resizeEvent(QResizeEvent* event) {
    CPropBase::resizeEvent(event);
    UpdateScrollBar();
}

void CPropTabs::UpdateScrollBar() {
    scroll_->setRange(CTabRuler::kFirstPosition, ruler_->LargestPosition());
    scroll_->setPageStep(ruler_->width());
    scroll_->setSingleStep(CTabRuler::kColumnWidth);
    // Passed on explicitly because valueChanged is emitted only if setRange had to move the value.
    ruler_->SetScrollPosition(scroll_->value());
}

}  // namespace keswin
