#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "emulator5250/engine/key_record.h"
#include "emulator5250/engine/key_tables.h"

namespace keswin::tn5250 {

class C5250Engine;

/// The 5250 keyboard of one engine: queues key records while the keyboard is locked (type-ahead),
/// picks each key's function from its bank, and carries out the operator's keys against the
/// format table (typing with the field checks, cursor and field movement, the erase and field
/// exit keys, Dup, Help, System Request and the AID keys, whose replies the data stream builds).
/// The engine hands it key records and typed text; it reports through the engine's host.
class C5250Keyboard {
public:
    explicit C5250Keyboard(C5250Engine& engine) : engine_(engine) {}

    /// Queues a key (when given) and runs the queue while the keyboard is unlocked.
    void ProcessTypeAhead(const KeyRecord* key, bool refresh);
    /// Typed or pasted text: characters, carriage return as New Line, tab as Field Advance.
    void TypeText(std::string_view text, bool block_mode, bool silent);
    /// Runs one key function with the common guard.
    void RunKey(const KeyRow& row, bool silent);
    bool TypeCharacter5250(std::uint8_t windows_character, bool silent);
    void SendAidKey(std::uint8_t aid, bool silent);
    /// Reset; it also passes the keyboard lock.
    void Reset();
    void EraseInput();

private:
    void RunRecord(const KeyRecord& key);
    bool ErrorState() const;
    bool RunInSystemRequest(const KeyRow& row, bool silent);
    void Dispatch(const KeyRow& row, bool silent);
    bool TypeEbcdic(std::uint8_t ebcdic, bool silent, bool check_shift);
    void Error(int code, bool silent);
    int FieldAtCursor() const;
    bool MandatoryFillOk(int field) const;
    bool FieldEmpty(int field) const;
    bool Move(int address);
    void FieldAdvance(bool silent);
    void FieldBackspace();
    void NewLine();
    void CursorMove(int delta, bool silent);
    void Home(bool silent);
    void EraseToEnd(bool silent);
    void EraseField(bool silent);
    void Delete(bool silent);
    void Erase(bool silent);
    void DeleteWord(bool silent);
    void Dup(bool silent);
    enum class ExitKind { kExit, kPlus, kMinus };
    void FieldExit(ExitKind kind, bool silent);
    void RightAdjust(std::span<const int> cells, std::uint8_t fill);
    void SendHelpError();
    void SendSystemRequestLine();
    bool FieldHidden() const;
    int NextFieldStart(int after_index, bool backwards) const;
    int FirstFieldStartAfter(int address) const;
    int LastFieldStartBefore(int address) const;

    C5250Engine& engine_;
};

}  // namespace keswin::tn5250
