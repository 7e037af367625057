#pragma once

#include <functional>
#include <string>
#include <vector>

#include "comm/base/comm_base.h"
#include "platform/automation.h"

namespace keswin::comm {

/// Rows of a method's automation table: a property as a get and a put row of one name, or a
/// method. `M` is the method's class; the rows cast the base to it.
template <class M>
struct MethodRows {
    using Row = DispatchEntry<CCommBase>;
    using Args = std::vector<Variant>;

    static M& Of(CCommBase& base) { return static_cast<M&>(base); }

    static void Property(std::vector<Row>& rows, const char* name, std::function<Variant(M&)> get,
                         std::function<HRESULT(M&, const Variant&)> put) {
        rows.push_back({name, DispatchKind::PropertyGet, [get](CCommBase& m, Args&, Variant* r) {
                            if (r) *r = get(Of(m));
                            return S_OK;
                        }});
        if (!put) return;
        rows.push_back({name, DispatchKind::PropertyPut, [put](CCommBase& m, Args& args, Variant*) {
                            if (args.empty()) return DISP_E_BADPARAMCOUNT;
                            return put(Of(m), args.back());
                        }});
    }

    /// A text property read and written through the method's own members.
    static void Text(std::vector<Row>& rows, const char* name, std::string (M::*get)() const,
                     void (M::*set)(const std::string&)) {
        Property(
            rows, name, [get](M& m) { return Variant((m.*get)()); },
            [set](M& m, const Variant& v) {
                (m.*set)(v.ToString());
                return S_OK;
            });
    }

    /// A truth-value property read and written through the method's own members.
    static void Flag(std::vector<Row>& rows, const char* name, bool (M::*get)() const, void (M::*set)(bool)) {
        Property(
            rows, name, [get](M& m) { return Variant((m.*get)()); },
            [set](M& m, const Variant& v) {
                (m.*set)(v.ToBool());
                return S_OK;
            });
    }

    static void Method(std::vector<Row>& rows, const char* name, std::function<Variant(M&, Args&)> call,
                       std::size_t arguments) {
        rows.push_back({name, DispatchKind::Method, [call, arguments](CCommBase& m, Args& args, Variant* r) {
                            if (args.size() < arguments) return DISP_E_BADPARAMCOUNT;
                            const Variant value = call(Of(m), args);
                            if (r) *r = value;
                            return S_OK;
                        }});
    }

    /// The base's rows followed by the method's own.
    static DispatchTable<CCommBase> Table(std::vector<Row> rows, std::vector<Row> own) {
        for (Row& row : own) rows.push_back(std::move(row));
        return DispatchTable<CCommBase>(std::move(rows));
    }
};

}  // namespace keswin::comm
