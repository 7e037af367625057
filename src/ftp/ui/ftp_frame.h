#pragma once

#include "platform/ui/frame_window.h"

class QMenu;
class QMenuBar;

namespace keswin::ui {
struct MenuItem;
}

namespace keswin::ftp {

/// The single-document frame of an FTP session: a window of its own, outside the program's MDI
/// area, with the session's menu bar above its view. The program opens it for a session that it
/// is asked to show in a window of its own. Commands of its menu go to the view, the document and
/// then the frame; it keeps a minimum size and titles itself "<session> - Velkor FTP".
class CFTPFrame : public ui::FrameWindow {
    Q_OBJECT
public:
    explicit CFTPFrame(unsigned resource_id, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override { return {500, 420}; }
    void InitialUpdateFrame() override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;
    /// Builds the menu bar again from the document's menu (after a language change).
    void RebuildMenu();
    QMenuBar* MenuBar() const { return menu_bar_; }

protected:
    /// A window of its own that comes to the front makes its session's language the current one.
    void changeEvent(QEvent* event) override;

private:
    void AddItem(QMenu* menu, const ui::MenuItem& item);
    void UpdateStates(QMenu* menu);
    bool Route(unsigned id);
    void UpdateTitle();

    QMenuBar* menu_bar_ = nullptr;
};

}  // namespace keswin::ftp
