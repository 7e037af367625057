#include "comm/modem/dial_progress.h"

namespace keswin::modem {

namespace {
DialProgressFactory g_factory;
std::function<void()> g_beep;
AddModemHook g_add_modem;
}  // namespace

void SetDialProgressFactory(DialProgressFactory factory) {
    g_factory = std::move(factory);
}

const DialProgressFactory& GetDialProgressFactory() {
    return g_factory;
}

void SetBeepHook(std::function<void()> hook) {
    g_beep = std::move(hook);
}

void Beep() {
    if (g_beep) g_beep();
}

void SetAddModemHook(AddModemHook hook) {
    g_add_modem = std::move(hook);
}

const AddModemHook& GetAddModemHook() {
    return g_add_modem;
}

}  // namespace keswin::modem
