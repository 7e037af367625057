#pragma once

#include <QDialog>

#include "host/host_options.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace keswin::host {

/// The program's Options dialog: what happens when sessions close or the host disconnects,
/// flashing, what new sessions get without asking, and the folders by kind. Edits a copy of
/// the options; the caller stores `Result` on OK.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(const HostOptions& options, QWidget* parent = nullptr);
    HostOptions Result() const;

private:
    HostOptions options_;
    QCheckBox* connected_warning_;
    QComboBox* close_options_;
    QComboBox* disconnect_option_;
    QCheckBox* exit_after_last_;
    QCheckBox* keep_running_;
    QCheckBox* flash_;
    QLineEdit* preset_method_;
    QLineEdit* preset_host_;
    QComboBox* folder_kind_;
    QLineEdit* folder_;
};

}  // namespace keswin::host
