#pragma once

#include "framework/emulator/ui/emulation_records.h"
#include "utility/ui/loc_property_page.h"

class QLabel;

namespace keswin {

/// The base of the pages of the emulation property sheet: a localised page of the personality's
/// resources in the user-interface language, with the page's help. A page keeps its values in
/// members; `ExchangeSettings` of the derived page moves them to or from the live records (0
/// record to page, 1 page to record) and `UpdateData` between members and controls. A page that
/// was never shown keeps the values it was loaded with, so OK gives every record back unchanged.
class CPropBase : public CLocPropertyPage {
    Q_OBJECT
public:
    CPropBase(unsigned template_id, unsigned caption_id, const EmulationSheetPersonality& personality);
    ~CPropBase() override;

    const EmulationSheetPersonality& Personality() const { return personality_; }

    bool OnInitDialog() override;
    /// Stores the controls in the members; false (the page stays open) when a value is refused.
    bool OnApply() override;

protected:
    /// `save` true: controls to members (false when a value is refused); false: members to
    /// controls. Only called once the page has its controls.
    virtual bool UpdateData(bool save) = 0;
    /// UpdateData when the page was shown.
    bool UpdateIfShown(bool save) { return !IsInitialised() || UpdateData(save); }
    /// A description text at the top of a page, in normal weight.
    QLabel* Description(unsigned text_id);

private:
    const EmulationSheetPersonality& personality_;
};

}  // namespace keswin
