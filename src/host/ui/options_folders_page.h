#pragma once

#include <string>

#include "host/host_options.h"
#include "utility/ui/loc_property_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace keswin::host {

/// Page 2 of the Options sheet: the folder of each kind (file dialogs, keyboard maps, phone books,
/// macros), typed or browsed; an empty path means the default below the user data folder.
class OptionsFoldersPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    explicit OptionsFoldersPage(HostOptions& options);
    bool OnApply() override;

    QComboBox* Kind() const { return kind_; }
    QLineEdit* Path() const { return path_; }
    QPushButton* Browse() const { return browse_; }

private:
    void ShowKind(int kind);
    void OnBrowse();

    HostOptions& options_;
    std::string edited_[7];  // the paths as typed, per kind
    QComboBox* kind_;
    QLineEdit* path_;
    QPushButton* browse_;
};

}  // namespace keswin::host
