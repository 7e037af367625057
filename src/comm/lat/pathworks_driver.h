#pragma once

#include <cstdint>

// The PATHWORKS LAT interface: I/O control blocks (IOCBs) submitted to the interface library.
// The 116 bytes of an IOCB are as the interface defines them, except that the fields that carry
// addresses are zero there and travel in `pointers`, in the order of their offsets.
extern "C" {

struct PwIocbRequest {
    std::uint8_t iocb[116];
    void* pointers[2];
};

/// Called once when a request submitted with a completion has completed (from any thread).
struct PwCompletion {
    void (*done)(void* context);
    void* context;
};

/// The install check (called with 0xDE20); 0 when the interface is installed.
using PwInstallCheckFunction = int(std::uint16_t value);
/// Submits an IOCB (called with 0xDE21). Without a completion the call returns when the request has
/// completed; with one it may return 997 (pending) and call `done` later. The request's status
/// (offset 6) is 0 on success.
using PwSubmitFunction = int(std::uint16_t value, PwIocbRequest* request, PwCompletion* completion);
/// Ends a pending request: it completes (its `done` is called) with a failure status.
using PwCancelFunction = void(PwIocbRequest* request);
}

namespace keswin::lat {

inline constexpr const char* kPwInstallCheck = "PwInstallCheck";
inline constexpr const char* kPwSubmit = "PwSubmit";
inline constexpr const char* kPwCancel = "PwCancel";
inline constexpr std::uint16_t kPwInstallValue = 0xDE20;
inline constexpr std::uint16_t kPwSubmitValue = 0xDE21;
inline constexpr int kPwPending = 997;

/// IOCB functions.
enum PwFunction : std::uint8_t {
    kPwAllocate = 0,
    kPwClose = 1,
    kPwConnect = 4,
    kPwRead = 8,
    kPwWrite = 9,
    kPwListServices = 11,
    kPwWaitForData = 23,
    kPwSetOption = 25,
    kPwLocalInfo = 22,
};

}  // namespace keswin::lat
