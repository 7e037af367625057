#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace keswin::ftp {

class CFTPManager;

/// One multi-step action of an FTP session (log on, list, transfer, delete, rename, make or remove a
/// folder, a raw command). The manager keeps at most one; it calls Start once, OnDone at the end of
/// each protocol operation, Abort when the user aborts and OnProgress while data moves. OnDone
/// returns the job itself to go on, another job to hand over to, or null to end.
class CFTPJob {
public:
    /// What OnDone hands back.
    struct Next {
        enum Kind { Continue, HandOver, End } kind = End;
        std::unique_ptr<CFTPJob> job;
        static Next Same() { return {Continue, nullptr}; }
        static Next Finish() { return {End, nullptr}; }
        static Next With(std::unique_ptr<CFTPJob> job) { return {HandOver, std::move(job)}; }
    };

    explicit CFTPJob(CFTPManager& manager, std::string first = {}, std::string second = {})
        : manager_(manager), first_(std::move(first)), second_(std::move(second)) {}
    virtual ~CFTPJob() = default;

    /// False: nothing was started and the job is deleted at once.
    virtual bool Start() = 0;
    virtual Next OnDone(int result) = 0;
    virtual void Abort() {}
    virtual void OnProgress(std::int64_t /*done*/, std::int64_t /*total*/) {}
    virtual bool IsTransfer() const { return false; }
    /// A logon job: reset from its own start keeps it.
    virtual bool IsLogon() const { return false; }

    bool RefreshLocal() const { return refresh_local_; }
    bool RefreshHost() const { return refresh_host_; }

protected:
    CFTPManager& manager_;
    std::string first_;
    std::string second_;
    bool refresh_local_ = false;
    bool refresh_host_ = false;
};

}  // namespace keswin::ftp
