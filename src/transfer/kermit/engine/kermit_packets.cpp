// The packet layer of the Kermit engine: framing, block checks, send-init parameters and the
// encoding of data into packet data and back.
#include <algorithm>
#include <cstring>

#include "transfer/kermit/engine/block_check.h"
#include "transfer/kermit/engine/kermit_engine.h"

namespace keswin::kermit {

using namespace std::chrono_literals;
using transfer::kTransferOk;
using transfer::kTransferReadFailed;
using transfer::kTransferSendFailed;
using transfer::kTransferWriteFailed;

namespace {

// Values 0 to 94 land on the printable characters space to '~', so lengths, counts and check
// digits are carried as one visible byte: 3 becomes '#', 94 becomes '~'.
constexpr std::uint8_t ToChar(int x) {
    return static_cast<std::uint8_t>(x + 32);
}
// The result is negative for bytes below a space and above 94 for bytes past '~'. ReadPacket
// therefore tests its length and sequence bytes with IsPrintable, and DecodeBytes clamps its count
// instead.
constexpr int UnChar(std::uint8_t c) {
    return static_cast<int>(c) - 32;
}
// ctl(): bit 6 inverted, between a control character and its printable partner.
constexpr std::uint8_t kCtlBit = 64;
// The function is its own inverse, so encoder and decoder share it: 13 gives 77 ('M') and 77 gives
// 13, while DEL (127) pairs with '?' (63). Bit 7 passes through unchanged.
constexpr std::uint8_t Ctl(std::uint8_t c) {
    return c ^ kCtlBit;
}
constexpr std::uint8_t kEighthBit = 0x80;
constexpr std::uint8_t kLowSeven = 0x7F;
constexpr std::uint8_t kDelete = 127;
// A prefixed character whose low 7 bits lie in this range is the partner of a control character.
constexpr std::uint8_t kCtlPartnerFirst = 63;
constexpr std::uint8_t kCtlPartnerLast = 95;
constexpr bool IsPrintable(std::uint8_t c) {
    return c >= 32 && c <= 126;
}
// The gap from 63 to 95 is needed because a prefix that occurs as data is sent behind the control
// prefix, and the decoder turns a prefixed 63 to 95 into a control character. It also keeps the
// answers 'Y' and 'N' from being read as prefixes.
constexpr bool IsValidPrefix(std::uint8_t c) {
    return (c >= 33 && c <= 62) || (c >= 96 && c <= 126);
}

// A normal packet's LEN counts SEQ to the end of the check and is at most this.
constexpr int kMaxNormalLength = 94;
// Extended lengths are two base-95 digits.
constexpr int kLengthBase = 95;
// Repeat counts go up to this many copies.
constexpr int kMaxRepeat = 94;
// Runs of at least this many equal bytes are sent as a repeat prefix and a count.
constexpr int kMinRun = 3;
// Header bytes of a normal packet (MARK LEN SEQ TYPE) and of an extended one (+ LENX1 LENX2 HCHECK).
constexpr int kNormalHeader = 4;
constexpr int kExtendedHeader = 7;
// A peer's maximum length is never taken below this, so that every packet has room for data.
constexpr int kMinPeerLength = 10;
// The protocol's maximum length when a send-init leaves MAXL blank.
constexpr int kDefaultPeerLength = 80;
// CAPAS bits: another CAPAS byte follows; long packets.
constexpr int kCapasMore = 1;
constexpr int kCapasLongPackets = 2;
// Limits of the packet reads and writes.
constexpr auto kCharTimeout = 2000ms;
constexpr auto kPacketWriteTimeout = 60000ms;
// Reading file data ahead this much keeps whole runs in view.
constexpr std::size_t kFileBufferSize = 64 * 1024;

// Positions of the send-init fields (0-based).
enum SendInitField : std::size_t {
    kMaxl,
    kTime,
    kNpad,
    kPadc,
    kEol,
    kQctl,
    kQbin,
    kChkt,
    kRept,
    kCapas,
};

}  // namespace

CKermitEngine::CKermitEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor,
                             transfer::FileEngine& files)
    : TransferEngine(link, monitor, files) {}

