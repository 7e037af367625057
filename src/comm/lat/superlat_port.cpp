#include "comm/lat/superlat_port.h"

#include <algorithm>
#include <cstring>

namespace keswin::lat {

namespace {

constexpr const char* kDevices[] = {"\\\\.\\Lat", "\\\\.\\slatwin"};
constexpr std::size_t kNameOffset = 12;
constexpr std::size_t kPasswordOffset = 63;
constexpr std::size_t kPasswordSize = 40;
constexpr std::size_t kStartBlockSize = 132;

void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

CSuperLatPort::CSuperLatPort() : library_("SuperLAT", "libslatwin.so") {
    open_ = library_.Find<SlatOpenFunction>(kSlatOpen);
    close_ = library_.Find<SlatCloseFunction>(kSlatClose);
    io_control_ = library_.Find<SlatIoControlFunction>(kSlatIoControl);
    cancel_ = library_.Find<SlatCancelFunction>(kSlatCancel);
}

CSuperLatPort::~CSuperLatPort() {
    Close();
    if (list_handle_ >= 0 && close_) close_(list_handle_);
}

int CSuperLatPort::OpenDevice() {
    if (!open_ || !close_ || !io_control_ || !cancel_) return -1;
    for (const char* device : kDevices) {
        const int handle = open_(device);
        if (handle >= 0) return handle;
    }
    return -1;
}

std::array<std::uint8_t, kSlatConnectBlockSize> CSuperLatPort::ConnectBlock(const std::string& service,
                                                                            const std::string& password) {
    std::array<std::uint8_t, kSlatConnectBlockSize> block{};
    Put32(&block[0], 1);
    Put16(&block[4], 96);
    Put16(&block[6], 14);
    Put32(&block[8], 1);
    // The name is cut to 17 bytes; the byte after it (offset 29) stays 0.
    std::memcpy(&block[kNameOffset], service.data(), std::min(service.size(), kLatServiceNameSize));
    block[kNameOffset + kLatServiceNameSize] = 0;
    std::memcpy(&block[kPasswordOffset], password.data(), std::min(password.size(), kPasswordSize));
    return block;
}

int CSuperLatPort::Connect(const std::string& service, const std::string& password) {
    // A port that failed before still holds its device: a new connect starts from closed.
    Close();
    const int handle = OpenDevice();
    if (handle < 0) return kLatFailed;
    handle_ = handle;
    status_ = 1;
    std::array<std::uint8_t, kStartBlockSize> start{};
    Put32(start.data(), 2);
    std::uint8_t none = 0;
    std::uint32_t returned = 0;
    if (!io_control_(handle, kSlatStart, start.data(), kStartBlockSize, &none, 1, &returned)) {
        Close();
        return kLatFailed;
    }
    status_ = 2;
    const auto block = ConnectBlock(service, password);
    status_ = 4;
    io_control_(handle, kSlatConnect, block.data(), kSlatConnectBlockSize, nullptr, 0, &returned);
    std::uint32_t query = kSlatQueryStatus;
    std::uint8_t reply[4] = {};
    returned = 0;
    io_control_(handle, kSlatQuery, &query, 4, reply, 4, &returned);
    const std::uint32_t status =
        returned >= 4 ? static_cast<std::uint32_t>(reply[0] | reply[1] << 8 | reply[2] << 16 | reply[3] << 24)
                      : 0;
    int result = kLatFailed;
    if (status == kSlatStatusConnected) {
        status_ = 5;
        return kLatConnected;
    }
    if (status == kSlatStatusPassword) result = kLatPasswordRefused;
    if (status == kSlatStatusTooMany) result = kLatTooManySessions;
    Close();
    return result;
}

void CSuperLatPort::Close() {
    const int handle = handle_.exchange(-1);
    if (handle >= 0 && close_) close_(handle);
    status_ = 0;
}

int CSuperLatPort::Read(void* buffer, int size, std::uint32_t* count) {
    std::uint32_t returned = 0;
    const int handle = handle_.load();
    if (handle < 0 || size <= 0) {
        if (count) *count = 0;
        return 255;
    }
    const int ok =
        io_control_(handle, kSlatRead, nullptr, 0, buffer, static_cast<std::uint32_t>(size), &returned);
    // The driver's count is trusted only as far as the buffer reaches.
    returned = std::min(returned, static_cast<std::uint32_t>(size));
    if (count) *count = returned;
    if (ok && returned > 0) return 0;
    status_ = 3;
    return ok ? 254 : 255;
}

int CSuperLatPort::Write(const void* data, int length, std::uint32_t* count) {
    std::uint32_t returned = 0;
    const int handle = handle_.load();
    const int ok =
        handle >= 0 && length > 0 &&
        io_control_(handle, kSlatWrite, data, static_cast<std::uint32_t>(length), nullptr, 0, &returned);
    if (count) *count = ok ? std::min(returned, static_cast<std::uint32_t>(length)) : 0;
    if (ok && returned > 0) return 0;
    status_ = 3;
    return -1;
}

bool CSuperLatPort::BeginServiceList() {
    if (list_handle_ >= 0) close_(list_handle_);
    list_handle_ = OpenDevice();
    return list_handle_ >= 0;
}

bool CSuperLatPort::NextService(std::string& name) {
    if (list_handle_ < 0) return false;
    std::uint8_t reply[kSlatServiceReplySize] = {};
    std::uint32_t query = kSlatQueryService;
    std::uint32_t returned = 0;
    const int ok = io_control_(list_handle_, kSlatQuery, &query, 4, reply, kSlatServiceReplySize, &returned);
    if (ok && returned > 0 && reply[0] != 0) {
        // The name ends at its terminator, within the reply, and is never longer than a name can be.
        const std::size_t limit = std::min<std::size_t>(returned, kLatServiceNameSize - 1);
        name.assign(reinterpret_cast<const char*>(reply),
                    ::strnlen(reinterpret_cast<const char*>(reply), limit));
        return true;
    }
    close_(list_handle_);
    list_handle_ = -1;
    return false;
}

bool CSuperLatPort::IsDriverPresent() {
    const int handle = OpenDevice();
    if (handle < 0) return false;
    close_(handle);
    return true;
}

void CSuperLatPort::CancelRead() {
    if (const int handle = handle_.load(); handle >= 0 && cancel_) cancel_(handle, 0);
}

void CSuperLatPort::CancelWrite() {
    if (const int handle = handle_.load(); handle >= 0 && cancel_) cancel_(handle, 1);
}

}  // namespace keswin::lat
