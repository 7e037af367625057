#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ftp/engine/session/ftp_file_list_job.h"

namespace keswin::ftp {

/// Transfers a set of files one way: host to local (receive; also the View command, which receives
/// into a temporary file and shows it) or local to host (send). Asks the transfer and overwrite
/// confirmations, shows progress, publishes the transfer result for the transfer object and adds
/// received files to the local lists.
class CFTPTransferJob : public CFTPFileListJob {
public:
    CFTPTransferJob(CFTPManager& manager, std::vector<std::string> names, bool single, bool receive,
                    bool view, std::string target = {});

    Next OnDone(int result) override;
    void Abort() override;
    void OnProgress(std::int64_t done, std::int64_t total) override;
    bool IsTransfer() const override { return true; }

    /// The transfer confirmation of one name: may change the target. False skips the name.
    bool ConfirmTransfer(const std::string& name);

protected:
    bool AcceptItem(const std::string& name) override;
    void ProcessItem(const std::string& name) override;
    int OnItemFailed(const std::string& name) override;
    void OnItemDone(const std::string& name) override;

private:
    std::string StatusText() const;
    /// Whether the destination of `name` (under the current target) exists.
    bool DestinationExists(const std::string& name) const;
    std::string DestinationName(const std::string& name) const;

    std::string target_;
    std::string current_;
    std::filesystem::path received_;
    bool view_ = false;
    bool aborted_ = false;
    bool receive_ = true;
    std::int64_t total_bytes_ = 0;
    std::int64_t bytes_done_ = 0;
    std::chrono::steady_clock::time_point last_update_{};
};

}  // namespace keswin::ftp
