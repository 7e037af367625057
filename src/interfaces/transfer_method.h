#pragma once

#include <cstdint>
#include <string_view>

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

/// The result of a method's last transfer ("XferLastError"): 4 before any transfer and for the
/// moment between the user's abort and its end, 1 while a transfer runs and has not failed, 3 when
/// it failed or was aborted.
enum TransferResult : int { kXferResultOk = 1, kXferResultFailed = 3, kXferResultNone = 4 };

/// The menu commands that the session routes to its transfer method.
namespace xfer_command {
inline constexpr int kSend = 1101;
inline constexpr int kProtocol = 1103;
inline constexpr int kProperties = 1104;
inline constexpr int kReceive = 1106;
inline constexpr int kDragDrop = 11101;
inline constexpr int kCommandMode = 11102;
}  // namespace xfer_command

/// What the session tells its transfer method (`ITransferMethod::Notify`).
enum TransferNotify : int {
    kXferNotifyNextFile = 1,  ///< the file moved; go on with the batch
    kXferNotifyBytes = 4,     ///< a: bytes moved since the last notice
    kXferNotifyRetry = 5,     ///< the host asked for a block again
    kXferNotifyFinished = 6,  ///< the transfer ended; a: its result (kXferResultOk or kXferResultFailed)
    kXferNotifyMessage = 7,   ///< a: text, b: caption (const char*, code page 1252) to show
};

/// Plain messages that the progress window posts to the session window: the percentage done
/// (wparam 0 to 100), and the end of the progress display.
inline constexpr MessageId kXferPercentMessage = 0x815E;
inline constexpr MessageId kXferProgressClosedMessage = 0x815F;

/// The session menu as a transfer method edits it: it places its commands with their texts ("&"
/// before the mnemonic, a tab before the shortcut) and removes the ones it does not offer.
struct ITransferMenu {
    virtual void InsertItem(int command, std::string_view text) = 0;
    virtual void RemoveItem(int command) = 0;

protected:
    ~ITransferMenu() = default;
};

/// The interface of every file-transfer method.
struct ITransferMethod : IUnknown {
    static constexpr Guid kIid = MakeGuid("{15EBC7D0-15C1-11CE-8774-0000C0A7248B}");

    /// 0 when the method is ready; 1 when it failed (then nothing stays subscribed).
    virtual int Initialize(IEventManager* events, HOSEOB* to_host, HOSEOB* from_host, TargetId view,
                           std::uint16_t language) = 0;
    virtual int QueryCapability(int* out) = 0;
    virtual int QueryOption(int option, int* out) = 0;
    /// 0 when the file selection ran (confirmed or cancelled), 1 when the method refused.
    virtual int Send(int translate) = 0;
    virtual int Receive(int translate) = 0;
    virtual int GetState(int* out) = 0;
    virtual int Abort() = 0;
    /// 0 when the method's section was exchanged, 1 otherwise.
    virtual int LoadSettings(IConfigReadWrite* config) = 0;
    /// 1 when the user confirmed the method's properties.
    virtual int ShowProperties(TargetId view) = 0;
    /// 0 when the items were placed, 1 without a menu.
    virtual int InsertMenuItems(ITransferMenu* menu) = 0;
    /// 0 when the method opened its command mode, 1 when it has none.
    virtual int StartCommandMode(TargetId view) = 0;
    virtual int Notify(int type, std::intptr_t a, std::intptr_t b) = 0;
    /// 1 when the method handles this menu command.
    virtual int IsCommandHandled(int command_id) = 0;

protected:
    ~ITransferMethod() = default;
};

}  // namespace keswin
