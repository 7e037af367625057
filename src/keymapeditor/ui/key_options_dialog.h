#pragma once

#include "keymapeditor/kbd_map.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace keswin::kbmed::ui {

/// "Keyboard Map Options": the lock conditions at load, the coupling of the modifier pairs and the
/// modifier keys that are keys of their own. OK writes them into the map (header bytes 185, 186 and
/// 190, the coupling) and marks it modified; Cancel changes nothing.
class CKeyOptionsDialog : public CLocDialog {
    Q_OBJECT
public:
    CKeyOptionsDialog(KbdMap& map, QWidget* parent);
    bool changed() const { return changed_; }
    void accept() override;

private:
    struct Pair {
        QCheckBox* independent;
        QLabel* label;
        QComboBox* mappable;
    };
    Pair AddPair(QGridLayout* grid, int row, const UiText& box, const UiText& label, std::uint8_t left,
                 std::uint8_t right, bool coupled);
    static void SetIndependent(const Pair& pair, bool on);

    KbdMap& map_;
    QComboBox* num_lock_;
    QComboBox* caps_lock_;
    Pair shift_{}, control_{}, alt_{};
    bool changed_ = false;
};

}  // namespace keswin::kbmed::ui
