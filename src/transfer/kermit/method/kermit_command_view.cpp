/*
 * Keeps the two functions that a UI layer installs, one that makes the command window and one that
 * shows the Properties dialog, and calls them on request. Setters and callers share one mutex.
 * With nothing installed, no window is made and the dialog counts as not confirmed.
 */
#include "transfer/kermit/method/kermit_command_view.h"

#include <mutex>

namespace keswin::kermit {

namespace {

std::mutex factory_mutex;
KermitCommandViewFactory& ViewFactory() {
    // Built on the first call, so an installer that runs during static initialization still finds
    // a constructed object.
    static KermitCommandViewFactory factory;
    return factory;
}
KermitPropertiesDialog& PropertiesDialog() {
    static KermitPropertiesDialog dialog;
    return dialog;
}

}  // namespace

void SetKermitCommandViewFactory(KermitCommandViewFactory factory) {
    std::lock_guard lock(factory_mutex);
    ViewFactory() = std::move(factory);
}

std::unique_ptr<CKermitCommandView> CreateKermitCommandView(const KermitCommandViewSetup& setup) {
    KermitCommandViewFactory factory;
    {
        // The lock covers only the copy. The factory runs after it is released, so it may call the
        // setters without deadlock.
        std::lock_guard lock(factory_mutex);
        factory = ViewFactory();
    }
    return factory ? factory(setup) : nullptr;
}

void SetKermitPropertiesDialog(KermitPropertiesDialog dialog) {
    std::lock_guard lock(factory_mutex);
    PropertiesDialog() = std::move(dialog);
}

bool ShowKermitPropertiesDialog(TargetId parent, LanguageId language, KermitPropertiesData& data) {
    KermitPropertiesDialog dialog;
    {
        // Copied for the same reason: a dialog that stays open must not hold up other users of the
        // mutex.
        std::lock_guard lock(factory_mutex);
        dialog = PropertiesDialog();
    }
    return dialog && dialog(parent, language, data);
}

}  // namespace keswin::kermit
