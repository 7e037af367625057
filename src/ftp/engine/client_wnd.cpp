/*
 * Turns the events of an FTP client into posted messages and, when they are handled, into calls on
 * the manager and its current listing. Each event method packs its arguments and posts to this
 * object's own id, and HandleMessage unpacks them by message id. Plain numbers travel in the two
 * integer fields, while strings and structures travel as a typed payload. The two sides must
 * therefore agree on the field or payload type for every message.
 */
#include "ftp/engine/client_wnd.h"

#include "ftp/engine/ftp_manager_base.h"

namespace keswin::ftp {

namespace {

// Carries both strings of a folder event in one payload. HandleMessage must ask for this same type
// to get them back.
struct FolderText {
    std::string folder;
    std::string caption;
};

}  // namespace

void CClientWnd::ConnectionClosed(int reason) {
    // A negative code survives the trip: -1 widens to all one bits, and the cast to int in
    // HandleMessage makes it -1 again.
    PostMessage(Id(), Message{WM_FTP_CLOSED, static_cast<std::uintptr_t>(reason), 0, nullptr});
}

void CClientWnd::Done(int result) {
    PostMessage(Id(), Message{WM_FTP_DONE, static_cast<std::uintptr_t>(result), 0, nullptr});
}

// Handling this message also ends the operation as failed, as it does for SocketError and
// FileError. A Done posted for the same failure would report the end a second time.
void CClientWnd::Failed(std::string text) {
    PostMessage(Id(), MakeMessage(WM_FTP_FAILED, 0, std::move(text)));
}

void CClientWnd::SocketError(int error) {
    PostMessage(Id(), Message{WM_FTP_SOCKETERROR, static_cast<std::uintptr_t>(error), 0, nullptr});
}

void CClientWnd::FileError(int error) {
    PostMessage(Id(), Message{WM_FTP_FILEERROR, static_cast<std::uintptr_t>(error), 0, nullptr});
}

void CClientWnd::OutputLine(std::string line) {
    PostMessage(Id(), MakeMessage(WM_FTP_OUTPUT, 0, std::move(line)));
}

void CClientWnd::Status(std::string text) {
    PostMessage(Id(), MakeMessage(WM_FTP_INFOTEXT, 0, std::move(text)));
}

void CClientWnd::ListingStarted() {
    PostMessage(Id(), Message{WM_FTP_LISTSTART, 0, 0, nullptr});
}

void CClientWnd::HostFolder(std::string folder, std::string caption) {
    PostMessage(Id(), MakeMessage(WM_FTP_FOLDER, 0, FolderText{std::move(folder), std::move(caption)}));
}

void CClientWnd::ListingEntry(CFTPListingEntry entry) {
    PostMessage(Id(), MakeMessage(WM_FTP_ENTRY, 0, std::move(entry)));
}

void CClientWnd::ListingProgress(int files, int folders) {
    PostMessage(Id(), Message{WM_FTP_LISTPROGRESS, static_cast<std::uintptr_t>(files), folders, nullptr});
}

void CClientWnd::TransferProgress(std::int64_t done, std::int64_t expected) {
    // Both counts travel in pointer-sized fields, so they keep their full 64 bits where pointers
    // are that wide.
    PostMessage(Id(), Message{WM_FTP_XFERPROGRESS, static_cast<std::uintptr_t>(done),
                              static_cast<std::intptr_t>(expected), nullptr});
}

void CClientWnd::NeedInput(std::string text) {
    PostMessage(Id(), MakeMessage(WM_FTP_NEEDINPUT, 0, std::move(text)));
}

std::intptr_t CClientWnd::HandleMessage(Message& message) {
    // Meaningful only for messages whose first field holds an int; the payload messages ignore it.
    const int value = static_cast<int>(message.wparam);
    // The target is looked up when a message is handled, not when it was posted, so entries go to
    // the listing set at that moment. It may be null, in which case the listing changes are
    // skipped.
    CFTPListing* listing = manager_.listing_target_;
    switch (message.id) {
        case WM_FTP_CLOSED:
            manager_.OnConnectionClosed(value);
            break;
        case WM_FTP_DONE:
            manager_.OnOperationDone(value);
            break;
        case WM_FTP_FAILED:
            // The error text reaches the manager before the operation ends. The end is reported
            // even if the payload is not a string, so the manager is not left waiting for a
            // result.
            if (auto* text = message.Get<std::string>()) manager_.OnHostError(*text);
            manager_.OnOperationDone(kOperationFailed);
            break;
        case WM_FTP_SOCKETERROR:
            manager_.OnSocketError(value);
            manager_.OnOperationDone(kOperationFailed);
            break;
        case WM_FTP_FILEERROR:
            manager_.OnFileError(value);
            manager_.OnOperationDone(kOperationFailed);
            break;
        case WM_FTP_OUTPUT:
            if (auto* text = message.Get<std::string>()) manager_.OnOutputLine(*text);
            break;
        case WM_FTP_INFOTEXT:
            if (auto* text = message.Get<std::string>()) manager_.OnStatus(*text);
            break;
        case WM_FTP_LISTSTART:
            if (listing) listing->Clear();
            break;
        case WM_FTP_FOLDER:
            if (auto* folder = message.Get<FolderText>()) {
                // The listing is reset first, so it already carries the new folder when the
                // manager hears of it. The manager is told even when there is no listing.
                if (listing) listing->Reset(folder->folder, folder->caption);
                manager_.OnHostFolder(folder->folder);
            }
            break;
        case WM_FTP_ENTRY:
            // Needs both a payload of the right type and a target; otherwise the entry is dropped.
            if (auto* entry = message.Get<CFTPListingEntry>(); entry && listing) listing->AddEntry(*entry);
            break;
        case WM_FTP_LISTPROGRESS:
            manager_.OnListingProgress(value, static_cast<int>(message.lparam));
            break;
        case WM_FTP_XFERPROGRESS:
            // Reads the raw field rather than the int above, which cannot hold large counts:
            // 3,000,000,000 bytes exceeds the 2,147,483,647 limit of a 32-bit int.
            manager_.OnTransferProgress(static_cast<std::int64_t>(message.wparam),
                                        static_cast<std::int64_t>(message.lparam));
            break;
        case WM_FTP_NEEDINPUT:
            if (auto* text = message.Get<std::string>()) manager_.OnNeedAnswer(*text);
            break;
        default:
            break;
    }
    // Every message gives 0, including ids that are not known here, so the result does not tell
    // whether one was handled.
    return 0;
}

}  // namespace keswin::ftp
