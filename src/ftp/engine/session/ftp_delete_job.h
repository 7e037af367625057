#pragma once

#include "ftp/engine/session/ftp_file_list_job.h"

namespace keswin::ftp {

/// Deletes host files one by one, asking the delete confirmation when it is on; a deleted name
/// leaves the host file list and the host listing.
class CFTPDeleteJob : public CFTPFileListJob {
public:
    using CFTPFileListJob::CFTPFileListJob;

protected:
    bool AcceptItem(const std::string& name) override;
    void ProcessItem(const std::string& name) override;
    int OnItemFailed(const std::string& name) override;
    void OnItemDone(const std::string& name) override;
};

}  // namespace keswin::ftp
