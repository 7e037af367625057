#pragma once

#include <string_view>

#include "ftp/listing/ftp_listing.h"

namespace keswin::ftp {

/// Turns the lines of one host folder listing into entries, by the parser kind of the host type.
/// The engine makes one for each listing, since the AOS/MV parser carries a long name over to the
/// next line.
class ListingParser {
public:
    explicit ListingParser(int parser_kind) : kind_(parser_kind) {}

    /// Parses one line: stores it as the display text and fills name and folder flag. False when the
    /// line is no entry of this kind. A true result may still carry an empty name (a continuation or
    /// a "." entry), which the caller does not add.
    bool ParseListingLine(std::string_view line, CFTPListingEntry& entry);

private:
    bool ParseAosMv(std::string_view line, CFTPListingEntry& entry);

    int kind_;
    bool after_long_name_ = false;
};

}  // namespace keswin::ftp
