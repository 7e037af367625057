#pragma once

#include <cstdint>

#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "services/eventmgr/events/dispatch_forms.h"

namespace keswin {

// Handler interfaces of the named events that sessions, connections, methods and transfer methods
// share. A class inherits one per event it handles and implements the handler proper; the interface
// unpacks the firing (see dispatch_forms.h). Subscribe through a `CEventObject`.

/// "LangChangeEvent" {result, language id}.
class CLangChangeEventHandler : public CEventHandler {
public:
    virtual int LangChangeCommand(std::uint32_t language) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(
            record, [&](std::intptr_t a) { return LangChangeCommand(static_cast<std::uint32_t>(a)); });
    }
};

/// "MiscGetHostNameEvent" {result, char buffer}.
class CMiscGetHostNameEventHandler : public CEventHandler {
public:
    virtual int GetHostName(char* buffer) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record,
                                  [&](std::intptr_t a) { return GetHostName(reinterpret_cast<char*>(a)); });
    }
};

/// "CommNotifyTermType" {result, COMM_TERMTYPE*}.
class CCommNotifyTermTypeHandler : public CEventHandler {
public:
    virtual int DoNotifyTermType(COMM_TERMTYPE* type) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(
            record, [&](std::intptr_t a) { return DoNotifyTermType(reinterpret_cast<COMM_TERMTYPE*>(a)); });
    }
};

/// "ConfigUsingFile" {result, IConfigReadWrite*}: `DoConfig` writes or reads by the object's mode.
class CConfigUsingFileHandler : public CEventHandler {
public:
    virtual int DoConfig(IConfigReadWrite* config) {
        if (!config) return 0;
        return config->IsWriteMode() ? WriteConfigToFile(config) : ReadConfigFromFile(config);
    }
    virtual int WriteConfigToFile(IConfigReadWrite* config) { return 0; }
    virtual int ReadConfigFromFile(IConfigReadWrite* config) { return 0; }
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(
            record, [&](std::intptr_t a) { return DoConfig(reinterpret_cast<IConfigReadWrite*>(a)); });
    }
};

/// "RecordToggleSRToolbarEvent" {result, show flag}.
class CToggleSRToolbarEventHandler : public CEventHandler {
public:
    virtual int ToggleSRToolbar(int show) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record,
                                  [&](std::intptr_t a) { return ToggleSRToolbar(static_cast<int>(a)); });
    }
};

/// "SendStringEvent" {result, zero-terminated text}.
class CSendStringEventHandler : public CEventHandler {
public:
    virtual int SendString(const char* text) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(
            record, [&](std::intptr_t a) { return SendString(reinterpret_cast<const char*>(a)); });
    }
};

/// "MDIActivate" {0, {activate flag, window activated, window deactivated}}.
class CMDIActivateHandler : public CEventHandler {
public:
    virtual void OnMDIActivate(bool activate, std::intptr_t activated, std::intptr_t deactivated) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchTripleForm(
            record, [&](std::intptr_t a, std::intptr_t b, std::intptr_t c) { OnMDIActivate(a != 0, b, c); });
    }
};

/// "XferLastError" {result, 0}: the method's last transfer result.
class CXferLastErrorHandler : public CEventHandler {
public:
    virtual int GetLastError() = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record, [&](std::intptr_t) { return GetLastError(); });
    }
};

/// "XferSetLastError" {result, value}.
class CXferSetLastErrorHandler : public CEventHandler {
public:
    virtual int SetLastError(int value) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record, [&](std::intptr_t a) { return SetLastError(static_cast<int>(a)); });
    }
};

/// "XferMinMaxNotify" {result, code}.
class CXferMinMaxNotifyHandler : public CEventHandler {
public:
    virtual int MinMaxNotify(int code) = 0;
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record, [&](std::intptr_t a) { return MinMaxNotify(static_cast<int>(a)); });
    }
};

}  // namespace keswin
