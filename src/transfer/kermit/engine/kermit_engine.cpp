// The transaction level of the Kermit engine: sending a batch, receiving files, asking a server.
#include "transfer/kermit/engine/kermit_engine.h"

#include <cstdio>
#include <ctime>
#include <new>

#include "transfer/kermit/engine/received_name.h"

namespace keswin::kermit {

using namespace std::chrono_literals;
using namespace transfer;

namespace {

constexpr std::uint8_t ToChar(int x) {
    return static_cast<std::uint8_t>(x + 32);
}
// Gives a negative number for a byte below 32, so a caller that uses the result as a length has to
// check it first.
constexpr int UnChar(std::uint8_t c) {
    return static_cast<int>(c) - 32;
}

// A duplicate is answered after the input has been quiet this long.
constexpr auto kDuplicateQuiet = 1000ms;
// Longest field of a login (user, password, account): its length travels as one character.
constexpr std::size_t kMaxLoginField = 94;
// Attribute types read from an "A" packet.
constexpr std::uint8_t kAttributeDate = '#';
constexpr std::uint8_t kAttributeSize = '1';
// The end-of-file packet's data that says the sender discarded the file.
constexpr std::uint8_t kDiscardFile = 'D';

// ReceiveFiles uses this to drop a local name that is a pattern, which cannot name a single file
// to write.
bool HasWildcard(const std::filesystem::path& name) {
    return name.native().find_first_of("*?") != std::string::npos;
}

// The date of a "#" attribute ("yyyymmdd hh:mm:ss", "yymmdd", time optional) as seconds since
// the epoch in local time.
std::optional<std::int64_t> ParseAttributeDate(std::string_view value) {
    // The widths of 9 in the scan below leave the tenth byte for the terminator, so a longer field
    // is cut and cannot overrun these buffers.
    char date[10] = {};
    char time[10] = {};
    const std::string text(value);
    const int fields = std::sscanf(text.c_str(), "%9s %9s", date, time);
    if (fields < 1) return std::nullopt;
    std::string full_date = date;
    // A six-digit date gets its century from the first digit: "491231" becomes 20491231 and
    // "500101" becomes 19500101.
    if (full_date.size() == 6) full_date.insert(0, full_date[0] < '5' ? "20" : "19");
    const std::string full_time = fields >= 2 ? time : "00:00:00";
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(full_date.c_str(), "%4d%2d%2d", &year, &month, &day) != 3) return std::nullopt;
    // A time that is present must have all three parts: "12:30:00" is read, while "12:30" makes
    // the whole date fail.
    if (std::sscanf(full_time.c_str(), "%2d:%2d:%2d", &hour, &minute, &second) != 3) return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value makes mktime work out itself whether daylight saving time applied on that
    // date.
    tm.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&tm);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

// Called before a resend or a Nak. The limit is tested before the total is raised, so a limit of 1
// lets one retry through and fails on the second. On false the failure is already recorded and
// cleaned up, and the caller only has to return.
bool CKermitEngine::CountRetry() {
    ++status_.consecutiveRetries;
    if (status_.totalRetries >= status_.totalRetryLimit) {
        Fail(kTransferRetryLimit);
        CleanUp();
        return false;
    }
    ++status_.totalRetries;
    return true;
}

// Ends a transaction in success as well as in failure. An error packet goes out only when a
// failure is recorded, none was sent before, and the failure was not the sending itself; with an
// OK status this is just CleanUp. Callers must therefore record the failure with Fail first.
void CKermitEngine::SendError() {
    if (status_.status != kTransferOk && !error_sent_ && status_.status != kTransferSendFailed) {
        error_sent_ = true;
        SendPacket('E', {});
    }
    CleanUp();
}

// seq moves on only when the packet went out, so after a success it holds the number expected of
// the next packet from the sender.
bool CKermitEngine::SendAck() {
    if (!SendPacket('Y', {})) return false;
    ++status_.seq;
    return true;
}

bool CKermitEngine::SendInitAck() {
    if (!SendPacket('Y', BuildSendInit(), true)) return false;
    ++status_.seq;
    return true;
}

bool CKermitEngine::SendNak() {
    return SendPacket('N', {});
}

// The message is taken from the received packet before SendError sends anything.
void CKermitEngine::RemoteError() {
    StatusText("Aborted from remote end");
    Fail(kTransferRemoteAbort);
    hostMessage_ = ExpandName(LastData());
    SendError();
}

void CKermitEngine::ProtocolError() {
    StatusText("Protocol error");
    Fail(kTransferProtocolError);
    SendError();
}

// Acknowledges again a packet whose first acknowledgement was evidently lost. With seq 5 and a
// duplicate numbered 4, seq steps back to 4, matches, and the acknowledgement raises it to 5
// again. Any other number restores seq and ends in a protocol error, as does seq 0, which has no
// predecessor.
bool CKermitEngine::AnswerDuplicate(bool sendInit) {
    const int duplicate = status_.lastSeq;
    Drain(kDuplicateQuiet);
    if (Aborted()) return false;
    --status_.seq;
    if (status_.seq >= 0 && status_.seq % kSequenceModulo == duplicate)
        return sendInit ? SendInitAck() : SendAck();
    ++status_.seq;
    ProtocolError();
    return false;
}

// Sends one packet and repeats it until its acknowledgement arrives. On true, seq has advanced and
// LastData holds the acknowledgement's data, which the callers read for the init parameters. On
// false the transaction is over, and the cause is in status_.
bool CKermitEngine::SendAndWait(char type, std::span<const std::uint8_t> data, bool forceType1) {
    // The packet is resent from a copy: reading the answer reuses the buffers.
    const std::vector<std::uint8_t> packet_data(data.begin(), data.end());
    if (!SendPacket(type, packet_data, forceType1)) return false;
    bool stale_seen = false;
    for (;;) {
        const int answer = ReadPacket();
        switch (answer) {
            case kAbortOutcome:
                return false;
            case 'E':
                RemoteError();
                return false;
            case 'N':
                StatusText("Received a Nak packet");
                break;
            case kTimedOut:
                StatusText("Timed out waiting for packet");
                break;
            case 'Y':
                // seq counts on without wrapping, while lastSeq is the number carried by the
                // packet, so seq is reduced before they are compared.
                if (status_.lastSeq == status_.seq % kSequenceModulo) {
                    ++status_.seq;
                    status_.consecutiveRetries = 0;
                    return true;
                }
                // An acknowledgement of the packet before is late: the answer to this one may
                // still come, and resending would only draw another stale one. When it comes
                // again, the other side is asking for this packet (it missed or refused it).
                if (status_.lastSeq == (status_.seq + kSequenceModulo - 1) % kSequenceModulo && !stale_seen) {
                    // With packet 5 under way, the first acknowledgement of 4 only leads to
                    // another read and costs no retry. A second one falls through to the resend
                    // below, and the mark is cleared so that the same patience applies afterwards.
                    stale_seen = true;
                    continue;
                }
                stale_seen = false;
                StatusText("Received a bad ACK packet number");
                break;
            default:
                StatusText("Funny packet");
                break;
        }
        // A Nak, a timeout, a wrong number and an unexpected packet all end up here, so they share
        // one retry limit.
        if (!CountRetry()) return false;
        if (!SendPacket(type, packet_data, forceType1)) return false;
    }
}

// Common exit of the transactions: it closes a file that an early return left open and reports the
// recorded status.
int CKermitEngine::Finish() {
    if (files_.IsOpen()) CleanUp();
    return status_.status;
}

int CKermitEngine::SendFiles(const KermitSettings& settings, const std::vector<std::filesystem::path>& files,
                             const std::string& asName) {
    Prepare(settings, true);
    asName_ = asName;
    files_.SetSendList(files);
    ClearInput();
    monitor_.Start(TransferDirection::Send);

    StatusText("Sending S-init packet");
    // The init packet is sent with check type 1, since the other side's parameters are known only
    // from its answer, which is parsed next.
    if (!SendAndWait('S', BuildSendInit(), true)) return Finish();
    ParseSendInit(LastData());

    std::vector<std::uint8_t> data;
    // A failure inside a file ends the batch with an error packet.
    auto fail_in_file = [&] {
        SendError();
        return Finish();
    };
    while (const auto path = files_.NextFile()) {
        // Checked before the next file is opened, so an abort here leaves through Finish without
        // the error packet that fail_in_file would try to send.
        if (AbortCheck()) return Finish();  // between files: no error packet
        const std::string local = path->string();
        StatusText(FormatText("Sending file %s", local.c_str()));
        status_.fileName = local;
        // The read state belongs to one file and starts afresh for the next.
        file_pos_ = file_end_ = 0;
        file_eof_ = false;
        if (!OpenSendFile(*path)) return fail_in_file();
        // A given asName_ wins over the path. Otherwise stripPath decides between the last
        // component and the whole path: "d/b.txt" is sent as "b.txt" or unchanged.
        const std::string name = !asName_.empty()    ? asName_
                                 : params_.stripPath ? path->filename().string()
                                                     : local;
        if (!SendAndWait('F', EncodeText(name))) return fail_in_file();
        for (;;) {
            EncodeData(data);
            // Has to come before the test for empty data, which means end of file; otherwise an
            // abort that left no data would be announced as a complete file.
            if (Aborted()) return fail_in_file();
            if (data.empty()) break;
            if (!SendAndWait('D', data)) return fail_in_file();
            // SendAndWait has already advanced seq, so the packet just acknowledged is seq - 1.
            StatusText(FormatText("Sending packet %lld", static_cast<long long>(status_.seq - 1)));
        }
        // Closed before the end-of-file packet, so a failing close can still be reported instead
        // of telling the receiver that the file is complete.
        if (!files_.Close()) {
            Fail(kTransferReadFailed);
            return fail_in_file();
        }
        StatusText("Sending end of file packet");
        if (!SendAndWait('Z', {})) return fail_in_file();
        // Reached only after the end-of-file packet was acknowledged, so a file that broke off is
        // not counted.
        ++files_done_;
    }
    // Recorded before the closing steps: the break packet is still attempted, and SendError then
    // sees a failure instead of an OK status.
    if (status_.filesOpened == 0) Fail(kTransferNoFiles);
    SendAndWait('B', {});
    SendError();
    return Finish();
}

// Walks over fields made of a type character, a length character and a value. In "1$2048" the '$'
// is 36 - 32 = 4, so the size is 2048. Unknown types are shown and skipped by their length. A
// length that is negative or runs past the data stops the walk, and the fields read before it stay
// in effect.
bool CKermitEngine::ReadAttributes(std::span<const std::uint8_t> data) {
    std::size_t i = 0;
    while (i + 2 <= data.size()) {
        const std::uint8_t type = data[i];
        const int length = UnChar(data[i + 1]);
        i += 2;
        if (length < 0 || i + static_cast<std::size_t>(length) > data.size()) break;
        const std::string_view value(reinterpret_cast<const char*>(data.data() + i),
                                     static_cast<std::size_t>(length));
        i += static_cast<std::size_t>(length);
        StatusText(FormatText("A Packet: %c %.*s", type, static_cast<int>(value.size()), value.data()));
        if (type == kAttributeDate) {
            if (const auto date = ParseAttributeDate(value)) {
                status_.fileDate = *date;
                files_.SetDate(*date);
            }
        } else if (type == kAttributeSize) {
            // Copied into a string because strtoll needs a terminator, which a view into the
            // packet lacks.
            status_.fileSize = std::strtoll(std::string(value).c_str(), nullptr, 10);
        }
    }
    return true;
}

int CKermitEngine::ReceiveFiles(const KermitSettings& settings, const std::filesystem::path& localName,
                                const std::string& remoteName) {
    Prepare(settings, false);
    // With a pattern the local name is dropped, and the first file is named by the sender like the
    // later ones.
    localName_ = HasWildcard(localName) ? std::filesystem::path() : localName;
    ClearInput();
    monitor_.Start(TransferDirection::Receive);
    if (!remoteName.empty()) {
        localName_.clear();
        // Sent without SendAndWait because the answer to a request is the server's own S packet,
        // which the loop below waits for, and not an acknowledgement.
        if (!SendPacket('R', EncodeText(remoteName), true)) return Finish();
    }

    // Wait for the send-init.
    for (;;) {
        const int packet = ReadPacket();
        if (packet == kAbortOutcome) return Finish();
        if (packet == 'S') break;
        if (packet == 'E') {
            RemoteError();
            return Finish();
        }
        if (packet == kBadPacket || packet == kTimedOut) {
            StatusText(packet == kBadPacket ? "Funny packet" : "Timeout waiting for init packet");
            // The retry is counted first, so no Nak goes out once the limit is reached.
            if (!CountRetry() || !SendNak()) return Finish();
            continue;
        }
        ProtocolError();
        return Finish();
    }
    StatusText("Received initial S packet");
    ParseSendInit(LastData());
    // This acknowledgement raises seq, so the loop below expects the number that follows the init
    // packet.
    if (!SendInitAck()) return Finish();

    // Asks for the expected packet again. seq stays as it is, and false means that the transaction
    // has ended.
    auto retry = [&](const char* text) {
        StatusText(text);
        return CountRetry() && SendNak();
    };
    auto in_sequence = [&] { return status_.lastSeq == status_.seq % kSequenceModulo; };

    // FileHeader expects F or B, and Data expects A, D or Z. The packet that led into a state may
    // come again if its acknowledgement was lost, so S and Z are also answered in FileHeader and F
    // in Data. AnswerDuplicate then checks by the number that it really is the previous packet.
    enum class State { FileHeader, Data } state = State::FileHeader;
    for (;;) {
        const int packet = ReadPacket();
        if (packet == kAbortOutcome) return Finish();
        if (packet == 'E') {
            RemoteError();
            return Finish();
        }
        // Becomes false when an answer could not be given; the failure is recorded by then, so the
        // loop only has to leave through Finish.
        bool ok = true;
        if (state == State::FileHeader) {
            switch (packet) {
                case 'B':
                    if (!in_sequence()) {
                        ok = AnswerDuplicate(false);
                        break;
                    }
                    StatusText("Received break command");
                    SendAck();
                    // With an OK status this only cleans up. It runs before the check for
                    // discarded files, so that failure is returned to the caller without an error
                    // packet to the sender.
                    SendError();
                    // The sender discarded a file: the batch did not arrive whole.
                    if (discarded_) Fail(kTransferRemoteAbort);
                    return Finish();
                case 'F': {
                    if (!in_sequence()) {
                        ok = AnswerDuplicate(false);
                        break;
                    }
                    std::filesystem::path name;
                    // The local name serves the first file only and is cleared once used; later
                    // files take the sender's names by way of SafeReceivedName.
                    if (!localName_.empty()) {
                        name = localName_;
                        localName_.clear();
                    } else {
                        const std::string host_name = ExpandName(LastData());
                        const auto safe = SafeReceivedName(host_name);
                        if (!safe) {
                            StatusText("Failed to open file");
                            Fail(kTransferOpenFailed);
                            SendError();
                            return Finish();
                        }
                        StatusText(FormatText("Stripped name: %s", safe->c_str()));
                        name = *safe;
                    }
                    // Reset for each file, since attributes arrive after the header and may be
                    // missing; the values of the file before would otherwise remain.
                    status_.fileDate = TransferStatus::kNoDate;
                    status_.fileSize = 0;
                    if (!OpenReceiveFile(name)) {
                        SendError();
                        return Finish();
                    }
                    ok = SendAck();
                    state = State::Data;
                    break;
                }
                case kBadPacket:
                    ok = retry("Funny packet");
                    break;
                case 'S':
                    StatusText("Received duplicate S-Init packet");
                    // Repeats the init acknowledgement with its parameters, because the sender is
                    // still waiting for them and an empty one would not carry them.
                    ok = CountRetry() && AnswerDuplicate(true);
                    break;
                case kTimedOut:
                    ok = retry("Timeout waiting for B or F packet");
                    break;
                case 'Z':
                    StatusText("Received duplicate Z-End-of-file packet");
                    ok = CountRetry() && AnswerDuplicate(false);
                    break;
                default:
                    ProtocolError();
                    return Finish();
            }
        } else {
            switch (packet) {
                case 'A':
                    if (!in_sequence()) {
                        ok = AnswerDuplicate(false);
                        break;
                    }
                    StatusText("Received an 'A' packet");
                    ReadAttributes(LastData());
                    ok = SendAck();
                    break;
                case 'D':
                    if (!in_sequence()) {
                        StatusText("Received duplicate data block");
                        ok = AnswerDuplicate(false);
                        break;
                    }
                    StatusText(FormatText("Received block %lld", static_cast<long long>(status_.seq)));
                    // Decoded before the acknowledgement, because the sender moves on once it has
                    // that; a failure here is answered with an error packet instead.
                    if (!DecodeData()) {
                        SendError();
                        return Finish();
                    }
                    ok = SendAck();
                    status_.consecutiveRetries = 0;
                    break;
                case 'F':
                    StatusText("Received duplicate File Header packet");
                    ok = CountRetry() && AnswerDuplicate(false);
                    break;
                case kBadPacket:
                    ok = retry("Funny packet");
                    break;
                case kTimedOut:
                    ok = retry("Timeout waiting for Data packet");
                    break;
                case 'Z': {
                    if (!in_sequence()) {
                        ok = AnswerDuplicate(false);
                        break;
                    }
                    StatusText("Closing file");
                    const auto data = LastData();
                    const bool discard = !data.empty() && data[0] == kDiscardFile;
                    // Closed before the acknowledgement, so a write error that shows up only on
                    // closing still reaches the sender.
                    if (!files_.Close()) {
                        Fail(kTransferWriteFailed);
                        SendError();
                        return Finish();
                    }
                    // A discarded file is closed like any other but not counted, and the mark
                    // makes the batch end as a failure when the break packet arrives.
                    if (discard)
                        discarded_ = true;
                    else
                        ++files_done_;
                    ok = SendAck();
                    state = State::FileHeader;
                    break;
                }
                default:
                    ProtocolError();
                    return Finish();
            }
        }
        if (!ok) return Finish();
    }
}

int CKermitEngine::ServerCommand(const KermitSettings& settings, char letter, std::string_view text) {
    // The limits below are changed in a copy, so the caller's settings keep their values.
    KermitSettings command = settings;
    command.checkType = '1';
    command.maxPacketLength = KermitSettings::kMinPacketLength;
    command.totalRetryLimit = 1;
    Prepare(command, true);
    monitor_.Start(TransferDirection::Send);

    std::string data(1, letter);
    if (letter == 'I') {
        // Login: user, password and account, each behind its length.
        std::size_t pos = 0;
        // Splits at spaces, so a field cannot contain one, and text after the third field is
        // ignored. "user pass 42" becomes I$user$pass"42, where '$' stands for 4 and '"' for 2.
        // Missing fields are simply left out.
        for (int field = 0; field < 3; ++field) {
            pos = text.find_first_not_of(' ', pos);
            if (pos == std::string_view::npos) break;
            // For the last field find returns npos, which min turns into the end of the text.
            const std::size_t end = std::min(text.find(' ', pos), text.size());
            const std::string_view value = text.substr(pos, end - pos);
            // A length of 94 gives 94 + 32 = 126, the last printable ASCII character.
            if (value.size() > kMaxLoginField) {
                ProtocolError();
                return Finish();
            }
            data += static_cast<char>(ToChar(static_cast<int>(value.size())));
            data += value;
            pos = end;
        }
    } else {
        data += text;
    }

    if (!SendAndWait('I', BuildSendInit(), true)) return Finish();
    ParseSendInit(LastData());
    // The init exchange has raised seq, but the command starts its own transaction and must carry
    // number 0.
    status_.seq = 0;
    // The result needs no test here, since a failure is recorded in the status that Finish
    // returns.
    SendAndWait('G', EncodeText(data));
    return Finish();
}

}  // namespace keswin::kermit
