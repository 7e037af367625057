#pragma once

#include <filesystem>
#include <string>

#include "keymapeditor/map_lists.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace keswin::kbmed::ui {

/// "Save Keyboard Map": the folder, the maps already there and the new map's name. OK gives the
/// path and the name; nothing of the editor's map changes here (the editor takes them only once the
/// map was written).
class CSaveMapDialog : public CLocDialog {
    Q_OBJECT
public:
    CSaveMapDialog(const MapFolders& folders, int terminal_kind, const std::filesystem::path& current,
                   QWidget* parent);
    const std::filesystem::path& path() const { return path_; }
    const std::string& name() const { return name_; }

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    void Fill();
    std::filesystem::path Folder() const;

    MapFolders folders_;
    int terminal_kind_;
    std::filesystem::path current_, path_;
    std::string name_;
    std::vector<MapListEntry> entries_;
    QComboBox* folder_;
    QListWidget* list_;
    QLineEdit* edit_;
};

}  // namespace keswin::kbmed::ui
