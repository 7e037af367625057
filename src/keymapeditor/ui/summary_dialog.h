#pragma once

#include <string>
#include <vector>

#include "keymapeditor/editor_document.h"
#include "utility/ui/loc_dialog.h"

class QListWidget;
class QPrinter;
class QPushButton;

namespace keswin::kbmed::ui {

/// "Keyboard Map Summary": one line per record, sorted; "Delete Entry" marks the chosen records
/// (the editor deletes them on OK and clears the marks on Cancel); "Print Map..." prints the lines.
class CSummaryDialog : public CLocDialog {
    Q_OBJECT
public:
    CSummaryDialog(EditorDocument& document, QWidget* parent);

    QListWidget* list() const { return list_; }
    void DeleteSelected();
    /// The list's lines in list order.
    std::vector<std::string> Lines() const;

    /// Prints summary lines on a printer the caller set up; false when no page could be started.
    static bool Print(QPrinter& printer, const std::vector<std::string>& lines,
                      const std::string& display_name, int terminal_kind);

private:
    void PrintMap();

    EditorDocument& document_;
    QListWidget* list_;
    QPushButton* delete_;
    int first_removed_ = 0;
};

}  // namespace keswin::kbmed::ui
