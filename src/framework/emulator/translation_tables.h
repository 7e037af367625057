#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace keswin {

/// A character as the translation tables see it: a code and the character set it belongs to.
struct CharCell {
    std::uint8_t code = 32;
    std::uint8_t set = 1;
    friend bool operator==(const CharCell&, const CharCell&) = default;
};

/// Character-set numbers that have a meaning of their own.
namespace charset {
inline constexpr int None = 0, Ascii = 1, IsoLatin1 = 4, DecTech = 5, PassThrough = 8, NrcDutch = 17,
                     CopiesAsSpace = 31, Count = 30;
}  // namespace charset

/// The outcome of translating one cell.
enum class CellTranslation : int { Error = -1, Exact = 0, Approximated = 1 };

/// Converts characters between the host's character sets and the PC's through the common BCS code
/// space. Every set has a "<name>TOBCS" table (its codes 32-127 to BCS codes) and a "BCSTO<name>"
/// table (BCS codes 32-425 back into the set, negative for a stated substitute). A left half (GL,
/// codes 0-127) and a right half (GR, 128-255) each show one set.
///
/// The terminal host object creates one per session. The document translates whole buffers with it
/// for file transfer and paste (possibly on a transfer's worker thread), the text display turns
/// screen cells into PC text with it. The object is safe to share between those threads: every
/// operation holds the object's lock, and the conversions that choose their own target sets do not
/// disturb the targets that a caller selected.
class CTranslationTables {
public:
    /// Gives the bytes of a named table, or nothing when the module carries no such table.
    using TableSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

    /// With the tables that this module carries.
    CTranslationTables();
    /// With tables from another source (tests give damaged ones).
    explicit CTranslationTables(TableSource source);

    /// 0, or -1 when either set is 8 or a table cannot be locked.
    int SelectSets(int gl, int gr);
    CellTranslation TranslateCell(const CharCell& cell, CharCell* out);
    static void SplitByte(std::uint8_t byte, CharCell* cell, int gl, int gr);

    /// Translates in place; `to_host` 1 towards the host, 0 towards the PC. With `pc_file_format`
    /// the PC side is the OEM code page.
    bool TranslateBuffer(std::uint8_t* bytes, std::size_t count, bool to_host, bool pc_file_format);
    void ResetCharacterSets();
    /// The PC character (code page 1252) of a screen cell; set 31 copies as a space.
    std::uint8_t CellToPcChar(const CharCell& cell);

    /// The character that a display code of a set shows, for painting.
    static char32_t UnicodeOf(int set, std::uint8_t code);
    /// The name of a set's row, empty for a row without tables.
    static std::string_view SetName(int set);
    /// The tables that this module carries, by name ("ISOLAT1TOBCS", "BCSTOASCII", ...).
    static std::optional<std::vector<std::uint8_t>> BuiltInTable(std::string_view name);

    int target_gl() const { return targets_.gl; }
    int target_gr() const { return targets_.gr; }

private:
    struct Targets {
        int gl = 0, gr = 0;
    };
    using Table = std::vector<std::uint8_t>;

    int SelectDefaultSetsLocked(Targets& targets) const;
    int SelectSetsLocked(Targets& targets, int gl, int gr) const;
    CellTranslation TranslateCellLocked(const Targets& targets, const CharCell& cell, CharCell* out) const;
    int TranslateBytesLocked(Targets& targets, const std::uint8_t* bytes, std::size_t count, int source_gl,
                             int source_gr, std::uint8_t* out) const;
    static std::uint8_t CellToByteWith(const Targets& targets, const CharCell& cell);
    std::optional<int> ToBcs(int set, int code) const;
    std::optional<int> FromBcs(int set, int bcs) const;

    mutable std::recursive_mutex mutex_;
    int mode_ = 1;
    int session_set_ = 1;
    int multi_set_gr_default_ = 3;
    Targets targets_;
    std::array<std::optional<Table>, charset::Count> to_bcs_{};
    std::array<std::optional<Table>, charset::Count> from_bcs_{};
    std::array<int, 8> designations_{};
    int gl_invocation_ = 0, gr_invocation_ = 0;
    struct Cached {
        std::array<std::uint8_t, 256> table{};
        bool built = false;
        bool pc_file_format = false;
    };
    Cached to_host_, to_pc_;
};

}  // namespace keswin
