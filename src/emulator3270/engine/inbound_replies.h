#pragma once

#include <cstdint>
#include <vector>

namespace keswin::tn3270 {

class C3270Engine;

/// AID bytes of the inbound stream.
namespace aid {
inline constexpr std::uint8_t kEnter = 0x7D;
inline constexpr std::uint8_t kClear = 0x6D;
inline constexpr std::uint8_t kPa1 = 0x6C;
inline constexpr std::uint8_t kPa2 = 0x6E;
inline constexpr std::uint8_t kPa3 = 0x6B;
inline constexpr std::uint8_t kCursorSelect = 0x7E;
}  // namespace aid

/// Builds what the engine sends the host in answer to a read command or an attention key:
/// Read Modified, Read Modified All, Read Buffer and SSCP-LU input. Each reply is built in a
/// buffer that grows as needed and handed to the host link in one piece.
class C3270InboundReplies {
public:
    explicit C3270InboundReplies(C3270Engine& engine) : engine_(engine) {}

    void BuildReadModifiedReply(bool all_fields);
    void BuildReadBufferReply();
    void SendSscpLuInput();

    std::vector<std::uint8_t> ReadModified(bool all_fields);
    std::vector<std::uint8_t> ReadBuffer();

private:
    void AppendCursor(std::vector<std::uint8_t>& out);
    void AppendFieldData(std::vector<std::uint8_t>& out, int from, int count, bool null_handling);
    void Send(const std::vector<std::uint8_t>& reply);

    C3270Engine& engine_;
};

}  // namespace keswin::tn3270
