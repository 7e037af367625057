#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keswin::ftp {

// Readers of the texts inside replies that the command objects use.

/// The byte count that a 150 reply announces, for the progress display: the last all-digit word of
/// the last parenthesised group that holds one, else the last all-digit word after the code; 0 when
/// there is none.
std::int64_t AnnouncedByteCount(std::string_view first_line);

/// The count of an explicit "(N bytes)" group, the only form trusted to tell that a binary download
/// ended short.
std::optional<std::int64_t> ExplicitByteCount(std::string_view first_line);

/// What a 257 reply names: the folder and its last component (the root's is the root itself).
struct ReplyFolder {
    std::string path;
    std::string name;
};

/// Reads the folder of a 257 reply's first line for a parser kind; nullopt when the kind takes no
/// folder or none is found.
std::optional<ReplyFolder> FolderOf257(std::string_view first_line, int parser_kind);

/// Which of the kinds 1, 8 and 7 (tested in that order) a 257 line with the parser kind unknown
/// points to; the last that matches wins. nullopt when none does.
std::optional<int> GuessKindFrom257(std::string_view first_line);

/// The name that MKD sends on VAX VMS: a bare name becomes a subfolder of the current folder.
std::string VmsFolderName(std::string_view name, std::string_view current_folder);

}  // namespace keswin::ftp
