#pragma once

#include <string>

#include "utility/ui/loc_dialog.h"

class QPlainTextEdit;

namespace keswin::kbmed::ui {

/// The text of one macro of the map, for Edit/Debug Macro: OK keeps the changed text.
class CMacroTextDialog : public CLocDialog {
    Q_OBJECT
public:
    CMacroTextDialog(const std::string& name, const std::string& text, QWidget* parent);
    std::string Text() const;
    QPlainTextEdit* editor() const { return edit_; }

private:
    QPlainTextEdit* edit_;
};

}  // namespace keswin::kbmed::ui
