/*
 * Runs received bytes through a state machine that separates session data from Telnet commands,
 * and builds the answers and the outgoing records. ProcessInput takes the lock, points out_ and
 * replies_ at its buffers and lets Walk call the handlers; data goes to out_ through EmitData,
 * while answers made by SendCommand or SendRaw collect in replies_ and are written once the lock
 * is released. Outside such a pass replies_ is null and the same functions write straight to the
 * host. The mutex is recursive because handlers that already run under it call other locking
 * methods, and client notices raised by the walk run under it too. The parser state lives in
 * members, so a command may be split over several calls.
 */
#include "comm/telnet/engine/telnet_protocol.h"

#include <array>
#include <utility>

#include "comm/telnet/engine/telnet_bytes.h"
#include "comm/telnet/engine/terminal_type_names.h"

namespace keswin::telnet {

namespace {

// Accepts 243 to 248: BRK, IP, AO, AYT, EC and EL. DM (242) and GA (249) lie just outside.
bool IsEditingCommand(std::uint8_t command) {
    return command >= kBrk && command <= kEl;
}

}  // namespace

CTelnetProtocol::CTelnetProtocol(TelnetWriter writer, CTelnetClient* client, bool binary_mode,
                                 int terminal_type)
    : client_(client), binary_mode_(binary_mode), writer_(std::move(writer)) {
    // The leading 0 is the block's state member, which StateBlock overwrites in its copy; the five
    // functions start as 1.
    flags_ = {0, 1, 1, 1, 1, 1};
    SetTerminalType(terminal_type);
    if (record_mode_) {
        tn3270e_state_ = 2;
        // The client is called while the engine is still being constructed, so it must be ready
        // for the call before it has a pointer to this engine.
        if (client_) client_->SetLocalEcho(0);
    }
}

CTelnetProtocol::~CTelnetProtocol() = default;

// Type and record mode change together under the lock, so a pass on the receive thread never sees
// one without the other. Dropping the cycle position makes the next terminal type request start at
// the new type.
void CTelnetProtocol::SetTerminalType(int terminal_type) {
    std::lock_guard lock(mutex_);
    terminal_type_ = terminal_type;
    record_mode_ = TerminalTypeNames::IsRecordMode(terminal_type);
    cycle_start_ = -1;
    cycle_index_ = -1;
}

// Clears what belongs to one connection. The terminal type, the binary setting, the override name
// and the enabled switch are kept for the next one.
void CTelnetProtocol::ResetNegotiation() {
    std::lock_guard lock(mutex_);
    tn3270e_state_ = 2;
    // Lets EmitData report the state block again before the first data of the new connection.
    report_pending_ = true;
    cycle_start_ = -1;
    cycle_index_ = -1;
    // A command cut off by the old connection's end would otherwise swallow the first bytes of the
    // new host. command_ and subnegotiation_option_ need no reset, as they are set before they are
    // read.
    parse_state_ = ParseState::Data;
    subnegotiation_.clear();
    subnegotiation_overflow_ = false;
    last_command_ = 0;
    last_option_ = 0;
    repeat_count_ = 0;
    // What one host agreed must not shape the first records sent to the next one.
    end_of_record_active_ = false;
    waiting_for_binary_ = false;
}

void CTelnetProtocol::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void CTelnetProtocol::SetTerminalTypeOverride(std::string name) {
    std::lock_guard lock(mutex_);
    terminal_type_override_ = std::move(name);
}

bool CTelnetProtocol::RecordMode() const {
    std::lock_guard lock(mutex_);
    return record_mode_;
}

bool CTelnetProtocol::BinaryMode() const {
    std::lock_guard lock(mutex_);
    return binary_mode_;
}

bool CTelnetProtocol::EndOfRecordActive() const {
    std::lock_guard lock(mutex_);
    return end_of_record_active_;
}

int CTelnetProtocol::TerminalType() const {
    std::lock_guard lock(mutex_);
    return terminal_type_;
}

int CTelnetProtocol::Tn3270eState() const {
    std::lock_guard lock(mutex_);
    return tn3270e_state_;
}

// Copies the flags and fills in the state, so flags_ itself never has to carry a current state.
Tn3270eStateBlock CTelnetProtocol::StateBlock() const {
    std::lock_guard lock(mutex_);
    Tn3270eStateBlock block = flags_;
    block.state = tn3270e_state_;
    return block;
}

std::size_t CTelnetProtocol::ProcessInput(std::span<const std::uint8_t> data,
                                          std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> replies;
    std::size_t produced;
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) {
            out.insert(out.end(), data.begin(), data.end());
            return data.size();
        }
        // Set only while the lock is held, so a sender on another thread waits for the pass to end
        // and then finds replies_ null; its bytes cannot slip into the reply buffer.
        out_ = &out;
        replies_ = &replies;
        produced_ = 0;
        Walk(data);
        out_ = nullptr;
        replies_ = nullptr;
        produced = produced_;
    }
    // The replies leave together, and without the lock: a host that is slow to read
    // them must not hold up the owner's other calls.
    if (!replies.empty() && writer_) writer_(replies, true);
    return produced;
}

