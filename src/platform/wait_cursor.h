#pragma once

namespace keswin {

/// Shows the program's wait cursor while it lives, for the moments in which the UI thread is busy
/// with something slow (a connection that starts or ends). Wait cursors nest. What shows the
/// cursor is the window system's part (platform/ui installs it); without one, or away from the
/// window system's thread, nothing shows. Communication methods use it around connect and
/// disconnect; any module may.
class CWaitCursor {
public:
    /// Shows (true) or takes back (false) one wait cursor; a show answers whether one showed.
    using Handler = bool (*)(bool show);

    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    /// Installs what shows the cursor (null: nothing shows); the last one installed serves.
    static void SetHandler(Handler handler);
    /// How many wait cursors show now.
    static int Showing();

private:
    Handler shown_by_ = nullptr;
};

}  // namespace keswin