void CKermitEngine::Prepare(const KermitSettings& settings, bool sending) {
    // Starting from fresh defaults drops whatever an earlier transaction negotiated, such as
    // 8th-bit quoting or a reduced packet length.
    params_ = KermitParameters{};
    params_.mark = settings.mark;
    params_.waitCount = settings.time;
    params_.padCount = std::min<int>(settings.npad, kMaxNormalLength);
    params_.padChar = settings.padc;
    params_.eol = settings.eol;
    params_.ctlPrefix = IsValidPrefix(settings.qctl) ? settings.qctl : '#';
    params_.maxLength = std::clamp(settings.maxPacketLength, KermitSettings::kMinPacketLength,
                                   KermitSettings::kMaxPacketLength);
    params_.checkWanted = (settings.checkType >= '1' && settings.checkType <= '3') ? settings.checkType : '3';
    // At the smallest packet size the one-character check is requested, because a longer check
    // would take room from the data.
    if (params_.maxLength == KermitSettings::kMinPacketLength) params_.checkWanted = '1';
    // Until ParseSendInit has run the two sides have not agreed on a check, so packets start with
    // type 1.
    params_.checkType = '1';
    // ParseSendInit turns on 8th-bit quoting only when this value is 'Y'. A receiver thus accepts
    // the prefix that the sender names, while a sender set to 'N' leaves quoting off.
    params_.binPrefix = sending ? 'N' : 'Y';
    // A sender proposes '~' and keeps repeat counts only if the answer carries the same character.
    // A receiver (255) adopts the character it is offered.
    params_.repeatMode = sending ? 1 : 255;
    params_.repeatChar = '~';
    // This size is the bound that ReadPacket checks a packet's length against. It stays as it is
    // when ParseSendInit later lowers maxLength. Prepare must run before the first ReadPacket,
    // which writes into this buffer without growing it.
    packet_.assign(static_cast<std::size_t>(params_.maxLength) + 8, 0);
    out_.reserve(static_cast<std::size_t>(params_.maxLength + params_.padCount) + 16);
    status_.direction = sending ? transfer::TransferDirection::Send : transfer::TransferDirection::Receive;
    status_.protocol = kProtocolNumber;
    status_.fileName = "<none>";
    status_.seq = 0;
    status_.totalRetryLimit = settings.totalRetryLimit;
    status_.consecutiveRetryLimit = settings.consecutiveRetryLimit;
}

bool CKermitEngine::SendPacket(char type, std::span<const std::uint8_t> data, bool forceType1) {
    const int check = CheckTypeNumber(forceType1);
    const int check_length = BlockCheckLength(check);
    const std::uint8_t seq = static_cast<std::uint8_t>(status_.seq % kSequenceModulo);
    // Padding goes ahead of the mark and belongs neither to the length nor to the check, which is
    // why the position of the mark is kept in `start`.
    out_.assign(static_cast<std::size_t>(params_.padCount), params_.padChar);
    const std::size_t start = out_.size();
    out_.push_back(params_.mark);
    // The 2 stands for SEQ and TYPE. Ten data bytes with a three-character check give 15, sent as
    // '/'. With that check, 89 data bytes are the most that a normal packet holds.
    const int normal_length = 2 + static_cast<int>(data.size()) + check_length;
    if (normal_length <= kMaxNormalLength) {
        out_.insert(out_.end(), {ToChar(normal_length), ToChar(seq), static_cast<std::uint8_t>(type)});
        params_.headerLength = kNormalHeader;
    } else {
        // In the extended form LEN is blank (0) and this count covers data and check but not the
        // header. For 1000 data bytes and a three-character check it is 1003 = 10 * 95 + 53, sent
        // as '*' and 'U'.
        const int n = static_cast<int>(data.size()) + check_length;
        out_.insert(out_.end(), {ToChar(0), ToChar(seq), static_cast<std::uint8_t>(type),
                                 ToChar(n / kLengthBase), ToChar(n % kLengthBase)});
        // The header check covers the five bytes LEN to LENX2, so it has to be computed before its
        // own character is appended.
        const auto header = std::span<const std::uint8_t>(out_).subspan(start + 1, 5);
        out_.push_back(ToChar(static_cast<int>(BlockCheckValue(1, header))));
        params_.headerLength = kExtendedHeader;
    }
    out_.insert(out_.end(), data.begin(), data.end());
    // The check runs from LEN to the last data byte, including the header check of an extended
    // packet, and leaves out padding and mark. ReadPacket computes it over the same range.
    const std::uint32_t value =
        BlockCheckValue(check, std::span<const std::uint8_t>(out_).subspan(start + 1));
    std::uint8_t check_chars[3];
    WriteBlockCheck(check, value, check_chars);
    out_.insert(out_.end(), check_chars, check_chars + check_length);
    // The terminator follows the check and is not counted in the length.
    out_.push_back(params_.eol);
    status_.lastSeq = seq;
    status_.dataLength = static_cast<int>(data.size());
    status_.lastCheck = value;
    if (WriteBuffer(out_, type != 'E', kPacketWriteTimeout, kTransferSendFailed)) return true;
    if (status_.status == kTransferSendFailed) StatusText("Error sending buffer");
    return false;
}

