#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace keswin::tn3270 {

/// The PC file of an IND$FILE transfer, read or written a block at a time. A text upload
/// with CR/LF handling reads a bare LF as CR LF. A read position can be kept and gone back
/// to, for the blocks that CUT mode sends again. Failures are answered, never hidden.
class C3270TransferFile {
public:
    /// Where reading stands: the file offset and whether the LF of an inserted CR is due.
    struct Mark {
        long offset = 0;
        bool lf_due = false;
        bool after_cr = false;
    };

    bool OpenForReading(const std::string& path, bool expand_lf);
    /// Creates the file, or truncates an existing one.
    bool OpenForWriting(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    bool Reading() const { return reading_; }

    /// Up to `out.size()` bytes; answers the count, or -1 on a read error.
    long Read(std::span<std::uint8_t> out);
    bool Write(std::span<const std::uint8_t> bytes);
    Mark Tell() const { return mark_; }
    bool Seek(const Mark& mark);
    /// Closes the file; answers false when the last writes did not reach the disk.
    bool Close();

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    bool reading_ = false;
    bool expand_lf_ = false;
    Mark mark_;
};

}  // namespace keswin::tn3270
