/*
 * Collects control-connection lines until one ends the reply, keeping the partly built reply and a
 * continuation flag between calls. A line outside a multi-line reply comes back at once as a reply
 * of its own, with code 0 if it carries no valid code.
 */
#include "ftp/engine/reply_assembler.h"

#include <string>

namespace keswin::ftp {

namespace {
constexpr int kLowestCode = 100;
constexpr int kHighestCode = 599;
constexpr std::size_t kCodeLength = 3;
}  // namespace

int ReplyAssembler::CodeOf(std::string_view line) {
    if (line.size() < kCodeLength) return 0;
    int code = 0;
    for (std::size_t i = 0; i < kCodeLength; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        code = code * 10 + (line[i] - '0');
    }
    if (code < kLowestCode || code > kHighestCode) return 0;
    if (line.size() > kCodeLength && line[kCodeLength] != ' ' && line[kCodeLength] != '-') return 0;
    return code;
}

std::optional<FtpReply> ReplyAssembler::AddLine(std::string_view line) {
    const int code = CodeOf(line);
    // Needs a nonzero code, so an open multi-line reply never has code 0 and uncoded text cannot
    // close it.
    const bool hyphen = code != 0 && line.size() > kCodeLength && line[kCodeLength] == '-';
    if (!continuation_) {
        reply_ = FtpReply{};
        reply_.code = code;
        reply_.lines.emplace_back(line);
        continuation_ = hyphen;
    } else {
        reply_.lines.emplace_back(line);
        // After "230-Hi", the lines "220 x" and "230-y" are only stored; "230 Done" then ends a
        // reply of four lines.
        if (code == reply_.code && !hyphen) continuation_ = false;
    }
    if (continuation_) return std::nullopt;
    FtpReply done = std::move(reply_);
    reply_ = FtpReply{};
    return done;
}

void ReplyAssembler::Reset() {
    reply_ = FtpReply{};
    continuation_ = false;
}

}  // namespace keswin::ftp
