#pragma once

namespace keswin::session {

/// Registered messages of a session view beyond the methods' own (`interfaces/comm_method.h`).
inline constexpr const char* kWmAsynchConnect = "WM_ASYNCH_CONNECT";
inline constexpr const char* kWmVlReconnect = "WM_VL_RECONNECT";
inline constexpr const char* kWmHostNameChanged = "WM_HOSTNAMECHANGED";  ///< payload: std::string
inline constexpr const char* kWmCommReceive = "WM_COMMRECEIVE";          ///< payload: HostDataBlock
inline constexpr const char* kWmHostDataArrived = "HostDataArrived";
inline constexpr const char* kWmKillSessionFocus = "WM_KILL_SESSION_FOCUS";
inline constexpr const char* kWmReplayState = "WM_REPLAYSTATE";  ///< wparam: 1 replaying, 0 done

}  // namespace keswin::session
