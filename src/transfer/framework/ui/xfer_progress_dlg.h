#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "platform/message_loop.h"
#include "transfer/framework/xfer_progress_view.h"
#include "utility/ui/loc_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QGroupBox;

namespace keswin::xfer {

/// The modeless progress dialog of a transfer: which file of how many, characters moved, the bars
/// of the file and of the batch, retries, time left and throughput, and Abort. The status window
/// (`CXferStatus`) makes it, refreshes it and closes it; the single-file send shows no batch lines.
class CXferProgressDlg final : public CLocDialog, public MessageTarget {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 2132;
    static constexpr unsigned kSingleSendTemplate = 2253;

    CXferProgressDlg(const XferProgressSetup& setup, QWidget* parent = nullptr);

    void Update(const XferProgressTexts& texts);
    bool Aborting() const { return aborting_; }
    /// Whether its Abort is running: the transfer's answer to it may close the dialog meanwhile.
    bool InAbort() const { return in_abort_; }
    QPushButton* AbortButton() const { return abort_; }
    std::intptr_t HandleMessage(Message&) override { return 0; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void OnAbort();

    std::function<void()> on_abort_;
    bool aborting_ = false;
    bool in_abort_ = false;
    bool single_;
    QString title_;
    QGroupBox* file_group_;
    QLabel* file_line_;
    QLabel* activity_;
    QLabel* current_;
    QProgressBar* file_bar_;
    QLabel* file_left_;
    QLabel* batch_;
    QProgressBar* batch_bar_;
    QLabel* batch_left_;
    QLabel* retries_;
    QLabel* throughput_;
    QPushButton* abort_;
};

/// The window of a message target (a session view) to own a dialog; the main window when it is none.
QWidget* WindowOfTarget(TargetId target);

/// Makes the framework's dialogs the ones that transfer methods show (the method module calls it
/// when it loads, and the removal when it unloads).
void InstallXferDialogs();
void RemoveXferDialogs();

}  // namespace keswin::xfer
