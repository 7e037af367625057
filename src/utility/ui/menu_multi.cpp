#include "utility/ui/menu_multi.h"

namespace keswin {

const ui::MenuDescription& CMenuMulti::Items() const {
    static const ui::MenuDescription empty;
    return items_ ? *items_ : empty;
}

ui::MenuDescription& CMenuMulti::Items() {
    if (!items_) items_.emplace();
    return *items_;
}

ui::MenuDescription CMenuMulti::Detach() {
    ui::MenuDescription items = items_ ? std::move(*items_) : ui::MenuDescription{};
    items_.reset();
    return items;
}

QString CMenuMulti::GetMenuString(int position) const {
    const auto& items = Items();
    if (position < 0 || position >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(position)].text;
}

}  // namespace keswin