int CKermitEngine::ReadPacket() {
    // Wait for the mark; every silence of two seconds counts.
    int silences = 0;
    // Bytes before the mark are dropped, which also clears padding, terminators and the remains of
    // a packet given up earlier. Such bytes do not reset the count of silences: with waitCount 10
    // the tenth silence ends the wait, even if noise came in between.
    for (;;) {
        const int c = ReadByte(kCharTimeout);
        if (c == kReadAborted) {
            AbortCheck();
            return kAbortOutcome;
        }
        if (c == kReadTimedOut) {
            if (params_.waitCount != 0 && ++silences >= params_.waitCount) return kTimedOut;
            continue;
        }
        if (c == params_.mark) break;
    }
    // The mark has already been consumed when this loop starts or restarts, so it is stored rather
    // than read. A new mark discards the partial packet without reporting a bad one.
    for (;;) {  // a mark inside a packet starts the packet again
        packet_[0] = params_.mark;
        std::size_t n = 1;
        bool restart = false;
        // Reads the next `count` bytes of the packet into the buffer; 0 when done, else the outcome.
        auto take = [&](std::size_t count) -> int {
            for (std::size_t i = 0; i < count; ++i) {
                const int c = ReadByte(kCharTimeout);
                if (c == kReadAborted) {
                    AbortCheck();
                    return kAbortOutcome;
                }
                // Inside a packet a single silence of two seconds ends the read; waitCount applies
                // only while waiting for the mark.
                if (c == kReadTimedOut) return kTimedOut;
                if (c == params_.mark) {
                    restart = true;
                    return kBadPacket;
                }
                if (c == params_.eol) return kBadPacket;  // ended before its length
                packet_[n++] = static_cast<std::uint8_t>(c);
            }
            // Success is 1 because 0 is kAbortOutcome; the callers compare with 1 and pass other
            // results on.
            return 1;
        };
        int got = take(3);  // LEN SEQ TYPE
        if (restart) continue;
        if (got != 1) return got;
        const std::uint8_t len = packet_[1];
        if (!IsPrintable(len)) return kBadPacket;
        const std::uint8_t type = packet_[3];
        // A send-init is checked with type 1 whatever has been agreed, so a repeated one can still
        // be verified after checkType has changed.
        const int check = (type == 'S') ? 1 : CheckTypeNumber(false);
        const int check_length = BlockCheckLength(check);
        std::size_t header = kNormalHeader;
        std::size_t rest = 0;  // bytes after the header: data and check
        if (UnChar(len) == 0) {
            got = take(3);  // LENX1 LENX2 HCHECK
            if (restart) continue;
            if (got != 1) return got;
            // Both digits must be printable before UnChar can be used on them, and the header
            // check must match before the length decides how many more bytes are read.
            if (!IsPrintable(packet_[4]) || !IsPrintable(packet_[5])) return kBadPacket;
            const auto hcheck = BlockCheckValue(1, std::span<const std::uint8_t>(packet_).subspan(1, 5));
            if (packet_[6] != ToChar(static_cast<int>(hcheck))) return kBadPacket;
            header = kExtendedHeader;
            rest = static_cast<std::size_t>(UnChar(packet_[4]) * kLengthBase + UnChar(packet_[5]));
        } else {
            // LEN counts SEQ and TYPE, so a smaller value would make the subtraction below
            // negative and turn into a huge unsigned count.
            if (UnChar(len) < 2) return kBadPacket;
            rest = static_cast<std::size_t>(UnChar(len) - 2);
        }
        // The first test keeps data_length from wrapping below zero, the second keeps `take`
        // inside the buffer. For LEN 15, rest is 13, and a three-character check leaves 10 data
        // bytes.
        if (rest < static_cast<std::size_t>(check_length) || header + rest > packet_.size())
            return kBadPacket;
        got = take(rest);
        if (restart) continue;
        if (got != 1) return got;
        const std::size_t data_length = rest - check_length;
        if (!IsPrintable(packet_[2]) || UnChar(packet_[2]) >= kSequenceModulo) return kBadPacket;
        // With a normal header of 4 and 10 data bytes this covers 13 bytes, indexes 1 to 13, and
        // the received check starts at index 14.
        const std::uint32_t value = BlockCheckValue(
            check, std::span<const std::uint8_t>(packet_).subspan(1, header + data_length - 1));
        std::uint8_t expected[3];
        WriteBlockCheck(check, value, expected);
        if (std::memcmp(expected, &packet_[header + data_length], check_length) != 0) return kBadPacket;
        // These fields are written only after the check has matched, so a damaged packet does not
        // change them.
        params_.headerLength = static_cast<int>(header);
        status_.dataLength = static_cast<int>(data_length);
        status_.lastSeq = UnChar(packet_[2]);
        status_.lastCheck = value;
        // An abort takes precedence even over a packet that arrived intact.
        if (AbortCheck()) return kAbortOutcome;
        return type;
    }
}

