#pragma once

#include <optional>
#include <string_view>

#include "ftp/engine/ftp_reply.h"

namespace keswin::ftp {

/// Gathers control-connection lines into FTP replies. A multi-line reply opens with "nnn-" and ends
/// only at a line that starts with the same code followed by a blank or the line's end; text lines in
/// between may start with anything, digits included.
class ReplyAssembler {
public:
    /// Adds a line; returns the reply when this line completed one.
    std::optional<FtpReply> AddLine(std::string_view line);
    /// Forgets a partly assembled reply.
    void Reset();
    bool Assembling() const { return continuation_; }

    /// The code of a line: three digits from 100 to 599 followed by a blank, a hyphen or the end of
    /// the line; else 0.
    static int CodeOf(std::string_view line);

private:
    FtpReply reply_;
    bool continuation_ = false;
};

}  // namespace keswin::ftp
