/*
 * Connects the transfer method to its Qt dialogs by handing it two factory functions, so that the
 * method itself needs no widget code.
 */
#include "transfer/orlisk/ui/orlisk_ui.h"

#include <QApplication>

#include "transfer/framework/ui/xfer_progress_dlg.h"
#include "transfer/orlisk/ui/orlisk_file_dialog.h"
#include "transfer/orlisk/ui/orlisk_properties_dlg.h"
#include "transfer/orlisk/xfer_orlisk.h"

namespace keswin::orlisk {

void InstallOrliskUi() {
    xfer::InstallXferDialogs();
    OrliskDialogs dialogs;
    dialogs.properties = [](CXferOrlisk& method, TargetId parent) {
        // Widgets cannot exist without a QApplication; a program without one gets the same answer
        // as a cancelled dialog.
        if (!QApplication::instance()) return 0;
        CXferOrliskPropertiesDlg dialog(method, xfer::WindowOfTarget(parent));
        return dialog.exec() == QDialog::Accepted ? 1 : 0;
    };
    dialogs.file_dialog =
        [](CXferOrlisk& method,
           const xfer::XferFileDialogSetup& setup) -> std::unique_ptr<xfer::CXferFileDialogBase> {
        // Null tells the method that no file dialog is available.
        if (!QApplication::instance()) return nullptr;
        return std::make_unique<CXferOrliskFileDialog>(method, setup, xfer::WindowOfTarget(setup.parent));
    };
    SetOrliskDialogs(std::move(dialogs));
}

// Takes things down in the reverse order of InstallOrliskUi.
void RemoveOrliskUi() {
    SetOrliskDialogs({});
    xfer::RemoveXferDialogs();
}

}  // namespace keswin::orlisk
