#include "comm/telnet/ui/ui_text.h"

#include "comm/telnet/telnet_strings.h"
#include "utility/loc_string.h"

namespace keswin::telnet {

QString UiText(unsigned id, std::uint16_t language) {
    CLocString holder;
    LoadString(holder, id, kTelnetResourceKey, language);
    return QString::fromLatin1(holder.Text().c_str());
}

}  // namespace keswin::telnet
