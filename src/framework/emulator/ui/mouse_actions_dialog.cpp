/*
 * Shows a table of mouse events with their actions and lets the user change the action, flags and
 * macro of each. The edits go to `working_`, which is indexed by event number, while the table is
 * indexed by row; EventAt translates between the two through `events_`. SelectRow is the centre:
 * it saves the check boxes of the row being left, adjusts the new record to its action, enables
 * the matching controls and moves the one combo box into the row. Changing an action or editing a
 * macro ends in another SelectRow for the same row. The handler's records stay untouched until the
 * caller runs CommitActions.
 */
#include "framework/emulator/ui/mouse_actions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "framework/emulator/ui/emulation_texts.h"
#include "framework/session/ui/macros_dialog.h"
#include "interfaces/host_application.h"
#include "interfaces/script_engine.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin {

using namespace emulation_text;

namespace {

/// The action that the previous row selection left; shared by every dialog, "none" at first.
std::optional<std::uint32_t> g_previous_action;

// Every fourth event from 1 to 17; FillCombo does not offer PopupMenu for these.
bool IsAltEvent(int event) {
    return event == 1 || event == 5 || event == 9 || event == 13 || event == 17;
}

// The event indexes the table unchecked, so it has to be a valid event number; callers pass
// entries of `events_`, which lie in 0 to 17.
QString EventName(int event) {
    return FromCp1252(LoadText(MouseEvents()[static_cast<std::size_t>(event)].name));
}

}  // namespace

// A type equal to or above the number of names falls back to entry 0 instead of reading past the
// table.
QString CMouseActionsDialog::ActionName(std::uint32_t type) {
    const auto& names = MouseActionNames();
    return FromCp1252(LoadText(names[type < names.size() ? type : 0]));
}

