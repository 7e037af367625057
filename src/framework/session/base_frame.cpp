#include "framework/session/base_frame.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QStyle>
#include <QToolBar>
#include <QWindowStateChangeEvent>
#include <cstdio>

#include "framework/session/base_doc.h"
#include "framework/session/session_messages.h"
#include "framework/session/session_texts.h"
#include "platform/ui/document_template.h"
#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin::session {

namespace {

constexpr std::uintptr_t kFlashTimer = 119;
constexpr int kShowMinimized = 2, kShowMaximized = 3;

}  // namespace

CVarnBaseFrame::CVarnBaseFrame(unsigned resource_id, QWidget* parent)
    : ui::FrameWindow(resource_id, parent), flash_(this) {}

CVarnBaseFrame::~CVarnBaseFrame() {
    flash_.Stop();
}

QWidget* CVarnBaseFrame::MainWindow() const {
    QMdiArea* area = mdiArea();
    return area ? area->window() : nullptr;
}

void CVarnBaseFrame::AddEvents(IEventManager* events) {
    events_ = events;
    config_event_ = std::make_unique<EventSubscription>(events, "ConfigUsingFile", [this](EventBlock* block) {
        if (!block) return 0;
        DoConfig(reinterpret_cast<IConfigReadWrite*>(block->arg));
        return 1;
    });
    toolbar_event_ =
        std::make_unique<EventSubscription>(events, "RecordToggleSRToolbarEvent", [this](EventBlock* block) {
            if (!block) return 0;
            ToggleSRToolbar(block->arg != 0);
            return 1;
        });
}

void CVarnBaseFrame::RemoveEvents() {
    config_event_.reset();
    toolbar_event_.reset();
    events_ = nullptr;
}

void CVarnBaseFrame::HostDataArrived() {
    PostMessage(Id(), Message{RegisterMessage(kWmHostDataArrived), 0, 0, nullptr});
}

void CVarnBaseFrame::HideXferDialogs(bool hide) {
    if (events_) FireNamedEvent(events_, "XferMinMaxNotify", hide ? 1 : 0);
}

bool CVarnBaseFrame::LoadAccelTable(std::uint16_t language) {
    // The shortcuts live in the session menu, which the document rebuilds in the language.
    return true;
}

// ---- placement in the session file ----------------------------------------------------------------------

bool CVarnBaseFrame::DoConfig(IConfigReadWrite* config) {
    if (!config) return false;
    return config->IsWriteMode() ? WriteConfigToFile(config) : ReadConfigFromFile(config);
}

bool CVarnBaseFrame::WriteConfigToFile(IConfigReadWrite* config) {
    if (!config) return false;
    const bool maximized = isMaximized();
    const int show = maximized ? kShowMaximized : isMinimized() ? kShowMinimized : 1;
    const QRect normal =
        (maximized || isMinimized()) && normal_geometry_.isValid() ? normal_geometry_ : geometry();
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", maximized ? 2u : 0u,
                  static_cast<unsigned>(show), -1, -1, -1, -1, normal.left(), normal.top(),
                  normal.left() + normal.width(), normal.top() + normal.height());
    config->RawWriteString("Session Settings", "Placement", text);
    return true;
}

bool CVarnBaseFrame::ReadConfigFromFile(IConfigReadWrite* config) {
    if (!config) return false;
    std::string text;
    config->RawGetString("Session Settings", "Placement", "", &text);
    unsigned flags = 0, show = 0;
    int v[8] = {};
    if (text.empty() || std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &flags, &show, &v[0],
                                    &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]) != 10)
        return true;
    const QRect normal(v[4], v[5], v[6] - v[4], v[7] - v[5]);
    if (normal.width() > 0 && normal.height() > 0) {
        setGeometry(normal);
        normal_geometry_ = normal;
    }
    ShowWindow(static_cast<int>(show));
    return true;
}

void CVarnBaseFrame::ShowWindow(int show_command) {
    switch (show_command) {
        case kShowMaximized:
            showMaximized();
            break;
        case kShowMinimized:
            showMinimized();
            break;
        default:
            showNormal();
            break;
    }
}

void CVarnBaseFrame::RememberNormalGeometry() {
    if (!isMaximized() && !isMinimized() && isVisible()) normal_geometry_ = geometry();
}

void CVarnBaseFrame::moveEvent(QMoveEvent* event) {
    ui::FrameWindow::moveEvent(event);
    RememberNormalGeometry();
}

void CVarnBaseFrame::resizeEvent(QResizeEvent* event) {
    ui::FrameWindow::resizeEvent(event);
    RememberNormalGeometry();
}

