/*
 * Lists a local folder and the mounted volumes, carries out single file operations and hands out
 * temporary file names through POSIX calls and std::filesystem. The folder load and the file
 * operations report failure as a LocalError number, which the two LocalErrorOf functions derive
 * from an errno value. The free functions keep no state between calls. Only CFTPTempFiles does:
 * its first name request creates a folder, later requests share it, and deletion forgets it again.
 */
#include "ftp/engine/session/local_side.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "ftp/engine/wildcard.h"

namespace keswin::ftp {

namespace fs = std::filesystem;

namespace {

// Any errno without a case of its own, such as EACCES, EIO or EXDEV, comes out as access denied,
// so a caller never receives a raw errno.
int LocalErrorOf(int error) {
    switch (error) {
        case 0:
            return kLocalOk;
        case ENOENT:
            return kLocalFileNotFound;
        case ENOTDIR:
            return kLocalPathNotFound;
        case EEXIST:
        case ENOTEMPTY:
            return kLocalFileExists;
        default:
            return kLocalAccessDenied;
    }
}

int LocalErrorOf(const std::error_code& ec) {
    return ec ? LocalErrorOf(ec.value()) : kLocalOk;
}

}  // namespace

int LoadLocalFolder(const fs::path& folder, const std::string& pattern, CFTPListing& listing,
                    CFTPListModel& files, CFTPListModel& tree) {
    // Clearing comes before the first check, so a folder that cannot be opened leaves nothing of
    // the previous one on show.
    listing.Clear();
    files.Clear();
    tree.Clear();
    std::error_code ec;
    // is_directory is also false when the path cannot be examined, so a missing folder and a plain
    // file both give path not found.
    if (!fs::is_directory(folder, ec)) return kLocalPathNotFound;
    fs::directory_iterator it(folder, ec);
    if (ec) return LocalErrorOf(ec);
    const std::string patterns = NormalizePatternList(pattern.empty() ? "*.*" : pattern);
    std::vector<std::string> subfolders;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        const bool is_folder = it->is_directory(ec);
        // Subfolders are collected before the pattern test: with "*.txt" the tree still shows
        // them. Names that start with a dot stay out of the tree but can still enter the listing.
        if (is_folder && name[0] != '.') subfolders.push_back(name);
        if (!MatchPatternList(patterns, name)) continue;
        std::int64_t size = 0;
        std::time_t modified = 0;
        struct stat st {};
        // stat follows links, so a link whose target is gone fails here; its entry stays, with
        // size and time 0.
        if (::stat(it->path().c_str(), &st) == 0) {
            size = st.st_size;
            modified = st.st_mtime;
        }
        CFTPListingEntry entry{FormatLocalEntry(name, is_folder, size, modified), name, is_folder, size, 0};
        listing.AddEntry(entry);
        if (!is_folder) files.Add({name, entry.display_text, size, 0, 0, 0, 0});
    }
    listing.current_folder = folder.string();
    // The tree: the root, each folder of the path, the folder itself, its subfolders one deeper.
    const fs::path absolute = folder.lexically_normal();
    // For "/srv/data/in" the tree gets "/" at level 0, "srv" at 1, "data" at 2 and "in" at 3 as
    // the current folder. The last argument of each line below the root is the length of the path
    // so far: 4, 9 and 12.
    fs::path walked = absolute.root_path();
    const bool at_root = absolute == absolute.root_path();
    tree.AddTreeLine(walked.string(), at_root ? kPictureSelectedFolder : kPictureOpenFolder, 0, kTreeRoot);
    int level = 1;
    // A trailing slash yields an empty last part; dropping it keeps the real last folder as the
    // current one.
    std::vector<fs::path> parts;
    for (const auto& part : absolute.relative_path())
        if (!part.empty()) parts.push_back(part);
    for (std::size_t i = 0; i < parts.size(); ++i, ++level) {
        walked /= parts[i];
        const bool current = i + 1 == parts.size();
        tree.AddTreeLine(parts[i].string(), current ? kPictureSelectedFolder : kPictureOpenFolder, level,
                         current ? kTreeCurrent : kTreeParent, static_cast<int>(walked.string().size()));
    }
    // The loop leaves level one past the current folder; at the root it never runs, so subfolders
    // get level 1.
    for (const auto& name : subfolders) tree.AddTreeLine(name, kPictureClosedFolder, level, kTreeSubfolder);
    return kLocalOk;
}

std::vector<DriveLine> ListDrives() {
    std::vector<DriveLine> drives{{"/", "/", kPictureFixedDrive}};
    if (const char* home = std::getenv("HOME"); home && *home)
        drives.push_back({home, home, kPictureFixedDrive});
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest;
    // getline consumes the rest of the mount line, so the next round starts at a device again. If
    // the file cannot be opened, the loop does not run and the lines added above are the whole
    // result.
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        // Volumes a person mounts: removable media and network shares, not the system's own mounts.
        const bool removable = point.rfind("/media/", 0) == 0 || point.rfind("/run/media/", 0) == 0 ||
                               point.rfind("/mnt/", 0) == 0;
        const bool network = type == "nfs" || type == "nfs4" || type == "cifs" || type == "smb3";
        if (!removable && !network) continue;
        const bool cd = type == "iso9660" || type == "udf";
        drives.push_back({point, point,
                          network ? kPictureNetDrive
                          : cd    ? kPictureCdRomDrive
                                  : kPictureFloppyDrive});
    }
    return drives;
}

int CreateLocalFolder(const fs::path& path) {
    return ::mkdir(path.c_str(), 0777) == 0 ? kLocalOk : LocalErrorOf(errno);
}

int RemoveLocalFolder(const fs::path& path) {
    // rmdir removes only an empty folder; ENOTEMPTY comes back as kLocalFileExists.
    return ::rmdir(path.c_str()) == 0 ? kLocalOk : LocalErrorOf(errno);
}

int DeleteLocalFile(const fs::path& path) {
    return ::unlink(path.c_str()) == 0 ? kLocalOk : LocalErrorOf(errno);
}

int RenameLocalFile(const fs::path& from, const fs::path& to) {
    // RENAME_NOREPLACE: an existing file of the new name is never replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return kLocalOk;
    return LocalErrorOf(errno);
}

CFTPTempFiles::~CFTPTempFiles() {
    DeleteAll();
}

fs::path CFTPTempFiles::NewTempFileName() {
    if (folder_.empty()) {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which then holds the folder's real name.
        std::string templ = (temp / "ftpXXXXXX").string();
        if (!ec && temp.is_absolute() && ::mkdtemp(templ.data())) folder_ = templ;
        // Without a private folder there is no name: never one beside whatever folder is current.
        if (folder_.empty()) return {};
    }
    char name[32];
    // The counter is raised first, so the names run ftp0001.txt, ftp0002.txt and so on; above 9999
    // they just grow longer.
    std::snprintf(name, sizeof name, "ftp%04d.txt", ++counter_);
    return folder_ / name;
}

void CFTPTempFiles::DeleteAll() {
    if (folder_.empty()) return;
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing a filesystem error out of the
    // destructor. Clearing folder_ afterwards makes a second call do nothing and a later name
    // request create a new folder.
    fs::remove_all(folder_, ec);
    folder_.clear();
}

}  // namespace keswin::ftp
