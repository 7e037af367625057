#pragma once

#include "framework/textdisp/text_disp_cell.h"

namespace keswin {

/// The window that shows a display buffer, as the buffer sees it: its client area, repainting,
/// timers, scroll bars and the caret. The text display view implements it; tests use a recording
/// one. Every operation may be called without a window behind it.
class DisplaySurface {
public:
    virtual ~DisplaySurface() = default;
    virtual PixelRect ClientRect() = 0;
    virtual void Invalidate(const PixelRect& rect) = 0;
    virtual void InvalidateAll() = 0;
    /// Paints what is invalid now rather than at idle time.
    virtual void UpdateNow() {}
    virtual bool StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    /// The vertical scroll bar: range 0..maximum, a page, the position; disabled shows it inert.
    virtual void SetVerticalScroll(int maximum, int page, int position, bool enabled) {}
    virtual void SetHorizontalScroll(int maximum, int page, int position) {}
    /// The caret: where and how big, and whether it shows.
    virtual void SetCaret(const PixelRect& rect, bool visible) {}
    virtual bool HasFocus() { return true; }
    /// The frame around the view should shrink by these many pixels to fit the text.
    virtual void RequestShrink(int dx, int dy) {}
};

/// What the display buffer asks of the rest of the session.
class DisplayBufferSite {
public:
    virtual ~DisplayBufferSite() = default;
    /// The active engine learns that the screen size changed.
    virtual void OnScreenSizeChanged() {}
    /// The document holds (true) or releases the host data while history or a selection is in view.
    virtual void OnHoldState(bool hold) {}
};

}  // namespace keswin
