/*
 * Shows a PC keyboard above a terminal keyboard, with the controls between them that map a PC key
 * to an action. The on-screen keyboards report through the session's event manager: a state report
 * from the PC keyboard becomes the document's selection, and a press on the terminal keyboard
 * becomes the action to assign. The document holds the map, the selection and the choice, and the
 * window mirrors them through ShowChoice, RefreshAll and UpdateTitle. KeyDrawingState decides from
 * the same document how a PC key looks. Keyboard options derive from the map, so they are sent
 * again when the map or the PC keyboard is replaced.
 */
#include "keymapeditor/ui/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/emulator/keymap_file.h"
#include "interfaces/host_application.h"
#include "interfaces/kbd_map_editor.h"
#include "interfaces/script_converter.h"
#include "keymapeditor/map_summary.h"
#include "keymapeditor/ui/key_options_dialog.h"
#include "keymapeditor/ui/keyboard_list_dialog.h"
#include "keymapeditor/ui/macro_text_dialog.h"
#include "keymapeditor/ui/open_map_dialog.h"
#include "keymapeditor/ui/save_map_dialog.h"
#include "keymapeditor/ui/summary_dialog.h"
#include "keymapeditor/ui/ui_text.h"
#include "platform/com_creation.h"
#include "utility/ui/help.h"

