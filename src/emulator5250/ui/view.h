#pragma once

#include "emulator5250/ui/doc.h"
#include "framework/textdisp/ui/text_disp_view.h"

namespace keswin::tn5250 {

/// The view of a 5250 session: the text display view over the 5250 document's host stream. UI
/// thread only.
class C5250View final : public CTextDispView {
    Q_OBJECT
public:
    using DocumentType = C5250Doc;
    C5250View(C5250Doc* document, QWidget* parent);
    ~C5250View() override;

    C5250Doc* Document5250() const { return dynamic_cast<C5250Doc*>(GetDocument()); }

    const EmulationSheetPersonality* SheetPersonality() const override;
    /// The "Corvane" settings and tab stops of the 5250 engine.
    bool ExchangeEngineSettings(EmulationTerminalSettings& settings, TabStopBlock& stops,
                                bool to_engine) override;
    std::span<const std::uint32_t> OfferedMouseActions() const override;
    /// 5250 keyboard maps.
    int KeyboardMapMode() const override { return 4; }
};

/// What the 5250 emulation sheet shows: the Corvane texts, the eight terminal types, no auto-skip
/// on the Keyboard page and the scheme file "vl5250cl.ini".
const EmulationSheetPersonality& CorvaneSheet();

}  // namespace keswin::tn5250
