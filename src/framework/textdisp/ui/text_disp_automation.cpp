/*
 * Builds the rows that let scripts read and change the erase attributes of a text display and
 * clear its screen. Each row pairs a name and a call kind with a handler that finds the display
 * anew through the session's document on every call, so the table holds no pointer to a session.
 * The attribute members all work on one shared word in the display's options.
 */
#include "framework/textdisp/ui/text_disp_automation.h"

#include "framework/textdisp/ui/text_disp_doc.h"

namespace keswin {

namespace {

using Args = std::vector<Variant>;
using session::CSessionAutomation;
using session::SessionMember;

/// The erase attribute word's bits that scripts see, by member name.
struct AttributeMember {
    const char* name;
    std::uint16_t bit;
};
// Each name owns one bit, so the members combine: a word of 0x0042 reads as both Bold and
// Underline.
constexpr AttributeMember kAttributes[] = {
    {"Bold", 0x0040}, {"Blink", 0x0004}, {"Underline", 0x0002}, {"Inverse", 0x0008}, {"Concealed", 0x0020},
};
/// "Normal" keeps only the explicit colours.
constexpr std::uint16_t kKeptByNormal = 0x0600;

// Null when the document is of another type, has no host yet, or its host has no display; callers
// must test for it.
CTextDispBuffer* Display(CSessionAutomation& automation) {
    auto* document = dynamic_cast<CTextDispDoc*>(automation.Document());
    CTextDispHost* host = document ? document->GetHost() : nullptr;
    return host ? host->display() : nullptr;
}

// The caller may pass no place for the result; the call then still succeeds.
HRESULT Answer(Variant* result, bool value) {
    if (result) *result = Variant(value);
    return S_OK;
}

}  // namespace

std::vector<SessionMember> TextDisplayAutomationRows() {
    std::vector<SessionMember> rows;
    for (const AttributeMember& attribute : kAttributes) {
        // A local copy that the handlers capture by value, since they are called long after the
        // loop has ended.
        const std::uint16_t bit = attribute.bit;
        rows.push_back(
            {attribute.name, DispatchKind::PropertyGet, [bit](CSessionAutomation& a, Args&, Variant* r) {
                 CTextDispBuffer* display = Display(a);
                 return Answer(r, display && (display->options().erase_attributes & bit) != 0);
             }});
        rows.push_back(
            {attribute.name, DispatchKind::PropertyPut, [bit](CSessionAutomation& a, Args& args, Variant*) {
                 // Checked before the display is looked up, so a missing value is an error even
                 // without a display.
                 if (args.empty()) return DISP_E_BADPARAMCOUNT;
                 if (CTextDispBuffer* display = Display(a)) {
                     std::uint16_t& word = display->options().erase_attributes;
                     // Changes one bit and keeps the others: setting Inverse to false turns 0x0048
                     // into 0x0040.
                     word = args.back().ToBool() ? word | bit : word & ~bit;
                 }
                 return S_OK;
             }});
    }
    rows.push_back({"Normal", DispatchKind::PropertyGet, [](CSessionAutomation& a, Args&, Variant* r) {
                        CTextDispBuffer* display = Display(a);
                        return Answer(r, display && display->options().erase_attributes == 0);
                    }});
    rows.push_back({"Normal", DispatchKind::PropertyPut, [](CSessionAutomation& a, Args& args, Variant*) {
                        if (args.empty()) return DISP_E_BADPARAMCOUNT;
                        // Setting it false changes nothing: there is no one "abnormal" state to go to.
                        if (CTextDispBuffer* display = Display(a); display && args.back().ToBool())
                            display->options().erase_attributes &= kKeptByNormal;
                        return S_OK;
                    }});
    // Goes through the host, not straight to the display buffer as the attribute members do.
    rows.push_back({"ClearScreen", DispatchKind::Method, [](CSessionAutomation& a, Args&, Variant*) {
                        auto* document = dynamic_cast<CTextDispDoc*>(a.Document());
                        if (CTextDispHost* host = document ? document->GetHost() : nullptr)
                            host->ClearScreen();
                        return S_OK;
                    }});
    return rows;
}

}  // namespace keswin
