#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;

namespace keswin::host {

/// The Language dialog: picks the language of menus, dialogs and messages, kept in the options
/// file ("International" / "UILanguage").
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);
    std::uint16_t Chosen() const;
    /// The language kept in the options file (English when none is).
    static std::uint16_t Current();
    static bool Store(std::uint16_t language);

private:
    QListWidget* list_;
};

}  // namespace keswin::host
