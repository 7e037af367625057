#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/com.h"

namespace keswin {

struct IDispatch;

/// A value passed to or from an automation member: nothing, a truth value, a number, a text
/// (code page 1252 bytes) or an object.
class Variant {
public:
    Variant() = default;
    Variant(bool b) : value_(b) {}
    Variant(std::int32_t i) : value_(i) {}
    Variant(double d) : value_(d) {}
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(const char* s) : value_(std::string(s)) {}
    Variant(ComPtr<IDispatch> object) : value_(std::move(object)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsObject() const { return std::holds_alternative<ComPtr<IDispatch>>(value_); }
    bool IsNumber() const {
        return std::holds_alternative<std::int32_t>(value_) || std::holds_alternative<double>(value_) ||
               std::holds_alternative<bool>(value_);
    }

    /// Conversions as a script expects them: a number from a numeric text, a text from a number,
    /// truth as -1 (true) and 0 (false).
    std::int32_t ToInt() const;
    double ToDouble() const;
    bool ToBool() const;
    std::string ToString() const;
    ComPtr<IDispatch> ToObject() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string, ComPtr<IDispatch>> value_;
};

/// Member identifiers: the position of the member in its class's table, from 1.
using DispId = std::int32_t;
inline constexpr DispId kDispIdUnknown = -1;

enum class DispatchKind : std::uint8_t { Method, PropertyGet, PropertyPut };

/// Late-bound access to an object's members by name, for scripts and macros.
struct IDispatch : IUnknown {
    static constexpr Guid kIid = MakeGuid("{00020400-0000-0000-C000-000000000046}");

    /// The identifier of a member, compared without regard to case; DISP_E_UNKNOWNNAME when none.
    virtual HRESULT GetIDOfName(std::string_view name, DispId* out) = 0;
    virtual HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments,
                           Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

/// One row of a class's automation table.
template <class T>
struct DispatchEntry {
    const char* name;
    DispatchKind kind;
    std::function<HRESULT(T&, std::vector<Variant>&, Variant*)> member;
};

/// Looks members up in a class's table (name, kind, member); the row's position gives its
/// identifier, so a property's get and put rows share the identifier of the first row of that name.
template <class T>
class DispatchTable {
public:
    explicit DispatchTable(std::vector<DispatchEntry<T>> rows) : rows_(std::move(rows)) {}

    DispId IdOf(std::string_view name) const;
    /// `IDispatch`'s answer for a name: its identifier, DISP_E_UNKNOWNNAME, or E_POINTER without `out`.
    HRESULT GetIDOfName(std::string_view name, DispId* out) const;
    HRESULT Invoke(T& object, DispId id, DispatchKind kind, std::vector<Variant>& arguments,
                   Variant* result) const;

private:
    std::vector<DispatchEntry<T>> rows_;
};

bool DispatchNameEquals(std::string_view a, std::string_view b);

template <class T>
DispId DispatchTable<T>::IdOf(std::string_view name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (DispatchNameEquals(rows_[i].name, name)) return static_cast<DispId>(i + 1);
    }
    return kDispIdUnknown;
}

template <class T>
HRESULT DispatchTable<T>::GetIDOfName(std::string_view name, DispId* out) const {
    if (!out) return E_POINTER;
    *out = IdOf(name);
    return *out == kDispIdUnknown ? DISP_E_UNKNOWNNAME : S_OK;
}

template <class T>
HRESULT DispatchTable<T>::Invoke(T& object, DispId id, DispatchKind kind, std::vector<Variant>& arguments,
                                 Variant* result) const {
    if (id < 1 || static_cast<std::size_t>(id) > rows_.size()) return DISP_E_MEMBERNOTFOUND;
    const std::string_view name = rows_[static_cast<std::size_t>(id - 1)].name;
    for (const auto& row : rows_) {
        if (DispatchNameEquals(row.name, name) && row.kind == kind)
            return row.member(object, arguments, result);
    }
    // A method may be called as a property get (a script reads "x = obj.Method").
    if (kind == DispatchKind::PropertyGet) {
        for (const auto& row : rows_) {
            if (DispatchNameEquals(row.name, name) && row.kind == DispatchKind::Method) {
                return row.member(object, arguments, result);
            }
        }
    }
    return DISP_E_MEMBERNOTFOUND;
}

}  // namespace keswin