void CTelnetProtocol::Walk(std::span<const std::uint8_t> data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint8_t byte = data[i];
        switch (parse_state_) {
            case ParseState::Data: {
                if (byte == kIac) {
                    parse_state_ = ParseState::AfterIac;
                    break;
                }
                // Takes a whole run up to the next IAC at once. With 41 42 FF FD 18 (hex), end
                // becomes 2, two bytes are emitted, and i is set to 1 so that the loop's increment
                // lands on the FF.
                std::size_t end = i + 1;
                while (end < data.size() && data[end] != kIac) ++end;
                EmitData(data.subspan(i, end - i));
                i = end - 1;
                break;
            }
            case ParseState::AfterIac:
                // The default for a command without an option byte; the branches below replace it
                // when more bytes must follow.
                parse_state_ = ParseState::Data;
                if (byte == kSb) {
                    parse_state_ = ParseState::SubnegotiationOption;
                } else if (byte >= kWill && byte <= kDont) {
                    command_ = byte;
                    parse_state_ = ParseState::Option;
                } else {
                    ProcessCommand(byte);
                }
                break;
            case ParseState::Option:
                parse_state_ = ParseState::Data;
                HandleOption(byte);
                break;
            case ParseState::SubnegotiationOption:
                subnegotiation_option_ = byte;
                subnegotiation_.clear();
                subnegotiation_overflow_ = false;
                parse_state_ = ParseState::Subnegotiation;
                break;
            case ParseState::Subnegotiation:
            case ParseState::SubnegotiationIac: {
                bool keep = true;
                if (parse_state_ == ParseState::Subnegotiation) {
                    if (byte == kIac) {
                        parse_state_ = ParseState::SubnegotiationIac;
                        keep = false;
                    }
                } else if (byte == kSe) {
                    parse_state_ = ParseState::Data;
                    // One that outgrew the limit is cut short: no meaning can be read from it.
                    if (!subnegotiation_overflow_)
                        ProcessSubnegotiation(subnegotiation_option_, subnegotiation_);
                    subnegotiation_.clear();
                    keep = false;
                } else {
                    // IAC IAC is a 255 of the payload; any other command inside is dropped.
                    parse_state_ = ParseState::Subnegotiation;
                    keep = byte == kIac;
                }
                if (keep) {
                    // At the limit further bytes are dropped but parsing goes on to IAC SE, so the
                    // rest of an oversized payload is not taken for session data.
                    if (subnegotiation_.size() < kMaxSubnegotiation) {
                        subnegotiation_.push_back(byte);
                    } else {
                        subnegotiation_overflow_ = true;
                    }
                }
                break;
            }
        }
    }
}

