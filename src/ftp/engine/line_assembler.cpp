#include "ftp/engine/line_assembler.h"

namespace keswin::ftp {

namespace {
constexpr char kTabExpansion[] = "        ";
}

void LineAssembler::Feed(std::span<const std::uint8_t> bytes, const Handler& on_line) {
    for (std::uint8_t byte : bytes) {
        const char c = static_cast<char>(byte);
        switch (c) {
            case '\t':
                line_ += kTabExpansion;
                break;
            case '\n':
                on_line(line_);
                line_.clear();
                break;
            case '\r':
                break;
            case '.':
                if (!(drop_leading_period_ && line_.empty())) line_ += c;
                break;
            default:
                line_ += c;
        }
    }
}

void LineAssembler::Flush(const Handler& on_line) {
    if (!line_.empty()) on_line(line_);
    line_.clear();
}

}  // namespace keswin::ftp
