#pragma once

#include <string>
#include <vector>

#include "platform/automation.h"
#include "utility/dispatch_helpers.h"

namespace keswin::testing {

/// A stand-in automation object for macros under test: it writes down every call as text
/// ("Send logon", "FTPHostName=host") and answers a few members the way a session does.
class FakeAutomationObject final : public ComObject<IDispatch> {
public:
    std::vector<std::string> calls;
    std::string screen = "READY";
    std::string host_name;

    HRESULT GetIDOfName(std::string_view name, DispId* out) override {
        *out = Table().IdOf(name);
        return *out == kDispIdUnknown ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override {
        return Table().Invoke(*this, id, kind, arguments, result);
    }

private:
    static HRESULT Record(FakeAutomationObject& self, std::string name, std::vector<Variant>& arguments) {
        for (const auto& argument : arguments) name += " " + argument.ToString();
        self.calls.push_back(std::move(name));
        return S_OK;
    }
    static const DispatchTable<FakeAutomationObject>& Table() {
        using Self = FakeAutomationObject;
        using Args = std::vector<Variant>;
        static const DispatchTable<Self> table({
            {"Send", DispatchKind::Method, [](Self& s, Args& a, Variant*) { return Record(s, "Send", a); }},
            {"SendKey", DispatchKind::Method,
             [](Self& s, Args& a, Variant* r) {
                 if (r) *r = Variant(true);
                 return Record(s, "SendKey", a);
             }},
            {"Command", DispatchKind::Method,
             [](Self& s, Args& a, Variant*) { return Record(s, "Command", a); }},
            {"LoadKeyboardMap", DispatchKind::Method,
             [](Self& s, Args& a, Variant*) { return Record(s, "LoadKeyboardMap", a); }},
            {"LoadVelkorButtons", DispatchKind::Method,
             [](Self& s, Args& a, Variant*) { return Record(s, "LoadVelkorButtons", a); }},
            {"ScreenText", DispatchKind::Method,
             [](Self& s, Args& a, Variant* r) {
                 if (a.size() != 4) return DISP_E_BADPARAMCOUNT;
                 if (r) *r = Variant(s.screen);
                 return S_OK;
             }},
            {"FTPHostName", DispatchKind::PropertyPut,
             [](Self& s, Args& a, Variant*) { return Record(s, "FTPHostName=", a); }},
            {"FTPHostName", DispatchKind::PropertyGet,
             [](Self& s, Args&, Variant* r) {
                 *r = Variant(s.host_name);
                 return S_OK;
             }},
            {"FTPUserName", DispatchKind::PropertyPut,
             [](Self& s, Args& a, Variant*) { return Record(s, "FTPUserName=", a); }},
            {"FTPUserPassword", DispatchKind::PropertyPut,
             [](Self& s, Args& a, Variant*) { return Record(s, "FTPUserPassword=", a); }},
            {"Connected", DispatchKind::PropertyGet,
             [](Self&, Args&, Variant* r) {
                 *r = Variant(true);
                 return S_OK;
             }},
            {"Collect", DispatchKind::Method, [](Self&, Args&, Variant*) { return RaiseDispatchError(423); }},
        });
        return table;
    }
};

}  // namespace keswin::testing