namespace keswin::kbmed::ui {

namespace {

constexpr int kPcKind = osk::kPcKeyboard;

// Initial layouts by the user-interface language: German 3, Spanish 7, French 5, else 1.
int LayoutForLanguage() {
    // The low ten bits hold the primary language, so regional variants share a layout: Swiss
    // German 0x0807 & 0x3FF is 0x07 and gives 3.
    switch (GetUILanguage() & 0x3FF) {
        case 0x07:
            return 3;
        case 0x0A:
            return 7;
        case 0x0C:
            return 5;
        default:
            return 1;
    }
}

QMessageBox::StandardButtons Buttons(unsigned type) {
    // The low four bits of a message type pick the button set, while Message reads the icon from
    // the next four bits of the same value. A set not listed here falls back to a single OK
    // button.
    switch (type & 0xF) {
        case mb::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case mb::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case mb::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

ConversionContext MakeContext(int terminal_kind) {
    ConversionContext context;
    context.terminal_kind = terminal_kind;
    if (IHostApplication* host = CurrentHostApplication()) context.macro_folder = host->GetFolder(5, ".");
    // Generated macros and older macro text go through the converter of older scripts when one is
    // installed; without it they stay as they are.
    auto converter = CreateInstance<IScriptConverter>(CLSID_ScriptConverter);
    // `convert` stays empty unless the converter both exists and initializes, so a user of the
    // context can test the function itself. The lambda captures the converter by value and does
    // not depend on the local variable here.
    if (converter && converter->Initialize(0, nullptr) == 0) {
        context.convert = [converter](const std::string& text) -> std::optional<std::string> {
            std::string out;
            // A failed conversion gives no value, which keeps it distinct from a conversion whose
            // result is an empty text.
            if (Failed(converter->Convert(text, &out, 0))) return std::nullopt;
            return out;
        };
    }
    return context;
}

}  // namespace

CKbdMapEditorWindow::CKbdMapEditorWindow(IEventManager* events, int terminal_kind,
                                         const std::filesystem::path& path, bool save_as, QWidget* parent)
    : CLocDialog(kEditorDialog, kEditorKey, GetUILanguage(), parent),
      events_(events),
      terminal_kind_(terminal_kind) {
    document_ = std::make_unique<EditorDocument>(terminal_kind, *this, MakeContext(terminal_kind));
    pc_layout_ = terminal_layout_ = LayoutForLanguage();
    const int width = QApplication::primaryScreen() ? QApplication::primaryScreen()->size().width() : 1024;
    // Both comparisons are strict: a width of 1920 gives 8, 1280 gives 5 and 800 gives 3. Without
    // a primary screen the width counts as 1024, which gives 5.
    scale_ = width > 1280 ? 8 : width > 800 ? 5 : 3;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    BuildMenu();
    layout->setMenuBar(menu_);
    pc_place_ = new QVBoxLayout;
    layout->addLayout(pc_place_);
    BuildControls(layout);
    terminal_place_ = new QVBoxLayout;
    layout->addLayout(terminal_place_);
    SetDialogHelp(kHelpFile, {{unmap_, 154053},
                              {actions_, 154051},
                              {string_, 154058},
                              {map_, 154052},
                              {map_list_, 154051},
                              {filter_, 154056},
                              {edit_macro_, 154057}});

    // The event link, then the keyboards.
    if (events_) {
        // The low 16 bits of `arg` name the keyboard, and presses from other keyboards are
        // dropped. The next 16 bits are the key flags, which are packed above the key code from
        // `extra`: flags 1 and key 13 become 0x1000D.
        links_.push_back(std::make_unique<session::EventSubscription>(
            events_.Get(), osk::kPressedEvent, [this](EventBlock* block) {
                if (block && (block->arg & 0xFFFF) == terminal_id_) {
                    const std::uint32_t flags = static_cast<std::uint32_t>(block->arg >> 16) & 0xFFFF;
                    OnTerminalKey((flags << 16) | (static_cast<std::uint32_t>(block->extra) & 0xFFFF));
                }
                return 0;
            }));
        links_.push_back(std::make_unique<session::EventSubscription>(
            events_.Get(), osk::kStateReportEvent, [this](EventBlock* block) {
                // A state report is laid out differently from a press: `extra` holds the keyboard
                // id and `arg` the address of the report, so the id must match before the report
                // is read.
                if (block && block->arg && block->extra == pc_id_)
                    OnStateReport(*reinterpret_cast<const osk::StateReport*>(block->arg));
                return 0;
            }));
        links_.push_back(std::make_unique<session::EventSubscription>(
            events_.Get(), osk::kDeadKeyEvent, [this](EventBlock* block) {
                if (block && (block->arg == pc_id_ || block->arg == terminal_id_)) Status(t::NotMappable);
                return 0;
            }));
    }
    // A failure is reported but does not stop the construction. The window can therefore exist
    // without keyboards, and later code has to test `osk_` and the ids.
    if (!CreateKeyboards()) Message(t::CannotCarryOut, mb::Ok | mb::IconStop);
    document_->UsePcKeyboard(pc_layout_);
    // Starts the document only once the controls and keyboards exist: it holds this window as its
    // prompt object, and a callback such as Changed touches both.
    document_->Start(path, save_as);
    SendKeyboardOptions();
    ShowChoice();
    RefreshAll();
    Status(t::SelectKeys);
    UpdateTitle();
}

CKbdMapEditorWindow::~CKbdMapEditorWindow() {
    // The subscriptions go first, because their handlers capture this window; an event raised
    // while the keyboards are being destroyed must no longer reach them.
    links_.clear();
    if (osk_) {
        if (terminal_id_ >= 0) osk_->DestroyKeyboard(terminal_id_);
        if (pc_id_ >= 0) osk_->DestroyKeyboard(pc_id_);
    }
}

void CKbdMapEditorWindow::BuildMenu() {
    menu_ = new QMenuBar(this);
    const auto add = [this](QMenu* menu, const UiText& text, const UiText& help,
                            void (CKbdMapEditorWindow::*slot)()) {
        QAction* action = menu->addAction(QText(text));
        action->setStatusTip(QText(help));
        connect(action, &QAction::triggered, this, slot);
        // `help` is captured as a copy, since the hover handler runs long after the reference
        // parameter has gone out of scope.
        connect(action, &QAction::hovered, this, [this, help] { Status(help); });
        return action;
    };
    QMenu* file = menu_->addMenu(QText(t::MenuFile));
    add(file, t::MenuNew, t::NewHelp, &CKbdMapEditorWindow::OnNew);
    add(file, t::MenuOpen, t::OpenHelp, &CKbdMapEditorWindow::OnOpen);
    add(file, t::MenuSave, t::SaveHelp, &CKbdMapEditorWindow::OnSave);
    add(file, t::MenuSaveAs, t::SaveAsHelp, &CKbdMapEditorWindow::OnSaveAs);
    file->addSeparator();
    add(file, t::MenuSummary, t::SummaryHelp, &CKbdMapEditorWindow::OnSummary);
    file->addSeparator();
    add(file, t::MenuExit, t::ExitHelp, &CKbdMapEditorWindow::OnExit);
    QMenu* options = menu_->addMenu(QText(t::MenuOptions));
    num_lock_action_ = add(options, t::MenuNumLock, t::NumLockHelp, &CKbdMapEditorWindow::OnNumLockMode);
    num_lock_action_->setCheckable(true);
    add(options, t::MenuPcKeyboards, t::PcKeyboardsHelp, &CKbdMapEditorWindow::OnPcKeyboards);
    add(options, t::MenuTerminalKeyboards, t::TerminalKeyboardsHelp,
        &CKbdMapEditorWindow::OnTerminalKeyboards);
    add(options, t::MenuKeyOptions, t::OptionsHelp, &CKbdMapEditorWindow::OnKeyOptions);
    QMenu* help = menu_->addMenu(QText(t::MenuHelp));
    QAction* topics = help->addAction(QText(t::MenuHelpTopics));
    connect(topics, &QAction::triggered, this, [this] { ShowHelp(); });
    for (auto [menu, text] :
         {std::pair{file, &t::FileMenuHelp}, {options, &t::OptionMenuHelp}, {help, &t::HelpMenuHelp}})
        connect(menu->menuAction(), &QAction::hovered, this, [this, text] { Status(*text); });
    // Hover help overwrites the status line, so closing a menu puts the standing prompt back.
    for (QMenu* menu : {file, options, help})
        connect(menu, &QMenu::aboutToHide, this, [this] { Status(t::SelectKeys); });
}

void CKbdMapEditorWindow::BuildControls(QVBoxLayout* layout) {
    auto* grid = new QGridLayout;
    auto* mapped_to = new QLabel(QText(t::MappedTo), this);
    actions_ = new QComboBox(this);
    // Each entry carries its choice as item data. OnActionChosen and ShowChoice go by that value
    // and not by the row, so the entries can be reordered without touching either.
    actions_->addItem(QText(t::ChoiceTerminalKey), static_cast<int>(ActionChoice::TerminalKey));
    actions_->addItem(QText(t::ChoiceDisable), static_cast<int>(ActionChoice::Disable));
    actions_->addItem(QText(t::ChoiceNumLock), static_cast<int>(ActionChoice::ToggleNumLock));
    actions_->addItem(QText(t::ChoiceMap), static_cast<int>(ActionChoice::ActivateMap));
    actions_->addItem(QText(t::ChoiceString), static_cast<int>(ActionChoice::String));
    actions_->addItem(QText(t::ChoiceMacro), static_cast<int>(ActionChoice::RunMacro));
    mapped_to->setBuddy(actions_);
    map_ = new QPushButton(QText(t::Map), this);
    unmap_ = new QPushButton(QText(t::Unmap), this);
    prompt_ = new QLabel(this);
    macro_description_ = new QLabel(QText(t::Description), this);
    string_ = new QLineEdit(this);
    string_->setMaxLength(260);
    prompt_->setBuddy(string_);
    filter_ = new QComboBox(this);
    filter_->addItem(QText(t::AllMaps), kAllMaps);
    filter_->addItem(QText(t::WorkgroupMaps), kWorkgroupMaps);
    filter_->addItem(QText(t::UserMaps), kUserMaps);
    map_list_label_ = new QLabel(QText(t::CurrentMap), this);
    map_list_ = new QListWidget(this);
    map_list_->setMaximumHeight(90);
    map_list_label_->setBuddy(map_list_);
    edit_macro_ = new QPushButton(QText(t::EditMacro), this);
    status_ = new QLineEdit(this);
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    description_ = new QLineEdit(this);
    description_->setReadOnly(true);
    description_->setFocusPolicy(Qt::NoFocus);

    grid->addWidget(mapped_to, 0, 0);
    grid->addWidget(actions_, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(map_);
    buttons->addWidget(unmap_);
    grid->addLayout(buttons, 2, 0);
    grid->addWidget(prompt_, 0, 1);
    // The string field, the map filter and the macro description share this one grid cell. That
    // works because ShowChoice makes at most one of them visible for any choice.
    grid->addWidget(string_, 1, 1);
    grid->addWidget(filter_, 1, 1);
    grid->addWidget(macro_description_, 1, 1);
    grid->addWidget(edit_macro_, 2, 1, Qt::AlignLeft);
    grid->addWidget(map_list_label_, 0, 2);
    grid->addWidget(map_list_, 1, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addWidget(status_);
    layout->addWidget(description_);

    setTabOrder(actions_, map_);
    setTabOrder(map_, unmap_);
    setTabOrder(unmap_, string_);
    setTabOrder(string_, filter_);
    setTabOrder(filter_, map_list_);
    setTabOrder(map_list_, edit_macro_);

    // `activated` is raised by the user's choice but not by setCurrentIndex, so ShowChoice can set
    // the entry without running OnActionChosen again.
    connect(actions_, &QComboBox::activated, this, [this] { OnActionChosen(); });
    connect(map_, &QPushButton::clicked, this, &CKbdMapEditorWindow::OnMap);
    connect(unmap_, &QPushButton::clicked, this, &CKbdMapEditorWindow::OnUnmap);
    connect(edit_macro_, &QPushButton::clicked, this, &CKbdMapEditorWindow::OnEditMacro);
    // `textEdited` likewise leaves out setText: when ShowChoice fills in the string of a mapped
    // key, nothing is written back to the document.
    connect(string_, &QLineEdit::textEdited, this, [this](const QString& text) {
        document_->SetString(Cp1252(text));
        UpdateButtons();
    });
    connect(filter_, &QComboBox::activated, this, [this] { FillMapList(); });
    // This signal is raised by changes made in code too, which is why FillMapList and SelectMap
    // block it and pass the map name on themselves. The row is -1 when no entry is current, hence
    // the lower bound.
    connect(map_list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(maps_.size()))
            document_->SetMapName(maps_[static_cast<std::size_t>(row)].path.string());
        UpdateButtons();
    });
}

bool CKbdMapEditorWindow::CreateKeyboards() {
    osk_ = CreateInstance<IOnScreenKeyboard>(CLSID_OnScreenKeyboard);
    // An object that fails to initialize is dropped at once, so a non-null `osk_` means in later
    // tests that initialization succeeded.
    if (!osk_ || osk_->Initialize(events_.Get()) != 0) {
        osk_ = nullptr;
        return false;
    }
    ReplaceKeyboard(false, pc_layout_);
    ReplaceKeyboard(true, terminal_layout_);
    // ReplaceKeyboard leaves an id at -1 when creation fails, so one missing keyboard is enough to
    // report failure. The other one stays in place.
    return pc_id_ >= 0 && terminal_id_ >= 0;
}

void CKbdMapEditorWindow::ReplaceKeyboard(bool terminal, int layout) {
    if (!osk_) return;
    // A reference to the member itself: the id is reset to -1 once the old keyboard is destroyed
    // and stays so if the new one cannot be created. The layout member, in contrast, changes only
    // after success.
    int& id = terminal ? terminal_id_ : pc_id_;
    if (id >= 0) osk_->DestroyKeyboard(id);
    id = -1;
    const int kind = terminal ? terminal_kind_ : kPcKind;
    // Only the terminal keyboard gets the style for disabling, as ShowChoice switches it off for
    // actions other than a terminal key.
    const int style = terminal ? osk::kStyleChild | osk::kStyleCanDisable : osk::kStyleChild;
    int created = -1;
    // Only the PC keyboard is given this window as its last argument. Its id is still -1 during
    // the call, so KeyDrawingState answers 0 for the new keyboard until `id` is set below.
    if (osk_->CreateKeyboard(this, kind, layout, scale_, 5, 5, style, &created, terminal ? nullptr : this) !=
        0) {
        Message(t::CannotCarryOut, mb::Ok | mb::IconStop);
        return;
    }
    id = created;
    if (QWidget* widget = osk_->GetKeyboardWindow(id))
        (terminal ? terminal_place_ : pc_place_)->addWidget(widget, 0, Qt::AlignHCenter);
    (terminal ? terminal_layout_ : pc_layout_) = layout;
    // A replacement PC keyboard has to be told the Num Lock mode again, because the mode is kept
    // in the document. `document_` is tested before it is asked.
    if (!terminal) osk_->SetNumLock(id, document_ && document_->pc_num_lock());
    adjustSize();
}

void CKbdMapEditorWindow::SendKeyboardOptions() {
    if (!osk_ || pc_id_ < 0) return;
    const Coupling& c = document_->map().coupling();
    // One bit stands for each physical modifier, the right-hand key having the lower bit of its
    // pair: shift 0x01 and 0x02, control 0x04 and 0x08, alt 0x10 and 0x20. A mask of 0x0A thus
    // means left shift and left control. KeyDrawingState reads the same bits.
    const std::uint8_t m = document_->map().MappableModifiers();
    const std::pair<int, bool> options[] = {{osk::kOptionShiftCoupled, c.shift},
                                            {osk::kOptionControlCoupled, c.control},
                                            {osk::kOptionAltCoupled, c.alt},
                                            {osk::kOptionLeftShiftMappable, (m & 0x02) != 0},
                                            {osk::kOptionRightShiftMappable, (m & 0x01) != 0},
                                            {osk::kOptionLeftControlMappable, (m & 0x08) != 0},
                                            {osk::kOptionRightControlMappable, (m & 0x04) != 0},
                                            {osk::kOptionLeftAltMappable, (m & 0x20) != 0},
                                            {osk::kOptionRightAltMappable, (m & 0x10) != 0}};
    for (const auto& [option, value] : options) osk_->SetKeyboardOption(pc_id_, option, value ? 1 : 0);
}

// Works out the look of one PC key from the map and the selection. Selected takes the place of
// mapped, and the mark for a mappable modifier is added to either. Other keyboards, and calls
// before the document exists, get 0.
int CKbdMapEditorWindow::KeyDrawingState(int window_id, int key, std::uint32_t key_flags,
                                         std::uint32_t modifiers) {
    if (window_id != pc_id_ || !document_) return 0;
    const std::uint8_t mappable = document_->map().MappableModifiers();
    // A mappable modifier is a key of its own, not a modifier of the key drawn.
    if (mappable & 0x02) modifiers &= ~0x1001u;
    if (mappable & 0x01) modifiers &= ~0x1002u;
    if (mappable & 0x08) modifiers &= ~0x4010u;
    if (mappable & 0x04) modifiers &= ~0x4020u;
    if (mappable & 0x20) modifiers &= ~0x2004u;
    if (mappable & 0x10) modifiers &= ~0x2008u;
    // A general bit without either of its side bits no longer describes a held key and would spoil
    // the lookup below. 0x1000 alone becomes 0, while 0x1002 keeps both bits.
    if ((modifiers & 0x1003) == 0x1000) modifiers &= ~0x1000u;
    if ((modifiers & 0x4030) == 0x4000) modifiers &= ~0x4000u;
    if ((modifiers & 0x200C) == 0x2000) modifiers &= ~0x2000u;
    int state = 0;
    const KeySelection probe{key, key_flags, modifiers};
    // The lookup includes the reduced modifiers, so the same key can look mapped with Shift held
    // and unmapped without it.
    if (FindRecord(document_->map().records(), probe) != document_->map().records().end())
        state = osk::kDrawMapped;
    const auto& selection = document_->selection();
    // Modifiers are left out of this comparison, so the key keeps its selected look whichever
    // modifiers are passed in. Drawing it has a side effect: Map and Unmap are set again from the
    // document.
    if (selection && selection->key == key && selection->key_flags == key_flags) {
        state = osk::kDrawSelected;
        UpdateButtons();
    }
    const bool right = key_flags & osk::kExtendedKey;
    // Codes 16, 17 and 18 are Shift, Control and Alt, and the extended flag tells the right-hand
    // key from the left. Key 17 with the flag is right control and tests 0x04.
    const bool modifier_mappable = (key == 16 && (mappable & (right ? 0x01 : 0x02))) ||
                                   (key == 17 && (mappable & (right ? 0x04 : 0x08))) ||
                                   (key == 18 && (mappable & (right ? 0x10 : 0x20)));
    if (modifier_mappable || (key == 228 && (key_flags & 0x800))) state |= osk::kDrawMappableModifier;
    return state;
}

// Turns a report from the PC keyboard into the selection. An ordinary key is selected with the
// modifiers now on. A plain modifier is not selected itself but applies to the key chosen before:
// with A selected, a report for Shift selects Shift+A. If nothing was selected, a plain modifier
// selects nothing.
void CKbdMapEditorWindow::OnStateReport(const osk::StateReport& report) {
    const auto on = [&report](int i) { return report.modifiers[i] != 0; };
    const ModifierStates states{on(osk::kStateLeftShift),   on(osk::kStateRightShift),
                                on(osk::kStateLeftControl), on(osk::kStateRightControl),
                                on(osk::kStateLeftAlt),     on(osk::kStateRightAlt),
                                on(osk::kStateNumLock),     on(osk::kStateCapsLock),
                                on(osk::kStateAltGr),       on(osk::kStateCommand)};
    const std::uint32_t modifiers = ModifierFlags(states, document_->map().MappableModifiers());
    // This is a copy, because ClearSelection empties the document's own while the key is still
    // needed for the new selection and the redraw.
    const auto previous = document_->selection();
    if (IsPlainModifierKey(report.key, report.key_flags, document_->map().MappableModifiers())) {
        if (previous) {
            document_->ClearSelection();
            document_->Select({previous->key, previous->key_flags, modifiers});
        }
    } else {
        document_->Select({report.key, report.key_flags, modifiers});
    }
    ShowChoice();
    if (osk_) {
        // The redraw has to follow the change of selection, since KeyDrawingState reads it. The
        // former key loses its selected look and the reported one gains it.
        if (previous) osk_->RefreshKeys(pc_id_, 0, previous->key, previous->key_flags);
        osk_->RefreshKeys(pc_id_, 0, report.key, report.key_flags);
    }
    Status(t::SelectKeys);
}

void CKbdMapEditorWindow::OnTerminalKey(std::uint32_t value) {
    // ShowChoice also disables the terminal keyboard for the other choices; this test keeps the
    // document unchanged should a press arrive all the same.
    if (document_->choice() != ActionChoice::TerminalKey) return;
    document_->TerminalKeyClicked(value);
    ShowChoice();
}

void CKbdMapEditorWindow::OnActionChosen() {
    const auto choice = static_cast<ActionChoice>(actions_->currentData().toInt());
    // Read before ChooseAction, since afterwards the selection may be gone and nothing would tell
    // that a key needs redrawing.
    const bool had_selection = document_->selection().has_value();
    document_->ChooseAction(choice);
    if (had_selection) RefreshAll();  // the key is no longer drawn as selected
    // The field can still hold text from earlier use. Handing it over makes the document agree
    // with what ShowChoice is about to make visible; FillMapList does the same for the first map
    // in the list.
    if (choice == ActionChoice::String) document_->SetString(Cp1252(string_->text()));
    if (choice == ActionChoice::ActivateMap) FillMapList();
    const UiText* status = nullptr;
    switch (choice) {
        case ActionChoice::TerminalKey:
            status = &t::AssignedTerminalKey;
            break;
        case ActionChoice::String:
            status = &t::AssignedString;
            break;
        case ActionChoice::Disable:
            status = &t::AssignedDisabled;
            break;
        case ActionChoice::ToggleNumLock:
            status = &t::AssignedNumLock;
            break;
        case ActionChoice::ActivateMap:
            status = &t::AssignedMap;
            break;
        case ActionChoice::RunMacro:
            status = &t::AssignedMacro;
            break;
    }
    ShowChoice();
    if (status) Status(*status);
}

// Sets the controls from the document's choice, selected record and pending state. It mainly reads
// the document, but for a map action with a record SelectMap writes the map name back.
void CKbdMapEditorWindow::ShowChoice() {
    const ActionChoice choice = document_->choice();
    actions_->setCurrentIndex(actions_->findData(static_cast<int>(choice)));
    const bool terminal = choice == ActionChoice::TerminalKey;
    if (osk_ && terminal_id_ >= 0)
        terminal ? osk_->EnableKeyboard(terminal_id_) : osk_->DisableKeyboard(terminal_id_);
    string_->setVisible(choice == ActionChoice::String);
    filter_->setVisible(choice == ActionChoice::ActivateMap);
    map_list_->setVisible(choice == ActionChoice::ActivateMap);
    map_list_label_->setVisible(choice == ActionChoice::ActivateMap);
    // The label's shortcut follows the visible field. The cast gives both arms of the conditional
    // a common pointer type.
    prompt_->setBuddy(choice == ActionChoice::ActivateMap ? static_cast<QWidget*>(filter_) : string_);
    macro_description_->setVisible(choice == ActionChoice::RunMacro);
    edit_macro_->setVisible(choice == ActionChoice::RunMacro);
    // Editing a macro needs a selected key to attach it to as well as a macro engine.
    edit_macro_->setEnabled(document_->selection().has_value() && document_->macro_engine());
    prompt_->clear();
    // Must be emptied before the branches below: some of them leave it alone, and an empty line is
    // the sign further down that the selected key should be described instead.
    description_->clear();
    const MapRecord* record = document_->SelectedRecord();
    switch (choice) {
        case ActionChoice::String:
            prompt_->setText(QText(t::StringPrompt));
            if (record) string_->setText(QBytes(kbo::ParseActionList(record->action)->front().text));
            break;
        case ActionChoice::Disable:
            prompt_->setText(QText(t::DisablePrompt));
            if (record) description_->setText(QText(t::KeyDisabled));
            break;
        case ActionChoice::ToggleNumLock:
            prompt_->setText(QText(t::NumLockPrompt));
            if (record) description_->setText(QText(t::KeyTogglesNumLock));
            break;
        case ActionChoice::ActivateMap:
            prompt_->setText(QText(t::ShowPrompt));
            if (record) SelectMap(document_->map_name());
            break;
        case ActionChoice::RunMacro: {
            // The macro that the key runs, or the one just edited for it.
            const std::string name = document_->pending() ? document_->macro_name() : std::string();
            macro_description_->setText(QBytes(document_->MacroDescription(name)));
            break;
        }
        case ActionChoice::TerminalKey:
            break;
    }
    if (terminal && document_->pending()) {
        // The value is packed as in the press handler, with flags in the upper 16 bits and the key
        // code in the lower.
        const std::uint32_t value = document_->terminal_value();
        std::string words;
        const std::string name = TerminalKeyName(terminal_kind_, pc_layout_, value >> 16,
                                                 static_cast<int>(value & 0xFFFF), &words);
        if (!name.empty() && DescribesTerminalKey(terminal_kind_, static_cast<int>(value & 0xFFFF)))
            description_->setText(
                QText(t::TerminalKeyText).arg(QBytes(words).trimmed(), QBytes(name)).trimmed());
        if (osk_) osk_->SelectTerminalKey(terminal_id_, static_cast<int>(value & 0xFFFF), value >> 16);
    } else if (osk_ && terminal_id_ >= 0) {
        // No terminal key is pending, so key 0 with flags 0 is passed in place of a real one.
        osk_->SelectTerminalKey(terminal_id_, 0, 0);
    }
    // The description of the selected PC key is a fallback for an empty line. It is skipped
    // altogether while a terminal key is pending, even if that key has no name to show.
    if (!terminal || !document_->pending()) {
        if (const auto& s = document_->selection(); s && description_->text().isEmpty())
            description_->setText(
                QBytes(DescribeSelection(s->key, s->key_flags, s->modifiers, document_->Naming())));
    }
    UpdateButtons();
}

void CKbdMapEditorWindow::FillMapList() {
    maps_ = ListMaps(Folders(), static_cast<MapFilter>(filter_->currentData().toInt()), terminal_kind_, true,
                     DefaultMapText(terminal_kind_));
    // Keeps the row handler quiet while the list is emptied and refilled; the first map's name is
    // passed on by hand below. If no map is found, the document keeps the name it had.
    const QSignalBlocker block(map_list_);
    map_list_->clear();
    for (const auto& entry : maps_) map_list_->addItem(QBytes(entry.text));
    if (!maps_.empty()) {
        map_list_->setCurrentRow(0);
        document_->SetMapName(maps_.front().path.string());
    }
}

void CKbdMapEditorWindow::SelectMap(const std::string& path) {
    // A key with a map action can be selected before the list was ever filled, so it is filled on
    // demand. If it is still empty, there is no row to select.
    if (maps_.empty()) FillMapList();
    if (maps_.empty()) return;
    const std::size_t row = SelectByPath(maps_, path);
    const QSignalBlocker block(map_list_);
    map_list_->setCurrentRow(static_cast<int>(row));
    // The document takes the path of the row now shown and not the one passed in, so the list and
    // the document agree.
    document_->SetMapName(maps_[row].path.string());
}

void CKbdMapEditorWindow::UpdateButtons() {
    // Map needs a key and an action ready to assign. Unmap depends only on an existing record, so
    // it can be used while no action is pending.
    map_->setEnabled(document_->selection().has_value() && document_->pending());
    unmap_->setEnabled(document_->HasRecord());
}

void CKbdMapEditorWindow::UpdateTitle() {
    const std::string name = document_->DisplayName();
    // Both places are filled in one pass, so a map name that itself contains %2 is not expanded a
    // second time.
    setWindowTitle(
        QString("%1 - %2").arg(name.empty() ? QText(t::UntitledMap) : QBytes(name), QText(t::Caption)));
}

void CKbdMapEditorWindow::RefreshAll() {
    // With 1 no single key is named, whereas OnStateReport passes 0 together with the key to
    // redraw.
    if (osk_ && pc_id_ >= 0) osk_->RefreshKeys(pc_id_, 1, 0, 0);
    UpdateButtons();
}

MapFolders CKbdMapEditorWindow::Folders() const {
    MapFolders folders;
    if (IHostApplication* host = CurrentHostApplication()) {
        folders.user = host->GetFolder(1, ".");
        // `<NONE>` is a marker for a workgroup folder that is not set. It must not reach
        // `folders`, where it would pass for a real folder name.
        const auto workgroup = host->GetFolder(2, "<NONE>");
        if (workgroup != "<NONE>") folders.workgroup = workgroup;
    } else {
        folders.user = ".";
    }
    return folders;
}

// ---- prompts ---------------------------------------------------------------------------------------

int CKbdMapEditorWindow::Message(const UiText& text, unsigned type) {
    // Three ways to answer, in this order: the hook if one is set, the host when it runs without
    // prompts, and otherwise a real message box.
    if (message_prompt) return message_prompt(text, type);
    if (IHostApplication* host = CurrentHostApplication(); host && host->IsNoPromptMode())
        return host->DoMessageBox(text::Cp1252ToUtf8(kbmed::Text(text)), type, 0);
    QMessageBox box(this);
    box.setWindowTitle(QText(t::Caption));
    box.setText(QText(text).replace("\r\n", "\n"));
    box.setStandardButtons(Buttons(type));
    const unsigned icon = type & 0xF0;
    box.setIcon(icon == mb::IconStop          ? QMessageBox::Critical
                : icon == mb::IconQuestion    ? QMessageBox::Question
                : icon == mb::IconExclamation ? QMessageBox::Warning
                                              : QMessageBox::Information);
    // The button is translated to the `mb` values, so a caller compares against the same constants
    // however the question was put. Any other result counts as OK.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return mb::IdYes;
        case QMessageBox::No:
            return mb::IdNo;
        case QMessageBox::Cancel:
            return mb::IdCancel;
        default:
            return mb::IdOk;
    }
}

void CKbdMapEditorWindow::Status(const UiText& text) {
    // The menu, whose hover handlers call this, is built before the status line, hence the test.
    if (status_) status_->setText(QText(text));
}

std::optional<EditorPrompts::SaveChoice> CKbdMapEditorWindow::AskSavePath() {
    if (save_prompt) return save_prompt();
    CSaveMapDialog dialog(Folders(), terminal_kind_, document_->path(), this);
    // No value means that the user backed out, as opposed to a choice with a path and a name.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return SaveChoice{dialog.path(), dialog.name()};
}

void CKbdMapEditorWindow::DefaultMap(std::vector<std::uint8_t>* block, std::string* macro_text) {
    // The request is a local object whose address travels in the event. A handler has to fill it
    // before FireNamedEvent returns, because its contents are moved out right after. Without an
    // event manager it is passed on as constructed.
    KbdMapDefaultRequest request;
    if (events_)
        session::FireNamedEvent(events_.Get(), "KMEDGetDefMap", reinterpret_cast<std::intptr_t>(&request));
    *block = std::move(request.block);
    *macro_text = std::move(request.macro_text);
    SendKeyboardOptions();
}

void CKbdMapEditorWindow::Changed() {
    ShowChoice();
    RefreshAll();
    UpdateTitle();
}

// ---- commands ------------------------------------------------------------------------------------

void CKbdMapEditorWindow::OnNew() {
    document_->New();
    // The coupling and the mappable modifiers belong to the map, so the PC keyboard must be told
    // again. If the document kept its old map, the same options are simply sent once more.
    SendKeyboardOptions();
}

void CKbdMapEditorWindow::OnOpen() {
    std::optional<std::filesystem::path> chosen;
    if (open_prompt) {
        chosen = open_prompt();
    } else {
        COpenMapDialog dialog(Folders(), terminal_kind_, document_->path(), this);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosen();
    }
    if (!chosen) return;
    document_->Open(*chosen);
    SendKeyboardOptions();
}

void CKbdMapEditorWindow::OnSave() {
    document_->Save();
    // Saving can ask for a name through AskSavePath, so the title may be out of date afterwards.
    UpdateTitle();
}

void CKbdMapEditorWindow::OnSaveAs() {
    document_->SaveAs();
    UpdateTitle();
}

void CKbdMapEditorWindow::OnSummary() {
    // The dialog works on the live document, where records can carry marks. Accepting deletes the
    // marked records and cancelling takes the marks off, so they do not linger until the next
    // summary.
    CSummaryDialog dialog(*document_, this);
    if (dialog.exec() == QDialog::Accepted) {
        if (DeleteMarkedRecords(document_->map())) document_->SetModified();
        // The selected key's record may be among those just deleted, so the selection is not kept.
        document_->ClearSelection();
    } else {
        ClearMarks(document_->map());
    }
    Changed();
}

void CKbdMapEditorWindow::OnExit() {
    // The document can refuse, and the window then stays open. `closing_` is set before `done`, so
    // that a close event arriving from then on passes through without asking again.
    if (!document_->QueryClose()) return;
    closing_ = true;
    done(0);
}

void CKbdMapEditorWindow::reject() {
    // Escape reaches a Qt dialog as a reject, so it goes through the same question as the Exit
    // command.
    OnExit();
}

void CKbdMapEditorWindow::closeEvent(QCloseEvent* event) {
    if (closing_) return CLocDialog::closeEvent(event);
    // The event is refused first, because the decision lies with OnExit. If the document agrees,
    // `done` ends the dialog.
    event->ignore();
    OnExit();
}

void CKbdMapEditorWindow::OnNumLockMode() {
    document_->SetPcNumLock(!document_->pc_num_lock());
    // The checkable action toggles itself when triggered; setting it from the document makes sure
    // that the mark shows the mode really in force.
    num_lock_action_->setChecked(document_->pc_num_lock());
    if (osk_ && pc_id_ >= 0) osk_->SetNumLock(pc_id_, document_->pc_num_lock() ? 1 : 0);
    Changed();
}

void CKbdMapEditorWindow::OnPcKeyboards() {
    if (!osk_) return;
    std::vector<std::pair<int, std::string>> layouts;
    const int count = osk_->GetKeyboardCount(kPcKind);
    // Only odd layout numbers are offered, which matches LayoutForLanguage with its 1, 3, 5 and 7.
    // A count of 8 gives exactly these four, less any whose name cannot be read.
    for (int i = 1; i <= count; i += 2) {
        char name[81] = {};
        if (osk_->GetKeyboardName(kPcKind, i, name, sizeof name)) layouts.emplace_back(i, name);
    }
    CKeyboardListDialog dialog(false, std::move(layouts), pc_layout_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_->ClearSelection();
    ReplaceKeyboard(false, dialog.chosen());
    document_->SetPcKeyboard(dialog.chosen());
    // The replacement keyboard has not been given the map's options yet, so they must follow
    // ReplaceKeyboard, which also sets the id that they are sent to.
    SendKeyboardOptions();
    Changed();
}

void CKbdMapEditorWindow::OnTerminalKeyboards() {
    if (!osk_) return;
    std::vector<std::pair<int, std::string>> layouts;
    const int count = osk_->GetKeyboardCount(terminal_kind_);
    for (int i = 1; i <= count; i += 2) {
        char name[81] = {};
        if (osk_->GetKeyboardName(terminal_kind_, i, name, sizeof name)) layouts.emplace_back(i, name);
    }
    CKeyboardListDialog dialog(true, std::move(layouts), terminal_layout_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_->ClearSelection();
    ReplaceKeyboard(true, dialog.chosen());
    // ShowChoice, run from here, enables or disables the new terminal keyboard to suit the current
    // choice and marks the pending key on it. No options are sent, as those go to the PC keyboard
    // alone.
    Changed();
}

void CKbdMapEditorWindow::OnKeyOptions() {
    CKeyOptionsDialog dialog(document_->map(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    document_->SetModified();
    SendKeyboardOptions();
    // Changed key options can leave records that no key press reaches any more. They are removed
    // after the dialog was accepted, and the user is told only if there were some.
    if (RemoveUnreachableModifierRecords(document_->map())) {
        Message(t::ModifierRemoved, mb::Ok | mb::IconInformation);
    }
    // The selection may refer to a record just removed or to modifiers that now count differently,
    // so the user has to pick the key again.
    document_->ClearSelection();
    Changed();
}

void CKbdMapEditorWindow::OnMap() {
    document_->Map();
}

void CKbdMapEditorWindow::OnUnmap() {
    document_->Unmap();
}

void CKbdMapEditorWindow::OnEditMacro() {
    if (IVBAScript* engine = document_->macro_engine()) engine->SetParentWindow(0);
    // The document calls back with the macro's name and text. No value means that the dialog was
    // cancelled, so a text that the user emptied on purpose is still a separate answer.
    document_->EditMacro(
        [this](const std::string& name, const std::string& text) -> std::optional<std::string> {
            CMacroTextDialog dialog(name, text, this);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Text();
        },
        kbmed::Text(t::NewMacroText));
    Status(t::AssignedMacro);
}

}  // namespace keswin::kbmed::ui
