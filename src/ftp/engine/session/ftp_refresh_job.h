#pragma once

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// Lists the host folder: changes to the listing's target folder when one is set, asks for the
/// current folder, and (unless told not to) lists it; then fills the host lists. The second
/// argument holds two flags, 'T' or 'F': list, and start sending at once.
class CFTPRefreshJob : public CFTPJob {
public:
    using CFTPJob::CFTPJob;
    bool Start() override;
    Next OnDone(int result) override;
};

}  // namespace keswin::ftp