// The view depends on headerLength and dataLength, which SendPacket overwrites too, and it points
// into the buffer that the next ReadPacket refills. Use or copy the data before sending or reading
// another packet.
std::span<const std::uint8_t> CKermitEngine::LastData() const {
    return std::span<const std::uint8_t>(packet_).subspan(static_cast<std::size_t>(params_.headerLength),
                                                          static_cast<std::size_t>(status_.dataLength));
}

// The values are read as they stand, so a call after ParseSendInit announces the adopted 8th-bit
// prefix, check type and repeat character.
std::vector<std::uint8_t> CKermitEngine::BuildSendInit() const {
    std::vector<std::uint8_t> data = {
        ToChar(kMaxNormalLength), ToChar(params_.waitCount),
        ToChar(params_.padCount), Ctl(params_.padChar),
        ToChar(params_.eol),      params_.ctlPrefix,
        params_.binPrefix,        static_cast<std::uint8_t>(params_.checkWanted),
    };
    // Fields are found by position, so leaving out the repeat field also means leaving out the
    // long-packet fields behind it.
    if (params_.repeatMode == 0) return data;
    data.push_back(params_.repeatChar);
    if (params_.maxLength <= kMaxNormalLength) return data;
    // These are CAPAS, a window of 0 and the two length digits: 1024 = 10 * 95 + 74 goes out as
    // '*' and 'j'.
    data.insert(data.end(), {ToChar(kCapasLongPackets), ToChar(0), ToChar(params_.maxLength / kLengthBase),
                             ToChar(params_.maxLength % kLengthBase)});
    return data;
}

