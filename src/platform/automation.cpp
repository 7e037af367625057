#include "platform/automation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text.h"

namespace keswin {

std::int32_t Variant::ToInt() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b ? -1 : 0;
    if (auto* i = std::get_if<std::int32_t>(&value_)) return *i;
    if (auto* d = std::get_if<double>(&value_)) {
        // Out-of-range numbers give the nearest integer there is; not a number gives 0.
        if (std::isnan(*d)) return 0;
        const double rounded = *d < 0 ? *d - 0.5 : *d + 0.5;
        if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
        if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(rounded);
    }
    if (auto* s = std::get_if<std::string>(&value_)) return text::ParseLeadingInt(*s);
    return 0;
}

double Variant::ToDouble() const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* s = std::get_if<std::string>(&value_)) return std::strtod(s->c_str(), nullptr);
    return ToInt();
}

bool Variant::ToBool() const {
    if (auto* s = std::get_if<std::string>(&value_)) {
        return text::EqualsNoCase(*s, "true") || (ToDouble() != 0.0);
    }
    if (IsObject()) return static_cast<bool>(std::get<ComPtr<IDispatch>>(value_));
    return ToDouble() != 0.0;
}

std::string Variant::ToString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (auto* i = std::get_if<std::int32_t>(&value_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value_)) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    return {};
}

ComPtr<IDispatch> Variant::ToObject() const {
    if (auto* o = std::get_if<ComPtr<IDispatch>>(&value_)) return *o;
    return nullptr;
}

bool DispatchNameEquals(std::string_view a, std::string_view b) {
    return text::EqualsNoCase(a, b);
}

}  // namespace keswin
