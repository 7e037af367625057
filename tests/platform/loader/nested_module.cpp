// A test module that does nothing; the refusing module loads it.
#include "platform/export.h"

KESWIN_EXPORT int NestedModuleAnswer() {
    return 42;
}