void CKermitEngine::ParseSendInit(std::span<const std::uint8_t> data) {
    // A blank or out-of-range field keeps the protocol's default.
    auto field = [&](std::size_t i) -> int { return i < data.size() ? data[i] : -1; };
    // A space counts as blank. For most fields below, a missing one keeps the current value while
    // a blank or unusable one sets the default, hence the separate tests with `field` and `valid`.
    auto valid = [&](std::size_t i) { return i < data.size() && IsPrintable(data[i]) && data[i] != ' '; };

    if (!data.empty()) {
        int p = valid(kMaxl) ? std::min(UnChar(data[kMaxl]), kMaxNormalLength) : kDefaultPeerLength;
        // CAPAS may run over several bytes (bit 0 says another follows); WINDO, MAXLX1 and
        // MAXLX2 come after the last one.
        std::size_t capas_end = kCapas;
        while (valid(capas_end) && (UnChar(data[capas_end]) & kCapasMore)) ++capas_end;
        const bool long_packets = valid(kCapas) && (UnChar(data[kCapas]) & kCapasLongPackets);
        // With a single CAPAS byte at index 9, the window is at 10 and the length digits are at 11
        // and 12.
        const std::size_t maxlx = capas_end + 2;
        if (long_packets && valid(maxlx) && valid(maxlx + 1))
            p = UnChar(data[maxlx]) * kLengthBase + UnChar(data[maxlx + 1]);
        p = std::max(p, kMinPeerLength);
        // The other side can lower the limit but not raise it, so the smaller of the two maxima
        // holds.
        if (p < params_.maxLength) {
            params_.maxLength = p;
            // A limit of 100, for example, becomes 94, which makes DataRoom plan for normal
            // packets.
            if (p > kMaxNormalLength && p < 128) params_.maxLength = kMaxNormalLength;
        }
    }
    // A blank (0) is not adopted, since a waitCount of 0 makes ReadPacket wait without a limit.
    if (valid(kTime)) params_.waitCount = UnChar(data[kTime]);
    if (field(kNpad) >= 0) params_.padCount = valid(kNpad) ? UnChar(data[kNpad]) : 0;
    if (field(kPadc) >= 0) params_.padChar = valid(kPadc) ? Ctl(data[kPadc]) : 0;
    if (field(kEol) >= 0) {
        const int eol = valid(kEol) ? UnChar(data[kEol]) : 0;
        params_.eol = (eol >= 1 && eol < 32) ? static_cast<std::uint8_t>(eol) : 13;
    }
    // Each direction has its own control prefix: this one decodes what arrives, while ctlPrefix
    // goes on encoding what is sent.
    if (field(kQctl) >= 0) params_.peerCtlPrefix = IsValidPrefix(data[kQctl]) ? data[kQctl] : '#';
    if (field(kQbin) >= 0) {
        const std::uint8_t q = data[kQbin];
        // A prefix that is also the control prefix could not be told apart from it.
        const bool prefix = IsValidPrefix(q) && q != params_.peerCtlPrefix && q != params_.ctlPrefix;
        params_.peerBinPrefix = (prefix || q == 'Y' || q == 'N') ? q : 'N';
    }
    if (field(kChkt) >= 0) {
        const std::uint8_t c = data[kChkt];
        // The type that the other side names is adopted at once, and checkWanted follows so that a
        // later send-init repeats it. A packet that still has to go out with type 1 after this
        // needs forceType1.
        params_.checkType = params_.checkWanted = (c >= '1' && c <= '3') ? static_cast<char>(c) : '1';
    } else {
        params_.checkType = params_.checkWanted = '1';
    }
    if (data.size() <= kRept) {
        params_.repeatMode = 0;
    } else {
        const std::uint8_t r = data[kRept];
        params_.peerRepeat = r;
        if (params_.repeatMode == 255) {
            // The repeat character must differ from the other prefixes, or the decoder could not
            // tell them apart. The prefixes therefore have to be parsed before this field.
            const bool usable = IsValidPrefix(r) && r != params_.peerCtlPrefix && r != params_.ctlPrefix &&
                                r != params_.peerBinPrefix;
            params_.repeatChar = usable ? r : params_.repeatChar;
            params_.repeatMode = usable ? 1 : 0;
        } else if (params_.repeatMode == 1) {
            params_.repeatMode = (r == params_.repeatChar) ? 1 : 0;
        }
    }
    // Quoting needs an actual prefix such as '&' from the other side; 'Y' or 'N' leaves it off.
    // Replacing the 'Y' does not disturb a second parse of the same send-init, because binQuoting
    // stays set.
    if (params_.binPrefix == 'Y' && params_.peerBinPrefix != 'N' && params_.peerBinPrefix != 'Y') {
        params_.binQuoting = true;
        params_.binPrefix = params_.peerBinPrefix;
    }
}

