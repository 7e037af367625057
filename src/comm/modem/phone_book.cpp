#include "comm/modem/phone_book.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "utility/host_services.h"

namespace keswin::modem {

namespace {

constexpr std::string_view kClassName = "CPhoneBookEntry";
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassReference = 0x8001;
constexpr std::uint16_t kSchema = 1;
constexpr int kKindUserFolder = 3;
constexpr int kKindWorkgroupFolder = 4;

/// Reads little-endian values without running past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Left(std::size_t n) const { return bytes_.size() - pos_ >= n; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    std::optional<std::uint8_t> U8() {
        if (!Left(1)) return std::nullopt;
        return bytes_[pos_++];
    }
    std::optional<std::uint16_t> U16() {
        if (!Left(2)) return std::nullopt;
        const auto value = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return value;
    }
    std::optional<std::uint32_t> U32() {
        if (!Left(4)) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
        pos_ += 4;
        return value;
    }
    std::optional<std::string> Bytes(std::size_t n) {
        if (!Left(n)) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return text;
    }

    /// A string: a one-byte length, or 0xFF and a 16-bit length, or 0xFF 0xFFFF and a 32-bit
    /// length; the prefix 0xFF 0xFFFE marks 16-bit characters, which are narrowed.
    std::optional<std::string> String() {
        bool wide = false;
        auto length = ReadLength(wide);
        if (!length) return std::nullopt;
        if (!wide) return Bytes(*length);
        if (*length > bytes_.size() / 2) return std::nullopt;
        auto raw = Bytes(*length * 2);
        if (!raw) return std::nullopt;
        std::string text;
        for (std::size_t i = 0; i < *length; ++i) {
            const unsigned code = static_cast<unsigned char>((*raw)[2 * i]) |
                                  (static_cast<unsigned char>((*raw)[2 * i + 1]) << 8);
            text.push_back(code < 0x100 ? static_cast<char>(code) : '?');
        }
        return text;
    }

private:
    std::optional<std::size_t> ReadLength(bool& wide) {
        const auto first = U8();
        if (!first) return std::nullopt;
        if (*first < 0xFF) return *first;
        auto word = U16();
        if (!word) return std::nullopt;
        if (*word == 0xFFFE) {
            if (wide) return std::nullopt;  // only one wide marker
            wide = true;
            return ReadLength(wide);
        }
        if (*word < 0xFFFF) return *word;
        const auto dword = U32();
        if (!dword) return std::nullopt;
        return *dword;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void String(std::string_view text) {
        const std::size_t n = text.size();
        if (n < 0xFF) {
            U8(static_cast<std::uint8_t>(n));
        } else if (n < 0xFFFE) {
            U8(0xFF);
            U16(static_cast<std::uint16_t>(n));
        } else {
            U8(0xFF);
            U16(0xFFFF);
            U32(static_cast<std::uint32_t>(n));
        }
        out.insert(out.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> out;
};

}  // namespace

std::optional<CPhoneBook::Entries> CPhoneBook::Parse(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    Entries entries;
    if (bytes.empty()) return entries;
    auto count16 = in.U16();
    if (!count16) return std::nullopt;
    std::uint64_t count = *count16;
    if (count == 0xFFFF) {
        const auto count32 = in.U32();
        if (!count32) return std::nullopt;
        count = *count32;
    }
    // Every entry takes at least 22 bytes (an empty key, a class reference, version, book, seven
    // empty strings and the check): no count beyond that can be true.
    if (count > bytes.size() / 22) return std::nullopt;
    bool class_known = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        auto key = in.String();
        auto tag = in.U16();
        if (!key || !tag) return std::nullopt;
        if (*tag == kNewClassTag) {
            const auto schema = in.U16();
            const auto length = in.U16();
            if (class_known || !schema || !length || *schema != kSchema || *length != kClassName.size())
                return std::nullopt;
            const auto name = in.Bytes(*length);
            if (!name || *name != kClassName) return std::nullopt;
            class_known = true;
        } else if (*tag != kClassReference || !class_known) {
            return std::nullopt;
        }
        CPhoneBookEntry entry;
        const auto version = in.U32();
        // Only version 1 is known: a later layout is not guessed at.
        if (!version || *version != 1) return std::nullopt;
        const auto book = in.U32();
        if (!book) return std::nullopt;
        entry.book = static_cast<std::int32_t>(*book);
        std::string* const strings[] = {&entry.name,         &entry.country_code,  &entry.area_code,
                                        &entry.phone_number, &entry.alternates[0], &entry.alternates[1],
                                        &entry.alternates[2]};
        for (std::string* field : strings) {
            auto text = in.String();
            if (!text) return std::nullopt;
            *field = std::move(*text);
        }
        const auto use = in.U32();
        if (!use) return std::nullopt;
        entry.use_codes = static_cast<std::int32_t>(*use);
        entries[*key] = std::move(entry);
    }
    if (!in.AtEnd()) return std::nullopt;
    return entries;
}

std::vector<std::uint8_t> CPhoneBook::Serialize(const Entries& entries) {
    Writer out;
    if (entries.size() < 0xFFFF) {
        out.U16(static_cast<std::uint16_t>(entries.size()));
    } else {
        out.U16(0xFFFF);
        out.U32(static_cast<std::uint32_t>(entries.size()));
    }
    bool first = true;
    for (const auto& [key, entry] : entries) {
        out.String(key);
        if (first) {
            out.U16(kNewClassTag);
            out.U16(kSchema);
            out.U16(static_cast<std::uint16_t>(kClassName.size()));
            out.out.insert(out.out.end(), kClassName.begin(), kClassName.end());
            first = false;
        } else {
            out.U16(kClassReference);
        }
        out.U32(1);
        out.U32(static_cast<std::uint32_t>(entry.book));
        for (const std::string* field :
             {&entry.name, &entry.country_code, &entry.area_code, &entry.phone_number, &entry.alternates[0],
              &entry.alternates[1], &entry.alternates[2]}) {
            out.String(*field);
        }
        out.U32(static_cast<std::uint32_t>(entry.use_codes));
    }
    return std::move(out.out);
}

PhoneBookError CPhoneBook::Load(const std::filesystem::path& file) {
    entries_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return PhoneBookError::Missing;
    const auto bytes = files::ReadFile(file, &error);
    if (!bytes) return PhoneBookError::Unreadable;
    auto parsed = Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!parsed) {
        auto copy = file;
        copy += ".damaged";
        files::WriteFileAtomically(copy, *bytes);
        return PhoneBookError::Damaged;
    }
    entries_ = std::move(*parsed);
    return PhoneBookError::None;
}

bool CPhoneBook::Save(const std::filesystem::path& file) const {
    const auto bytes = Serialize(entries_);
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    return !files::WriteFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::filesystem::path PhoneBookFile(bool user_book) {
    const auto base = files::UserDataDir();
    const auto folder =
        user_book ? Host().GetFolder(static_cast<HostFolder>(kKindUserFolder), base)
                  : Host().GetFolder(static_cast<HostFolder>(kKindWorkgroupFolder), base / "workgroup");
    const char* name = user_book ? "USERFONE.PHB" : "WORKFONE.PHB";
    return files::FindNoCase(folder, name).value_or(folder / name);
}

bool CanWritePhoneBook(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) return true;
    // A book whose write permissions are all cleared is read-only, also for the superuser.
    using std::filesystem::perms;
    if ((status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
        perms::none)
        return false;
    return ::access(file.c_str(), W_OK) == 0;
}

}  // namespace keswin::modem
