#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_loop.h"
#include "utility/languages.h"

namespace keswin::xfer {

class CXferTransferBase;

/// How a transfer's file-selection dialog starts.
struct XferFileDialogSetup {
    bool send = true;
    std::string title;
    std::string prompt;
    std::string filter;  ///< "All Files|*.*|Text Files|*.txt||"
    std::string start_folder;
    std::string initial_name;  ///< "-Use host file name-" for a receive that offers it
    bool translate = false;
    bool allow_multiple = true;
    bool offer_host_name = false;
    std::string resource_key;
    unsigned help_file_id = 0;  ///< the module's help (F1)
    LanguageId language = kLanguageEnglish;
    TargetId parent = 0;
};

/// The file-selection dialog of a send or receive, as the method sees it. The UI layer draws it
/// (the file dialog with the transfer's own controls); a method module may make a dialog of its
/// own kind (`CXferTransferBase::CreateFileDialog`).
class CXferFileDialogBase {
public:
    virtual ~CXferFileDialogBase() = default;
    /// True when the user pressed OK.
    virtual bool DoModal() = 0;
    /// The chosen paths (for a receive that leaves the naming to the host, the folder with a
    /// final "/" or the name "-").
    virtual std::vector<std::string> SelectedPaths() const = 0;
    virtual bool Translate() const = 0;
    /// The dialog's own accept step, after the method took the selection.
    virtual void OnAccepted() {}
};

using XferFileDialogFactory = std::function<std::unique_ptr<CXferFileDialogBase>(CXferTransferBase& method,
                                                                                 const XferFileDialogSetup&)>;
/// Installs the maker of the framework's file dialog (empty: none; selections then fail).
void SetXferFileDialogFactory(XferFileDialogFactory factory);
std::unique_ptr<CXferFileDialogBase> CreateXferFileDialog(CXferTransferBase& method,
                                                          const XferFileDialogSetup& setup);

}  // namespace keswin::xfer