CMouseActionsDialog::CMouseActionsDialog(CNamedActionMap* handler, std::span<const std::uint32_t> offered,
                                         bool show_hotkeys, IVBAScript* script, std::string_view resource_key,
                                         LanguageId language, QWidget* parent)
    : CLocDialog(108, resource_key, language, parent),
      handler_(handler),
      offered_(offered.begin(), offered.end()),
      show_hotkeys_(show_hotkeys),
      script_(script) {
    RegisterEmulationTexts(resource_key, {});
    setWindowTitle(Text(MouseTitle));
    // Without a handler the records keep their default values, and the button count of 0 below
    // leaves the table empty.
    if (handler_)
        for (int e = 0; e < kMouseEventCount; ++e)
            working_[static_cast<std::size_t>(e)] = handler_->action(e);
    // The button count decides which events get a row: 1 gives events 0 and 1, 2 adds 10 to 17
    // (ten rows), 3 or more gives all eighteen. Row and event numbers therefore differ: with two
    // buttons, row 2 is event 10.
    const int buttons = handler_ ? handler_->mouse_buttons() : 0;
    if (buttons >= 1) events_ = {0, 1};
    if (buttons >= 3)
        for (int e = 2; e <= 9; ++e) events_.push_back(e);
    if (buttons >= 2)
        for (int e = 10; e <= 17; ++e) events_.push_back(e);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Text(MouseIntro), this), 0, 0, 1, 2);
    list_ = new QTableWidget(static_cast<int>(events_.size()), 2, this);
    list_->setHorizontalHeaderLabels({Text(emulation_text::MouseEvent), Text(MouseAction)});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setSectionsClickable(false);
    for (int row = 0; row < static_cast<int>(events_.size()); ++row) {
        list_->setItem(row, 0, new QTableWidgetItem(EventName(events_[static_cast<std::size_t>(row)])));
        list_->setItem(row, 1, new QTableWidgetItem);
        UpdateRowText(row);
    }
    list_->resizeColumnToContents(0);
    list_->setColumnWidth(0, list_->columnWidth(0) + 30);
    list_->setMinimumSize(560, 300);
    // Put into no layout, because SelectRow places it inside the table as the cell widget of the
    // current row.
    combo_ = new QComboBox(this);
    layout->addWidget(list_, 1, 0, 3, 1);

    hotkeys_ = new QGroupBox(Text(Hotkeys), this);
    auto* hotkeys_layout = new QVBoxLayout(hotkeys_);
    screen_hotkeys_box_ = new QCheckBox(Text(ScreenHotkeys), hotkeys_);
    buttons_hotkeys_box_ = new QCheckBox(Text(ButtonsHotkeys), hotkeys_);
    hotkeys_layout->addWidget(screen_hotkeys_box_);
    hotkeys_layout->addWidget(buttons_hotkeys_box_);
    layout->addWidget(hotkeys_, 1, 1);
    end_of_action_ = new QGroupBox(Text(EndOfAction), this);
    auto* end_layout = new QVBoxLayout(end_of_action_);
    macro_ = new QLabel(end_of_action_);
    macro_->setWordWrap(true);
    macro_->setMinimumWidth(200);
    edit_macro_ = new QPushButton(Text(EditMacro), end_of_action_);
    end_of_line_box_ = new QCheckBox(Text(TypeEndOfLine), end_of_action_);
    end_layout->addWidget(macro_);
    end_layout->addWidget(edit_macro_);
    end_layout->addWidget(end_of_line_box_);
    layout->addWidget(end_of_action_, 2, 1);
    auto* buttons_box = StandardButtons();
    layout->addWidget(buttons_box, 4, 0, 1, 2);
    // The hidden boxes still take part in LoadChecks and StoreChecks, so flags that the user
    // cannot see are carried along with the record.
    if (!show_hotkeys_) {
        hotkeys_->hide();
        end_of_line_box_->hide();
    }
    setTabOrder(list_, combo_);
    setTabOrder(combo_, screen_hotkeys_box_);
    if (handler_) SetDialogHelp(5121, {{list_, 105}, {combo_, 155001}, {edit_macro_, 1008}});

    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRow(row); });
    connect(combo_, &QComboBox::activated, this, &CMouseActionsDialog::OnActionChanged);
    connect(edit_macro_, &QPushButton::clicked, this, &CMouseActionsDialog::OnEditMacro);
    // Selecting the cell normally reaches SelectRow through the signal connected above. If it sent
    // none, `row_` is still -1 and the call is made directly, so the first row gets its combo box
    // in either case.
    if (!events_.empty()) {
        list_->setCurrentCell(0, 1);
        if (row_ < 0) SelectRow(0);
    }
}

// Gives -1 for a row outside the table, including the initial `row_` of -1; the callers take that
// as nothing to do.
int CMouseActionsDialog::EventAt(int row) const {
    return row >= 0 && row < static_cast<int>(events_.size()) ? events_[static_cast<std::size_t>(row)] : -1;
}

void CMouseActionsDialog::UpdateRowText(int row) {
    const int event = EventAt(row);
    if (event < 0) return;
    list_->item(row, 1)->setText(ActionName(working_[static_cast<std::size_t>(event)].action));
}

void CMouseActionsDialog::FillCombo(int event) {
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    for (const std::uint32_t type : offered_) {
        // Two actions are withheld by event: TypeRegion from events 0 and 1, PopupMenu from the
        // events of IsAltEvent. A record that already holds such an action keeps it, but the box
        // then shows no item.
        if (type == mouseaction::TypeRegion && (event == 0 || event == 1)) continue;
        if (type == mouseaction::PopupMenu && IsAltEvent(event)) continue;
        combo_->addItem(ActionName(type), type);
    }
    const int current = combo_->findData(working_[static_cast<std::size_t>(event)].action);
    // An action that the list does not offer shows no item.
    combo_->setCurrentIndex(current);
}

// Works on `row_`, the row whose values the boxes show, so it has to run before `row_` moves. At
// the first selection `row_` is -1 and the still unset boxes overwrite nothing.
void CMouseActionsDialog::StoreChecks() {
    const int event = EventAt(row_);
    if (event < 0) return;
    auto& record = working_[static_cast<std::size_t>(event)];
    record.key_name = screen_hotkeys_box_->isChecked();
    record.palette = buttons_hotkeys_box_->isChecked();
    record.send_cr = end_of_line_box_->isChecked();
}

