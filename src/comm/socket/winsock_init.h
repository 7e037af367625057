#pragma once

namespace keswin::comm {

/// Keeps the process-wide count of socket users. Every user of the socket layer (the
/// Telnet method, the FTP client) holds one; a count below 1 means that sockets cannot
/// be used and the status word says why. Starting needs nothing on this system, so the
/// status is 0 while any user lives; writes to a closed connection never raise SIGPIPE
/// because every send asks for that.
class CWinsockInit {
public:
    CWinsockInit();
    ~CWinsockInit();
    CWinsockInit(const CWinsockInit&) = delete;
    CWinsockInit& operator=(const CWinsockInit&) = delete;

    static int UseCount();
    /// 0 while started, else a socket error number (10093 before the first start).
    static int Status();
};

}  // namespace keswin::comm
