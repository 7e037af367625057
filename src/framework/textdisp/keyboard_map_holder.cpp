/*
 * Creates the handler through an overridable factory and connects it; Init must run before
 * anything else uses the handler.
 */
#include "framework/textdisp/keyboard_map_holder.h"

namespace keswin {

void CKeyboardMapHolder::Init(CEngineHost* host, CTranslationTables* tables) {
    handler_ = CreateKeyboardHandler();
    SetHost(host);
    handler_->SetTranslationTables(tables);
}

void CKeyboardMapHolder::SetHost(CEngineHost* host) {
    handler_->SetKeySink(host);
}

}  // namespace keswin
