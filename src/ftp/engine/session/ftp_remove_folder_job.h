#pragma once

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// Removes a host folder (the first argument, or the selected host folder), asking first when the
/// remove-folder confirmation is on.
class CFTPRemoveFolderJob : public CFTPJob {
public:
    using CFTPJob::CFTPJob;
    bool Start() override;
    Next OnDone(int result) override;

private:
    std::string name_;
};

}  // namespace keswin::ftp
