#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace keswin::tn3270 {

class C3270Engine;

/// Walks the structured fields of a Write Structured Field command: Read Partition with its
/// query replies, Erase/Reset, Set Reply Mode, Create Partition and Outbound 3270DS. The
/// in-band file transfer field is handed to the transfer code once that exists.
class C3270StructuredFields {
public:
    explicit C3270StructuredFields(C3270Engine& engine) : engine_(engine) {}

    std::int32_t ProcessStructuredFields(std::span<const std::uint8_t> record);
    /// The reply to Read Partition Query: every reply of the table.
    std::vector<std::uint8_t> BuildQueryReply() const;
    /// The reply to Query List with these codes.
    std::vector<std::uint8_t> BuildQueryListReply(std::span<const std::uint8_t> codes) const;

private:
    std::int32_t ReadPartition(std::span<const std::uint8_t> field);
    void EraseReset(std::span<const std::uint8_t> field);
    void SetReplyMode(std::span<const std::uint8_t> field);
    void CreatePartition(std::span<const std::uint8_t> field);
    std::int32_t Outbound3270Ds(std::span<const std::uint8_t> field);
    void AppendReply(std::vector<std::uint8_t>& out, std::uint8_t qcode) const;

    C3270Engine& engine_;
};

}  // namespace keswin::tn3270
