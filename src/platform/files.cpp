#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/text.h"

namespace keswin::files {

namespace fs = std::filesystem;

fs::path UserDataDir() {
    fs::path dir;
    if (const char* home = std::getenv("KESWIN_HOME"); home && *home) {
        dir = home;
    } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "keswin";
    } else if (const char* user = std::getenv("HOME"); user && *user) {
        dir = fs::path(user) / ".config" / "keswin";
    } else {
        dir = fs::temp_directory_path() / "keswin";
    }
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

fs::path ProgramDir() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path();
    return self.parent_path();
}

fs::path ModuleDir() {
    if (const char* dir = std::getenv("KESWIN_MODULE_DIR"); dir && *dir) return dir;
    return ProgramDir() / "modules";
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = std::error_code(errno ? errno : ENOENT, std::generic_category());
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        if (error) *error = std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return std::move(content).str();
}

namespace {

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives a finished unnamed file a hidden name beside its target, for the rename.
std::error_code NameUnnamedFile(int fd, const fs::path& folder, const fs::path& name, std::string* temp) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix) c = kLetters[pick(random)];
        *temp = (folder / ("." + name.string() + "." + suffix)).string();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp->c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
        if (errno != EEXIST) {
            temp->clear();
            return LastError();
        }
    }
    temp->clear();
    return std::make_error_code(std::errc::file_exists);
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes, FileMode mode) {
    const fs::path folder = path.parent_path();
    mode_t permissions = 0600;
    if (mode == FileMode::Keep) {
        struct stat existing {};
        if (::stat(path.c_str(), &existing) == 0) {
            permissions = existing.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            permissions = 0644 & ~mask;
        }
    }

    // The new content goes into an unnamed file that gets a name only once it is whole and on disk,
    // so that a save killed midway leaves nothing half-written in the folder. File systems without
    // unnamed files, or a system without /proc to name one through, get a hidden named one from the
    // start.
    std::string temp;
    int fd = ::access("/proc/self/fd", X_OK) == 0
                 ? ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
                 : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
        fd = ::mkstemp(temp.data());
        if (fd < 0) return LastError();
    }

    std::error_code result;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            result = LastError();
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (!result && ::fchmod(fd, permissions) != 0) result = LastError();
    if (!result && ::fsync(fd) != 0) result = LastError();
    if (!result && unnamed) result = NameUnnamedFile(fd, folder, path.filename(), &temp);
    if (::close(fd) != 0 && !result) result = LastError();
    if (!result && ::rename(temp.c_str(), path.c_str()) != 0) result = LastError();
    if (result) {
        if (!temp.empty()) ::unlink(temp.c_str());
        return result;
    }
    SyncFolder(folder);
    return {};
}

std::optional<fs::path> FindNoCase(const fs::path& folder, std::string_view name) {
    std::error_code error;
    const fs::path exact = folder / fs::path(std::string(name));
    if (fs::exists(exact, error)) return exact;
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (text::EqualsNoCase(entry.path().filename().string(), name)) matches.push_back(entry.path());
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

fs::path ResolveDataFile(const fs::path& name) {
    if (name.has_parent_path()) return name;
    const fs::path folder = UserDataDir();
    if (auto found = FindNoCase(folder, name.string())) return *found;
    return folder / name;
}

bool HasExtensionNoCase(const fs::path& path, std::string_view extension) {
    return text::EqualsNoCase(path.extension().string(), extension);
}

}  // namespace keswin::files
