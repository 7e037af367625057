#pragma once

// What the FTP fuzz targets feed, shared by the libFuzzer targets and the seed replay test.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comm/telnet/engine/telnet_protocol.h"
#include "ftp/engine/host_list.h"
#include "ftp/engine/line_assembler.h"
#include "ftp/engine/reply_assembler.h"
#include "ftp/engine/reply_text.h"
#include "ftp/listing/host_types.h"
#include "ftp/listing/listing_parser.h"

namespace keswin::ftp::fuzz {

/// Control-connection bytes through the Telnet filter, line and reply assembly, and the readers of
/// reply texts for every parser kind.
inline void FeedReplyReader(const std::uint8_t* data, std::size_t size) {
    // As the engine sets its control connection up: no client, the VT names; answers are dropped.
    telnet::CTelnetProtocol telnet([](std::span<const std::uint8_t>, bool) { return 0; }, nullptr, false, 4);
    std::vector<std::uint8_t> bytes;
    telnet.ProcessInput(std::span(data, size), bytes);
    LineAssembler lines(true);
    ReplyAssembler replies;
    auto on_line = [&](std::string_view line) {
        if (auto reply = replies.AddLine(line)) {
            const auto& first = reply->FirstLine();
            (void)AnnouncedByteCount(first);
            (void)ExplicitByteCount(first);
            (void)GuessKindFrom257(first);
            for (const auto& type : kHostTypes) (void)FolderOf257(first, type.parser_kind);
            (void)VmsFolderName(first, first);
        }
    };
    lines.Feed(bytes, on_line);
    lines.Flush(on_line);
}

/// Listing lines for one parser kind (chosen by the first byte), each parsed in turn.
inline void FeedListingParsers(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const int kind = data[0] % 16;
    ListingParser parser(kind);
    LineAssembler lines(false);
    CFTPListingEntry entry;
    lines.Feed(std::span(data + 1, size - 1),
               [&](std::string_view line) { parser.ParseListingLine(line, entry); });
    lines.Flush([&](std::string_view line) { parser.ParseListingLine(line, entry); });
}

/// One record of the host list file, read, written again and read back: what was read must survive.
inline void FeedHostRecord(const std::uint8_t* data, std::size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    const CHostEntry entry = CHostList::ParseRecord(record);
    if (CHostList::ParseRecord(CHostList::FormatRecord(entry, 1)) != entry) __builtin_trap();
}

}  // namespace keswin::ftp::fuzz
