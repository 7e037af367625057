// C3270Keyboard: the AID keys, attention, clear and cursor select.
#include "emulator3270/engine/keyboard.h"

#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {

void C3270Keyboard::Aid(std::uint8_t aid_byte) {
    auto& partition = engine_.partition();
    if (engine_.InSscpLuMode()) {
        if (aid_byte == aid::kEnter) {
            engine_.Replies().SendSscpLuInput();
        } else {
            InputError(indicator::kNoRoom, false);
        }
        return;
    }
    partition.aid = aid_byte;
    engine_.SetSystemLock(true);
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.LockKeyboard();
    engine_.Replies().BuildReadModifiedReply(false);
    engine_.Host().AidSent(aid_byte);
}

void C3270Keyboard::Attention(bool sysreq) {
    auto& partition = engine_.partition();
    if (!engine_.State().online) return;
    engine_.SetSystemLock(true);
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.LockKeyboard();
    bool sent;
    if (sysreq) {
        engine_.ps().write_address = 0;
        sent = engine_.Host().SendSysReq();
    } else {
        sent = engine_.Host().SendBreak();
    }
    if (sent) {
        engine_.SetSystemLock(false);
        partition.keyboard_lock = kKeyboardFree;
        engine_.SetIndicator(indicator::kKeyboardLocked, false);
    }
}

void C3270Keyboard::Clear() {
    engine_.ps().Clear();
    engine_.cursor().address = 0;
    engine_.DeriveCursor();
    // In SSCP-LU mode the next command is typed on the cleared screen, from its start.
    if (engine_.InSscpLuMode()) engine_.State().sscp_lu_input_start = 0;
    Aid(aid::kClear);
}

void C3270Keyboard::CursorSelect() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!space.formatted || !cursor.has_field || !(cursor.governing.attributes & attr::kPenDetectable))
        return;
    const int designator = space.Wrap(cursor.field_start + 1);
    C3270Cell cell = space.At(designator);
    C3270Cell fa = space.At(cursor.field_start);
    switch (cell.character) {
        case 0x00:
        case 0x40:
            fa.attributes |= attr::kMdt;
            space.Set(cursor.field_start, fa);
            Aid(aid::kCursorSelect);
            break;
        case 0x50:
            fa.attributes |= attr::kMdt;
            space.Set(cursor.field_start, fa);
            Aid(aid::kEnter);
            break;
        case 0x6E:
            fa.attributes &= ~attr::kMdt;
            cell.character = 0x6F;
            space.Set(cursor.field_start, fa);
            space.Set(designator, cell);
            break;
        case 0x6F:
            fa.attributes |= attr::kMdt;
            cell.character = 0x6E;
            space.Set(cursor.field_start, fa);
            space.Set(designator, cell);
            break;
        default:
            break;
    }
    engine_.DeriveCursor();
}

}  // namespace keswin::tn3270
