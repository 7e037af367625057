#include "emulator5250/ui/automation_5250.h"

#include "emulator5250/engine/action_key_names.h"
#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/personality.h"
#include "framework/ibmhost/ui/tn_automation.h"

namespace keswin::tn5250 {

const session::SessionMembers& C5250Automation::Members() {
    static const session::SessionMembers members(
        TnAutomationRows([](session::CSessionAutomation& a) -> std::unique_ptr<CTnAutomationQueries> {
            auto* document = dynamic_cast<C5250Doc*>(a.Document());
            C5250HostStream* stream = document ? document->HostStream() : nullptr;
            if (!stream) return nullptr;
            return std::make_unique<C5250SessionQueries>(stream->engine());
        }));
    return members;
}

C5250Engine* C5250Automation::Engine() const {
    C5250HostStream* stream = document_.HostStream();
    return stream ? &stream->engine() : nullptr;
}

session::ScreenPosition C5250Automation::GetCursorPosition() {
    C5250Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    const int columns = engine->Space().Columns();
    const int address = engine->Space().cursor;
    return {address / columns + Origin(), address % columns + Origin(), Origin()};
}

void C5250Automation::SetCursorPosition(const session::ScreenPosition& position) {
    document_.SetCursorPosition(position.row, position.column, position.page);
}

session::ScreenPosition C5250Automation::GetLastPosition() {
    C5250Engine* engine = Engine();
    if (!engine) return {Origin(), Origin(), Origin()};
    return {engine->Space().Rows() - 1 + Origin(), engine->Space().Columns() - 1 + Origin(), Origin()};
}

std::string C5250Automation::GetDisplayListText(int row, int column, int page, int length) {
    return document_.GetDisplayListText(row, column, page, length);
}

std::string C5250Automation::GetEmulationModelText() {
    return std::string(ModelPaneText(Engine() ? Engine()->GetModel() : 0));
}

void C5250Automation::SendString(const std::string& text) {
    document_.SendString(text.c_str());
}

bool C5250Automation::SendKey(const std::string& name) {
    C5250HostStream* stream = document_.HostStream();
    const auto key = FindNamedKey(name);
    if (!stream || !key) return false;
    stream->link().KeyboardInput(*key);
    return true;
}

}  // namespace keswin::tn5250
