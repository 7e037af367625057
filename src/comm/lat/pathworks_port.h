#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "comm/base/drivers/driver_library.h"
#include "comm/lat/lat_port.h"
#include "comm/lat/pathworks_driver.h"
#include "platform/sync.h"

namespace keswin::lat {

/// The LAT port of the PATHWORKS LAT method: IOCBs submitted to the PATHWORKS interface library.
class CPathworksLatPort final : public CLatPort {
public:
    /// `language` is that of the port's own messages.
    explicit CPathworksLatPort(std::uint16_t language = 0);
    ~CPathworksLatPort() override;

    int Connect(const std::string& service, const std::string& password) override;
    void Close() override;
    int Read(void* buffer, int size, std::uint32_t* count) override;
    int Write(const void* data, int length, std::uint32_t* count) override;
    bool BeginServiceList() override;
    bool NextService(std::string& name) override;
    bool IsDriverPresent() override;
    bool IsOpen() const override { return !closed_; }
    const char* HelpFileName() const override { return "PathworksLAT.hlp"; }
    void CancelRead() override;
    void CancelWrite() override {}

    /// Makes the install check (once) and tells the user when it fails; whether LAT is installed.
    bool CheckInstalled();

    /// The connect IOCB: the service name's bytes, at most the 96 that fit.
    static PwIocbRequest ConnectRequest(std::uint16_t socket, const std::string& service);

private:
    /// Submits a request and waits for it; 0 when its status is 0, else its error number (or -1).
    int Submit(PwIocbRequest& request, bool reading);
    void Message(unsigned id, int number = 0);

    comm::CDriverLibrary library_;
    PwInstallCheckFunction* install_check_ = nullptr;
    PwSubmitFunction* submit_ = nullptr;
    PwCancelFunction* cancel_ = nullptr;
    std::uint16_t language_;
    bool checked_ = false;
    bool installed_ = false;
    std::uint16_t socket_ = 0;
    std::atomic<bool> closed_{true};
    PwIocbRequest list_{};
    std::mutex read_mutex_;
    PwIocbRequest* pending_read_ = nullptr;
    bool read_cancelled_ = false;
};

}  // namespace keswin::lat
