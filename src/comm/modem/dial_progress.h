#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace keswin::modem {

/// The dialing dialog as the line manager sees it: it writes the number, the attempt and the
/// status into it while it dials; the dialog's Hang Up button calls `on_hang_up`.
class CDialProgress {
public:
    virtual ~CDialProgress() = default;
    virtual void SetNumber(const std::string& text) = 0;
    virtual void SetAttempt(const std::string& text) = 0;
    virtual void SetStatus(const std::string& text) = 0;
};

/// Makes the dialing dialog for a line name; the user interface installs it, and without one a dial
/// shows no dialog.
using DialProgressFactory = std::function<std::unique_ptr<CDialProgress>(
    const std::string& line_name, std::uint16_t language, std::function<void()> on_hang_up)>;
void SetDialProgressFactory(DialProgressFactory factory);
const DialProgressFactory& GetDialProgressFactory();

}  // namespace keswin::modem

namespace keswin::modem {

/// Sounds the "connected" signal; the user interface installs the sound, and without one nothing
/// sounds.
void SetBeepHook(std::function<void()> hook);
void Beep();

/// Sets up a new modem when the user, told that there is none, asks to add one: the user interface
/// installs the modem configuration dialog; true when a modem was added. Without a hook nothing is
/// offered.
using AddModemHook = std::function<bool(std::uint16_t language)>;
void SetAddModemHook(AddModemHook hook);
const AddModemHook& GetAddModemHook();

}  // namespace keswin::modem
