#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "ftp/engine/local_entry_line.h"
#include "ftp/engine/session/ftp_list_model.h"
#include "ftp/listing/ftp_listing.h"

namespace keswin::ftp {

/// Windows error numbers that the local side reports, as the session's texts know them.
enum LocalError : int {
    kLocalOk = 0,
    kLocalFileNotFound = 2,
    kLocalPathNotFound = 3,
    kLocalAccessDenied = 5,
    kLocalFileExists = 80,
};

/// Fills the local listing and file list from `folder` with the names that match the pattern list
/// `pattern` ("*.*" matches every name), and the folder tree with the root, the folders of the path, the
/// folder itself and its subfolders. Returns a local error (the lists stay empty on failure).
int LoadLocalFolder(const std::filesystem::path& folder, const std::string& pattern, CFTPListing& listing,
                    CFTPListModel& files, CFTPListModel& tree);

/// The drive list: the root, the home folder and the mounted volumes.
struct DriveLine {
    std::filesystem::path path;
    std::string text;
    int picture = kPictureFixedDrive;
};
std::vector<DriveLine> ListDrives();

/// Local file operations; each returns a local error. A rename never replaces a file.
int CreateLocalFolder(const std::filesystem::path& path);
int RemoveLocalFolder(const std::filesystem::path& path);
int DeleteLocalFile(const std::filesystem::path& path);
int RenameLocalFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// The temporary files of the View command: each session keeps them in a private folder of its
/// own and deletes only those when it ends.
class CFTPTempFiles {
public:
    CFTPTempFiles() = default;
    ~CFTPTempFiles();
    CFTPTempFiles(const CFTPTempFiles&) = delete;
    CFTPTempFiles& operator=(const CFTPTempFiles&) = delete;

    /// A new file name (not yet created) in the private folder, ending in ".txt"; empty when the
    /// folder cannot be made.
    std::filesystem::path NewTempFileName();
    void DeleteAll();

private:
    std::filesystem::path folder_;
    int counter_ = 0;
};

}  // namespace keswin::ftp
