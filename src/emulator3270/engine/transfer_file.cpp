/*
 * Reads or writes one local file through C stdio and keeps a mark that can return reading to an
 * earlier byte, even between an inserted CR and its LF. Either open call closes the previous file
 * and fixes the direction, and Read, Write and Seek refuse to work against it.
 */
#include "emulator3270/engine/transfer_file.h"

namespace keswin::tn3270 {
namespace {
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
}  // namespace

bool C3270TransferFile::OpenForReading(const std::string& path, bool expand_lf) {
    Close();
    file_.reset(std::fopen(path.c_str(), "rb"));
    reading_ = true;
    expand_lf_ = expand_lf;
    mark_ = {};
    return file_ != nullptr;
}

bool C3270TransferFile::OpenForWriting(const std::string& path) {
    Close();
    file_.reset(std::fopen(path.c_str(), "wb"));
    reading_ = false;
    mark_ = {};
    return file_ != nullptr;
}

long C3270TransferFile::Read(std::span<std::uint8_t> out) {
    if (!file_ || !reading_) return -1;
    if (!expand_lf_) {
        const std::size_t n = std::fread(out.data(), 1, out.size(), file_.get());
        if (std::ferror(file_.get())) return -1;
        mark_.offset += static_cast<long>(n);
        return static_cast<long>(n);
    }
    // With room for two bytes, the file bytes 41 0A 42 first give 41 0D and leave offset 1 with
    // the LF due. The next call gives 0A 42 and ends at offset 3.
    std::size_t n = 0;
    while (n < out.size()) {
        if (mark_.lf_due) {
            out[n++] = kLf;
            mark_.lf_due = false;
            mark_.after_cr = false;
            ++mark_.offset;
            continue;
        }
        const int c = std::fgetc(file_.get());
        if (c == EOF) {
            if (std::ferror(file_.get())) return -1;
            break;
        }
        // An LF after a CR from the file passes unchanged, so CR LF is not doubled. after_cr is
        // part of the mark, so this holds across two calls.
        if (c == kLf && !mark_.after_cr) {
            out[n++] = kCr;
            mark_.lf_due = true;  // the offset moves when the LF itself is given
            continue;
        }
        out[n++] = static_cast<std::uint8_t>(c);
        mark_.after_cr = c == kCr;
        ++mark_.offset;
    }
    return static_cast<long>(n);
}

bool C3270TransferFile::Write(std::span<const std::uint8_t> bytes) {
    if (!file_ || reading_) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool C3270TransferFile::Seek(const Mark& mark) {
    if (!file_ || !reading_) return false;
    // With an LF due the file stands just after that LF, which the offset does not count yet.
    if (std::fseek(file_.get(), mark.offset + (mark.lf_due ? 1 : 0), SEEK_SET) != 0) return false;
    mark_ = mark;
    return true;
}

bool C3270TransferFile::Close() {
    if (!file_) return true;
    bool ok = true;
    if (!reading_) ok = std::fflush(file_.get()) == 0 && !std::ferror(file_.get());
    // release() keeps the deleter from closing the file again, and fclose stands first so that it
    // runs even after a failed flush.
    ok = std::fclose(file_.release()) == 0 && ok;
    return ok;
}

}  // namespace keswin::tn3270
