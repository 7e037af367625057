#pragma once

class QWidget;

namespace keswin::session {

class CVarnBaseView;

/// Session Options of the view's session: the Capture, Character Conversion and Macros pages over its capture
/// and paste settings, pacing, character translation and macro files. The settings come from the
/// session's events ("CommGetPaceConfig", "CommGetTextxrConfig") and go back through them on OK;
/// Cancel changes nothing. `page`: 0 Capture, 1 Character Conversion, 2 Macros. True when OK
/// changed the session; false too when the session closed while the sheet was open. UI thread.
bool RunSessionOptions(CVarnBaseView& view, QWidget* parent, int page);

}  // namespace keswin::session
