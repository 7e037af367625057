#pragma once

namespace keswin::ftp {

/// FTPMode values.
enum FtpMode : int {
    kDragAndDropMode = 0,
    kCommandMode = 1,
};

/// The options of one FTP session, kept in the session file's [FTP Settings]. The session manager
/// owns them; the view, the jobs and the Confirmation dialog read and change them.
struct CFTPOption {
    int ftp_mode = kDragAndDropMode;
    int xfer_mode = 3;  ///< 1 text, 2 binary, 3 auto-sense
    bool auto_connect = false;
    bool confirm_transfer = false;
    bool confirm_overwrite = false;
    bool confirm_rename = false;
    bool confirm_remove_dir = false;
    bool confirm_delete = false;
};

}  // namespace keswin::ftp
