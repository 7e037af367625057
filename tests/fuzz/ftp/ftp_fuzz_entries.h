#pragma once

// What the FTP fuzz targets feed, shared by the libFuzzer targets and the seed replay test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <stdlib.h>

#include "comm/telnet/engine/telnet_protocol.h"
#include "ftp/engine/ftp_local_file.h"
#include "ftp/engine/host_list.h"
#include "ftp/engine/line_assembler.h"
#include "ftp/engine/reply_assembler.h"
#include "ftp/engine/reply_text.h"
#include "ftp/listing/host_types.h"
#include "ftp/listing/listing_parser.h"
#include "platform/files.h"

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

/// A folder of the process's own for the files that the targets write.
inline const std::filesystem::path& DownloadFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "keswin-ftp-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

/// A whole host list file: what was read is saved into another file, which reads back the same.
inline void FeedHostListFile(const std::uint8_t* data, std::size_t size) {
    constexpr const char* kSection = "FTP Host List";
    const auto input = DownloadFolder() / "vlhost32.ini";
    const auto output = DownloadFolder() / "saved.ini";
    if (files::WriteFileAtomically(input, std::string_view(reinterpret_cast<const char*>(data), size)))
        __builtin_trap();
    std::filesystem::remove(output);
    CHostList list;
    list.Load(input, kSection);
    if (!list.Save(input, kSection, output, kSection)) __builtin_trap();
    CHostList again;
    again.Load(output, kSection);
    if (again.Entries() != list.Entries() || again.anonymous_password != list.anonymous_password)
        __builtin_trap();
}

/// The host's data of a download written to a local file in pieces of at most `piece` bytes; what
/// the file then holds.
inline std::string Download(std::span<const std::uint8_t> bytes, bool text, std::size_t piece) {
    const auto path = DownloadFolder() / "download";
    CFTPLocalFile file;
    file.SetPendingName(path);
    file.SetTextMode(text);
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (file.Write(bytes.subspan(at, std::min(piece, bytes.size() - at))) != 0) __builtin_trap();
    if (file.CreatePending() != 0) __builtin_trap();
    file.Close(false);
    const auto written = files::ReadFile(path);
    if (!written) __builtin_trap();
    return *written;
}

/// A download (the first byte chooses text or binary mode and how the data arrives): the file is the
/// same however the data was cut; in binary mode it is the data, in text mode the data with a CR
/// put before each bare LF. Auto-sense finds the file as the buffer test finds its data.
inline void FeedDownload(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const bool text = data[0] & 1;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string whole = Download(bytes, text, bytes.size() + 1);
    if (Download(bytes, text, 1 + data[0] / 2 % 11) != whole) __builtin_trap();
    const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text) {
        if (whole != input) __builtin_trap();
        const auto sensed = SenseLocalFileType(DownloadFolder() / "download");
        if (sensed != IsTextBuffer(bytes.first(std::min<std::size_t>(bytes.size(), 2048)))) __builtin_trap();
        return;
    }
    std::size_t bare = 0;
    for (std::size_t i = 0; i < input.size(); ++i)
        bare += input[i] == '\n' && (i == 0 || input[i - 1] != '\r');
    if (whole.size() != input.size() + bare) __builtin_trap();
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (whole[i] == '\n' && (i == 0 || whole[i - 1] != '\r')) __builtin_trap();
}

}  // namespace keswin::ftp::fuzz
