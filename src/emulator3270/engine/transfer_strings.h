/*
 * Pairs each message or title of the transfer with its string number as compile-time constants, so
 * code can pass number and English text around together.
 */
#pragma once

#include <string_view>

namespace keswin::tn3270 {

/// The texts of the IND$FILE transfer, by their string number, in English.
struct TransferString {
    // The numbers 1501 to 1512 are all taken, each once.
    int id;
    // A view of a string literal, which lives as long as the program, so copies of the entry stay
    // valid.
    std::string_view text;
};

inline constexpr TransferString kTooManyRetries{1501, "Too many retries."};
inline constexpr TransferString kIncorrectOption{1502, "Incorrect option specified: file transfer canceled"};
inline constexpr TransferString kProtocolError{1503, "Protocol error."};
inline constexpr TransferString kTransferErrorTitle{1504, "IND$FILE file transfer error"};
inline constexpr TransferString kUnknownError{1505, "Unknown error."};
inline constexpr TransferString kTimedOut{1506, "File transfer timed out. Transfer aborted."};
inline constexpr TransferString kCannotOpenLocal{1507, "Could not open local file."};
inline constexpr TransferString kCannotWriteLocal{1508, "Could not write the local file. Transfer aborted."};
inline constexpr TransferString kCannotReadLocal{1509, "Could not read the local file. Transfer aborted."};
inline constexpr TransferString kWrongDirection{1510,
                                                "The host asked for a transfer in the other direction."};
inline constexpr TransferString kConnectionLost{1512,
                                                "The connection to the host was lost. Transfer aborted."};
// Number 1511 stands after 1512, so the last line does not show the highest number in use.
inline constexpr TransferString kTransferWarningTitle{1511, "IND$FILE file transfer warning"};

}  // namespace keswin::tn3270
