/*
 * Shows the map's lock states and modifier settings and writes the user's choices straight into
 * the caller's map. The constructor reads the map into the widgets, with LockList and AddPair
 * building the lists, and the map stays untouched until accept() runs. The map is held by
 * reference, so it must outlive the dialog. List entries carry the raw byte values as item data,
 * and those are what accept() stores.
 */
#include "keymapeditor/ui/key_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "keymapeditor/ui/ui_text.h"

namespace keswin::kbmed::ui {

namespace {

// Entries are sorted by their texts, as the lists show them.
void AddSorted(QComboBox* box, std::initializer_list<std::pair<QString, int>> entries) {
    // The order follows the translated texts, so a row number has no fixed meaning; callers find a
    // row by its stored value.
    std::vector<std::pair<QString, int>> sorted(entries);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [text, value] : sorted) box->addItem(text, value);
}

QComboBox* LockList(QWidget* parent, std::uint8_t value) {
    auto* box = new QComboBox(parent);
    AddSorted(box, {{QText(t::AsIs), 255}, {QText(t::Off), 0}, {QText(t::On), 1}});
    // A byte other than 0 and 1 selects the 255 entry, so a stored 7 turns into 255 when the
    // dialog is accepted.
    box->setCurrentIndex(box->findData(value == 0 ? 0 : value == 1 ? 1 : 255));
    return box;
}

}  // namespace

CKeyOptionsDialog::CKeyOptionsDialog(KbdMap& map, QWidget* parent)
    : CLocDialog(kOptionsDialog, kEditorKey, GetUILanguage(), parent), map_(map) {
    setWindowTitle(QText(t::OptionsTitle));
    auto* layout = new QVBoxLayout(this);
    auto* initial = new QGroupBox(QText(t::InitialConditions), this);
    auto* locks = new QGridLayout(initial);
    num_lock_ = LockList(initial, map.header()[185]);
    caps_lock_ = LockList(initial, map.header()[186]);
    auto* num_label = new QLabel(QText(t::NumLockLabel), initial);
    auto* caps_label = new QLabel(QText(t::CapsLockLabel), initial);
    num_label->setBuddy(num_lock_);
    caps_label->setBuddy(caps_lock_);
    locks->addWidget(num_label, 0, 0);
    locks->addWidget(num_lock_, 0, 1);
    locks->addWidget(caps_label, 1, 0);
    locks->addWidget(caps_lock_, 1, 1);
    layout->addWidget(initial);
    auto* grid = new QGridLayout;
    // The left and right masks of the three pairs are six separate bits, so accept() can OR the
    // choices into one byte. A pair fills two grid rows, hence rows 0, 2 and 4.
    shift_ = AddPair(grid, 0, t::ShiftIndependent, t::MappableShift, 0x02, 0x01, map.coupling().shift);
    control_ =
        AddPair(grid, 2, t::ControlIndependent, t::MappableControl, 0x08, 0x04, map.coupling().control);
    alt_ = AddPair(grid, 4, t::AltIndependent, t::MappableAlt, 0x20, 0x10, map.coupling().alt);
    layout->addLayout(grid);
    layout->addWidget(StandardButtons(true));
    SetDialogHelp(kHelpFile, {{num_lock_, 154253},
                              {caps_lock_, 154254},
                              {shift_.independent, 154255},
                              {control_.independent, 154255},
                              {alt_.independent, 154255},
                              {shift_.mappable, 154256},
                              {control_.mappable, 154256},
                              {alt_.mappable, 154256}});
}

CKeyOptionsDialog::Pair CKeyOptionsDialog::AddPair(QGridLayout* grid, int row, const UiText& box,
                                                   const UiText& label, std::uint8_t left, std::uint8_t right,
                                                   bool coupled) {
    Pair pair{new QCheckBox(QText(box), this), new QLabel(QText(label), this), new QComboBox(this)};
    AddSorted(pair.mappable, {{QText(t::Left), left}, {QText(t::Right), right}, {QText(t::None), 0}});
    pair.label->setBuddy(pair.mappable);
    const std::uint8_t bits = map_.MappableModifiers();
    // The list holds one choice, so the right key wins when both bits are set: for Shift, bits
    // 0x03 select Right (0x01).
    pair.mappable->setCurrentIndex(pair.mappable->findData(bits & right ? right : bits & left ? left : 0));
    grid->addWidget(pair.independent, row, 0, 1, 2);
    grid->addWidget(pair.label, row + 1, 0);
    grid->addWidget(pair.mappable, row + 1, 1);
    pair.independent->setChecked(!coupled);
    // Called directly because the toggled signal is not connected yet. It must follow the
    // selection above, since a coupled pair falls back to None here.
    SetIndependent(pair, !coupled);
    // Captured by value, as the local pair is gone when the signal fires; the pointers in it
    // belong to child widgets of the dialog.
    connect(pair.independent, &QCheckBox::toggled, this, [pair](bool on) { SetIndependent(pair, on); });
    return pair;
}

void CKeyOptionsDialog::SetIndependent(const Pair& pair, bool on) {
    pair.label->setEnabled(on);
    pair.mappable->setEnabled(on);
    // 0 is the data of the None entry. Checking the box again enables the list but does not bring
    // the earlier choice back.
    if (!on) pair.mappable->setCurrentIndex(pair.mappable->findData(0));
}

void CKeyOptionsDialog::accept() {
    map_.header()[185] = static_cast<std::uint8_t>(num_lock_->currentData().toInt());
    map_.header()[186] = static_cast<std::uint8_t>(caps_lock_->currentData().toInt());
    // The boxes say "independent" while the map stores "coupled", so the value is inverted here,
    // as it was in AddPair.
    map_.coupling().shift = !shift_.independent->isChecked();
    map_.coupling().control = !control_.independent->isChecked();
    map_.coupling().alt = !alt_.independent->isChecked();
    // The byte is rebuilt from the three lists alone: left Shift 0x02, right Control 0x04 and no
    // Alt give 0x06.
    map_.header()[190] = static_cast<std::uint8_t>(shift_.mappable->currentData().toInt() |
                                                   control_.mappable->currentData().toInt() |
                                                   alt_.mappable->currentData().toInt());
    changed_ = true;
    CLocDialog::accept();
}

}  // namespace keswin::kbmed::ui
