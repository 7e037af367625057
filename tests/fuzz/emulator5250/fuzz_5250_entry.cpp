/*
 * Reads the fuzz input as a script of steps against one 5250 host link and its engine, and aborts
 * when a check fails. Each step takes a selector byte and then its own operands from the Script.
 * Records the engine sends are collected in a shared list, which the invariant check walks after
 * every step and from which the save step takes a screen image for later playback.
 */
#include "fuzz_5250_entry.h"

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/host_link.h"

namespace keswin::tn5250::fuzzing {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Running out of input is not an error: Byte gives 0 and Take a shorter run. A step cut off by the
// end therefore still completes, and the caller tests AtEnd only between steps.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    Bytes Take(std::size_t n) {
        Bytes out;
        while (n-- && pos_ < size_) out.push_back(data_[pos_++]);
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// Builds the ten-byte header with a zero length, then patches in the total, high byte first,
// header included: two data bytes make 12, stored as 00 0C.
Bytes Record(std::uint8_t op, const Bytes& data) {
    Bytes r{0, 0, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, op};
    for (const auto b : data) r.push_back(b);
    r[0] = static_cast<std::uint8_t>(r.size() >> 8);
    r[1] = static_cast<std::uint8_t>(r.size());
    return r;
}

// Doubles each 0xFF, which Telnet would otherwise take as the start of a command, and closes with
// the end-of-record mark FF EF: 01 FF becomes 01 FF FF FF EF.
Bytes Telnet(const Bytes& record) {
    Bytes out;
    for (auto b : record) {
        out.push_back(b);
        if (b == 0xFF) out.push_back(0xFF);
    }
    out.insert(out.end(), {0xFF, 0xEF});
    return out;
}

void CheckInvariants(C5250Engine& engine, const std::vector<Bytes>& sent) {
    const auto& ps = engine.Space();
    Check(ps.Size() == ps.Columns() * ps.Rows());
    Check(ps.cursor >= 0 && ps.cursor < ps.Size());
    Check(ps.write_address >= 0 && ps.write_address < ps.Size());
    Check(ps.Fields().size() <= C5250PresentationSpace::kMaxFields);
    // A field's end may equal the screen size, one past the last position, while its start may not
    // lie beyond its end.
    for (const auto& f : ps.Fields()) Check(f.start >= 0 && f.start <= f.end && f.end <= ps.Size());
    Check(engine.State().type_ahead.size() <= kTypeAheadCapacity);
    for (const auto& r : sent)
        Check(r.size() >= 10 && static_cast<std::size_t>((r[0] << 8) | r[1]) == r.size());
}

}  // namespace

void RunFuzzInput(const std::uint8_t* data, std::size_t size) {
    C5250HostLink stream(std::make_unique<C5250EbcdicCodePage>());
    std::vector<Bytes> sent;
    // Connected before Init, so that anything sent from then on is collected.
    stream.SetConnection([&](std::span<const std::uint8_t> r) {
        sent.emplace_back(r.begin(), r.end());
        return true;
    });
    stream.Engine().Init();
    Script script(data, size);
    Bytes last_image;
    while (!script.AtEnd()) {
        switch (script.Byte() % 9) {
            case 0: {  // a host record with a good header
                const std::uint8_t op = script.Byte() % 13;
                const std::size_t n = script.Byte() | (script.Byte() & 0x0F) << 8;
                const Bytes record = Record(op, script.Take(n));
                // The framing must follow the current link mode, which an earlier step may have
                // changed: APPC takes the bare record, Telnet the escaped one.
                if (stream.LinkMode() == kLinkAppc)
                    stream.ReceiveHostData(record);
                else
                    stream.ReceiveHostData(Telnet(record));
                break;
            }
            case 1: {  // raw bytes as the link delivers them
                const std::size_t n = script.Byte();
                stream.ReceiveHostData(script.Take(n));
                break;
            }
            case 2: {  // a key
                const int code = script.Byte() % 200;
                const int shift = script.Byte() & 0xFC;
                stream.KeyboardInput({0, code, shift, 1 + script.Byte() % 3});
                break;
            }
            case 3:  // a character key
                stream.KeyboardInput({script.Byte(), 0, kCharacterKey, 1});
                break;
            case 4: {  // save the screen and keep its image
                // Emptied first, so that the last record found afterwards can only be an answer to
                // this save.
                sent.clear();
                stream.Engine().ProcessRecord(Record(0, {0x04, 0x02}));
                // Only the part after the ten-byte header is kept, because playback adds a fresh
                // header. Without an answer the earlier image stays.
                if (!sent.empty() && sent.back().size() > 10)
                    last_image.assign(sent.back().begin() + 10, sent.back().end());
                break;
            }
            case 5: {  // play a kept image back, sometimes damaged
                // An empty image would also make the modulo below divide by zero.
                if (last_image.empty()) break;
                // Damage goes into a copy, so later steps can still play the intact image.
                Bytes image = last_image;
                const std::size_t at = (script.Byte() << 8 | script.Byte()) % image.size();
                if (script.Byte() & 1) image[at] ^= script.Byte();
                stream.Engine().ProcessRecord(Record(5, image));
                break;
            }
            case 6:  // the link changes
                stream.SetLinkMode(script.Byte() & 1 ? kLinkAppc : kLinkTelnet);
                break;
            case 7: {  // pasted text
                const bool block = script.Byte() & 1;
                const Bytes text = script.Take(script.Byte() % 64);
                stream.Engine().SendText(
                    std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), block);
                break;
            }
            case 8: {  // settings and interface operations
                auto& s = stream.Engine().Settings();
                // The low four bits set options and the high four trigger operations: 0x91 turns
                // auto_reset on and the other three off, then calls Reconfigure and EraseInput.
                const std::uint8_t b = script.Byte();
                s.auto_reset = b & 1;
                s.type_ahead = b & 2;
                s.null_handling = b & 4;
                s.def_null_rep = b & 8;
                if (b & 0x10) stream.Engine().Reconfigure();
                if (b & 0x20) stream.Engine().RepeatCursorKey(script.Byte() % 4, script.Byte() % 8);
                if (b & 0x40) stream.Engine().Clear();
                if (b & 0x80) stream.Engine().EraseInput();
                break;
            }
        }
        CheckInvariants(stream.Engine(), sent);
        // Every kept record is checked again at each step, so the list is emptied once it passes
        // 64.
        if (sent.size() > 64) sent.clear();
    }
}

}  // namespace keswin::tn5250::fuzzing
