#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// A job that works through a list of names, one protocol operation each: the names selected in
/// the active file list, or one name given by command mode. A failed name asks Abort, Retry or
/// Ignore (a single-name job aborts without asking).
class CFTPFileListJob : public CFTPJob {
public:
    CFTPFileListJob(CFTPManager& manager, std::vector<std::string> names, bool single);

    bool Start() override;
    Next OnDone(int result) override;
    void Abort() override { names_.clear(); }

protected:
    virtual void ProcessItem(const std::string& name) = 0;
    virtual bool AcceptItem(const std::string& /*name*/) { return true; }
    virtual int OnItemFailed(const std::string& name);
    virtual void OnItemDone(const std::string& /*name*/) {}
    bool NextItem();

    std::deque<std::string> names_;
    int total_ = 0;
    int index_ = 0;
    bool single_ = false;
};

}  // namespace keswin::ftp
