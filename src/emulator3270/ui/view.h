#pragma once

#include "emulator3270/ui/doc.h"
#include "framework/textdisp/ui/text_disp_view.h"

namespace keswin::tn3270 {

/// What the 3270 emulation sheet shows: the Brantix texts, the twelve terminal types, auto-skip on
/// the Keyboard page and the scheme file "vltnclr.ini".
const EmulationSheetPersonality& BrantixSheet();

/// The view of a 3270 session: the text display view over the 3270 document's host stream. UI
/// thread only.
class C3270View final : public CTextDispView {
    Q_OBJECT
public:
    using DocumentType = C3270Doc;
    C3270View(C3270Doc* document, QWidget* parent);
    ~C3270View() override;

    C3270Doc* Document3270() const { return dynamic_cast<C3270Doc*>(GetDocument()); }
    /// The transfer method's messages go to the document's transfer; the rest (the percentage in a
    /// minimised caption among them) to the base.
    std::intptr_t HandleMessage(Message& message) override;

    const EmulationSheetPersonality* SheetPersonality() const override;
    /// The "TN3270" settings and tab stops of the 3270 engine.
    bool ExchangeEngineSettings(EmulationTerminalSettings& settings, TabStopBlock& stops,
                                bool to_engine) override;
};

}  // namespace keswin::tn3270
