#pragma once

#include "ftp/engine/session/ftp_option.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;

namespace keswin::ftp {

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

}  // namespace keswin::ftp
