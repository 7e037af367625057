#pragma once

#include <string>
#include <vector>

namespace keswin::lat {

/// The list of allowed services in "vllat.ini" (section "LatServiceControl"): when it is in use,
/// the services page offers only the listed services.
struct LatServiceControl {
    bool in_use = false;
    std::vector<std::string> names;  ///< at most 100, each at most 16 characters

    /// Whether `name` may be offered (names compared without regard to case).
    bool Allows(const std::string& name) const;
};

LatServiceControl LoadLatServiceControl();

}  // namespace keswin::lat
