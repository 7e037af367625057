/*
 * Turns operator error codes into the English text shown to the operator. A small constant table
 * holds the messages; one function looks a code up and the other builds the numbered line from
 * that result, so both know exactly the same codes.
 */
#include "emulator5250/engine/operator_messages.h"

#include <array>
#include <cstdio>

namespace keswin::tn5250 {

namespace {

struct OperatorMessage {
    int code;
    int string_id;
    std::string_view text;
};

// The string ids are those of the module's resources, under which translations are found.
constexpr std::array<OperatorMessage, 15> kOperatorMessages{{
    {0x0004, 905, "Data not allowed in this field."},
    {0x0005, 908, "Cursor in protected area of display."},
    {0x0007, 909, "Mandatory entry field; you must enter data."},
    {0x0008, 910, "This field must have alphabetic characters."},
    {0x0009, 911, "This field must have numeric characters."},
    {0x0010, 912, "Only characters 0 through 9 allowed"},
    {0x0011, 913, "You tried to enter data into the last position of a signed numeric field."},
    {0x0012, 914, "Insert mode; no room to insert data."},
    {0x0014, 915, "Must fill field to exit."},
    {0x0015, 916, "Self check field error."},
    {0x0016, 917, "Field- not valid in this field."},
    {0x0017, 918, "Mandatory-fill field; key pressed is not valid."},
    {0x0018, 919, "Key used to exit this field not valid."},
    {0x0019, 920, "Dup or Field Mark not permitted in the field."},
    {0x0024, 921, "Decimal field; entry not valid."},
}};

}  // namespace

// Scans the table in order. The returned view points at a string literal and never dangles.
std::optional<std::string_view> OperatorErrorMessage(int code) {
    for (const auto& m : kOperatorMessages)
        if (m.code == code) return m.text;
    return std::nullopt;
}

// A code without a message gives no text at all, not a bare number.
std::optional<std::string> FormatOperatorError(int code) {
    const auto message = OperatorErrorMessage(code);
    if (!message) return std::nullopt;
    char number[16];
    // The codes are written in hexadecimal and printed that way, so 0x0012 gives "0012 = Insert
    // mode; no room to insert data."
    std::snprintf(number, sizeof number, "%4.4X", static_cast<unsigned>(code) & 0xFFFF);
    return std::string(number) + " = " + std::string(*message);
}

}  // namespace keswin::tn5250
