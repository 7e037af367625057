#include "comm/modem/ui/modem_ui.h"

namespace keswin::modem {

void InstallModemUi() {}
void RemoveModemUi() {}

}  // namespace keswin::modem
