#pragma once

#include "ftp/engine/session/ftp_job.h"

namespace keswin::ftp {

/// Logs the session on: with a profile from the transfer object or on a retry it connects at
/// once, a session opened from a file goes to its stored default host, otherwise the Logon dialog
/// asks. After the logon a refresh job lists the host folder.
class CFTPLogonJob : public CFTPJob {
public:
    using CFTPJob::CFTPJob;
    bool Start() override;
    Next OnDone(int result) override;
    bool IsLogon() const override { return true; }

private:
    void ApplyProfileOptions();
};

}  // namespace keswin::ftp
