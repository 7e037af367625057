#include "transfer/framework/engine_base/local_file_engine.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <system_error>

namespace keswin::transfer {

namespace {

// A received file that must not replace an existing one tries this many numbered names.
constexpr int kMaxUniqueNames = 9999;
// The stdio buffer of an open file; the engines hand over whole packets, so this only saves calls.
constexpr std::size_t kFileBufferSize = 64 * 1024;

}  // namespace

LocalFileEngine::LocalFileEngine(std::filesystem::path folder, bool overwrite)
    : folder_(std::move(folder)), overwrite_(overwrite) {}

LocalFileEngine::~LocalFileEngine() {
    Close();
}

std::filesystem::path LocalFileEngine::Resolve(const std::filesystem::path& name) const {
    return name.is_absolute() ? name : folder_ / name;
}

void LocalFileEngine::SetSendList(std::vector<std::filesystem::path> files) {
    send_list_ = std::move(files);
    next_ = 0;
}

std::optional<std::filesystem::path> LocalFileEngine::NextFile() {
    while (next_ < send_list_.size()) {
        std::filesystem::path path = Resolve(send_list_[next_++]);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

bool LocalFileEngine::OpenForRead(const std::filesystem::path& path, std::int64_t* size) {
    Close();
    file_.reset(std::fopen(Resolve(path).c_str(), "rbe"));
    if (!file_) return false;
    std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferSize);
    struct stat info {};
    if (size) *size = ::fstat(::fileno(file_.get()), &info) == 0 ? info.st_size : 0;
    open_path_ = Resolve(path);
    writing_ = false;
    return true;
}

std::optional<std::filesystem::path> LocalFileEngine::OpenForWrite(const std::filesystem::path& name) {
    Close();
    date_.reset();
    const std::filesystem::path wanted = Resolve(name);
    std::filesystem::path path = wanted;
    if (overwrite_) {
        file_.reset(std::fopen(path.c_str(), "wbe"));
    } else {
        for (int n = 1; n <= kMaxUniqueNames && !file_; ++n) {
            file_.reset(std::fopen(path.c_str(), "wbxe"));
            if (file_ || errno != EEXIST) break;
            path = wanted;
            path += ".~" + std::to_string(n) + "~";
        }
    }
    if (!file_) return std::nullopt;
    std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferSize);
    open_path_ = path;
    writing_ = true;
    return path;
}

FileRead LocalFileEngine::DoRead(std::span<std::uint8_t> buffer) {
    if (!file_) return {0, false};
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file_.get());
    if (count < buffer.size() && std::ferror(file_.get())) return {count, false};
    return {count, true};
}

bool LocalFileEngine::DoWrite(std::span<const std::uint8_t> buffer) {
    if (!file_ || !writing_) return false;
    return std::fwrite(buffer.data(), 1, buffer.size(), file_.get()) == buffer.size();
}

bool LocalFileEngine::Close() {
    if (!file_) return true;
    bool ok = !std::ferror(file_.get());
    ok = std::fclose(file_.release()) == 0 && ok;
    if (writing_ && date_) {
        struct timespec times[2] = {{*date_, 0}, {*date_, 0}};
        ::utimensat(AT_FDCWD, open_path_.c_str(), times, 0);
    }
    date_.reset();
    writing_ = false;
    return ok;
}

}  // namespace keswin::transfer
