#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/emulator/keyboard_map_list.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace keswin {

struct IKbdMapEditor;

/// The Keyboard Maps dialog: the session's keyboard map chosen among the maps of its family in
/// the user's and the workgroup folder, or the built-in default map; Edit and New open the
/// keyboard map editor, Delete removes a map file, Locations opens the program's folder settings.
/// The caller puts the session's map into `MapPath` (empty: the default map) before it runs, and
/// applies `MapPath` when `Changed` says so after it.
class CKeyboardMapsDialog final : public CLocDialog {
    Q_OBJECT
public:
    CKeyboardMapsDialog(IKbdMapEditor* editor, int mode, std::string_view resource_key, LanguageId language,
                        QWidget* parent);

    void SetMapPath(const std::filesystem::path& path) { path_ = path; }
    const std::filesystem::path& MapPath() const { return path_; }
    const std::string& MapName() const { return name_; }
    bool Changed() const { return changed_; }

    /// A map file was deleted: the session goes to the default map at once.
    std::function<void()> map_deleted;
    /// Opens the program's folder settings; none: the Locations button is hidden.
    std::function<void()> open_locations;
    /// The editor's document argument.
    void* document = nullptr;

    QComboBox* ShowBox() const { return show_; }
    QListWidget* MapList() const { return list_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* EditButton() const { return edit_; }
    const KeyboardMapList& Listed() const { return maps_; }

    /// The list again from the folders (after a Show change or a deletion).
    void RebuildList();
    void OnDelete();
    void OnEdit(bool new_map);

    void accept() override;
    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    void OnSelection();
    void FillList();

    IKbdMapEditor* editor_;
    int mode_;
    std::filesystem::path path_;
    std::filesystem::path session_path_;  ///< the session's map when the dialog opened
    std::string name_;
    bool changed_ = false;
    KeyboardMapList maps_;
    QComboBox* show_;
    QListWidget* list_;
    QPushButton* edit_;
    QPushButton* new_;
    QPushButton* delete_;
    QPushButton* locations_;
    QPushButton* ok_ = nullptr;
    QTimer disable_delete_;
};

}  // namespace keswin