void CMouseActionsDialog::LoadChecks() {
    const int event = EventAt(row_);
    if (event < 0) return;
    const auto& record = working_[static_cast<std::size_t>(event)];
    screen_hotkeys_box_->setChecked(record.key_name);
    buttons_hotkeys_box_->setChecked(record.palette);
    end_of_line_box_->setChecked(record.send_cr);
}

// Runs both when another row is chosen and when the action of the current row has changed; `row ==
// row_` tells the second case. The order matters: save the old boxes, adjust the record, move the
// combo box, then load the boxes from the adjusted record.
void CMouseActionsDialog::SelectRow(int row) {
    const int event = EventAt(row);
    if (event < 0) return;
    StoreChecks();
    auto& record = working_[static_cast<std::size_t>(event)];
    // TypeEndOfLine and TypeEnter force `send_cr` on further down. When the same row leaves such
    // an action, that forced value is taken back: from TypeEnter to MoveCursor, StoreChecks has
    // just saved true from the box, and this makes it false.
    if (row == row_ && g_previous_action &&
        (*g_previous_action == mouseaction::TypeEndOfLine || *g_previous_action == mouseaction::TypeEnter))
        record.send_cr = false;
    // The variable outlives the dialog, so the first selection, with `row_` at -1, resets it and
    // no action from an earlier dialog is compared with this one's rows.
    g_previous_action = row_ >= 0 ? std::optional<std::uint32_t>(record.action) : std::nullopt;

    bool hotkeys = false, end_of_action = false, end_of_line = true;
    // Besides choosing the enabled groups, this tidies the working record: an action without an
    // end-of-action group loses its macro name, and None also loses its three flags. RunMacro
    // keeps the group for its macro but turns the end-of-line box off.
    switch (record.action) {
        case mouseaction::TypeCharacter:
        case mouseaction::TypeInitial:
        case mouseaction::TypeWord:
        case mouseaction::TypeWordAsKey:
            hotkeys = end_of_action = true;
            break;
        case mouseaction::TypeRegion:
        case mouseaction::MoveCursor:
        case mouseaction::MoveCursorOld:
            end_of_action = true;
            break;
        case mouseaction::TypeEndOfLine:
        case mouseaction::TypeEnter:
            record.send_cr = true;
            record.macro.clear();
            break;
        case mouseaction::RunMacro:
            end_of_action = true;
            end_of_line = false;
            break;
        default:
            if (record.action == mouseaction::None) record.send_cr = record.palette = record.key_name = false;
            record.macro.clear();
            break;
    }
    hotkeys_->setEnabled(hotkeys);
    end_of_action_->setEnabled(end_of_action);
    end_of_line_box_->setEnabled(end_of_action && end_of_line);
    // The macro runs at the end of every action whose group is enabled; it needs the session script.
    edit_macro_->setEnabled(script_ != nullptr);

    QString shown;
    // A macro named M1 with the description Test shows as "M1 - Test", without a description as
    // "M1". If the script does not find it, the label is blank but the record keeps the name.
    if (script_ && !record.macro.empty()) {
        std::string description;
        if (script_->FindMacro(record.macro, nullptr, nullptr, &description))
            shown = FromCp1252(description.empty() ? record.macro : record.macro + " - " + description);
    }
    macro_->setText(shown);

    // Removing the cell widget gives up the old combo box, so the new row needs a new one with its
    // own connection; `combo_` must not be kept across a change of row.
    if (row_ >= 0 && row_ != row) {
        list_->removeCellWidget(row_, 1);
        combo_ = new QComboBox(this);
        connect(combo_, &QComboBox::activated, this, &CMouseActionsDialog::OnActionChanged);
    }
    // Moves only now, after StoreChecks and the comparisons with the old row, and before
    // LoadChecks, which reads the record of `row_`.
    row_ = row;
    FillCombo(event);
    list_->setCellWidget(row, 1, combo_);
    LoadChecks();
}

