#pragma once

#include <filesystem>

#include "keymapeditor/map_lists.h"
#include "utility/ui/loc_dialog.h"

class QComboBox;
class QListWidget;

namespace keswin::kbmed::ui {

/// "Open Keyboard Map": the maps of the chosen folders and the session's default map; OK gives the
/// chosen map's path (empty for the default map). Run by the editor window's Open command.
class COpenMapDialog : public CLocDialog {
    Q_OBJECT
public:
    COpenMapDialog(const MapFolders& folders, int terminal_kind, const std::filesystem::path& current,
                   QWidget* parent);
    const std::filesystem::path& chosen() const { return chosen_; }

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    void Fill();

    MapFolders folders_;
    int terminal_kind_;
    std::filesystem::path current_, chosen_;
    std::vector<MapListEntry> entries_;
    QComboBox* filter_;
    QListWidget* list_;
};

}  // namespace keswin::kbmed::ui
