#pragma once

#include "framework/emulator/ui/prop_base.h"

class QListWidget;

namespace keswin {

/// The Terminal page: the terminal model and the national character set. The model list is
/// locked while the session is connected. A stored model that the list does not offer, or a
/// character set outside 0-17, is kept unless the user picks an entry.
class CPropTerminal final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropTerminal(const EmulationSheetPersonality& personality);

    void ExchangeSettings(EmulationTerminalSettings& terminal, bool connected, int direction);

    QListWidget* TypeList() const { return types_; }
    QListWidget* SetList() const { return sets_; }

protected:
    bool UpdateData(bool save) override;

private:
    /// The list position of a model, or -1.
    int IndexOfModel(int model) const;

    int type_index_ = -1;
    int set_index_ = -1;
    int model_ = 0;
    int character_set_ = 0;
    bool connected_ = false;
    QListWidget* types_;
    QListWidget* sets_;
};

}  // namespace keswin
