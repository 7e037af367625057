/*
 * Holds one process-wide hook in an atomic pointer and calls it on menu changes, unless it is
 * null.
 */
#include "platform/ui/menu_description.h"

#include <atomic>

namespace keswin::ui {

namespace {
std::atomic<void (*)(Document*)> g_menu_hook{nullptr};
}

void SetMenuChangedHook(void (*hook)(Document* document)) {
    g_menu_hook.store(hook);
}

void NotifyMenuChanged(Document* document) {
    if (auto hook = g_menu_hook.load()) hook(document);
}

}  // namespace keswin::ui
