#include "ftp/engine/ftp_local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "interfaces/event_manager.h"

namespace keswin::ftp {

namespace {

constexpr std::size_t kSenseLength = 2048;
constexpr char kTranslateEvent[] = "XlateBufferEvent";

// The argument record that "XlateBufferEvent" handlers receive.
struct TranslateArguments {
    char* data;
    int length;
    int direction;
    int reserved;
};

}  // namespace

int LocalFileErrorOf(int e) {
    switch (e) {
        case 0:
            return kFileOk;
        case ENOENT:
            return kFileNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return kAccessDenied;
        case EEXIST:
            return kFileExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // the file may grow no further: a size limit is as full as the disk
            return kDiskFull;
        default:
            return kInvalidFile;
    }
}

int IsTextBuffer(std::span<const std::uint8_t> data) {
    for (std::uint8_t b : data) {
        const bool printable = b >= 0x20 && b <= 0x7E;
        const bool white = b == '\t' || b == '\n' || b == '\v' || b == '\f' || b == '\r';
        if (!printable && !white) return 2;
    }
    return 1;
}

int SenseLocalFileType(const std::filesystem::path& path) {
    CFTPLocalFile file;
    if (file.Open(path, false) != 0) return 2;
    std::array<std::uint8_t, kSenseLength> buffer{};
    std::size_t total = 0;
    while (total < buffer.size()) {
        std::size_t count = 0;
        if (file.Read(std::span(buffer).subspan(total), count) != 0) return 2;
        if (count == 0) break;
        total += count;
    }
    file.Close(false);
    return IsTextBuffer(std::span(buffer.data(), total));
}

CFTPLocalFile::~CFTPLocalFile() {
    if (fd_ >= 0) ::close(fd_);
}

int CFTPLocalFile::Open(const std::filesystem::path& path, bool for_writing) {
    if (fd_ >= 0) Close(false);
    end_of_file_ = false;
    last_byte_ = 0;
    path_ = path;
    int fd = for_writing ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                         : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LocalFileErrorOf(errno);
    if (!for_writing) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return kAccessDenied;
        }
    }
    fd_ = fd;
    return 0;
}

void CFTPLocalFile::SetPendingName(const std::filesystem::path& path) {
    pending_ = path;
}

int CFTPLocalFile::CreatePending() {
    if (pending_.empty()) return 0;
    auto name = pending_;
    pending_.clear();
    return Open(name, true);
}

void CFTPLocalFile::Close(bool remove) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        if (remove) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
    }
    text_mode_ = false;
    pending_.clear();
}

std::int64_t CFTPLocalFile::Size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return static_cast<std::int64_t>(st.st_size);
}

int CFTPLocalFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
    count = 0;
    if (fd_ < 0) return kInvalidFile;
    ssize_t n;
    do {
        n = ::read(fd_, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) return LocalFileErrorOf(errno);
    count = static_cast<std::size_t>(n);
    if (count == 0) end_of_file_ = true;
    Translate(buffer.first(count), 1);
    return 0;
}

int CFTPLocalFile::Write(std::span<const std::uint8_t> data) {
    if (!pending_.empty()) {
        if (int error = CreatePending(); error != 0) return error;
    }
    if (fd_ < 0 || data.empty()) return 0;
    converted_.clear();
    if (text_mode_) {
        converted_.reserve(data.size() * 2);
        for (std::uint8_t b : data) {
            if (b == '\n' && last_byte_ != '\r') converted_.push_back('\r');
            converted_.push_back(b);
            last_byte_ = b;
        }
    } else {
        converted_.assign(data.begin(), data.end());
    }
    Translate(converted_, 0);
    std::size_t done = 0;
    while (done < converted_.size()) {
        ssize_t n = ::write(fd_, converted_.data() + done, converted_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return LocalFileErrorOf(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

void CFTPLocalFile::Translate(std::span<std::uint8_t> data, int direction) {
    if (!translate_ || !event_manager_ || data.empty()) return;
    EventHandle event = 0;
    if (event_manager_->GetEvent(&event, kTranslateEvent) != kEventOk || event == 0) return;
    TranslateArguments arguments{reinterpret_cast<char*>(data.data()), static_cast<int>(data.size()),
                                 direction, 0};
    EventBlock block;
    block.arg = reinterpret_cast<std::intptr_t>(&arguments);
    event_manager_->Fire(event, 0, &block);
}

}  // namespace keswin::ftp
