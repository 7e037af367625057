#pragma once

#include <string>

#include "utility/ui/loc_dialog.h"

class QLabel;
class QLineEdit;

namespace keswin::lat {

struct LatVariant;

/// "LAT Connection": asks for the password of a service that refused the connection. The LAT
/// methods open it once per connect; an empty password counts as none.
class CLatPasswordDialog final : public CLocDialog {
    Q_OBJECT
public:
    CLatPasswordDialog(const LatVariant& variant, const std::string& service, std::uint16_t language,
                       QWidget* parent = nullptr);

    /// The password typed (at most 20 characters).
    std::string Password() const;
    QLabel* Label() const { return label_; }
    QLineEdit* PasswordEdit() const { return password_; }

private:
    QLabel* label_;
    QLineEdit* password_;
};

}  // namespace keswin::lat
