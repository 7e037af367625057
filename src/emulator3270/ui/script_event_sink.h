#pragma once

#include <string_view>

namespace keswin::tn3270 {

/// What the 3270 host stream passes on to the session's scripting: a host write finished, an
/// event for the event wait, and the keys and field text that the macro recorder writes down.
/// The 3270 document implements it; UI thread.
class C3270ScriptEventSink {
public:
    virtual ~C3270ScriptEventSink() = default;
    virtual void OnNewScreen() = 0;
    virtual void OnEventWaitEvent(int event) = 0;
    virtual void OnRecordKey(std::string_view name) = 0;
    /// Characters typed into a field; `hidden` when the field does not display them.
    virtual void OnRecordOutgoingData(bool hidden, std::string_view characters) = 0;
};

}  // namespace keswin::tn3270
