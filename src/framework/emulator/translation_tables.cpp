/*
 * Translates characters in two hops: the source set's table turns a code into a BCS code, and a
 * target set's table turns that into a target code or a negative substitute. The constructor loads
 * the tables, from the built-in charts or a given source, and translation then only reads them.
 * Single cells go through TranslateCellLocked; TranslateBuffer runs all 256 byte values through it
 * once and serves later buffers from the cached map. Methods ending in Locked expect the caller to
 * hold the mutex. UnicodeOf uses neither tables nor lock, only the charts.
 */
#include "framework/emulator/translation_tables.h"

#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace keswin {

namespace {

struct CharacterSetChart {
    std::string_view name;
    const char32_t* codes;  // codes 32-127 of the set
};

#include "framework/emulator/charset_charts.inc"

constexpr int kFirstCode = 32, kCodeCount = 96;
// 425 - 32 + 1 gives 394 codes, so a BCSTO table has 394 * 4 = 1576 bytes and a TOBCS table 96 * 4
// = 384. The constructor drops tables of another size.
constexpr int kFirstBcs = 32, kLastBcs = 425, kBcsCount = kLastBcs - kFirstBcs + 1;
constexpr std::size_t kToBcsSize = kCodeCount * 4, kFromBcsSize = kBcsCount * 4;
constexpr std::uint8_t kUnknownSubstitute = '?';

// The names of the 30 character-set rows; the names form the table names.
constexpr std::array<std::string_view, charset::Count> kSetNames = {
    "",        "ascii",    "decspgr",  "decsupp",  "isolat1", "dectech", "pcascii",  "isolat2",
    "",        "dgword",   "dgline",   "dgmosaic", "dginter", "dgkata",  "nrcfrcan", "nrcgrman",
    "nrcital", "nrcdutch", "nrcfnish", "nrcport",  "dguk",    "dgswdsh", "dgfrnch",  "dgnordn",
    "dgspnsh", "dgswiss",  "nrck0",    "pcrm",     "pcrm",    "pssymbol"};

const CharacterSetChart* FindChart(std::string_view name) {
    for (const auto& chart : kCharts)
        if (text::EqualsNoCase(chart.name, name)) return &chart;
    return nullptr;
}

// Returns the first matching slot as a BCS code, or -1. Callers keep 0 out, because 0 marks an
// unassigned slot and would match one.
int BcsOf(char32_t u) {
    for (int i = 0; i < kBcsCount; ++i)
        if (kBcsUnicode[i] == u) return kFirstBcs + i;
    return -1;
}

// Low byte first, with the sign kept because it marks substitutes: -63 is stored as C1 FF, and
// GetWord's cast to int16_t brings back -63.
void PutWord(std::vector<std::uint8_t>& out, std::size_t offset, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out[offset] = static_cast<std::uint8_t>(v & 0xFF);
    out[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

int GetWord(const std::vector<std::uint8_t>& table, std::size_t offset) {
    return static_cast<std::int16_t>(table[offset] | (table[offset + 1] << 8));
}

// A row is the code and then its BCS code, so code 65 sits at offset (65 - 32) * 4 = 132.
// Characters without a BCS code map to a space.
std::vector<std::uint8_t> BuildToBcs(const CharacterSetChart& chart) {
    std::vector<std::uint8_t> out(kToBcsSize);
    for (int i = 0; i < kCodeCount; ++i) {
        const int code = kFirstCode + i;
        int bcs = chart.codes[i] ? BcsOf(chart.codes[i]) : -1;
        if (bcs < 0) bcs = ' ';
        PutWord(out, i * 4, code);
        PutWord(out, i * 4 + 2, bcs);
    }
    return out;
}

// A character found in the chart is stored as its positive code. Otherwise the fallback character,
// the question mark and the space are tried in turn, and the code is stored negated: -63 when the
// question mark sits at 63. TranslateCellLocked tells a match from a substitute by this sign.
std::vector<std::uint8_t> BuildFromBcs(const CharacterSetChart& chart) {
    auto code_of = [&chart](char32_t u) {
        for (int i = 0; i < kCodeCount; ++i)
            if (chart.codes[i] == u) return kFirstCode + i;
        return -1;
    };
    std::vector<std::uint8_t> out(kFromBcsSize);
    for (int i = 0; i < kBcsCount; ++i) {
        const char32_t u = kBcsUnicode[i];
        int result = u ? code_of(u) : -1;
        if (result <= 0) {
            int substitute = kBcsFallback[i] ? code_of(kBcsFallback[i]) : -1;
            if (substitute < 0) substitute = code_of(kUnknownSubstitute);
            if (substitute < 0) substitute = ' ';
            result = -substitute;
        }
        PutWord(out, i * 4, kFirstBcs + i);
        PutWord(out, i * 4 + 2, result);
    }
    return out;
}

}  // namespace

// Both halves share the chart's 96 entries, so bit 7 is dropped: 0xE9 in set 4 becomes 0x69, entry
// 105 - 32 = 73. Codes 0x80 to 0x9F would index below zero and give a space, as empty entries do.
char32_t CTranslationTables::UnicodeOf(int set, std::uint8_t code) {
    if (code < kFirstCode || set == charset::PassThrough || set <= 0 || set >= charset::Count) return code;
    if (set == charset::Ascii && code >= 128) return code;  // the host wrote a Latin-1 byte
    const CharacterSetChart* chart = FindChart(kSetNames[set]);
    if (!chart) return code;
    const int index = (code & 0x7F) - kFirstCode;
    if (index < 0) return U' ';
    const char32_t u = chart->codes[index];
    return u ? u : U' ';
}

std::string_view CTranslationTables::SetName(int set) {
    if (set < 0 || set >= charset::Count) return {};
    return kSetNames[set];
}

std::optional<std::vector<std::uint8_t>> CTranslationTables::BuiltInTable(std::string_view name) {
    constexpr std::string_view kTo = "TOBCS", kFrom = "BCSTO";
    // The name must be longer than the suffix, so a bare TOBCS names no set. Case is ignored
    // because the constructor asks with lower-case set names.
    if (name.size() > kTo.size() && text::EqualsNoCase(name.substr(name.size() - kTo.size()), kTo)) {
        if (const auto* chart = FindChart(name.substr(0, name.size() - kTo.size())))
            return BuildToBcs(*chart);
    } else if (name.size() > kFrom.size() && text::EqualsNoCase(name.substr(0, kFrom.size()), kFrom)) {
        if (const auto* chart = FindChart(name.substr(kFrom.size()))) return BuildFromBcs(*chart);
    }
    return std::nullopt;
}

CTranslationTables::CTranslationTables() : CTranslationTables(&CTranslationTables::BuiltInTable) {}

// Only the size is checked here; ToBcs and FromBcs check each row as they read it. A set whose
// BCSTO table is missing still works as a source, but SelectSetsLocked refuses it as a target.
CTranslationTables::CTranslationTables(TableSource source) {
    designations_.fill(session_set_);
    for (int set = 0; set < charset::Count; ++set) {
        const auto name = std::string(kSetNames[set]);
        if (name.empty() || !source) continue;
        auto to = source(name + "TOBCS");
        if (!to || to->size() != kToBcsSize) continue;
        to_bcs_[set] = std::move(to);
        auto from = source("BCSTO" + name);
        if (from && from->size() == kFromBcsSize) from_bcs_[set] = std::move(from);
    }
}

std::optional<int> CTranslationTables::ToBcs(int set, int code) const {
    if (set <= 0 || set >= charset::Count || !to_bcs_[set])
        return code;  // no table: the code is the BCS code
    if (code < kFirstCode || code >= kFirstCode + kCodeCount) return std::nullopt;
    const auto& table = *to_bcs_[set];
    const std::size_t offset = (code - kFirstCode) * 4;
    // A row must carry its own code. In a damaged table it may not, and the lookup then gives
    // nothing, which TranslateCellLocked reports as Error.
    if (GetWord(table, offset) != code) return std::nullopt;
    return GetWord(table, offset + 2);
}

std::optional<int> CTranslationTables::FromBcs(int set, int bcs) const {
    if (set <= 0 || set >= charset::Count || !from_bcs_[set]) return std::nullopt;
    if (bcs < kFirstBcs || bcs > kLastBcs) return std::nullopt;
    const auto& table = *from_bcs_[set];
    const std::size_t offset = (bcs - kFirstBcs) * 4;
    if (GetWord(table, offset) != bcs) return std::nullopt;
    return GetWord(table, offset + 2);
}

// Both sets are checked before either is stored, so a failed call leaves the targets unchanged.
// Set 0 passes without a table.
int CTranslationTables::SelectSetsLocked(Targets& targets, int gl, int gr) const {
    if (gl == charset::PassThrough || gr == charset::PassThrough) return -1;
    auto lockable = [this](int set) {
        return set == 0 || (set > 0 && set < charset::Count && from_bcs_[set]);
    };
    if (!lockable(gl) || !lockable(gr)) return -1;
    targets.gl = gl;
    targets.gr = gr;
    return 0;
}

int CTranslationTables::SelectDefaultSetsLocked(Targets& targets) const {
    return mode_ == 1 ? SelectSetsLocked(targets, session_set_, 0)
                      : SelectSetsLocked(targets, 1, multi_set_gr_default_);
}

int CTranslationTables::SelectSets(int gl, int gr) {
    std::lock_guard lock(mutex_);
    return SelectSetsLocked(targets_, gl, gr);
}

// Tries the left target, then the right, then settles for the substitute. TranslateBytesLocked
// passes the same object as cell and out, which works because each write to out is followed by a
// return. On Error out is not written, so that cell keeps its source set and CellToByteWith gives
// a space.
CellTranslation CTranslationTables::TranslateCellLocked(const Targets& t, const CharCell& cell,
                                                        CharCell* out) const {
    if (cell.set == t.gl || (t.gr != 0 && cell.set == t.gr)) {
        *out = cell;
        return CellTranslation::Exact;
    }
    if (cell.set == charset::PassThrough) {
        *out = {cell.code, static_cast<std::uint8_t>(t.gl)};
        return CellTranslation::Exact;
    }
    // Tables start at code 32, so ToBcs would fail on a control code of a set that has one.
    if (cell.code < 32) {
        *out = {cell.code, static_cast<std::uint8_t>(t.gr ? t.gr : t.gl)};
        return CellTranslation::Exact;
    }
    const auto bcs = ToBcs(cell.set, cell.code);
    if (!bcs) return CellTranslation::Error;
    // Without a left set, m stays the negated BCS code, which counts as no match and leaves the
    // first try to the right set.
    int m = -*bcs;
    if (t.gl != 0) {
        const auto found = FromBcs(t.gl, *bcs);
        if (!found) return CellTranslation::Error;
        m = *found;
    }
    if (m > 0) {
        *out = {static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(t.gl)};
        return CellTranslation::Exact;
    }
    if (t.gr == 0) {
        *out = {static_cast<std::uint8_t>(std::abs(m)), static_cast<std::uint8_t>(t.gl)};
        return CellTranslation::Exact;
    }
    const auto r = FromBcs(t.gr, *bcs);
    if (!r) return CellTranslation::Error;
    if (*r > 0) {
        *out = {static_cast<std::uint8_t>(*r), static_cast<std::uint8_t>(t.gr)};
        return CellTranslation::Exact;
    }
    // The Dutch florin sign lives in the technical set.
    if (t.gr == charset::IsoLatin1 && cell.set == charset::NrcDutch && cell.code == 124) {
        *out = {118, charset::DecTech};
        return CellTranslation::Exact;
    }
    *out = {static_cast<std::uint8_t>(std::abs(m)), static_cast<std::uint8_t>(t.gl)};
    return CellTranslation::Approximated;
}

CellTranslation CTranslationTables::TranslateCell(const CharCell& cell, CharCell* out) {
    std::lock_guard lock(mutex_);
    return TranslateCellLocked(targets_, cell, out);
}

void CTranslationTables::SplitByte(std::uint8_t byte, CharCell* cell, int gl, int gr) {
    if (byte & 0x80) {
        cell->code = byte & 0x7F;
        cell->set = static_cast<std::uint8_t>(gr);
    } else {
        cell->code = byte;
        cell->set = static_cast<std::uint8_t>(gl);
    }
}

std::uint8_t CTranslationTables::CellToByteWith(const Targets& t, const CharCell& cell) {
    if (cell.set == t.gl) return cell.code;
    if (t.gr != 0 && cell.set == t.gr) return static_cast<std::uint8_t>(cell.code + 128);
    return ' ';
}

int CTranslationTables::TranslateBytesLocked(Targets& targets, const std::uint8_t* bytes, std::size_t count,
                                             int source_gl, int source_gr, std::uint8_t* out) const {
    CharCell cell{32, 1};
    if (const int error = SelectDefaultSetsLocked(targets); error != 0) return error;
    int result = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SplitByte(bytes[i], &cell, source_gl, source_gr);
        result = static_cast<int>(TranslateCellLocked(targets, cell, &cell));
        out[i] = CellToByteWith(targets, cell);
    }
    return result;
}

// The two invocations are indexes into the designations, and TranslateBuffer takes its source sets
// towards the PC from them. In mode 1 both are 0, so both halves show the session set.
void CTranslationTables::ResetCharacterSets() {
    std::lock_guard lock(mutex_);
    if (mode_ == 1) {
        designations_.fill(session_set_);
        gl_invocation_ = gr_invocation_ = 0;
    } else {
        designations_ = {1, 1, multi_set_gr_default_, multi_set_gr_default_, 1, 1, 0, 0};
        gl_invocation_ = 0;
        gr_invocation_ = 2;
    }
}

bool CTranslationTables::TranslateBuffer(std::uint8_t* bytes, std::size_t count, bool to_host,
                                         bool pc_file_format) {
    std::lock_guard lock(mutex_);
    Cached& cache = to_host ? to_host_ : to_pc_;
    if (!cache.built || cache.pc_file_format != pc_file_format) {
        std::array<std::uint8_t, 256> identity{};
        for (int i = 0; i < 256; ++i) identity[i] = static_cast<std::uint8_t>(i);
        // The cached tables use targets of their own, so that a caller's selection stays as it was.
        Targets targets;
        if (to_host) {
            if (pc_file_format)
                for (auto& b : identity) {
                    // Towards the host the PC side is the input, so the code page changes before
                    // the translation: 0x82, an e with acute accent in code page 437, becomes
                    // 0xE9.
                    const int ansi = text::UnicodeToCp1252(text::Cp437ToUnicode(b));
                    b = static_cast<std::uint8_t>(ansi < 0 ? '?' : ansi);
                }
            TranslateBytesLocked(targets, identity.data(), 256, 1, charset::IsoLatin1, cache.table.data());
        } else {
            auto designation = [this](int invocation) {
                return invocation >= 0 && invocation < 8 ? designations_[invocation] : 1;
            };
            TranslateBytesLocked(targets, identity.data(), 256, designation(gl_invocation_),
                                 designation(gr_invocation_), cache.table.data());
            if (pc_file_format)
                for (auto& b : cache.table) {
                    // Towards the PC the change comes last, on the translated bytes, because the
                    // PC side is the output.
                    const int oem = text::UnicodeToCp437(text::Cp1252ToUnicode(b));
                    b = static_cast<std::uint8_t>(oem < 0 ? '?' : oem);
                }
        }
        cache.built = true;
        cache.pc_file_format = pc_file_format;
    }
    for (std::size_t i = 0; i < count; ++i) bytes[i] = cache.table[bytes[i]];
    return true;
}

// Set 31 lies beyond the table rows, so without the early return ToBcs would take its code for a
// BCS code. A Latin-1 cell with code 0x69 comes out as 0xE9. The result starts as a copy of the
// cell because an Error leaves it unwritten; it then becomes a space.
std::uint8_t CTranslationTables::CellToPcChar(const CharCell& cell) {
    if (cell.set == charset::CopiesAsSpace) return ' ';
    std::lock_guard lock(mutex_);
    Targets targets;
    if (SelectSetsLocked(targets, charset::Ascii, charset::IsoLatin1) != 0) return ' ';
    CharCell out = cell;
    TranslateCellLocked(targets, cell, &out);
    return CellToByteWith(targets, out);
}

}  // namespace keswin
