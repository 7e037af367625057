/*
 * Fixes the resource key, so controls name a text by number and language only.
 */
#include "comm/telnet/ui/ui_text.h"

#include "comm/telnet/telnet_strings.h"
#include "utility/ui/loc_text.h"

namespace keswin::telnet {

QString UiText(unsigned id, std::uint16_t language) {
    return LocText(id, kTelnetResourceKey, language);
}

}  // namespace keswin::telnet
