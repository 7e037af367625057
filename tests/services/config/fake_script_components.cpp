// A test module standing in for the outside script converter and macro storage: the converter marks
// the text, the storage writes it line by line into section "Macros" of the session file.
#include <string>

#include "interfaces/script_converter.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

class FakeConverter final : public ComObject<IScriptConverter> {
public:
    // The integer result is a status: 0 with a config, 1 when it is null.
    int Initialize(int, IConfigReadWrite* config) override { return config ? 0 : 1; }
    HRESULT Convert(const std::string& text, std::string* out, int) override {
        *out = "'converted\n" + text;
        return S_OK;
    }
};

class FakeStorage final : public ComObject<IMacroStorage> {
public:
    // Turns the text into numbered values. Without a config open for writing it fails before
    // touching anything, so no half-written section can result.
    HRESULT StoreMacros(IConfigReadWrite* config, const std::string& text) override {
        if (!config || !config->IsWriteMode()) return E_FAIL;
        config->SelectSection("Macros");
        int count = 0;
        std::size_t start = 0;
        // Each pass takes one line without its '\n'. "a\n\nb\n" gives Line1="a", an empty Line2,
        // Line3="b" and a Count of 3. A final newline adds no extra line, and empty text stores
        // only a Count of 0.
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            const std::string key = "Line" + std::to_string(++count);
            // The size includes the terminating zero that follows a std::string's characters.
            config->StringBuf(key.c_str(), line.data(), line.size() + 1);
            start = end + 1;
        }
        config->Int("Count", &count);
        return S_OK;
    }
};

template <class T, class I>
HRESULT Make(IUnknown* outer, const Guid& iid, void** out) {
    // Aggregation is refused before an object is made.
    if (outer) return E_NOINTERFACE;
    // The temporary pointer keeps the new object alive until QueryInterface has answered.
    return MakeComObject<T>()->QueryInterface(iid, out);
}

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_ScriptConverter, "FakeConverter", "Test\\ScriptConverter", "Test script converter", -1, nullptr,
     0},
    {&CLSID_MacroStorage, "FakeStorage", "Test\\MacroStorage", "Test macro storage", -1, nullptr, 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_ScriptConverter, &Make<FakeConverter, IScriptConverter>, false},
    {&CLSID_MacroStorage, &Make<FakeStorage, IMacroStorage>, false},
};

constexpr ModuleDefinition kModule{.records = kRecords, .classes = kClasses};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
