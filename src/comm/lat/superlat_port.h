#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "comm/base/drivers/driver_library.h"
#include "comm/lat/lat_port.h"
#include "comm/lat/superlat_driver.h"

namespace keswin::lat {

/// The LAT port of the SuperLAT method: the driver's device and its I/O control requests.
class CSuperLatPort final : public CLatPort {
public:
    CSuperLatPort();
    ~CSuperLatPort() override;

    int Connect(const std::string& service, const std::string& password) override;
    void Close() override;
    int Read(void* buffer, int size, std::uint32_t* count) override;
    int Write(const void* data, int length, std::uint32_t* count) override;
    bool BeginServiceList() override;
    bool NextService(std::string& name) override;
    bool IsDriverPresent() override;
    bool IsOpen() const override { return status_ != 0; }
    const char* HelpFileName() const override { return "superlat.hlp"; }
    void CancelRead() override;
    void CancelWrite() override;

    /// The 104-byte connect block: the service name cut to 17 bytes, the password to 40.
    static std::array<std::uint8_t, kSlatConnectBlockSize> ConnectBlock(const std::string& service,
                                                                        const std::string& password);

private:
    int OpenDevice();

    comm::CDriverLibrary library_;
    SlatOpenFunction* open_ = nullptr;
    SlatCloseFunction* close_ = nullptr;
    SlatIoControlFunction* io_control_ = nullptr;
    SlatCancelFunction* cancel_ = nullptr;
    std::atomic<int> handle_{-1};
    std::atomic<int> status_{0};  ///< 0 closed, 1 opened, 2 started, 3 failed, 4 connect sent, 5 connected
    int list_handle_ = -1;
};

}  // namespace keswin::lat
