#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "emulator3270/engine/key_tables.h"
#include "framework/textdisp/emulator_engine.h"

namespace keswin::tn3270 {

class C3270Engine;

/// The 3270 keyboard: it queues key actions in the 32-entry type-ahead queue while the
/// keyboard is locked, runs each through the key tables, types characters into fields with
/// the field rules, and carries out the cursor, erase, attention and local editing keys.
/// Key actions come from the keyboard map through the engine; typed and pasted text
/// through SendText. Each processed key is reported to the macro recorder.
class C3270Keyboard {
public:
    explicit C3270Keyboard(C3270Engine& engine) : engine_(engine) {}

    void ExecuteKeyAction(const KeyActionRecord* action);
    void ReplayQueue() { ExecuteKeyAction(nullptr); }
    void SendText(std::string_view text, bool paste);
    /// Types one Windows character at the cursor; answers whether it was stored.
    bool TypeCharacter(std::uint8_t character, bool silent);
    void Reset();
    void EraseInput();
    /// After Set Reply Mode: drops keyboard-selected attributes whose type is no longer allowed.
    void DropDisallowedInputAttributes();
    /// Runs one row of a key table.
    void RunKey(const KeyRow& row);

private:
    bool Locked() const;
    bool HiddenAtCursor();
    void InputError(int indicator_number, bool silent);
    bool CursorInUnprotectedField();
    bool TypeCell(std::uint8_t ebcdic, bool silent, bool plain_advance);
    bool InsertShift(int at, int field_last);
    int FieldLast();
    void DeleteAtCursor();

    void Aid(std::uint8_t aid_byte);
    void Attention(bool sysreq);
    void Clear();
    void CursorSelect();
    void Tab();
    void BackTab();
    void Home();
    void NewLine();
    void Backspace();
    void EraseEof();
    void EraseField();
    void DeleteWord();
    void InputColour(int letter);
    void InputHighlight(int letter);
    void ColourSelectCharacter(std::uint8_t character);
    void AttributeSelectCharacter(std::uint8_t character);
    bool WordWrap();
    int NextUnprotectedFieldStart(int from);
    bool AttributeTypeAllowed(std::uint8_t type) const;
    bool IsSeparator(int address);
    int NextWord(int from);
    int PreviousWord(int from);
    int EndOfWord(int from);
    void RecordRun(std::string& run, bool& run_hidden, bool hidden, char character);

    C3270Engine& engine_;
};

}  // namespace keswin::tn3270