void CVarnBaseFrame::changeEvent(QEvent* event) {
    ui::FrameWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    flash_.OnSizeChanged(!isMinimized());
    if (isMinimized()) {
        HideXferDialogs(true);
    } else if (!was_maximized_) {
        HideXferDialogs(false);
    }
    was_maximized_ = isMaximized();
}

// ---- activation, messages and commands
// ----------------------------------------------------------------------

void CVarnBaseFrame::OnMDIActivate(bool activate, ui::FrameWindow* activated, ui::FrameWindow* deactivated) {
    if (activate) {
        if (auto* document = dynamic_cast<CVarnBaseDoc*>(GetActiveDocument())) {
            // The focus may land on a child of the view: the session's language is the current one
            // as soon as its window is the active one.
            if (activated == this && document->GetSessionLangID() != 0)
                SetUILanguage(document->GetSessionLangID());
            document->UpdateMenu();
        }
    }
    if (events_) {
        struct {
            std::intptr_t activate;
            void* activated;
            void* deactivated;
        } record{activate ? 1 : 0, activated, deactivated};
        FireNamedEvent(events_, "MDIActivate", reinterpret_cast<std::intptr_t>(&record));
    }
    if (activate) {
        if (deactivated && deactivated != this)
            PostMessage(deactivated->Id(), Message{RegisterMessage(kWmKillSessionFocus), 0,
                                                   reinterpret_cast<std::intptr_t>(events_), nullptr});
        if (activated == this) HideXferDialogs(false);
    }
}

std::intptr_t CVarnBaseFrame::HandleMessage(Message& message) {
    if (message.id == WM_TIMER && message.wparam == kFlashTimer) {
        flash_.OnTimerTick();
    } else if (message.id == RegisterMessage(kWmHostDataArrived)) {
        flash_.OnHostDataArrived();
    } else if (message.id == RegisterMessage(kWmKillSessionFocus)) {
        if (reinterpret_cast<IEventManager*>(message.lparam) != events_) HideXferDialogs(true);
    }
    return 0;
}

int CVarnBaseFrame::RecordingState() {
    int state = 0;
    if (events_)
        FireNamedEvent(events_, "RecordGetRecordingStateEvent", reinterpret_cast<std::intptr_t>(&state));
    return state;
}

bool CVarnBaseFrame::OnCommand(unsigned id) {
    switch (id) {
        case recorder_command::Stop:
            if (events_) FireNamedEvent(events_, "RecordStopRecordingEvent", 0);
            return true;
        case recorder_command::Abort:
            if (events_) FireNamedEvent(events_, "RecordStopRecordingEvent", 1);
            return true;
        case recorder_command::Pause: {
            const int state = RecordingState();
            if (state == 1) FireNamedEvent(events_, "RecordPauseRecordingEvent", 1);
            if (state == 2) FireNamedEvent(events_, "RecordPauseRecordingEvent", 0);
            return true;
        }
        case command_id::HelpTopics:
            OnHelpTopics();
            return true;
        default:
            return false;
    }
}

void CVarnBaseFrame::OnHelpTopics() {
    auto* document = dynamic_cast<CVarnBaseDoc*>(GetActiveDocument());
    const std::uint16_t language = document ? document->GetSessionLangID() : GetSessionLanguage();
    OpenHelp({SessionTextsKey(), language, text_id::HelpFile, 0});
}

bool CVarnBaseFrame::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (id == recorder_command::Pause) {
        state.checked = RecordingState() == 2;
        return true;
    }
    return id == recorder_command::Stop || id == recorder_command::Abort || id == command_id::HelpTopics;
}

bool CVarnBaseFrame::ToggleSRToolbar(bool show) {
    if (!show) {
        if (recorder_bar_) recorder_bar_->deleteLater();
        recorder_bar_ = nullptr;
        return false;
    }
    if (recorder_bar_) return false;
    auto* bar = new QToolBar(LoadText(text_id::MacroRecorderTitle), this);
    bar->setWindowFlags(Qt::Tool);
    const auto add = [this, bar](unsigned id) {
        const QString text = LoadText(id);
        const int cut = text.indexOf(QLatin1Char('\n'));
        QAction* action = bar->addAction(cut >= 0 ? text.mid(cut + 1) : text);
        action->setStatusTip(cut >= 0 ? text.left(cut) : text);
        if (id == recorder_command::Pause) action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    };
    add(recorder_command::Stop);
    add(recorder_command::Pause);
    bar->addSeparator();
    add(recorder_command::Abort);
    bar->adjustSize();
    const QRect frame = frameGeometry();
    bar->move(mapToGlobal(QPoint((frame.width() - bar->width()) / 2, (frame.height() - bar->height()) / 2)));
    bar->show();
    recorder_bar_ = bar;
    return false;
}

}  // namespace keswin::session
