#include "emulator3270/ui/view.h"

namespace keswin::tn3270 {

C3270View::C3270View(C3270Doc* document, QWidget* parent) : CTextDispView(document, parent) {}

C3270View::~C3270View() = default;

}  // namespace keswin::tn3270
