#pragma once

#include <cstdint>
#include <string>

namespace keswin::lat {

/// What `CLatPort::Connect` answers.
enum LatConnectResult : int {
    kLatConnected = 0,
    kLatPasswordRefused = 1,
    kLatTooManySessions = 2,
    kLatFailed = 3,
};

/// The longest service name a driver reports or a connect block holds.
inline constexpr std::size_t kLatServiceNameSize = 17;

/// A LAT driver as the LAT methods use it: connect to a service, read and write its bytes, list
/// the services. The method's reader thread reads, its send thread writes, and the UI thread
/// connects, closes and cancels.
class CLatPort {
public:
    virtual ~CLatPort() = default;
    virtual int Connect(const std::string& service, const std::string& password) = 0;
    virtual void Close() = 0;
    /// 0 when bytes were read into `buffer`; blocks until they come or `CancelRead`.
    virtual int Read(void* buffer, int size, std::uint32_t* count) = 0;
    /// 0 when bytes were written; `count` says how many.
    virtual int Write(const void* data, int length, std::uint32_t* count) = 0;
    virtual int PortNumber() const { return -1; }
    virtual bool BeginServiceList() = 0;
    /// The next service name (at most 16 characters), or false at the end of the list.
    virtual bool NextService(std::string& name) = 0;
    virtual bool IsDriverPresent() = 0;
    virtual bool IsOpen() const = 0;
    virtual const char* HelpFileName() const = 0;
    virtual void CancelRead() = 0;
    virtual void CancelWrite() = 0;
};

}  // namespace keswin::lat
