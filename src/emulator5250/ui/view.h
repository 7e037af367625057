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
};

}  // namespace keswin::tn5250