// Works only within a ProcessInput pass, because out_ is null at other times. The pending flag is
// cleared before the report, and a line session leaves it set.
void CTelnetProtocol::EmitData(std::span<const std::uint8_t> bytes) {
    if (record_mode_ && report_pending_ && client_) {
        report_pending_ = false;
        ReportTn3270eState();
    }
    out_->insert(out_->end(), bytes.begin(), bytes.end());
    // Counted apart from the size of out_, since the client may empty that buffer during a notice.
    produced_ += bytes.size();
}

// In record mode IAC IAC stays FF FF and IAC EOR stays FF EF, so the record assembler can tell a
// data byte 255 from a record end. In line mode IAC IAC becomes a single FF.
void CTelnetProtocol::ProcessCommand(std::uint8_t command) {
    if (command == kIac || command == kEor) {
        if (record_mode_) {
            const std::array<std::uint8_t, 2> pair = {kIac, command};
            EmitData(pair);
        } else {
            const std::array<std::uint8_t, 1> one = {command};
            EmitData(one);
        }
    } else if (IsEditingCommand(command)) {
        // A line terminal sees these as characters; inside a 3270 or 5250 record
        // they would be a corrupting data byte.
        if (!record_mode_) {
            const std::array<std::uint8_t, 1> one = {command};
            EmitData(one);
        }
    }
    // SE, DM, GA, NOP and unknown commands carry nothing for the session.
}

void CTelnetProtocol::HandleOption(std::uint8_t option) {
    switch (command_) {
        case kWill:
            OnWill(option);
            break;
        case kWont:
            OnWont(option);
            break;
        case kDo:
            OnDo(option);
            break;
        case kDont:
            OnDont(option);
            break;
        default:
            break;
    }
}

void CTelnetProtocol::OnWill(std::uint8_t option) {
    switch (option) {
        case kOptBinary:
            // Set by OnWont after a refusal; a later WILL BINARY tells the client that binary is
            // back. The terminal type serves as the non-zero value here.
            if (waiting_for_binary_) {
                waiting_for_binary_ = false;
                if (client_) client_->SetBinaryMode(terminal_type_);
            }
            if (record_mode_) {
                // Records need binary both ways, whichever side asks first.
                if (!binary_mode_) {
                    binary_mode_ = true;
                    if (client_) client_->SetBinaryMode(1);
                }
                SendCommand(kDo, option);
            } else {
                // In a line session the answer follows the stored setting, and the host's offer
                // does not change it.
                SendCommand(binary_mode_ ? kDo : kDont, option);
            }
            break;
        case kOptEcho:
            if (!record_mode_ && client_) client_->SetLocalEcho(0);
            SendCommand(kDo, option);
            break;
        case kOptSuppressGoAhead:
            SendCommand(kDo, option);
            break;
        case kOptEndOfRecord:
            if (record_mode_) {
                waiting_for_binary_ = false;
                if (client_) client_->SetBinaryMode(terminal_type_);
                // The one place that turns this on: Send adds IAC EOR only after the host's WILL
                // END-OF-RECORD in a record session.
                end_of_record_active_ = true;
                SendCommand(kDo, option);
            } else {
                SendCommand(kDont, option);
            }
            break;
        default:
            SendCommand(kDont, option);
            break;
    }
}

void CTelnetProtocol::OnDo(std::uint8_t option) {
    switch (option) {
        case kOptBinary:
            if (record_mode_ && !binary_mode_) {
                binary_mode_ = true;
                if (client_) client_->SetBinaryMode(1);
            }
            SendCommand(kWill, option);
            break;
        case kOptEcho:
            // Declines to echo on this side and asks the host to do the echoing instead.
            SendCommand(kWont, option);
            SendCommand(kDo, option);
            break;
        case kOptSuppressGoAhead:
            SendCommand(kWill, option);
            break;
        case kOptTerminalType:
            // The next SEND then starts at the current terminal_type_, which may be a type reached
            // by earlier cycling.
            cycle_start_ = -1;
            cycle_index_ = -1;
            SendCommand(kWill, option);
            break;
        case kOptEndOfRecord:
            if (record_mode_) {
                SendCommand(kWill, option);
            } else {
                end_of_record_active_ = false;
                SendCommand(kWont, option);
                SendCommand(kDont, option);
            }
            break;
        default:
            SendCommand(kWont, option);
            SendCommand(kDont, option);
            break;
    }
}

