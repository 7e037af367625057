/*
 * Checks that a Telnet engine's behaviour does not depend on how the host's bytes are split. Two
 * engines with the same settings get the same stream, one in a single call and one in small
 * pieces, and each records into its own Run what it sent, passed on and reported. Finish then
 * makes both send something, so that differences in their inner state show too, and the two Runs
 * are compared.
 */
#include "telnet_engine_fuzz_entry.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "comm/telnet/engine/telnet_protocol.h"
#include "comm/telnet/engine/tn3270e_protocol.h"

namespace keswin::telnet::fuzzing {

namespace {

// Eight entries, because MakeEngine indexes them with three bits of the configuration byte.
constexpr std::array<int, 8> kTerminalTypes = {4, 2, 1, 21, 22, 29, 46, 50};

/// Everything one run produced, in order.
struct Run : CTelnetClient, CTn3270eOwner {
    std::vector<std::uint8_t> sent;
    std::vector<std::uint8_t> data;
    std::vector<std::string> notices;
    std::vector<std::uint8_t> out;
    bool attempt = false;
    std::string lu;

    // Moves what the engine has put in out so far to the end of data, leaving out empty.
    void Take() {
        data.insert(data.end(), out.begin(), out.end());
        out.clear();
    }
    // Each notice carries the count of data bytes before it, so "5:echo 1" came after five bytes.
    // A callback that arrives too early or too late thus makes the runs differ, even if its text
    // is the same.
    void Note(std::string text) {
        Take();
        notices.push_back(std::to_string(data.size()) + ":" + std::move(text));
    }
    void SetBinaryMode(int on) override { Note("binary " + std::to_string(on)); }
    void NotifyTermType(int type) override { Note("termtype " + std::to_string(type)); }
    void SetLocalEcho(int on) override { Note("echo " + std::to_string(on)); }
    void CommCallbackDeviceName(std::string_view name) override { Note("device " + std::string(name)); }
    void CommCallbackState(const Tn3270eStateBlock& b) override {
        Note("state " + std::to_string(b.state) + std::to_string(b.bind_image) +
             std::to_string(b.data_stream_ctl) + std::to_string(b.responses) +
             std::to_string(b.scs_ctl_codes) + std::to_string(b.sysreq));
    }
    void ShowRejectReason(int reason) override { Note("reject " + std::to_string(reason)); }
    bool Attempt3270E() const override { return attempt; }
    std::string LuName() const override { return lu; }
    std::string HostName() const override { return "host"; }

    bool operator==(const Run& other) const {
        return sent == other.sent && data == other.data && notices == other.notices;
    }
};

// Bits 0 to 2 pick the terminal type, 0x08 the TN3270E engine, 0x10 the attempt, 0x20 the LU name
// and 0x40 binary. 0x3d gives type 29 on TN3270E with attempt and name, not binary. The engine
// keeps a pointer to run, which must outlive it.
std::unique_ptr<CTelnetProtocol> MakeEngine(std::uint8_t config, Run& run) {
    run.attempt = config & 0x10;
    // The literal is split because "\xff01" would be read as one long hex escape.
    run.lu = (config & 0x20) ? "LU\xff"
                               "01"
                             : "";
    const bool binary = config & 0x40;
    const int terminal_type = kTerminalTypes[config & 7];
    TelnetWriter writer = [&run](std::span<const std::uint8_t> bytes, bool) {
        run.sent.insert(run.sent.end(), bytes.begin(), bytes.end());
        return 0;
    };
    if (config & 0x08) {
        return std::make_unique<CTn3270eProtocol>(writer, &run, binary, terminal_type, &run);
    }
    return std::make_unique<CTelnetProtocol>(writer, &run, binary, terminal_type);
}

void Finish(CTelnetProtocol& engine, Run& run) {
    run.Take();
    // What the negotiation left behind shows in what is sent next.
    const std::array<std::uint8_t, 4> record = {0x7d, 0xff, 0x40, 0x40};
    engine.Send(record, true);
    engine.SendBreak(true);
    engine.SendSysReq();
    run.notices.push_back("block " + std::to_string(engine.StateBlock().state));
}

}  // namespace

bool FuzzTelnetEngines(const std::uint8_t* data, std::size_t size) {
    // Too short to hold both control bytes, so there is nothing to compare.
    if (size < 2) return true;
    const std::uint8_t config = data[0];
    std::uint32_t seed = data[1] | 1u;
    const std::span<const std::uint8_t> stream(data + 2, size - 2);

    Run whole;
    auto whole_engine = MakeEngine(config, whole);
    whole_engine->ProcessInput(stream, whole.out);
    Finish(*whole_engine, whole);

    Run pieces;
    auto pieces_engine = MakeEngine(config, pieces);
    std::size_t at = 0;
    while (at < stream.size()) {
        seed = seed * 1103515245u + 12345u;
        // Pieces are 1 to 7 bytes, so the loop always moves on. With a seed of 1 the step gives
        // 1103527590; shifted that is 16838, and 16838 % 7 = 3 makes a first piece of 4 bytes.
        const std::size_t length = std::min<std::size_t>(stream.size() - at, 1 + (seed >> 16) % 7);
        pieces_engine->ProcessInput(stream.subspan(at, length), pieces.out);
        at += length;
    }
    Finish(*pieces_engine, pieces);

    // Filtering never makes data out of nothing.
    return whole == pieces && whole.data.size() <= stream.size();
}

}  // namespace keswin::telnet::fuzzing
