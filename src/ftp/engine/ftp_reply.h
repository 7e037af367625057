#pragma once

#include <string>
#include <vector>

namespace keswin::ftp {

/// One complete FTP reply: its lines without CR LF, in arrival order, and the code of its first line
/// (0 when the first line carries no valid code).
struct FtpReply {
    std::vector<std::string> lines;
    int code = 0;

    const std::string& FirstLine() const {
        static const std::string kEmpty;
        return lines.empty() ? kEmpty : lines.front();
    }
    /// The lines, each followed by CR LF, as failure and prompt texts show them.
    std::string Joined() const {
        std::string out;
        for (const auto& line : lines) out += line + "\r\n";
        return out;
    }
};

}  // namespace keswin::ftp
