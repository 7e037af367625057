#pragma once

#include <string>

#include "interfaces/script_engine.h"
#include "utility/ui/loc_dialog.h"

class QLineEdit;
class QPushButton;

namespace keswin::session {

/// "New Macro": asks for the name and description of a macro that the Macros dialog is about to
/// create (mode 0) or record (mode 1, titled "Start Recording"). A name that the module holds
/// already needs an explicit Yes; the names of the session's own macros cannot be changed here.
class CNewMacroDialog final : public CLocDialog {
    Q_OBJECT
public:
    enum Mode { Create = 0, Record = 1 };
    CNewMacroDialog(QWidget* parent, Mode mode, IVBAScript* module, std::string name, std::string description,
                    bool session_source, LanguageId language);

    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    QLineEdit* NameBox() const { return name_box_; }

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    Mode mode_;
    IVBAScript* module_;
    std::string name_, description_;
    bool session_source_;
    QLineEdit* name_box_;
    QLineEdit* description_box_;
    QPushButton* ok_;
};

}  // namespace keswin::session
