#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace keswin::modem {

/// One named entry of a phone book: the numbers of a host and how to dial them.
struct CPhoneBookEntry {
    std::int32_t version = 1;
    std::int32_t book = 1;  ///< 1 the user phone book, 0 the workgroup phone book
    std::string name;
    std::string country_code;  ///< an entry of the country list, "Name (code)"
    std::string area_code;
    std::string phone_number;
    std::string alternates[3];
    std::int32_t use_codes = 1;

    friend bool operator==(const CPhoneBookEntry&, const CPhoneBookEntry&) = default;
};

/// Why a phone book did not load.
enum class PhoneBookError { None, Missing, Damaged, Unreadable };

/// A phone book file ("USERFONE.PHB", "WORKFONE.PHB"): entries by name, stored in the archive form
/// that books written by earlier releases use. The phone book dialog loads, changes and saves it;
/// the reader is bounds-checked, so a damaged file is refused rather than shown in part.
class CPhoneBook {
public:
    using Entries = std::map<std::string, CPhoneBookEntry>;

    /// Reads a book's bytes; nullopt when they are not a whole, valid book.
    static std::optional<Entries> Parse(std::span<const std::uint8_t> bytes);
    /// The bytes of a book, entries in name order.
    static std::vector<std::uint8_t> Serialize(const Entries& entries);

    /// Loads the file; a missing file is an empty book. A damaged file is kept as it is and a copy
    /// is put beside it ("NAME.damaged"), so that nothing of it is lost when the book is saved.
    PhoneBookError Load(const std::filesystem::path& file);
    /// Saves through a temporary file; false when the file could not be written.
    bool Save(const std::filesystem::path& file) const;

    Entries& entries() { return entries_; }
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

/// Where the two books lie: the host's user folder (kind 3) and its workgroup folder (kind 4).
std::filesystem::path PhoneBookFile(bool user_book);

/// Whether the file may be written (a read-only book can be browsed but not changed).
bool CanWritePhoneBook(const std::filesystem::path& file);

}  // namespace keswin::modem