void CTelnetProtocol::OnDont(std::uint8_t option) {
    // The client hears of the change only when binary was on, but the WONT below is sent in either
    // case.
    if (option == kOptBinary && binary_mode_) {
        binary_mode_ = false;
        if (client_) client_->SetBinaryMode(0);
    }
    // A host that takes end-of-record back must get no further IAC EOR.
    if (option == kOptEndOfRecord) end_of_record_active_ = false;
    SendCommand(kWont, option);
}

void CTelnetProtocol::OnWont(std::uint8_t option) {
    if (option == kOptEndOfRecord) end_of_record_active_ = false;
    // Only a record session has asked for these; in a line session a WONT merely acknowledges
    // the DONT it was sent, and needs no answer.
    if (record_mode_ && (option == kOptBinary || option == kOptEndOfRecord)) {
        SendCommand(kDont, option);
        // Type 0 tells the client that record mode was refused. record_mode_ itself stays set, so
        // a later WILL is still handled as in a record session.
        if (client_) client_->NotifyTermType(0);
        waiting_for_binary_ = true;
    }
}

// The payload is a view of subnegotiation_, which Walk clears right after this call, so an
// override must copy whatever it keeps.
void CTelnetProtocol::ProcessSubnegotiation(std::uint8_t option, std::span<const std::uint8_t> payload) {
    if (option == kOptTerminalType && !payload.empty()) SendTerminalType(payload[0]);
}

// Picks the name in this order: the override, the VT cycle for types 1 to 4, the name table for
// the rest.
void CTelnetProtocol::SendTerminalType(std::uint8_t code) {
    if (code != kTerminalTypeSend) return;
    std::string_view name;
    if (!terminal_type_override_.empty()) {
        name = terminal_type_override_;
    } else if (terminal_type_ >= 1 && terminal_type_ <= 4) {
        const auto cycle = TerminalTypeNames::VtCycle();
        // The first request looks up the row of the current type, and later ones move down from
        // there. The table needs a row for each type from 1 to 4 and a closing row of type 0. If
        // the start is row 2 and row 5 closes the table, requests get rows 2, 3, 4 and then 2
        // again.
        if (cycle_start_ < 0) {
            for (std::size_t row = 0; row < cycle.size(); ++row) {
                if (cycle[row].terminal_type == terminal_type_) {
                    cycle_start_ = static_cast<int>(row);
                    break;
                }
            }
            cycle_index_ = cycle_start_;
        } else {
            ++cycle_index_;
            if (cycle[static_cast<std::size_t>(cycle_index_)].terminal_type == 0) cycle_index_ = cycle_start_;
        }
        const auto& row = cycle[static_cast<std::size_t>(cycle_index_)];
        name = row.name;
        // The type just offered becomes the current one, so TerminalType() follows the cycle.
        terminal_type_ = row.terminal_type;
    } else {
        name = TerminalTypeNames::NameOf(terminal_type_);
    }
    std::vector<std::uint8_t> reply = {kIac, kSb, kOptTerminalType, kTerminalTypeIs};
    AppendEscaped(reply, name);
    reply.push_back(kIac);
    reply.push_back(kSe);
    SendRaw(reply);
    if ((terminal_type_ < 1 || terminal_type_ > 5) && client_) client_->NotifyTermType(terminal_type_);
}

