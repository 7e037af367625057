#pragma once

#include <cstdint>
#include <vector>

#include "emulator3270/engine/cell.h"
#include "emulator3270/engine/display_cell.h"

namespace keswin::tn3270 {

class C3270Engine;

/// Turns presentation-space changes into text-display cells: it keeps the cells last
/// reported, computes each changed cell's character, font, display attributes and colour
/// pair, and reports the rows that differ to the engine's host. Protection, intensity and
/// non-display always come from the field that governs a cell (searched backward, wrapping);
/// colour and highlighting from the cell when it carries its own character attributes.
class C3270DisplayGlue {
public:
    explicit C3270DisplayGlue(C3270Engine& engine) : engine_(engine) {}

    /// Forgets what was reported, so that the next copy reports every cell.
    void Reset();
    /// Copies the presentation space's dirty range into the display.
    void CopyDirtyRange();
    C3270DisplayCell Compute(const C3270Cell& cell, std::uint32_t field) const;
    const std::vector<C3270DisplayCell>& Cells() const { return cells_; }

private:
    C3270Engine& engine_;
    std::vector<C3270DisplayCell> cells_;
};

}  // namespace keswin::tn3270
