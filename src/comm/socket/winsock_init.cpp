#include "comm/socket/winsock_init.h"

#include <mutex>

#include "comm/socket/winsock_error.h"

namespace keswin::comm {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
int use_count = 0;
int status = wsa::kNotInitialised;

}  // namespace

CWinsockInit::CWinsockInit() {
    std::lock_guard guard(Lock());
    if (use_count++ == 0) status = wsa::kNoError;
}

CWinsockInit::~CWinsockInit() {
    std::lock_guard guard(Lock());
    if (use_count > 0 && --use_count == 0) status = wsa::kNotInitialised;
}

int CWinsockInit::UseCount() {
    std::lock_guard guard(Lock());
    return use_count;
}

int CWinsockInit::Status() {
    std::lock_guard guard(Lock());
    return status;
}

}  // namespace keswin::comm
