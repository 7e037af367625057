#include "platform/wait_cursor.h"

#include <atomic>

namespace keswin {

namespace {
constinit std::atomic<CWaitCursor::Handler> g_handler{nullptr};
constinit std::atomic<int> g_showing{0};
}  // namespace

CWaitCursor::CWaitCursor() {
    const Handler handler = g_handler.load();
    if (handler && handler(true)) {
        shown_by_ = handler;
        ++g_showing;
    }
}

CWaitCursor::~CWaitCursor() {
    if (!shown_by_) return;
    --g_showing;
    // The one that showed it takes it back.
    shown_by_(false);
}

void CWaitCursor::SetHandler(Handler handler) {
    g_handler = handler;
}

int CWaitCursor::Showing() {
    return g_showing.load();
}

}  // namespace keswin
