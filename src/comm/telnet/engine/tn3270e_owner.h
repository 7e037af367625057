#pragma once

#include <string>

namespace keswin::telnet {

/// The settings that the TN3270E negotiation reads from its owner, the Telnet method:
/// whether to accept TN3270E, the LU name to ask for, and the host name that the
/// texts of a refusal name when no LU name is set.
class CTn3270eOwner {
public:
    virtual ~CTn3270eOwner() = default;
    virtual bool Attempt3270E() const = 0;
    virtual std::string LuName() const = 0;
    virtual std::string HostName() const = 0;
};

}  // namespace keswin::telnet
