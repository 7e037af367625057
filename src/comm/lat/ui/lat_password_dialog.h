#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

namespace keswin::lat {

struct LatVariant;

/// "LAT Connection": asks for the password of a service that refused the connection.
class CLatPasswordDialog final : public QDialog {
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
