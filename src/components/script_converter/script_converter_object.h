/*
 * Declares the component that hands script text to the converter; it adds no fields and Initialize
 * ignores its configuration, so Convert depends on its arguments alone.
 */
#pragma once

#include "interfaces/script_converter.h"

namespace keswin {

/// The converter of older scripts (`IScriptConverter`), see `script::ConvertVslText`.
class CScriptConverter final : public ComObject<IScriptConverter> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CScriptConverter();

    int Initialize(int reserved, IConfigReadWrite* config) override { return 0; }
    HRESULT Convert(const std::string& text, std::string* out, int reserved) override;

protected:
    void OnFinalRelease() override;
};

}  // namespace keswin
