#include "transfer/kermit/ui/kermit_dialogs.h"

#include "transfer/framework/ui/xfer_progress_dlg.h"

#include <QApplication>

#include "transfer/kermit/ui/kermit_command_dlg.h"
#include "transfer/kermit/ui/kermit_properties_dlg.h"

namespace keswin::kermit {

void InstallKermitDialogs() {
    // Without a widget application (a test, a process without windows) command mode runs without a window.
    SetKermitCommandViewFactory(
        [](const KermitCommandViewSetup& setup) -> std::unique_ptr<CKermitCommandView> {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
            auto dialog = std::make_unique<CKermitCommandDlg>(setup);
            dialog->show();
            return dialog;
        });
    SetKermitPropertiesDialog([](TargetId parent, LanguageId language, KermitPropertiesData& data) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
        CKermitPropertiesDlg dialog(data, language, xfer::WindowOfTarget(parent));
        return dialog.exec() == QDialog::Accepted;
    });
}

void RemoveKermitDialogs() {
    SetKermitCommandViewFactory({});
    SetKermitPropertiesDialog({});
}

}  // namespace keswin::kermit
