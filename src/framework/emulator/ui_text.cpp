#include "framework/emulator/ui_text.h"

#include <mutex>
#include <optional>

namespace keswin {

namespace {
std::mutex g_mutex;
std::function<std::optional<std::string>(unsigned)> g_loader;
}  // namespace

std::string LoadText(const UiText& text) {
    std::lock_guard lock(g_mutex);
    if (g_loader)
        if (auto loaded = g_loader(text.id)) return *loaded;
    return std::string(text.english);
}

void SetTextLoader(std::function<std::optional<std::string>(unsigned id)> loader) {
    std::lock_guard lock(g_mutex);
    g_loader = std::move(loader);
}

}  // namespace keswin
