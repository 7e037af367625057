#pragma once

#include <cstdint>

#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

inline constexpr Guid CLSID_KermitTransfer = MakeGuid("{85231943-D62F-11CE-A856-0000C0213304}");
inline constexpr Guid CLSID_IndFileTransfer = MakeGuid("{E2D06470-15C0-11CE-867B-0000C0A3248D}");
inline constexpr Guid CLSID_FtpTransfer = MakeGuid("{4DA7E7A0-2D9B-11CE-B8B8-0000C02362AE}");

/// Transfer states: 0 idle, 1 sending, 2 receiving, 3 running a command, 4 a request is with the session.
enum TransferState : int {
    kXferIdle = 0,
    kXferSending = 1,
    kXferReceiving = 2,
    kXferCommand = 3,
    kXferWithSession = 4
};

/// The interface of every file-transfer method.
struct ITransferMethod : IUnknown {
    static constexpr Guid kIid = MakeGuid("{15EBC7D0-15C1-11CE-8774-0000C0A7248B}");

    virtual int Initialize(IEventManager* events, HOSEOB* to_host, HOSEOB* from_host, TargetId view,
                           std::uint16_t language) = 0;
    virtual int QueryCapability(int* out) = 0;
    virtual int QueryOption(int option, int* out) = 0;
    virtual int Send(int binary_translation) = 0;
    virtual int Receive(int binary_translation) = 0;
    virtual int GetState(int* out) = 0;
    virtual int Abort() = 0;
    virtual int LoadSettings(IConfigReadWrite* config) = 0;
    virtual int ShowProperties(TargetId view) = 0;
    virtual int InsertMenuItems(void* menu) = 0;
    virtual int RunCommandMode(TargetId view) = 0;
    virtual int Notify(int type, std::intptr_t a, std::intptr_t b) = 0;
    virtual int IsCommandHandled(int command_id) = 0;

protected:
    ~ITransferMethod() = default;
};

}  // namespace keswin
