#pragma once

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// Creates a host folder (the first argument, or the name the Create Folder prompt gave) and adds
/// it to the host lists.
class CFTPMakeFolderJob : public CFTPJob {
public:
    using CFTPJob::CFTPJob;
    bool Start() override;
    Next OnDone(int result) override;

private:
    std::string name_;
};

}  // namespace keswin::ftp
