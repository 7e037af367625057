#pragma once

#include "ftp/session/ftp_option.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace keswin::ftp {

/// The Enter Password dialog: shows the host's request for a password or an account and takes the
/// answer, masked.
class CPasswordDialog : public CLocDialog {
    Q_OBJECT
public:
    CPasswordDialog(const QString& prompt, QWidget* parent = nullptr);
    QString Password() const;

private:
    QLineEdit* password_;
};

/// The modeless Waiting for Host dialog: counts down to the automatic abort; its buttons tell the
/// session to abort now or to keep waiting.
class CWaitingDialog : public CLocDialog {
    Q_OBJECT
public:
    explicit CWaitingDialog(QWidget* parent = nullptr);
    void SetCount(int seconds);

signals:
    void Answered(bool abort_now);

private:
    QLabel* count_;
};

/// The Confirmation dialog: which questions the session asks.
class CConfirmationDialog : public CLocDialog {
    Q_OBJECT
public:
    CConfirmationDialog(CFTPOption& options, QWidget* parent = nullptr);

protected:
    void accept() override;

private:
    CFTPOption& options_;
    QCheckBox *transfer_, *replace_, *rename_, *remove_, *delete_;
};

/// The Change Folder and Create Folder prompts: a folder name and, when the session is logged on,
/// the side it is on.
class CChangeFolderDialog : public CLocDialog {
    Q_OBJECT
public:
    CChangeFolderDialog(const QString& caption, bool host, bool host_allowed, QWidget* parent = nullptr);
    QString Folder() const;
    bool Host() const;

private:
    QLineEdit* folder_;
    QRadioButton *local_, *host_;
};

/// The Rename dialog: the current name and the new one (or the new one only).
class CRenameFileDialog : public CLocDialog {
    Q_OBJECT
public:
    CRenameFileDialog(const QString& caption, const QString& name, const QString& new_name,
                      bool new_name_only, QWidget* parent = nullptr);
    QString Name() const;
    QString NewName() const;

private:
    QLineEdit *current_, *new_name_;
};

}  // namespace keswin::ftp
