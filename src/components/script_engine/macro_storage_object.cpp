#include "components/script_engine/macro_storage_object.h"

#include "components/script_engine/interpreter/macro_text.h"
#include "components/script_engine/interpreter/session_macro_file.h"
#include "utility/module_frame.h"

namespace keswin {

HRESULT CMacroStorage::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CMacroStorage>()->QueryInterface(iid, out);
}

CMacroStorage::CMacroStorage() {
    ThisModule().Module().ObjectCreated();
}

void CMacroStorage::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CMacroStorage::StoreMacros(IConfigReadWrite* config, const std::string& text) {
    if (!config || !config->IsWriteMode()) return E_INVALIDARG;
    // What the file holds already; raw reads see it in write mode too.
    const int count = config->RawGetInt(script::kSessionMacroSection, "Lines", 0);
    // A damaged or hostile count would have the merge read (and then write back) lines without
    // end; the file is left as it is.
    if (count < 0 || count > script::kMaxSessionMacroLines) return kBadLineCount;
    std::string existing;
    for (int n = 1; n <= count; ++n) {
        std::string line;
        config->RawGetString(script::kSessionMacroSection, ("Line" + std::to_string(n)).c_str(), "", &line);
        existing += line + "\n";
    }
    script::MacroText macros(std::move(existing));
    macros.Merge(text);
    return script::WriteSessionMacros(*config, macros.Text()) ? S_OK : E_FAIL;
}

}  // namespace keswin
