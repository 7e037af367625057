#pragma once

namespace keswin::telnet {

/// Shows the wait cursor while it lives (nothing without a window system), for the moments in
/// which the method starts or ends a connection on the UI thread.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    /// Whether a wait cursor shows now (for tests).
    static bool Showing();

private:
    bool shown_ = false;
};

}  // namespace keswin::telnet
