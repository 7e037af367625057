#pragma once

#include <cstdint>
#include <string>

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

/// Terminal types shared by sessions and methods.
enum COMM_TERMTYPE : std::int32_t {
    kTermUnknown = 0,
    kTermVT420 = 1,
    kTermVT320 = 2,
    kTermVT220 = 3,
    kTermVT100 = 4,
    kTermVT52 = 5,
    kTermAnsi = 6,
    kTermFirstDG = 7,
    kTermLastDG = 20,
    kTermFirst3270 = 21,
    kTermLast3270 = 36,
    kTermFirst5250 = 37,
    kTermLast5250 = 46,
    kTermTek4014 = 47,
    kTermWyse50 = 48,
    kTermWyse60 = 49,
    kTerm3287 = 50,
};

/// A communication method's connection state.
enum STATE_COMM : std::int32_t {
    kCommConnecting = 0,
    kCommConnected = 1,
    kCommDisconnecting = 2,
    kCommDisconnected = 3,
};

/// Why a method failed or disconnected.
enum ERROR_COMM : std::int32_t {
    kCommErrorNone = 0,
    kCommErrorOther = 1,
    kCommErrorNotInitialised = 3,
    kCommErrorVersion = 4,
    kCommErrorSetup = 5,
    kCommErrorHostNotFound = 6,
    kCommErrorHostDown = 7,
    kCommErrorHostUnreachable = 8,
    kCommErrorTimedOut = 9,
    kCommErrorRefused = 10,
    kCommErrorPeerClosed = 11,
    kCommErrorNetworkDown = 12,
    kCommErrorReset = 13,
    kCommErrorPacedWriteAborted = 14,
    kCommErrorShownByMethod = 15,
};

/// What a method reports to its session through `CCommCallback::CommMethodCallback`.
enum CALLBACK_IDS : std::int32_t {
    kCallbackDeviceName = 0,  ///< a: `const std::string*`, the device (LU) name
    kCallbackLinkState = 1,   ///< a: `const CommLinkState*`
};

/// The six values of the link-state report.
struct CommLinkState {
    std::int32_t state = 2;  ///< 1 TN3270E in use, 2 plain Telnet records, 3 SNA records
    std::int32_t bind_image = 1;
    std::int32_t data_stream_ctl = 1;
    std::int32_t responses = 1;
    std::int32_t scs_ctl_codes = 1;
    std::int32_t sysreq = 1;
};

/// The pacing record of "CommGetPaceConfig" / "CommSetPaceConfig" and section "Xfer-Text".
struct CommPaceConfig {
    std::int32_t char_pause_ms = 0;
    std::int32_t char_pause_on = 0;
    std::int32_t char_echo_wait_ms = 0;
    std::int32_t char_echo_wait_on = 0;
    std::int32_t reserved = 0;
    std::int32_t line_pause_ms = 0;
    std::int32_t line_pause_on = 0;
    std::int32_t line_echo_wait_ms = 0;
    std::int32_t line_echo_wait_on = 0;
};

/// The line-settings record of "CommGetXferConfig" / "CommSetXferConfig".
struct CommXferConfig {
    std::int32_t values[7] = {};
};

/// The session document's side of a method: called on the UI thread, in order with host data.
class CCommCallback {
public:
    virtual ~CCommCallback() = default;
    virtual int CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t b) { return 0; }
};

/// Registered messages that a method posts to the view it was given (`RegisterMessage(name)`).
inline constexpr const char* WM_NOTIFY_BEGINCONNECT =
    "WM_NOTIFY_BEGINCONNECT";  ///< payload: std::string text
inline constexpr const char* WM_NOTIFY_CONNECTED = "WM_NOTIFY_CONNECTED";
inline constexpr const char* WM_NOTIFY_BEGINDISCONNECT = "WM_NOTIFY_BEGINDISCONNECT";  ///< lparam: ERROR_COMM
inline constexpr const char* WM_NOTIFY_DISCONNECTED = "WM_NOTIFY_DISCONNECTED";        ///< lparam: ERROR_COMM
inline constexpr const char* WM_NOTIFY_COMMERROR =
    "WM_NOTIFY_COMMERROR";  ///< wparam: STATE_COMM, lparam: ERROR_COMM
inline constexpr const char* WM_ASYNCH_DISCONNECT = "WM_ASYNCH_DISCONNECT";

/// The interface of every communication method. 0 means success unless said otherwise.
struct ICommMethod2 : IUnknown {
    static constexpr Guid kIid = MakeGuid("{E7D76430-6BC5-11CF-BF24-0000C023620B}");

    virtual int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                           int terminal_family, CCommCallback* callback) = 0;
    /// The method's two ends, without a reference for the caller.
    virtual int GetHoses(ILOOB** producer, ELOOB** consumer) = 0;
    virtual int ShowProperties(TargetId view) = 0;
    virtual int UpdateMenu(void* menu) = 0;
    virtual int GetAutoConnect() = 0;
    virtual int IsActive() = 0;
    virtual int IsConnected() = 0;
    virtual STATE_COMM GetState() = 0;
    /// The description text (the Telnet method's host name), held by the method.
    virtual const char* GetDescriptionText() = 0;
    virtual void GetDescription(std::string* out) = 0;
    virtual int Connect() = 0;
    virtual int Disconnect() = 0;
    virtual void SetHold(bool hold) = 0;
    virtual int GetAutoReconnect() = 0;
    virtual int SessionRequest(std::intptr_t a, std::intptr_t b) = 0;

protected:
    ~ICommMethod2() = default;
};

}  // namespace keswin
