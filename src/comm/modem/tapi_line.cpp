/*
 * Places calls on a Hayes modem from the stored settings. Each number is translated into a dial
 * string, sent in one or more ATD commands, and the modem's result codes are turned into call
 * states that update the dialog, the owner and the line. The waits let other UI work run, so a
 * hang-up can arrive in the middle of a dial: the attempt counter pushed past its limit marks the
 * user's wish to stop, and a manual-reset event ends the wait. A failed dial goes back through the
 * hang-up path, which frees the line for the next number.
 */
#include "comm/modem/tapi_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "comm/modem/modem_strings.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"

namespace keswin::modem {

namespace {

using namespace std::chrono_literals;

// Bounds the wait for a call's outcome, and separately the wait for the reply to each partial dial
// command.
constexpr auto kCallStateWait = 120000ms;
constexpr auto kCommandWait = 10000ms;
constexpr const char* kSection = "Comm-Modem";

/// A dial modifier, the line capability that lets the modem interpret it, and its prompt.
struct Modifier {
    char character;
    // A bit in the line's modifiers; when it is missing there, the dial string is cut at this
    // character.
    std::uint32_t capability;  ///< 0: always split
    unsigned prompt;
};

constexpr std::array<Modifier, 5> kModifiers = {{
    {'$', kDialBilling, strings::kPromptBilling},
    {'W', kDialDialTone, strings::kPromptDialTone},
    {'w', kDialDialTone, strings::kPromptDialTone},
    {'@', kDialQuiet, strings::kPromptQuiet},
    {'?', 0, strings::kPromptContinue},
}};

/// What a result code of the modem means for the call.
struct ResultRow {
    // Compared with the start of the reply only, so "CONNECT 9600" matches "CONNECT".
    const char* prefix;
    CallState state;
    // Matters for Disconnected rows alone, where it selects the text shown.
    DisconnectMode mode;
};

constexpr std::array<ResultRow, 9> kResults = {{
    {"CONNECT", CallState::Connected, DisconnectMode::Normal},
    {"RINGING", CallState::RingBack, DisconnectMode::Normal},
    {"BUSY", CallState::Busy, DisconnectMode::Normal},
    {"NO ANSWER", CallState::Disconnected, DisconnectMode::NoAnswer},
    {"NO CARRIER", CallState::Disconnected, DisconnectMode::NoAnswer},
    {"NO DIALTONE", CallState::Disconnected, DisconnectMode::NoDialTone},
    {"NO DIAL TONE", CallState::Disconnected, DisconnectMode::NoDialTone},
    {"DELAYED", CallState::Disconnected, DisconnectMode::Reject},
    {"BLACKLISTED", CallState::Disconnected, DisconnectMode::Reject},
}};

struct ModeText {
    DisconnectMode mode;
    unsigned id;
};

constexpr std::array<ModeText, 7> kModeTexts = {{
    {DisconnectMode::Normal, 580},
    {DisconnectMode::Unknown, 581},
    {DisconnectMode::Reject, 582},
    {DisconnectMode::NoAnswer, 586},
    {DisconnectMode::BadAddress, 587},
    {DisconnectMode::Unavailable, 591},
    {DisconnectMode::NoDialTone, 592},
}};

const Modifier* FindModifier(char c) {
    for (const auto& m : kModifiers) {
        if (m.character == c) return &m;
    }
    return nullptr;
}

// Replaces the first "%s" only, as plain text; a text without one comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

/// The code between the last "(" and the ")" after it; empty when there is none.
std::string ParenthesisedCode(const std::string& entry) {
    const auto open = entry.rfind('(');
    if (open == std::string::npos) return {};
    const auto close = entry.find(')', open);
    if (close == std::string::npos) return {};
    return entry.substr(open + 1, close - open - 1);
}

// Strips punctuation so that codes can be compared and dialed: "(0)20-7" becomes "0207".
std::string Digits(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The cast is needed because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(c))) out.push_back(c);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One call serves both directions. The buffer starts with the current value, ended by at least one
// zero byte, and is copied back only when a read succeeds; otherwise the value stays as it was.
void ExchangeText(IConfigReadWrite* config, const char* key, std::string& value) {
    std::vector<char> buffer(std::max<std::size_t>(1024, value.size() + 1), '\0');
    std::copy(value.begin(), value.end(), buffer.begin());
    if (config->StringBuf(key, buffer.data(), buffer.size()) && !config->IsWriteMode()) {
        value.assign(buffer.data());
    }
}

void ExchangeFlag(IConfigReadWrite* config, const char* key, bool& value) {
    int v = value ? 1 : 0;
    config->Bool(key, &v);
    // Only 1 counts as true; a stored 2 or -1 reads as false.
    value = v == 1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeDeviceConfig(int length, const std::string& hex) {
    // Besides checking the length, this makes the text's size even, so that hex[i + 1] below stays
    // in range. Length 2 fits "0AFF"; length 3 does not.
    if (length <= 0 || static_cast<std::size_t>(length) * 2 != hex.size()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "3C" gives 3 and 12, and 3 << 4 | 12 is 0x3C.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

// Writes two uppercase digits per byte, high half first, as DecodeDeviceConfig expects them: 0x0A
// becomes "0A".
std::string EncodeDeviceConfigHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t b : bytes) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0xF]);
    }
    return text;
}