// For maxLength 94 with a type 1 check the room is 94 - 4 - 1 - 1 = 88. A sequence begun at 87
// bytes can add four, giving 91 data bytes and a LEN of 2 + 91 + 1 = 94. The lower bound of 1 lets
// EncodeData make progress.
std::size_t CKermitEngine::DataRoom() const {
    const int header = params_.maxLength > kMaxNormalLength ? kExtendedHeader : kNormalHeader;
    // The last sequence may pass the limit by up to three bytes (four with 8th-bit prefixes), so
    // a full data field just fits the length.
    const int room = params_.maxLength - header - BlockCheckLength(CheckTypeNumber(false)) - 1 -
                     (params_.binQuoting ? 1 : 0);
    return static_cast<std::size_t>(std::max(room, 1));
}

// The order of prefixes is 8th-bit, control, character, and DecodeBytes takes them off in that
// order. With '&' as 8th-bit prefix, 0x83 becomes "&#C"; without quoting it becomes '#' and 0xC3.
void CKermitEngine::EncodeOne(std::uint8_t byte, std::vector<std::uint8_t>& out) const {
    if (params_.binQuoting && (byte & kEighthBit)) {
        out.push_back(params_.binPrefix);
        byte &= kLowSeven;
    }
    // The test uses the low seven bits, so 0x80 to 0x9F and 0xFF are treated as control characters
    // too.
    const std::uint8_t low = byte & kLowSeven;
    if (low < ' ' || low == kDelete) {
        out.push_back(params_.ctlPrefix);
        byte = Ctl(byte);
    } else if (byte == params_.ctlPrefix || (params_.binQuoting && byte == params_.binPrefix) ||
               (params_.repeatMode == 1 && byte == params_.repeatChar)) {
        // A prefix that occurs as data is sent unchanged behind the control prefix, so '#' becomes
        // "##". Prefixes that are not in use need no such treatment.
        out.push_back(params_.ctlPrefix);
    }
    out.push_back(byte);
}

// The result counts input bytes consumed, not output bytes. The limit is tested before each
// sequence and a sequence is not split, so `out` can end past the limit; DataRoom allows for that.
std::size_t CKermitEngine::EncodeBytes(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out,
                                       std::size_t limit) const {
    std::size_t i = 0;
    while (i < in.size() && out.size() < limit) {
        const std::uint8_t byte = in[i];
        std::size_t run = 1;
        if (params_.repeatMode == 1)
            while (i + run < in.size() && run < kMaxRepeat && in[i + run] == byte) ++run;
        // Ten spaces become "~* ". The count character needs no prefix even if it looks like one,
        // since the decoder takes the byte after the repeat character as a count. A run of 200 is
        // split into 94, 94 and 12.
        if (run >= kMinRun) {
            out.push_back(params_.repeatChar);
            out.push_back(ToChar(static_cast<int>(run)));
            EncodeOne(byte, out);
            i += run;
        } else {
            EncodeOne(byte, out);
            ++i;
        }
    }
    return i;
}

