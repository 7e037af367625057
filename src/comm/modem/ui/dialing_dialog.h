#pragma once

#include "utility/ui/loc_dialog.h"

#include <functional>
#include <string>

#include "comm/modem/dial_progress.h"

class QLabel;
class QPushButton;

namespace keswin::modem {

/// The modeless "Dialing" dialog: the number, the modem, the attempt and the call's progress while
/// the line manager dials; "Hang Up" stops the dial and every further attempt.
class CDialingDialog final : public CLocDialog, public CDialProgress {
    Q_OBJECT
public:
    CDialingDialog(const std::string& line_name, std::uint16_t language, std::function<void()> on_hang_up,
                   QWidget* parent = nullptr);

    void SetNumber(const std::string& text) override;
    void SetAttempt(const std::string& text) override;
    void SetStatus(const std::string& text) override;

    QLabel* NumberLabel() const { return number_; }
    QLabel* AttemptLabel() const { return attempt_; }
    QLabel* StatusLabel() const { return status_; }
    QPushButton* HangUpButton() const { return hang_up_; }

private:
    QLabel* number_;
    QLabel* model_;
    QLabel* attempt_;
    QLabel* status_;
    QPushButton* hang_up_;
};

}  // namespace keswin::modem
