#pragma once

#include "interfaces/script_converter.h"

namespace keswin {

/// Stores macro text among a session's own macros in its session file (`IMacroStorage`). The
/// upgrade of old session files hands it the macros converted from old scripts; a Sub that the
/// session already has is replaced, others are added.
class CMacroStorage final : public ComObject<IMacroStorage> {
public:
    /// `StoreMacros` refuses a file whose "Lines" count is negative or past any sensible size
    /// (the Win32 "invalid data" error as an HRESULT).
    static constexpr HRESULT kBadLineCount = static_cast<HRESULT>(0x8007000Du);

    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CMacroStorage();

    HRESULT StoreMacros(IConfigReadWrite* config, const std::string& text) override;

protected:
    void OnFinalRelease() override;
};

}  // namespace keswin
