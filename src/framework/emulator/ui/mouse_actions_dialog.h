#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/emulator/named_action_map.h"
#include "interfaces/script_engine.h"
#include "platform/com.h"
#include "platform/message_loop.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace keswin {

/// The VelkorMouse dialog: for each mouse event of the view's mouse handler one action from the
/// list that the view offers, with the hotkey and end-of-line options and the macro that a "Run
/// Macro" action runs. It edits a copy of the handler's eighteen records; `CommitActions` (after
/// OK) copies them back.
class CMouseActionsDialog final : public CLocDialog, public MessageTarget {
    Q_OBJECT
public:
    CMouseActionsDialog(CNamedActionMap* handler, std::span<const std::uint32_t> offered, bool show_hotkeys,
                        IVBAScript* script, std::string_view resource_key, LanguageId language,
                        QWidget* parent);

    void CommitActions();
    /// The name shown for an action type; "<None>" for a type that has no name.
    static QString ActionName(std::uint32_t type);

    /// The events listed, in row order.
    const std::vector<int>& Events() const { return events_; }
    const MouseActionRecord& Working(int event) const { return working_[static_cast<std::size_t>(event)]; }
    QTableWidget* EventList() const { return list_; }
    QComboBox* ActionBox() const { return combo_; }
    QCheckBox* EndOfLineBox() const { return end_of_line_box_; }
    QPushButton* EditMacroButton() const { return edit_macro_; }
    /// Selects a row and chooses an action in it, as the user does.
    void ChooseAction(int row, std::uint32_t type);
    void OnEditMacro();

    void accept() override;
    /// The dialog owns the script's windows while a macro is edited; it takes no messages.
    std::intptr_t HandleMessage(Message&) override { return 0; }

private:
    void SelectRow(int row);
    void OnActionChanged();
    void FillCombo(int event);
    void StoreChecks();
    void LoadChecks();
    void UpdateRowText(int row);
    int EventAt(int row) const;

    CNamedActionMap* handler_;
    std::vector<std::uint32_t> offered_;
    bool show_hotkeys_;
    ComPtr<IVBAScript> script_;  ///< held, so that a session closing under the dialog leaves it valid
    std::array<MouseActionRecord, kMouseEventCount> working_{};
    std::vector<int> events_;
    int row_ = -1;  ///< where the combo box stands
    bool filling_ = false;

    QTableWidget* list_;
    QComboBox* combo_;
    QGroupBox* hotkeys_;
    QCheckBox* screen_hotkeys_box_;
    QCheckBox* buttons_hotkeys_box_;
    QGroupBox* end_of_action_;
    QLabel* macro_;
    QPushButton* edit_macro_;
    QCheckBox* end_of_line_box_;
};

}  // namespace keswin
