#include "comm/lat/pathworks_port.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "comm/lat/lat_strings.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"

namespace keswin::lat {

namespace {

constexpr std::uint16_t kFlagsCaller = 0x80;
constexpr std::uint16_t kFlagsSubmit = 0x280;
constexpr std::int16_t kStatusPending = -2;
constexpr int kErrorPassword = 13;
constexpr int kErrorTooMany = 55;
constexpr std::size_t kServiceBytes = 96;

void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint16_t Get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

PwIocbRequest Request(PwFunction function, std::uint16_t socket, std::uint16_t flags, std::uint16_t length) {
    PwIocbRequest r{};
    r.iocb[1] = function;
    Put16(&r.iocb[2], socket);
    Put16(&r.iocb[4], flags);
    Put16(&r.iocb[10], length);
    return r;
}

/// Signals the port's wait when the driver completes a request.
struct Completion {
    Event done{Event::Reset::Manual};
    static void Done(void* context) { static_cast<Completion*>(context)->done.Set(); }
};

}  // namespace

CPathworksLatPort::CPathworksLatPort(std::uint16_t language)
    : library_("PATHWORKS", "libpwiocb32.so"), language_(language) {
    install_check_ = library_.Find<PwInstallCheckFunction>(kPwInstallCheck);
    submit_ = library_.Find<PwSubmitFunction>(kPwSubmit);
    cancel_ = library_.Find<PwCancelFunction>(kPwCancel);
}

CPathworksLatPort::~CPathworksLatPort() {
    Close();
}

void CPathworksLatPort::Message(unsigned id, int number) {
    CLocString holder;
    LoadString(holder, id, kPlatResourceKey, language_);
    std::string text = holder.Text();
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
    MessageBoxRequest request;
    request.text = text;
    request.style = MB_OK | MB_ICONWARNING;
    ShowMessageBox(request);
}

bool CPathworksLatPort::CheckInstalled() {
    if (checked_) return installed_;
    checked_ = true;
    installed_ = install_check_ && submit_ && cancel_ && install_check_(kPwInstallValue) == 0;
    if (!installed_) {
        Message(strings::kInstallCheckFailed);
        return false;
    }
    // Asked once after the check; the answer (version, station, slot size, sockets) is not used.
    PwIocbRequest info = Request(kPwLocalInfo, 0, kFlagsSubmit, 13);
    info.iocb[0] = 0x49;
    submit_(kPwSubmitValue, &info, nullptr);
    return true;
}

int CPathworksLatPort::Submit(PwIocbRequest& request, bool reading) {
    request.iocb[0] = 0x49;
    Put16(&request.iocb[4], static_cast<std::uint16_t>(Get16(&request.iocb[4]) | kFlagsSubmit));
    Put16(&request.iocb[6], static_cast<std::uint16_t>(kStatusPending));
    Completion completion;
    PwCompletion record{&Completion::Done, &completion};
    if (reading) {
        std::lock_guard lock(read_mutex_);
        if (read_cancelled_) return -1;
        pending_read_ = &request;
    }
    const int answer = submit_(kPwSubmitValue, &request, &record);
    if (answer == kPwPending) WaitOne(completion.done);
    if (reading) {
        std::lock_guard lock(read_mutex_);
        pending_read_ = nullptr;
    }
    const auto status = static_cast<std::int16_t>(Get16(&request.iocb[6]));
    const auto error = static_cast<std::int16_t>(Get16(&request.iocb[8]));
    if (answer != 0 && answer != kPwPending) return error != 0 ? error : -1;
    // Only a status of 0 is success: a request that never completed still reads -2.
    if (status == 0) return 0;
    return error != 0 ? error : -1;
}

PwIocbRequest CPathworksLatPort::ConnectRequest(std::uint16_t socket, const std::string& service) {
    PwIocbRequest r = Request(kPwConnect, socket, kFlagsCaller, 68);
    Put16(&r.iocb[16], 4);
    const std::size_t n = std::min(service.size(), kServiceBytes);
    Put16(&r.iocb[18], static_cast<std::uint16_t>(n));
    std::memcpy(&r.iocb[20], service.data(), n);
    return r;
}

int CPathworksLatPort::Connect(const std::string& service, const std::string& password) {
    if (!CheckInstalled()) return kLatFailed;
    Close();
    {
        std::lock_guard lock(read_mutex_);
        read_cancelled_ = false;
    }
    PwIocbRequest allocate = Request(kPwAllocate, 0, kFlagsCaller, 12);
    Put16(&allocate.iocb[18], 4);
    if (const int error = Submit(allocate, false)) {
        if (error == kErrorTooMany) return kLatTooManySessions;
        Message(strings::kCannotAllocate, error);
        return kLatFailed;
    }
    socket_ = Get16(&allocate.iocb[2]);
    closed_ = false;  // from here a failure releases the socket
    std::uint32_t one = 1;
    PwIocbRequest option = Request(kPwSetOption, socket_, kFlagsCaller, 12);
    Put16(&option.iocb[18], 2);
    Put32(&option.iocb[24], 4);
    option.pointers[0] = &one;
    if (const int error = Submit(option, false)) {
        Message(strings::kSearchError, error);
        Close();
        return kLatFailed;
    }
    if (!password.empty()) {
        std::uint8_t length = static_cast<std::uint8_t>(std::min<std::size_t>(password.size(), 40));
        std::string text = password.substr(0, length);
        PwIocbRequest set = Request(kPwSetOption, socket_, 0, 12);
        Put16(&set.iocb[18], 4);
        set.pointers[0] = text.data();
        set.pointers[1] = &length;
        if (Submit(set, false) != 0) {
            Close();
            return kLatPasswordRefused;
        }
    }
    PwIocbRequest connect = ConnectRequest(socket_, service);
    if (const int error = Submit(connect, false)) {
        Close();
        if (error == kErrorPassword) return kLatPasswordRefused;
        if (error == kErrorTooMany) return kLatTooManySessions;
        return kLatFailed;
    }
    return kLatConnected;
}

void CPathworksLatPort::Close() {
    if (closed_.exchange(true) || !submit_) return;
    PwIocbRequest close = Request(kPwClose, socket_, kFlagsCaller, 0);
    Submit(close, false);
}

int CPathworksLatPort::Read(void* buffer, int size, std::uint32_t* count) {
    if (count) *count = 0;
    if (closed_ || size <= 0) return -1;
    PwIocbRequest wait = Request(kPwWaitForData, socket_, 0, 16);
    Put16(&wait.iocb[16], static_cast<std::uint16_t>(socket_ + 1));
    Put32(&wait.iocb[18], 1u << (socket_ % 32));
    Put16(&wait.iocb[30], 0xFFFF);
    if (const int error = Submit(wait, true)) {
        if (closed_) return -1;
        Message(strings::kSelectFailed, error);
    }
    PwIocbRequest read = Request(kPwRead, socket_, kFlagsCaller, 6);
    read.pointers[0] = buffer;
    Put16(&read.iocb[20], static_cast<std::uint16_t>(std::min(size, 0xFFFF)));
    if (Submit(read, true) != 0) return -1;
    const std::uint16_t got =
        std::min<std::uint16_t>(Get16(&read.iocb[20]), static_cast<std::uint16_t>(size));
    if (count) *count = got;
    return got > 0 ? 0 : -1;
}

int CPathworksLatPort::Write(const void* data, int length, std::uint32_t* count) {
    if (count) *count = 0;
    if (closed_ || length <= 0) return -1;
    PwIocbRequest write = Request(kPwWrite, socket_, kFlagsCaller, 6);
    write.pointers[0] = const_cast<void*>(data);
    Put16(&write.iocb[20], static_cast<std::uint16_t>(std::min(length, 0xFFFF)));
    const int error = Submit(write, false);
    if (count) *count = std::min<std::uint32_t>(Get16(&write.iocb[20]), static_cast<std::uint32_t>(length));
    return error;
}

bool CPathworksLatPort::BeginServiceList() {
    if (!CheckInstalled()) return false;
    list_ = Request(kPwListServices, socket_, kFlagsCaller, 68);
    Put16(&list_.iocb[16], 4);
    return true;
}

bool CPathworksLatPort::NextService(std::string& name) {
    if (!installed_) return false;
    if (Submit(list_, false) != 0) return false;
    // The reported length is trusted only as far as the block and a name's size reach.
    const std::size_t length =
        std::min<std::size_t>({Get16(&list_.iocb[18]), kLatServiceNameSize - 1, sizeof list_.iocb - 20});
    if (length == 0) return false;
    name.assign(reinterpret_cast<const char*>(&list_.iocb[20]), length);
    return true;
}

bool CPathworksLatPort::IsDriverPresent() {
    return CheckInstalled();
}

void CPathworksLatPort::CancelRead() {
    std::lock_guard lock(read_mutex_);
    read_cancelled_ = true;
    if (pending_read_ && cancel_) cancel_(pending_read_);
}

}  // namespace keswin::lat
