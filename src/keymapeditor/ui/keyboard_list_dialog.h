#pragma once

#include <string>
#include <utility>
#include <vector>

#include "utility/ui/loc_dialog.h"

class QListWidget;

namespace keswin::kbmed::ui {

/// "PC Keyboards" and "Terminal Keyboards": the layouts that the on-screen keyboard offers (every
/// second number from 1). OK on another layout than the one in use gives its number.
class CKeyboardListDialog : public CLocDialog {
    Q_OBJECT
public:
    /// `layouts`: number and name of each offered layout.
    CKeyboardListDialog(bool terminal, std::vector<std::pair<int, std::string>> layouts, int current,
                        QWidget* parent);
    int chosen() const { return chosen_; }

protected:
    void accept() override;

private:
    std::vector<std::pair<int, std::string>> layouts_;
    int current_, chosen_ = 0;
    QListWidget* list_;
};

}  // namespace keswin::kbmed::ui
