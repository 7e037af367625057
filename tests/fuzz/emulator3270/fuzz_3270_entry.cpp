/*
 * Turns one fuzz input into a 3270 session and aborts as soon as the engine reports or holds an
 * impossible state. Run3270Input puts an engine and its host link inside a FuzzSession, which
 * plays both the display and the connection, then spends the input on host chunks, keys and text.
 * Callbacks store the screen size in the session, and after each completed step that copy is
 * compared with the presentation space. An optional file transfer works on the same engine and
 * reports through its own host object.
 */
#include "fuzz_3270_entry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/host_link.h"
#include "emulator3270/engine/ind_file.h"

namespace keswin::tn3270::fuzz {
namespace {

constexpr int kModels[] = {21, 22, 23, 24, 29, 32, 35, 50};

void Check(bool condition) {
    if (!condition) std::abort();
}

/// The session around the engine: it answers sends, keeps the display size and checks that
/// every report lies inside it.
class FuzzSession : public C3270EngineHost, public C3270LinkOwner {
public:
    FuzzSession() : engine(*this), link(engine, *this) {}

    bool SendToHost(std::span<const std::uint8_t> record) override { return link.SendData(record); }
    // The bounds come from SetScreenSize: until it has been called rows is 0, and a report for any
    // row aborts. The range first to last is inclusive, yet cells must span the whole row: with 80
    // columns, 80 cells even if only column 5 changed.
    void CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) override {
        Check(row >= 0 && row < rows && first >= 0 && first <= last && last < columns);
        Check(static_cast<int>(cells.size()) == columns);
    }
    void SetScreenSize(int r, int c) override {
        rows = r;
        columns = c;
    }
    void CursorMoved(int row, int column) override {
        Check(row >= 0 && row < rows && column >= 0 && column < columns);
    }
    bool SendBreak() override { return true; }
    bool SendSysReq() override {
        link.ToggleSysReq();
        return true;
    }
    void SetTerminalType(int model) override {
        engine.SetModel(model);
        engine.Reconfigure();
    }
    bool SendRecord(std::span<const std::uint8_t>) override { return true; }
    bool SendRecordWithHeader(std::span<const std::uint8_t>, std::span<const std::uint8_t>) override {
        return true;
    }
    bool IsLineModeActive() override { return line_mode; }
    void SelectEngine(bool line) override { line_mode = line; }
    void LineModeReceive(std::span<const std::uint8_t>) override {}

