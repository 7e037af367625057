#pragma once

#include <QPointer>
#include <QRect>
#include <QToolBar>
#include <memory>

#include "framework/session/event_subscription.h"
#include "framework/session/flash_handler.h"
#include "interfaces/config.h"
#include "interfaces/event_manager.h"
#include "platform/ui/frame_window.h"

namespace keswin::session {

/// Command numbers of the macro recorder's toolbar.
namespace recorder_command {
inline constexpr unsigned Stop = 3906, Pause = 3907, Abort = 3908;
}

/// The MDI child frame of one session: places new sessions in a cascade, keeps the window
/// placement in the session file ("ConfigUsingFile"), shows the macro recorder's toolbar, tells
/// transfer methods when their dialogs must hide, and flashes while minimised when host data
/// arrives. The session document attaches it to the session's events (`AddEvents`, `RemoveEvents`);
/// the program's MDI area tells it of activation (`OnMDIActivate`). UI thread only, except
/// `HostDataArrived`, which only posts.
class CVarnBaseFrame : public ui::FrameWindow {
    Q_OBJECT
public:
    explicit CVarnBaseFrame(unsigned resource_id, QWidget* parent = nullptr);
    ~CVarnBaseFrame() override;

    virtual void AddEvents(IEventManager* events);
    void RemoveEvents();
    IEventManager* GetEventManager() const { return events_; }

    /// May be called from any thread: posts "HostDataArrived" to this frame.
    void HostDataArrived();
    void HideXferDialogs(bool hide);
    /// Loads the frame's shortcuts in a language; true when the frame has them afterwards.
    bool LoadAccelTable(std::uint16_t language);

    bool DoConfig(IConfigReadWrite* config);
    bool WriteConfigToFile(IConfigReadWrite* config);
    bool ReadConfigFromFile(IConfigReadWrite* config);
    bool ToggleSRToolbar(bool show);
    QToolBar* RecorderBar() const { return recorder_bar_; }
    /// Shows the frame as the placement's show command asks (1 normal, 2 minimised, 3 maximised).
    virtual void ShowWindow(int show_command);

    CFlashHandler& FlashHandler() { return flash_; }

    void OnMDIActivate(bool activate, ui::FrameWindow* activated, ui::FrameWindow* deactivated) override;
    std::intptr_t HandleMessage(Message& message) override;
    bool OnCommand(unsigned id) override;
    /// Help Topics: the user guide, opened by the desktop (or a message saying why not).
    void OnHelpTopics();
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

    /// The main window of the program (flash requests go there), or null.
    QWidget* MainWindow() const;

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int RecordingState();
    void RememberNormalGeometry();

    std::unique_ptr<EventSubscription> config_event_;
    std::unique_ptr<EventSubscription> toolbar_event_;
    IEventManager* events_ = nullptr;
    QPointer<QToolBar> recorder_bar_;
    bool was_maximized_ = true;
    QRect normal_geometry_;
    CFlashHandler flash_;
    QString plain_title_;
};

}  // namespace keswin::session
