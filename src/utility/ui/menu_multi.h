#pragma once

#include <optional>

#include "platform/ui/menu_description.h"

namespace keswin {

/// A loaded menu bar: what `LoadLocalizedMenu` fills and a session keeps as its default menu. It owns
/// its description; `Detach` hands it on and leaves this one empty.
class CMenuMulti {
public:
    CMenuMulti() = default;
    explicit CMenuMulti(ui::MenuDescription items) : items_(std::move(items)) {}

    bool IsLoaded() const { return items_.has_value(); }
    /// The items; empty when nothing is loaded.
    const ui::MenuDescription& Items() const;
    ui::MenuDescription& Items();
    /// Null when nothing is loaded.
    const ui::MenuDescription* Get() const { return items_ ? &*items_ : nullptr; }

    void Attach(ui::MenuDescription items) { items_ = std::move(items); }
    ui::MenuDescription Detach();
    void DestroyMenu() { items_.reset(); }

    /// The number of top-level items, and the text of one by position (empty past the end).
    int GetMenuItemCount() const { return static_cast<int>(Items().size()); }
    QString GetMenuString(int position) const;

private:
    std::optional<ui::MenuDescription> items_;
};

}  // namespace keswin
