/*
 * Narrows the current host by `dynamic_cast`; another kind gives null.
 */
#include "utility/varn_win_app.h"

namespace keswin {

CVarnWinApp* CurrentVarnWinApp() {
    return dynamic_cast<CVarnWinApp*>(CurrentHostApplication());
}

}  // namespace keswin
