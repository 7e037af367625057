#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/message_loop.h"
#include "utility/languages.h"

namespace keswin::xfer {

/// What the progress dialog shows; the status window (`CXferStatus`) fills it.
struct XferProgressTexts {
    std::string activity;    ///< "Waiting...", "Sending...", "Receiving..."
    std::string file_group;  ///< "Current File -  " and the file's name
    std::string file_line;   ///< "Sending file 2 of 3"
    std::string current;     ///< characters of the current file
    std::string batch;       ///< characters of the batch
    std::string retries;
    std::string file_left;
    std::string batch_left;
    std::string throughput;
    int file_percent = 0;
    int batch_percent = 0;
};

/// How the progress dialog is made.
struct XferProgressSetup {
    TargetId session = 0;  ///< owner of the dialog
    std::string title;     ///< empty: keep the dialog's own title
    bool single_file_send = false;
    std::string resource_key;   ///< the method module's texts
    unsigned help_file_id = 0;  ///< the module's help (F1)
    LanguageId language = kLanguageEnglish;
    /// The Abort button; the dialog calls it once.
    std::function<void()> on_abort;
};

/// The modeless progress dialog as the status window drives it. The UI layer draws it; without
/// one (a process without windows) there is no dialog and transfers run all the same.
class CXferProgressView {
public:
    virtual ~CXferProgressView() = default;
    virtual void Update(const XferProgressTexts& texts) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    /// The dialog as a message target: the owner of message boxes shown while it is open.
    virtual TargetId Window() const = 0;
};

using XferProgressFactory = std::function<std::unique_ptr<CXferProgressView>(const XferProgressSetup&)>;
/// Installs the maker of progress dialogs (empty: none). The UI layer of a method module installs
/// it when the module loads.
void SetXferProgressFactory(XferProgressFactory factory);
std::unique_ptr<CXferProgressView> CreateXferProgressView(const XferProgressSetup& setup);

}  // namespace keswin::xfer
