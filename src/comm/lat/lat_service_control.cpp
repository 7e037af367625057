#include "comm/lat/lat_service_control.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"
#include "platform/profile.h"

namespace keswin::lat {

namespace {
constexpr int kMaxNames = 100;
constexpr std::size_t kMaxNameLength = 16;
constexpr const char* kSection = "LatServiceControl";
}  // namespace

bool LatServiceControl::Allows(const std::string& name) const {
    if (!in_use) return true;
    return std::any_of(names.begin(), names.end(), [&](const std::string& listed) {
        return listed.size() == name.size() &&
               std::equal(listed.begin(), listed.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    });
}

LatServiceControl LoadLatServiceControl() {
    const auto file = files::ResolveDataFile("vllat.ini");
    LatServiceControl control;
    control.in_use = GetPrivateProfileInt(kSection, "UseLatServiceControl", 0, file) != 0;
    if (!control.in_use) return control;
    // The list has room for 100 names: a larger count is cut to that.
    const int count =
        std::clamp(GetPrivateProfileInt(kSection, "LatServiceControlCount", 0, file), 0, kMaxNames);
    for (int i = 0; i < count; ++i) {
        const std::string key = (i < 10 ? "Service0" : "Service") + std::to_string(i);
        std::string name = GetPrivateProfileString(kSection, key, "", file);
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        control.names.push_back(std::move(name));
    }
    return control;
}

}  // namespace keswin::lat