void CMouseActionsDialog::OnActionChanged() {
    const int event = EventAt(row_);
    // No item chosen leaves the record as it is.
    if (event < 0 || combo_->currentIndex() < 0) return;
    // The record changes first, since UpdateRowText and SelectRow both read the action from it.
    working_[static_cast<std::size_t>(event)].action = combo_->currentData().toUInt();
    UpdateRowText(row_);
    SelectRow(row_);
}

// setCurrentCell may replace `combo_` through SelectRow, so the box is searched only afterwards.
// Setting its index in code does not send `activated`, hence the direct call. A type that is not
// offered leaves the row selected and its action as it was.
void CMouseActionsDialog::ChooseAction(int row, std::uint32_t type) {
    list_->setCurrentCell(row, 1);
    const int index = combo_->findData(type);
    if (index < 0) return;
    combo_->setCurrentIndex(index);
    OnActionChanged();
}

void CMouseActionsDialog::OnEditMacro() {
    const int event = EventAt(row_);
    if (event < 0 || !handler_ || !script_) return;
    // Any answer but Yes leaves the running macro and the record alone.
    if (script_->IsMacroRunning()) {
        if (MessageBoxById(MacroRunning, ResourceKey(), Language(), MB_YESNOCANCEL | MB_ICONQUESTION) !=
            IDYES)
            return;
        script_->StopMacro(1);
    }
    auto& record = working_[static_cast<std::size_t>(event)];
    // A name that the script no longer knows is dropped, and the event's own default macro name,
    // cut to 259 bytes, takes its place. That macro may exist already, so the script is asked
    // again before one is added.
    if (!record.macro.empty() && !script_->FindMacro(record.macro, nullptr, nullptr, nullptr))
        record.macro.clear();
    if (record.macro.empty()) {
        record.macro = LoadText(MouseEvents()[static_cast<std::size_t>(event)].macro);
        if (record.macro.size() > 259) record.macro.resize(259);
    }
    if (!script_->FindMacro(record.macro, nullptr, nullptr, nullptr)) {
        // A new macro gets the program's default description, as one made in the Macros dialog.
        IHostApplication* host = CurrentHostApplication();
        const std::string description = host ? host->GetDefaultMacroDescription(0) : std::string();
        const std::string body;
        if (!script_->AddMacro(record.macro, description, &body)) {
            record.macro.clear();
            return;
        }
    }
    int done = 0;
    {
        // The script's windows belong to the dialog while the macro is edited.
        const session::MacroOwnerScope owner(script_.Get(), Id());
        if (!script_->EditMacro(record.macro, 0, &done)) return;
    }
    // A nonzero `done` from the editor closes this dialog as OK does, and the search for vanished
    // macros is skipped.
    if (done) {
        accept();
        return;
    }
    QStringList gone;
    // Macros may have disappeared during editing, and several events can share one, so all records
    // are checked. The current event's name is cleared without being listed in the message; the
    // others are reported together.
    for (int e = 0; e < kMouseEventCount; ++e) {
        auto& other = working_[static_cast<std::size_t>(e)];
        if (other.macro.empty() || script_->FindMacro(other.macro, nullptr, nullptr, nullptr)) continue;
        if (e != event) gone << FromCp1252(other.macro);
        other.macro.clear();
    }
    if (!gone.isEmpty())
        ShowMessageBox({ToCp1252(Text(MacrosGone) + "\n" + gone.join("\n")), {}, MB_OK | MB_ICONWARNING});
    SelectRow(row_);
}

void CMouseActionsDialog::accept() {
    // Changes to the boxes of the current row exist only in the widgets until now; without this
    // CommitActions would miss them.
    StoreChecks();
    CLocDialog::accept();
}

// The only place that writes to the handler, so Cancel has nothing to undo: the caller just does
// not call it.
void CMouseActionsDialog::CommitActions() {
    if (!handler_) return;
    for (int e = 0; e < kMouseEventCount; ++e) handler_->action_at(e) = working_[static_cast<std::size_t>(e)];
}

}  // namespace keswin
