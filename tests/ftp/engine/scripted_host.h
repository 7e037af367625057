#pragma once

#include <string>

namespace keswin::ftp::testing {

/// The host end of an FTP session played by the test itself on loopback: it accepts the control
/// connection, reads the client's lines and writes the replies the test chooses, and opens the data
/// connection to the address of the client's PORT line.
class ScriptedHost {
public:
    ScriptedHost();
    ~ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1 " + std::to_string(port_); }

    bool Accept(int timeout_ms = 5000);
    void Send(const std::string& text);
    /// The next line from the client without CR LF, or "<timeout>" / "<closed>".
    std::string ReadLine(int timeout_ms = 5000);
    /// Reads lines until one starts with `prefix`; returns it (or "<timeout>").
    std::string Expect(const std::string& prefix, int timeout_ms = 5000);

    /// Answers an optional TYPE and then the PORT line with 200; false when the line is no PORT.
    bool AnswerTypeAndPort();
    /// Connects to the client's last PORT address, from `source` (a loopback address).
    bool OpenData(const std::string& source = "127.0.0.1");
    void SendData(const std::string& bytes);
    std::string ReceiveDataToEnd(int timeout_ms = 5000);
    void CloseData();
    /// Whether the client's data listener is still there (a connect succeeds).
    bool DataPortOpen();
    void CloseControl();

private:
    int listener_ = -1;
    int control_ = -1;
    int data_ = -1;
    int port_ = 0;
    std::string pending_;
    std::string data_host_;
    int data_port_ = 0;
};

}  // namespace keswin::ftp::testing