void CTelnetProtocol::AppendEscaped(std::vector<std::uint8_t>& to, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a 255 would compare as -1 and never equal kIac without this cast.
        const auto byte = static_cast<std::uint8_t>(c);
        to.push_back(byte);
        if (byte == kIac) to.push_back(kIac);
    }
}

// Keeps two sides that answer each other with the same command from going on forever. Any
// different pair starts the count again.
void CTelnetProtocol::SendCommand(std::uint8_t command, std::uint8_t option) {
    std::lock_guard lock(mutex_);
    if (command == last_command_ && option == last_option_) {
        // The first send sets the count to 0 and five repeats raise it to 5, so six identical
        // commands go out and the seventh is dropped.
        if (++repeat_count_ > 5) return;
    } else {
        last_command_ = command;
        last_option_ = option;
        repeat_count_ = 0;
    }
    const std::array<std::uint8_t, 3> bytes = {kIac, command, option};
    SendRaw(bytes);
}

// Does no IAC doubling, so the caller passes complete commands with any payload already escaped.
int CTelnetProtocol::SendRaw(std::span<const std::uint8_t> bytes) {
    {
        std::lock_guard lock(mutex_);
        if (replies_) {
            // Answering the host while its bytes are read: queued behind the other replies.
            replies_->insert(replies_->end(), bytes.begin(), bytes.end());
            // Means queued, not written; the result of the later write in ProcessInput is not
            // passed back.
            return 0;
        }
    }
    // Written without the lock: a host slow to read must not stop its own data from being read.
    if (!writer_) return 0;
    return writer_(bytes, true);
}

int CTelnetProtocol::Send(std::span<const std::uint8_t> data, bool end_of_record) {
    std::vector<std::uint8_t> buffer;
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) {
            buffer.assign(data.begin(), data.end());
        } else {
            // Room for the worst case, every byte a 255 plus the closing pair. A final packet 01
            // FF 02 becomes 01 FF FF 02 FF EF once end-of-record is active.
            buffer.reserve(data.size() * 2 + 2);
            for (const std::uint8_t byte : data) {
                buffer.push_back(byte);
                if (byte == kIac) buffer.push_back(kIac);
            }
            if (end_of_record_active_ && end_of_record) {
                buffer.push_back(kIac);
                buffer.push_back(kEor);
            }
        }
    }
    if (!writer_) return 0;
    // The writer gets the caller's flag even when no IAC EOR was added.
    return writer_(buffer, end_of_record);
}

void CTelnetProtocol::SetBinary(bool on) {
    {
        std::lock_guard lock(mutex_);
        binary_mode_ = on;
        // A record session settles binary in OnWill and OnDo, so nothing is sent here.
        if (record_mode_) return;
    }
    const std::array<std::uint8_t, 6> bytes =
        on ? std::array<std::uint8_t, 6>{kIac, kDo, kOptBinary, kIac, kWill, kOptBinary}
           : std::array<std::uint8_t, 6>{kIac, kDont, kOptBinary, kIac, kWont, kOptBinary};
    // Both directions go out in one write, and past SendCommand, so they leave its repeat count
    // alone.
    SendRaw(bytes);
}

// Goes through SendRaw because Send would double the IAC and turn the command into data.
int CTelnetProtocol::SendBreak(bool send_break) {
    const std::array<std::uint8_t, 2> bytes = {kIac, send_break ? kBrk : kIp};
    return SendRaw(bytes);
}

int CTelnetProtocol::SendSysReq() {
    // A virtual call, so an engine that overrides SendBreak changes this key as well.
    return SendBreak(false);
}

// A hook for derived engines; without an override the flags keep their values from the
// constructor.
void CTelnetProtocol::UpdateFunctionFlags() {}

void CTelnetProtocol::ReportTn3270eState() {
    std::lock_guard lock(mutex_);
    // Must come before StateBlock copies the flags, or an override's update would miss this
    // report.
    UpdateFunctionFlags();
    if (client_) client_->CommCallbackState(StateBlock());
}

}  // namespace keswin::telnet
