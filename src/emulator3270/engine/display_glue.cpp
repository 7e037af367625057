#include "emulator3270/engine/display_glue.h"

#include <algorithm>
#include <span>

#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {
namespace {

// Colour pairs of the text display's colour block for fields without an explicit colour.
constexpr std::uint8_t kUnprotectedAlpha = 6;
constexpr std::uint8_t kProtectedAlpha = 4;
constexpr std::uint8_t kUnprotectedNumeric = 7;
constexpr std::uint8_t kProtectedNumeric = 5;
constexpr std::uint8_t kIntensifiedUnprotectedAlpha = 2;
constexpr std::uint8_t kIntensifiedProtectedAlpha = 0;
constexpr std::uint8_t kIntensifiedUnprotectedNumeric = 3;
constexpr std::uint8_t kIntensifiedProtectedNumeric = 1;
constexpr std::uint8_t kFirstHostColour = 8;
constexpr std::uint8_t kNoColour = 0xFF;

}  // namespace

void C3270DisplayGlue::Reset() {
    cells_.assign(static_cast<std::size_t>(engine_.ps().Size()), C3270DisplayCell{});
    engine_.ps().MarkAllDirty();
}

C3270DisplayCell C3270DisplayGlue::Compute(const C3270Cell& cell, std::uint32_t field) const {
    const bool field_attribute = cell.IsFieldAttribute();
    const std::uint32_t field_bits = field_attribute ? 0 : (field & attr::kFieldOnlyMask);
    const std::uint32_t own =
        (cell.attributes & attr::kCharAttributes) || field_attribute ? cell.attributes : field;
    const std::uint32_t basic = field_bits | (field_attribute ? 0 : (own & attr::kHighlightMask));

    std::uint16_t flags = 0;
    if (basic & attr::kIntensified) flags |= display_attr::kIntensified;
    if (basic & attr::kBlink) flags |= display_attr::kBlink;
    if (basic & attr::kReverse) flags |= display_attr::kInverse;
    if (basic & attr::kUnderscore) flags |= display_attr::kUnderline;
    if (basic & attr::kNonDisplay) flags |= display_attr::kConcealed;

    std::uint8_t colour;
    if (own & attr::kColourExplicit) {
        const int c = static_cast<int>((own & attr::kColourMask) >> attr::kColourShift);
        colour = c >= 1 && c <= 7 ? static_cast<std::uint8_t>(kFirstHostColour + c - 1) : kNoColour;
    } else {
        const bool prot = basic & attr::kProtected;
        const bool num = basic & attr::kNumeric;
        if (basic & attr::kIntensified) {
            colour = prot ? (num ? kIntensifiedProtectedNumeric : kIntensifiedProtectedAlpha)
                          : (num ? kIntensifiedUnprotectedNumeric : kIntensifiedUnprotectedAlpha);
        } else {
            colour = prot ? (num ? kProtectedNumeric : kProtectedAlpha)
                          : (num ? kUnprotectedNumeric : kUnprotectedAlpha);
        }
    }

    C3270DisplayCell out;
    out.attributes = flags;
    out.colour = colour;
    if (field_attribute || (basic & attr::kNonDisplay)) {
        out.character = ' ';
        out.char_set = kTextFont;
    } else {
        const DisplayGlyph glyph = engine_.State().code_page.Display(cell.character);
        out.character = glyph.glyph;
        out.char_set = glyph.font;
    }
    return out;
}

void C3270DisplayGlue::CopyDirtyRange() {
    auto& space = engine_.ps();
    const int size = space.Size();
    if (static_cast<int>(cells_.size()) != size) Reset();
    DirtyRange range = space.TakeDirty();
    if (range.Empty()) return;
    const bool forced = range.first <= 0 && range.last >= size - 1;
    int first = std::clamp(range.first, 0, size - 1);
    int last = std::clamp(range.last, 0, size - 1);

    // A changed field attribute decides every cell up to the next one, which may lie past the
    // end of the buffer when the field wraps.
    bool wraps = false;
    if (space.formatted) {
        int a = last + 1;
        while (a < size && !space.At(a).IsFieldAttribute()) ++a;
        if (a >= size) {
            wraps = space.FindFieldAttributeBefore(size - 1) >= 0;
        }
        last = a - 1;
    }
    std::uint32_t field = space.formatted ? space.GoverningAttributes(first) : 0;

    const int columns = space.Columns();
    int row = -1;
    int row_first = 0;
    int row_last = -1;
    auto flush = [&] {
        if (row >= 0 && row_last >= row_first) {
            engine_.Host().CellsChanged(row, row_first, row_last,
                                        std::span<const C3270DisplayCell>(cells_).subspan(
                                            static_cast<std::size_t>(row) * columns, columns));
        }
        row_last = -1;
    };
    auto copy = [&](int from, int to) {
        for (int a = from; a <= to; ++a) {
            const C3270Cell& cell = space.At(a);
            if (cell.IsFieldAttribute()) field = cell.attributes;
            C3270DisplayCell computed = Compute(cell, field);
            C3270DisplayCell& stored = cells_[a];
            computed.explicit_colours = static_cast<std::uint8_t>((stored.explicit_colours & 0xF0) | 0x07);
            if (!(computed == stored) || forced) {
                stored = computed;
                const int r = a / columns;
                const int c = a % columns;
                if (r != row) {
                    flush();
                    row = r;
                    row_first = c;
                }
                row_last = c;
            }
        }
        flush();
        row = -1;
    };
    copy(first, last);
    if (wraps && !forced) {
        int end = 0;
        while (end < first && !space.At(end).IsFieldAttribute()) ++end;
        if (end > 0) copy(0, end - 1);
    }
    engine_.Host().EndCellUpdate(forced);
}

}  // namespace keswin::tn3270
