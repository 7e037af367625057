#include "emulator5250/ui/view.h"

namespace keswin::tn5250 {

C5250View::C5250View(C5250Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C5250View::~C5250View() = default;

}  // namespace keswin::tn5250
