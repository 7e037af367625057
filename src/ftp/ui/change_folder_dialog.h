#pragma once

#include "utility/ui/loc_dialog.h"

class QLineEdit;
class QRadioButton;

namespace keswin::ftp {

/// The Change Folder and Create Folder prompts: a folder name and, when the session is logged on,
/// the side it is on.
class CChangeFolderDialog : public CLocDialog {
    Q_OBJECT
public:
    /// Help topics of the two prompts.
    static constexpr unsigned kChangeFolderHelpTopic = 802;
    static constexpr unsigned kCreateFolderHelpTopic = 816;

    CChangeFolderDialog(const QString& caption, bool host, bool host_allowed, unsigned help_topic,
                        QWidget* parent = nullptr);
    QString Folder() const;
    bool Host() const;

private:
    QLineEdit* folder_;
    QRadioButton *local_, *host_;
};

}  // namespace keswin::ftp
