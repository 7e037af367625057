#pragma once

#include <string>

#include "platform/com.h"

namespace keswin::proxy {

/// The one interface whose marshalling this module stands for.
inline constexpr Guid IID_IApartmentCallCallback = MakeGuid("{B27FFC20-6186-11CF-BE8F-0000C0B0840D}");

/// Writes or removes the classes-root entries that name this module as the proxy/stub server of
/// `IApartmentCallCallback`: "CLSID\{iid}\InProcServer32" (the module's path, threading model
/// "Apartment") and "Interface\{iid}" with "NumMethods" and "ProxyStubClsid32". Removal deletes both
/// keys with everything below them. True when every step succeeded.
bool RegisterProxy(bool install);

}  // namespace keswin::proxy
