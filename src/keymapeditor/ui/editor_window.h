#pragma once

#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/session/event_subscription.h"
#include "interfaces/on_screen_keyboard.h"
#include "keymapeditor/editor_document.h"
#include "keymapeditor/map_lists.h"
#include "utility/ui/loc_dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace keswin::kbmed::ui {

/// The keyboard map editor's window: the PC keyboard on top, the action controls, the terminal
/// keyboard below. The user clicks a PC key, chooses what it does (a terminal key clicked below, a
/// string, a macro, ...) and maps it; the File menu opens and saves maps. The map and its commands
/// are the `EditorDocument`'s; the keyboards are the on-screen keyboard component's, and report
/// through named events of the session's event manager. Run modally by the editor object's `Edit`.
class CKbdMapEditorWindow : public CLocDialog, public EditorPrompts, public IKeyStateCallback {
    Q_OBJECT
public:
    CKbdMapEditorWindow(IEventManager* events, int terminal_kind, const std::filesystem::path& path,
                        bool save_as, QWidget* parent);
    ~CKbdMapEditorWindow() override;

    EditorDocument& document() { return *document_; }
    /// The path of the last map saved in this window (empty: none).
    const std::filesystem::path& last_saved() const { return document_->last_saved(); }

    // Commands of the menu.
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnSummary();
    void OnExit();
    void OnNumLockMode();
    void OnPcKeyboards();
    void OnTerminalKeyboards();
    void OnKeyOptions();
    void OnMap();
    void OnUnmap();
    void OnEditMacro();

    // For the window's tests: its parts and the ids of its keyboards.
    int pc_keyboard_id() const { return pc_id_; }
    int terminal_keyboard_id() const { return terminal_id_; }
    QComboBox* action_list() const { return actions_; }
    QPushButton* map_button() const { return map_; }
    QPushButton* unmap_button() const { return unmap_; }
    QLineEdit* string_edit() const { return string_; }
    QLineEdit* status_line() const { return status_; }
    QLineEdit* description_line() const { return description_; }
    QLabel* macro_description() const { return macro_description_; }
    QListWidget* map_list() const { return map_list_; }
    QMenuBar* menu_bar() const { return menu_; }
    IOnScreenKeyboard* keyboards() const { return osk_.Get(); }
    /// Replaces the file dialogs (tests); null: the dialogs.
    std::function<std::optional<SaveChoice>()> save_prompt;
    std::function<std::optional<std::filesystem::path>()> open_prompt;
    std::function<int(const UiText&, unsigned)> message_prompt;

    // EditorPrompts
    int Message(const UiText& text, unsigned type) override;
    void Status(const UiText& text) override;
    std::optional<SaveChoice> AskSavePath() override;
    void DefaultMap(std::vector<std::uint8_t>* block, std::string* macro_text) override;
    void Changed() override;
    // IKeyStateCallback
    int KeyDrawingState(int window_id, int key, std::uint32_t key_flags, std::uint32_t modifiers) override;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildControls(QVBoxLayout* layout);
    bool CreateKeyboards();
    void ReplaceKeyboard(bool terminal, int layout);
    void SendKeyboardOptions();
    void OnStateReport(const osk::StateReport& report);
    void OnTerminalKey(std::uint32_t value);
    void OnActionChosen();
    void ShowChoice();
    void FillMapList();
    /// Selects the map of a shown "Activate keyboard map" record in the list.
    void SelectMap(const std::string& path);
    void UpdateButtons();
    void UpdateTitle();
    void RefreshAll();
    MapFolders Folders() const;

    ComPtr<IEventManager> events_;
    int terminal_kind_;
    std::unique_ptr<EditorDocument> document_;
    ComPtr<IOnScreenKeyboard> osk_;
    int pc_id_ = -1, terminal_id_ = -1;
    int pc_layout_ = 1, terminal_layout_ = 1, scale_ = 5;
    std::vector<std::unique_ptr<session::EventSubscription>> links_;
    std::vector<MapListEntry> maps_;
    bool closing_ = false;

    QMenuBar* menu_ = nullptr;
    QAction* num_lock_action_ = nullptr;
    QVBoxLayout* pc_place_ = nullptr;
    QVBoxLayout* terminal_place_ = nullptr;
    QComboBox* actions_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* unmap_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* macro_description_ = nullptr;
    QLineEdit* string_ = nullptr;
    QComboBox* filter_ = nullptr;
    QListWidget* map_list_ = nullptr;
    QLabel* map_list_label_ = nullptr;
    QPushButton* edit_macro_ = nullptr;
    QLineEdit* status_ = nullptr;
    QLineEdit* description_ = nullptr;
};

}  // namespace keswin::kbmed::ui
