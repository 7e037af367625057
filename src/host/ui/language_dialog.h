#pragma once

#include <cstdint>

#include "utility/ui/loc_dialog.h"

class QListWidget;

namespace keswin::host {

/// The Language dialog: picks the language of menus, dialogs and messages, kept in the options
/// file ("International" / "UILanguage"). OK stores the choice.
class LanguageDialog : public CLocDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);
    std::uint16_t Chosen() const;
    QListWidget* List() const { return list_; }
    /// The language kept in the options file (English when none is).
    static std::uint16_t Current();
    static bool Store(std::uint16_t language);

    void accept() override;

private:
    QListWidget* list_;
};

}  // namespace keswin::host