// The owner is kept as a plain pointer and called without a null check; it must stay valid while a
// call can still end, including in the destructor.
CTapiLine::CTapiLine(CTapiOwner* owner) : owner_(owner) {}

CTapiLine::~CTapiLine() {
    Shutdown();
}

std::string CTapiLine::Text(unsigned id) const {
    CLocString holder;
    LoadString(holder, id, kModemResourceKey, language);
    return holder.Text();
}

// Without a dialing dialog the status is dropped.
void CTapiLine::Status(unsigned id, const std::string& fill) {
    if (progress_) progress_->SetStatus(Fill(Text(id), fill));
}

int CTapiLine::Message(unsigned id, unsigned style, const std::string& fill) {
    MessageBoxRequest request;
    request.text = Fill(Text(id), fill);
    request.caption = Text(strings::kTitle);
    request.style = style;
    return ShowMessageBox(request);
}

// Does its work once: started_ is set only when there is a line, so after a failure the next dial
// reads the devices again.
bool CTapiLine::Init() {
    if (started_) return true;
    lines_ = LoadLineDevices();
    if (lines_.empty()) {
        // There is nothing to dial with: the user may set a modem up, and dials again with it.
        const AddModemHook& add = GetAddModemHook();
        if (!add) {
            Message(strings::kNoDevices, MB_OK | MB_ICONWARNING);
        } else if (Message(strings::kNoDevices, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            add(language);
        }
        return false;
    }
    location_ = LoadLocation();
    // The location's city code is only a default; an area code from the settings is kept.
    if (settings_.area_code.empty()) settings_.area_code = location_.city_code;
    started_ = true;
    return true;
}

// Leaves started_ alone, so the first dial still goes through Init and its question to the user.
void CTapiLine::Prepare() {
    lines_ = LoadLineDevices();
    location_ = LoadLocation();
    if (settings_.area_code.empty()) settings_.area_code = location_.city_code;
}

void CTapiLine::Shutdown() {
    HangUp();
    started_ = false;
}

// A negative device means the one in the settings. The line is looked up and its device path must
// exist, but nothing is opened.
int CTapiLine::VerifyUsableLine(int device) {
    if (device < 0) device = settings_.device_id;
    if (lines_.empty()) lines_ = LoadLineDevices();
    if (device < 0 || static_cast<std::size_t>(device) >= lines_.size()) return 1;
    const auto& line = lines_[static_cast<std::size_t>(device)];
    std::error_code error;
    // The error_code overload does not throw; a path that can't be examined counts as missing.
    if (!std::filesystem::exists(line.device, error)) return 1;
    if (line_in_use_ && device == settings_.device_id) return 5;
    return 0;
}

// Fills the name in either case: a bad index gives a substitute text with false, an unnamed line
// another one with true.
bool CTapiLine::GetLineName(int device, std::string& name) {
    if (lines_.empty()) lines_ = LoadLineDevices();
    if (device < 0 || static_cast<std::size_t>(device) >= lines_.size()) {
        name = Text(strings::kLineUnavailable);
        return false;
    }
    name = lines_[static_cast<std::size_t>(device)].name;
    if (name.empty()) name = Text(strings::kLineNameEmpty);
    return true;
}

int CTapiLine::GetCountryCount() const {
    return static_cast<int>(Countries().size());
}

std::string CTapiLine::GetCountryEntry(int index) const {
    const auto countries = Countries();
    if (index < 0 || static_cast<std::size_t>(index) >= countries.size()) return {};
    return CountryEntry(countries[static_cast<std::size_t>(index)]);
}

std::string CTapiLine::LocationCountryEntry() const {
    const Country* country = FindCountry(location_.country_id);
    return country ? CountryEntry(*country) : std::string();
}

// Builds the canonical form for display and a separate string for the modem. With home code 1,
// city code 206, long-distance prefix "1" and international prefix "011", number 5550100 in area
// 425 dials as 14255550100; with country 44 and area 20 it becomes 01144205550100. In area 206 the
// number alone is dialed. On failure the three forms are left empty.
bool CTapiLine::Translate(const std::string& number) {
    canonical_.clear();
    dialable_.clear();
    displayable_.clear();
    if (number.empty()) return false;
    const Country* home = FindCountry(location_.country_id);
    // An unknown location country counts as code 1.
    const std::string home_code = home ? std::to_string(home->code) : std::string("1");
    std::string dial;
    if (settings_.use_country_code) {
        // A country text without a code (the empty default) means the location's own country.
        std::string code = Digits(ParenthesisedCode(settings_.country_code));
        if (code.empty()) code = home_code;
        canonical_ = "+" + code;
        if (!settings_.area_code.empty()) canonical_ += " (" + settings_.area_code + ")";
        canonical_ += " " + number;
        const std::string area = Digits(settings_.area_code);
        if (code != home_code) {
            dial = location_.international + code + area + number;
        } else if (!area.empty() && area != Digits(location_.city_code)) {
            dial = location_.long_distance + area + number;
        } else {
            dial = number;
        }
    } else {
        canonical_ = number;
        dial = number;
    }
    std::string prefix;
    // The comma makes the modem pause before it goes on. With "*70" and outside line "9", the
    // number 5550100 becomes "*70,95550100" before DialCharacters gets it. The prefix never enters
    // the canonical form.
    if (!location_.disable_call_waiting.empty()) prefix += location_.disable_call_waiting + ",";
    if (!location_.outside_line.empty()) prefix += location_.outside_line;
    dialable_ = DialCharacters(prefix + dial);
    if (dialable_.empty()) {
        Message(strings::kCannotTranslate, MB_OK | MB_ICONWARNING);
        canonical_.clear();
        return false;
    }
    displayable_ = canonical_;
    return true;
}

// An attempt is one pass over the four number slots, not one call: 3 redials with two numbers
// filled in make 4 passes and up to 8 calls.
bool CTapiLine::DialWithRedial(bool show_dialog) {
    in_dial_ = true;
    // The event is manual-reset and HangUp leaves it set, so it must be reset before a new dial
    // can wait.
    cancel_.ResetEvent();
    if (show_dialog && GetDialProgressFactory()) {
        std::string name;
        GetLineName(settings_.device_id, name);
        progress_ = GetDialProgressFactory()(name, language, [this] { UserHangUp(); });
    }
    // Redials come on top of the first attempt: 3 give 4 passes, and a negative count is taken as
    // 0.
    attempts_ = settings_.redial ? std::max(settings_.redials, 0) + 1 : 1;
    bool connected = false;
    for (attempt_ = 0; attempt_ < attempts_ && !connected; ++attempt_) {
        if (progress_) {
            char text[128];
            std::snprintf(text, sizeof text, "%d of %d", attempt_ + 1, attempts_);
            std::string format = Text(strings::kAttempt);
            // The placeholder is 10 characters long and is replaced as a whole, for instance by "2
            // of 4", so the loaded text never serves as a printf format.
            const auto at = format.find("%lu of %lu");
            progress_->SetAttempt(at == std::string::npos ? format : format.replace(at, 10, text));
        }
        // The attempt is tested here too, because UserHangUp can change it during DialOnce and the
        // remaining numbers must then be skipped.
        for (int index = 0; index < 4 && !connected && attempt_ < attempts_; ++index) {
            const std::string& number = NumberAt(settings_, index);
            if (number.empty() || !Translate(number)) continue;
            // Every dial starts a connection of its own: the session takes data again, and an
            // earlier attempt's end by the far side says nothing about this one.
            owner_->OwnerClearRemoteDisconnect();
            owner_->OwnerConnecting();
            connected = DialOnce();
            // Without any line no further number or attempt can get through: the user is asked once.
            if (!connected && lines_.empty()) attempt_ = attempts_;
        }
    }
    progress_.reset();
    in_dial_ = false;
    if (connected && settings_.signal_when_connected) Beep();
    return connected;
}

// Ends nothing by itself: the dial on the stack sees the signal, returns and hangs up. The counter
// is moved before the event is set, so that a wait that wakes up already finds attempt_ above
// attempts_.
void CTapiLine::UserHangUp() {
    attempt_ = attempts_ + 1;
    cancel_.Set();
}

// Once line_in_use_ is set, each failure has to go through HangUp; otherwise the line would stay
// taken and the next number would be refused at the top.
bool CTapiLine::DialOnce() {
    if (line_in_use_ || !Init()) return false;
    if (settings_.device_id < 0 || static_cast<std::size_t>(settings_.device_id) >= lines_.size()) {
        Message(strings::kLineError, MB_OK | MB_ICONWARNING);
        return false;
    }
    line_in_use_ = true;
    // Clears the signal left by the previous number's HangUp, but not one from the user, which
    // would otherwise be lost.
    if (attempt_ <= attempts_) cancel_.ResetEvent();
    if (progress_) progress_->SetNumber(displayable_);
    // A copy, so that the stored device configuration affects this call and not the list of lines.
    LineDevice line = lines_[static_cast<std::size_t>(settings_.device_id)];
    if (!settings_.device_config.empty()) ApplyDeviceConfig(settings_.device_config, line);
    // The local pointer keeps the call object alive if a hang-up during a wait empties call_.
    auto call = std::make_shared<CHayesCall>();
    call_ = call;
    if (const int error = call->Open(line.device, line.speed)) {
        Message(error == EBUSY ? strings::kLineInUse : strings::kLineError, MB_OK | MB_ICONWARNING);
        HangUp();
        return false;
    }
    if (!line.init.empty()) {
        call->Command(line.init);
        const auto reply = call->NextResult(kCommandWait, &cancel_);
        if (!reply || *reply != "OK") {
            // No reply also follows from the user's hang-up, and then no error is shown.
            if (attempt_ <= attempts_) Message(strings::kLineError, MB_OK | MB_ICONWARNING);
            HangUp();
            return false;
        }
    }
    // The state is checked again because a hang-up sets it back to Idle.
    if (!DialCall(line, dialable_) || call_state_ != CallState::Connected) {
        HangUp();
        return false;
    }
    return line_in_use_;
}

// Cuts the string at modifiers the modem can't handle and asks the user at each cut. If only the
// dial-tone capability is missing, split is "?Ww" and "9W5550100" goes out as "ATDT9;", then the
// prompt, then "ATD5550100".
bool CTapiLine::DialCall(const LineDevice& line, std::string dialable) {
    std::string split = "?";
    for (const auto& m : kModifiers) {
        if (m.capability != 0 && !(line.modifiers & m.capability)) split.push_back(m.character);
    }
    const auto call = call_;
    std::size_t pos = 0;
    bool first = true;
    while (call && call->IsOpen()) {
        const std::string rest = dialable.substr(std::min(pos, dialable.size()));
        const std::size_t at = rest.find_first_of(split);
        const bool partial = at != std::string::npos;
        const std::string digits = partial ? rest.substr(0, at) : rest;
        std::string command = "ATD";
        // Tone or pulse is chosen in the first part only; first stays true when that part is
        // rejected and sent again.
        if (first) command += location_.tone ? "T" : "P";
        command += digits;
        // The semicolon keeps the modem in command mode after the digits, so it answers "OK"
        // instead of waiting for a carrier.
        if (partial) command += ';';
        call_state_ = CallState::Dialing;
        Status(strings::kDialing);
        if (attempt_ > attempts_) return false;  // hung up from the dialog
        // Must come before the command is sent, or it could discard the reply to it.
        call->ClearResults();
        if (!call->Command(command)) return false;
        // Modifiers in this part that the modem would not take: split there and dial again from
        // the part's start, so that no digit is skipped or dialed twice.
        std::string part_modifiers;
        for (const char c : digits) {
            // The part holds no character of split, so those found here are new to it. Each
            // rejection therefore adds at least one, and the retries end after four at most.
            if (FindModifier(c)) part_modifiers.push_back(c);
        }
        if (partial) {
            const auto reply = call->NextResult(kCallStateWait, &cancel_);
            if (!reply) return false;
            // pos and first are unchanged, so the same part is tried again with more cuts:
            // "ATDT9W555" is followed by "ATDT9;" once "W" was refused.
            if (*reply == "ERROR" && !part_modifiers.empty()) {
                split += part_modifiers;
                continue;
            }
            // A call can fail in the middle of the number, with "BUSY" for example; the matching
            // row reports it before the dial is given up.
            if (*reply != "OK") {
                for (const auto& row : kResults) {
                    if (reply->rfind(row.prefix, 0) == 0) HandleCallState(row.state, row.mode);
                }
                return false;
            }
            if (const Modifier* m = FindModifier(rest[at])) {
                // The user does the waiting the modem can't do: OK sends the next part, Cancel
                // gives up the call.
                if (Message(m->prompt, MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL) return false;
            }
            // The dialog's Hang Up may have been used while the prompt was open.
            if (attempt_ > attempts_) return false;
            // Skips the modifier as well; it is never sent.
            pos += at + 1;
            first = false;
            continue;
        }
        bool rejected = false;
        const CallState state = WaitForCall(part_modifiers, rejected);
        if (rejected) {
            split += part_modifiers;
            continue;
        }
        return state == CallState::Connected;
    }
    return false;
}

CallState CTapiLine::WaitForCall(const std::string& part_modifiers, bool& rejected_modifier) {
    const auto call = call_;
    // One deadline covers the whole wait. "RINGING" does not extend it: when it comes after 30
    // seconds, 90 remain.
    const auto end = std::chrono::steady_clock::now() + kCallStateWait;
    while (call) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        const auto reply = left.count() > 0 ? call->NextResult(left, &cancel_) : std::nullopt;
        if (!reply) return CallState::Idle;  // time-out, hang-up, or the device ended
        if (*reply == "ERROR") {
            if (!part_modifiers.empty()) {
                // With modifiers in the part, "ERROR" is taken as their refusal, and DialCall
                // sends the part again in smaller pieces. The call stays open for that.
                rejected_modifier = true;
                return CallState::Idle;
            }
            HandleCallState(CallState::Disconnected, DisconnectMode::Unavailable);
            return CallState::Disconnected;
        }
        for (const auto& row : kResults) {
            // A line that matches no row, such as an echoed command, is ignored and the wait goes
            // on.
            if (reply->rfind(row.prefix, 0) != 0) continue;
            HandleCallState(row.state, row.mode);
            if (row.state != CallState::RingBack) return row.state;
            break;
        }
    }
    return CallState::Idle;
}

// Busy, Disconnected and unlisted states hang up, which resets call_state_ to Idle; callers that
// need the outcome must use the state they passed in.
void CTapiLine::HandleCallState(CallState state, DisconnectMode mode) {
    call_state_ = state;
    switch (state) {
        case CallState::RingBack:
            Status(strings::kRingBack);
            break;
        case CallState::Busy:
            Status(strings::kBusy);
            HangUp();
            break;
        case CallState::Connected:
            Status(strings::kConnectedTo, displayable_);
            break;
        case CallState::Disconnected: {
            // Must come before HangUp, which may make the owner disconnect: by then the owner has
            // to know that the far side ended the call.
            owner_->OwnerRemoteDisconnect();
            unsigned id = strings::kDisconnectedInvalid;
            for (const auto& row : kModeTexts) {
                if (row.mode == mode) id = row.id;
            }
            Status(id);
            HangUp();
            break;
        }
        default:
            Status(strings::kIdle);
            HangUp();
            break;
    }
}

bool CTapiLine::HangUp() {
    // The owner's disconnect may call back into HangUp; the flag makes that inner call return at
    // once.
    if (hanging_up_ || !line_in_use_) return true;
    hanging_up_ = true;
    // The owner disconnects while call_ is still set; the modem is closed only afterwards.
    if (owner_->OwnerActive()) owner_->OwnerDisconnect();
    // Moving empties call_ before Close runs, so Call() already returns null then.
    if (auto call = std::move(call_)) call->Close();
    call_state_ = CallState::Idle;
    line_in_use_ = false;
    // Wakes a dial that still waits for a result. The event stays set until the next dial resets
    // it.
    cancel_.Set();
    Status(strings::kReady);
    hanging_up_ = false;
    return true;
}

// The same calls read or write according to the config's mode, which keeps the keys of both
// directions alike. Only the device configuration needs separate branches, since its bytes are
// stored as a length and hex text.
void CTapiLine::ExchangeSettings(IConfigReadWrite* config) {
    config->SelectSection(kSection);
    config->Int("DeviceID", &settings_.device_id);
    ExchangeText(config, "PhoneNumber", settings_.phone_number);
    ExchangeText(config, "AltNumber1", settings_.alternates[0]);
    ExchangeText(config, "AltNumber2", settings_.alternates[1]);
    ExchangeText(config, "AltNumber3", settings_.alternates[2]);
    ExchangeFlag(config, "UseCountryCode", settings_.use_country_code);
    ExchangeText(config, "Country Code", settings_.country_code);
    ExchangeText(config, "AreaCode", settings_.area_code);
    ExchangeFlag(config, "AutoConnect", settings_.auto_connect);
    ExchangeFlag(config, "SignalWhenConnected", settings_.signal_when_connected);
    ExchangeFlag(config, "Redial", settings_.redial);
    config->Int("Redials", &settings_.redials);
    if (config->IsWriteMode()) {
        if (settings_.device_config.empty()) return;
        int length = static_cast<int>(settings_.device_config.size());
        config->Int("DeviceConfigLength", &length);
        std::string hex = EncodeDeviceConfigHex(settings_.device_config);
        ExchangeText(config, "DeviceConfig", hex);
        return;
    }
    int length = 0;
    config->Int("DeviceConfigLength", &length);
    if (length <= 0) return;
    std::string hex;
    ExchangeText(config, "DeviceConfig", hex);
    // A configuration whose length and text disagree is not the line's: it is ignored.
    if (auto bytes = DecodeDeviceConfig(length, hex)) {
        LineDevice probe;
        // Tried on a throwaway line first: bytes that ApplyDeviceConfig refuses leave the current
        // configuration in place.
        if (ApplyDeviceConfig(*bytes, probe)) settings_.device_config = std::move(*bytes);
    }
}

}  // namespace keswin::modem
