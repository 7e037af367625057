/*
 * Wraps ConvertVslText as a component: Create refuses aggregation and makes the object, Convert
 * fills the caller's string, and the constructor and final release report the object's start and
 * end to the module.
 */
#include "components/script_converter/script_converter_object.h"

#include "components/script_converter/vsl_converter.h"
#include "utility/module_frame.h"

namespace keswin {

HRESULT CScriptConverter::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CScriptConverter>()->QueryInterface(iid, out);
}

CScriptConverter::CScriptConverter() {
    ThisModule().Module().ObjectCreated();
}

void CScriptConverter::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CScriptConverter::Convert(const std::string& text, std::string* out, int) {
    if (!out) return E_POINTER;
    *out = script::ConvertVslText(text);
    return S_OK;
}

}  // namespace keswin
