/*
 * Drives one Kermit engine run per input, with no real line or disk. The first byte becomes the
 * settings and the choice of run. The rest goes to InputLink, which the engine reads as the other
 * side's packets, or straight to the parsers in the default case. MemoryFiles supplies the file to
 * send and takes the data received. Both objects live for one call, so nothing they hold carries
 * over to the next input.
 */
#include "kermit_fuzz_entry.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "transfer/kermit/engine/kermit_engine.h"
#include "transfer/kermit/engine/received_name.h"

namespace keswin::fuzz {

namespace {

using namespace transfer;

// Received data beyond this is counted, not kept.
constexpr std::size_t kKeepLimit = 1 << 20;

/// Hands out the input in pieces of varying size; when it is used up every read times out at once.
class InputLink final : public ComLink {
public:
    explicit InputLink(std::span<const std::uint8_t> input) : input_(input) {}
    LinkResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds, std::stop_token) override {
        if (pos_ >= input_.size()) return {LinkStatus::TimedOut, 0};
        // The size depends only on position and input length, so the same input is cut the same
        // way on every replay. It is 1 to 97 bytes before the limits below: with 100 bytes of
        // input the first piece is 1 + 100 % 97 = 4, the next 1 + 128 % 97 = 32.
        const std::size_t piece = 1 + (pos_ * 7 + input_.size()) % 97;
        const std::size_t n = std::min({piece, buffer.size(), input_.size() - pos_});
        std::copy_n(input_.begin() + static_cast<std::ptrdiff_t>(pos_), n, buffer.begin());
        pos_ += n;
        return {LinkStatus::Ok, n};
    }
    LinkResult Write(std::span<const std::uint8_t> data, std::chrono::milliseconds,
                     std::stop_token) override {
        return {LinkStatus::Ok, data.size()};
    }
    void Clear(LinkSide) override {}

private:
    std::span<const std::uint8_t> input_;
    std::size_t pos_ = 0;
};

/// Files in memory: one file to send, received files kept up to a limit.
class MemoryFiles final : public FileEngine {
public:
    void SetSendList(std::vector<std::filesystem::path> files) override { pending_ = files.size(); }
    std::optional<std::filesystem::path> NextFile() override {
        if (pending_ == 0) return std::nullopt;
        --pending_;
        return std::filesystem::path("file.bin");
    }
    bool OpenForRead(const std::filesystem::path&, std::int64_t* size) override {
        read_pos_ = 0;
        *size = static_cast<std::int64_t>(content_.size());
        return open_ = true;
    }
    std::optional<std::filesystem::path> OpenForWrite(const std::filesystem::path& name) override {
        open_ = true;
        return name;
    }
    void SetDate(std::int64_t) override {}
    bool Close() override {
        open_ = false;
        return true;
    }
    bool IsOpen() const override { return open_; }

protected:
    FileRead DoRead(std::span<std::uint8_t> buffer) override {
        const std::size_t n = std::min(buffer.size(), content_.size() - read_pos_);
        std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(read_pos_), n, buffer.begin());
        read_pos_ += n;
        return {n, true};
    }
    bool DoWrite(std::span<const std::uint8_t> buffer) override {
        // The inner min keeps the unsigned subtraction from wrapping. With 1,048,570 bytes held,
        // 10 more keep 6; after that nothing is kept, yet the write still reports success. The
        // limit covers all files of a run together.
        const std::size_t keep = std::min(buffer.size(), kKeepLimit - std::min(kKeepLimit, written_.size()));
        written_.insert(written_.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(keep));
        return true;
    }

private:
    // The length is given because the literal starts with a NUL, where a plain C string would end.
    std::string content_ = std::string("\0\x01#~~~~~~&\x8d\xff plain text", 22) + std::string(300, 'x');
    std::size_t read_pos_ = 0;
    std::size_t pending_ = 0;
    std::vector<std::uint8_t> written_;
    bool open_ = false;
};

constexpr int kLengths[] = {94, 1024, 8192};

}  // namespace

int KermitFuzzOne(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    const std::span<const std::uint8_t> input(data + 1, size - 1);

    kermit::KermitSettings settings;
    settings.time = 1;
    // The shifts are not masked, so the fields overlap. Selector 0x1D gives run 1 (send), length
    // index 7 % 3 = 1 (1024) and check type '1' + 1 % 3 = '2'.
    settings.maxPacketLength = kLengths[(selector >> 2) % 3];
    settings.checkType = static_cast<char>('1' + (selector >> 4) % 3);

    InputLink link(input);
    TransferMonitor monitor;
    MemoryFiles files;
    kermit::CKermitEngine engine(link, monitor, files);
    engine.SetFailurePause(std::chrono::milliseconds(0));

    switch (selector & 3) {
        case 0:
            return engine.ReceiveFiles(settings, "", "");
        case 1:
            return engine.SendFiles(settings, {"file.bin"}, "");
        case 2:
            return engine.ServerCommand(settings, 'I', "user password account");
        default: {
            // No link traffic is started here: after Prepare the same bytes go to both parsers,
            // and the expanded name feeds SafeReceivedName and EncodeText.
            engine.Prepare(settings, (selector & 0x40) != 0);
            engine.ParseSendInit(input);
            const std::string text = engine.ExpandName(input);
            (void)kermit::SafeReceivedName(text);
            (void)engine.EncodeText(text);
            (void)engine.BuildSendInit();
            return 0;
        }
    }
}

}  // namespace keswin::fuzz
