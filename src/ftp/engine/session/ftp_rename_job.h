#pragma once

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// Renames a host file: the arguments from command mode, or the selected host file and the name
/// the Rename prompt gives. The host listing is reloaded afterwards.
class CFTPRenameJob : public CFTPJob {
public:
    using CFTPJob::CFTPJob;
    bool Start() override;
    Next OnDone(int result) override;
};

}  // namespace keswin::ftp