std::size_t CKermitEngine::EncodeData(std::vector<std::uint8_t>& out) {
    out.clear();
    // The buffer is set up on first use. Afterwards its positions carry over from call to call,
    // because a packet usually ends in the middle of the buffered data.
    if (file_buffer_.size() != kFileBufferSize) {
        file_buffer_.assign(kFileBufferSize, 0);
        file_pos_ = file_end_ = 0;
    }
    // The limit leaves room for the longest sequence of one byte after it.
    const std::size_t limit = DataRoom();
    while (out.size() < limit) {
        // Refilling while fewer than 94 bytes remain keeps a run from being cut at the end of the
        // buffer. The unread rest moves to the front first, by memmove because the ranges can
        // overlap.
        if (file_end_ - file_pos_ < kMaxRepeat && !file_eof_) {
            std::memmove(file_buffer_.data(), file_buffer_.data() + file_pos_, file_end_ - file_pos_);
            file_end_ -= file_pos_;
            file_pos_ = 0;
            const auto read = files_.Read(std::span<std::uint8_t>(file_buffer_).subspan(file_end_));
            if (!read.ok) {
                // The 0 returned here looks like the end of the file; the status tells the two
                // apart.
                Fail(kTransferReadFailed);
                return 0;
            }
            // A short read does not mean the end; only a read of zero bytes does. Bytes still
            // buffered are encoded after that.
            if (read.count == 0) file_eof_ = true;
            file_end_ += read.count;
        }
        if (file_pos_ == file_end_) break;
        const std::size_t used =
            EncodeBytes(std::span<const std::uint8_t>(file_buffer_).subspan(file_pos_, file_end_ - file_pos_),
                        out, limit);
        file_pos_ += used;
        // Progress counts bytes of the file, not the encoded bytes on the line.
        status_.bytesMoved += static_cast<std::int64_t>(used);
    }
    return out.size();
}

std::vector<std::uint8_t> CKermitEngine::EncodeText(std::string_view text) const {
    std::vector<std::uint8_t> out;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // The largest size_t serves as the limit, so the loop stops at the end of the text and the
    // caller has to keep the text short enough for a packet.
    EncodeBytes(bytes, out, static_cast<std::size_t>(-1));
    return out;
}

// Repeat, 8th-bit and control prefixes are removed in the order in which they were written. With
// quoting on '&', "~*&#C" gives ten bytes of 0x83.
void CKermitEngine::DecodeBytes(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) const {
    std::size_t i = 0;
    while (i < in.size()) {
        std::uint8_t byte = in[i++];
        int count = 1;
        if (params_.repeatMode == 1 && byte == params_.peerRepeat) {
            if (i + 1 >= in.size()) break;  // a cut sequence at the end carries nothing
            // The clamp turns an unprintable count into 0 copies or at most 94, so a bad count
            // cannot become a huge insert.
            count = std::clamp(UnChar(in[i++]), 0, kMaxRepeat);
            byte = in[i++];
        }
        std::uint8_t high = 0;
        if (params_.binQuoting && byte == params_.peerBinPrefix) {
            if (i >= in.size()) break;
            high = kEighthBit;
            byte = in[i++];
        }
        if (byte == params_.peerCtlPrefix) {
            if (i >= in.size()) break;
            byte = in[i++];
            const std::uint8_t low = byte & kLowSeven;
            // Only 63 to 95 are converted: "#M" gives 13 and "#?" gives 127, while "##" stays '#'.
            // The range test ignores bit 7, and Ctl preserves it.
            if (low >= kCtlPartnerFirst && low <= kCtlPartnerLast) byte = Ctl(byte);
        }
        out.insert(out.end(), static_cast<std::size_t>(count), static_cast<std::uint8_t>(byte | high));
    }
}

// The sequence number is not examined here, so the caller must decode a repeated packet only once
// or its data is written twice. An empty data field still reaches Write, with no bytes.
bool CKermitEngine::DecodeData() {
    decoded_.clear();
    DecodeBytes(LastData(), decoded_);
    if (!files_.Write(decoded_)) {
        Fail(kTransferWriteFailed);
        return false;
    }
    status_.bytesMoved += static_cast<std::int64_t>(decoded_.size());
    return true;
}

std::string CKermitEngine::ExpandName(std::span<const std::uint8_t> data) const {
    std::vector<std::uint8_t> out;
    DecodeBytes(data, out);
    return std::string(out.begin(), out.end());
}

}  // namespace keswin::kermit