    // The engine is declared before the link, so it is already built when the link's constructor
    // receives it.
    C3270Engine engine;
    C3270HostLink link;
    int rows = 0;
    int columns = 0;
    bool line_mode = false;
};

/// The view's side of a transfer: it records what the transfer reports.
class FuzzTransferHost : public C3270TransferHost {
public:
    // Counts are increments, so a negative one would make the total fall. The end of a file and
    // the end of the transfer both set ended.
    void Notify(const TransferNotice& notice) override {
        if (notice.type == TransferNoticeType::kProgress) {
            Check(notice.count >= 0);
            reach.progress += notice.count;
        }
        if (notice.type == TransferNoticeType::kFileDone || notice.type == TransferNoticeType::kEnded)
            reach.ended = true;
    }
    void StartWatchdog() override {}
    void StopWatchdog() override {}
    TransferReach reach;
};

/// A file for uploads: every byte value a few times over. Each process has its
/// own, since tests run side by side and one must not truncate the file that
/// another is reading; it goes when the process ends.
class UploadFile {
public:
    UploadFile()
        : path_(std::filesystem::temp_directory_path() /
                ("keswin_fuzz_3270_upload." + std::to_string(::getpid()) + ".bin")) {
        if (std::FILE* f = std::fopen(path_.string().c_str(), "wb")) {
            // As 7 is odd, i * 7 modulo 256 visits all 256 values in every 256 steps, so the 4096
            // bytes hold each value 16 times.
            for (int i = 0; i < 4096; ++i) std::fputc((i * 7) & 0xFF, f);
            std::fclose(f);
        }
    }
    ~UploadFile() {
        // The error_code overload reports a failed removal without throwing, which would end the
        // process if it happened in a destructor.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // A copy's destructor would delete the file while the first object still hands out its path.
    UploadFile(const UploadFile&) = delete;
    UploadFile& operator=(const UploadFile&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The file is written on the first call, so a process that runs no upload creates none.
const std::string& UploadSource() {
    static const UploadFile file;
    static const std::string path = file.Path();
    return path;
}

constexpr std::uint8_t kStartTransfer = 0x80;

}  // namespace

int Run3270Input(const std::uint8_t* data, std::size_t size, TransferReach* reach) {
    if (size == 0) return 0;
    FuzzSession session;
    const std::uint8_t setup = data[0];
    // Bits 2 to 4 pick the model: setup 0x14 gives 0x14 >> 2 = 5, so model 32. Bit 6 is inverted,
    // so a zero byte leaves auto_skip on. The settings are in place before Init runs.
    session.engine.State().settings.oper_level = kModels[(setup >> 2) % std::size(kModels)];
    session.engine.State().settings.auto_reset = (setup & 0x20) != 0;
    session.engine.State().settings.auto_skip = (setup & 0x40) == 0;
    session.engine.Init();
    // The mode depends on the whole byte, transfer bit included: 0x00 gives 0 + 1 = 1, while 0x80
    // gives 128 % 3 + 1 = 3.
    session.link.SetLinkRecord(static_cast<LinkMode>(setup % 3 + 1), LinkFunctions{});

    std::size_t i = 1;
    FuzzTransferHost transfer_host;
    // Declared after the session and the transfer host, so it is destroyed before both objects it
    // was built on.
    std::unique_ptr<C3270IndFile> transfer;
    if ((setup & kStartTransfer) && size > 1) {
        const std::uint8_t how = data[i++];
        transfer = std::make_unique<C3270IndFile>(session.engine, transfer_host);
        OrliskTransferRequest request;
        request.send = (how & 0x01) != 0;
        request.file_format = (how & 0x02) ? OrliskTransferRequest::kAnsi : OrliskTransferRequest::kBinary;
        request.crlf = (how & 0x04) != 0;
        request.host_file = "FUZZ";
        request.local_file = request.send ? UploadSource() : "/dev/null";
        transfer->StartOrliskTransfer(request);
        transfer_host.reach.started = transfer->Running();
    }
    while (i < size) {
        const std::uint8_t op = data[i++];
        if (op & 0x80) {
            // A key action: key number and shift state.
            if (i + 1 >= size) break;
            // Bit 0 of op is the ninth bit of the code: op 0x83 followed by 0x10 gives code 0x110,
            // and 1 + 2 = 3 in the last field. Clearing the character flag keeps the record a key
            // action.
            const int code = data[i] | ((op & 0x01) << 8);
            const int shift = data[i + 1];
            i += 2;
            session.engine.ExecuteKeyAction(
                KeyActionRecord{0, code, shift & ~kKeyActionCharacter, 1 + (op & 0x06)});
        } else if (op & 0x40) {
            // Typed or pasted text.
            const std::size_t n = std::min<std::size_t>((op & 0x1F) + 1, size - i);
            // The length is 1 to 32, clipped to what is left; an op in the last byte sends an
            // empty text.
            const std::string text(reinterpret_cast<const char*>(data + i), n);
            session.engine.SendText(text.data(), static_cast<int>(n), (op & 0x20) != 0);
            i += n;
        } else {
            // A chunk of host bytes.
            const std::size_t n =
                std::min<std::size_t>(static_cast<std::size_t>(op & 0x3F) * 4 + 1, size - i);
            // The chunk is 1 to 253 bytes (op 0x3F: 63 * 4 + 1) and needn't match record
            // boundaries.
            session.link.ReceiveData(std::span<const std::uint8_t>(data + i, n));
            i += n;
        }
        auto& ps = session.engine.ps();
        Check(ps.Size() == ps.Rows() * ps.Columns());
        // Fails if the engine resizes its presentation space without telling the display.
        Check(session.rows == ps.Rows() && session.columns == ps.Columns());
        Check(session.engine.cursor().address >= 0 && session.engine.cursor().address < ps.Size());
        Check(session.engine.partition().queue_count >= 0 &&
              session.engine.partition().queue_count <= kTypeAheadSize);
    }
    if (reach) *reach = transfer_host.reach;
    return 0;
}

}  // namespace keswin::tn3270::fuzz
