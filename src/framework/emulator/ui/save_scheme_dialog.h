#pragma once

#include "utility/ui/loc_dialog.h"

class QLineEdit;

namespace keswin {

/// The Save Color Scheme dialog of the Colors page: asks for the name of a new scheme.
class CSaveSchemeDialog final : public CLocDialog {
    Q_OBJECT
public:
    CSaveSchemeDialog(std::string_view resource_key, LanguageId language, QWidget* parent);
    QString Name() const;
    QLineEdit* NameEdit() const { return name_; }

private:
    QLineEdit* name_;
};

}  // namespace keswin
