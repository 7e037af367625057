#pragma once

#include "utility/ui/loc_dialog.h"

class QLabel;

namespace keswin::ftp {

/// The modeless Waiting for Host dialog: counts down to the automatic abort; its buttons tell the
/// session to abort now or to keep waiting.
class CWaitingDialog : public CLocDialog {
    Q_OBJECT
public:
    explicit CWaitingDialog(QWidget* parent = nullptr);
    void SetCount(int seconds);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    void Answered(bool abort_now);

private:
    QLabel* count_;
};

}  // namespace keswin::ftp
