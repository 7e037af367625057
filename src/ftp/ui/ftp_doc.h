#pragma once

#include <QString>
#include <memory>

#include "ftp/ui/session_ui_proxy.h"
#include "platform/ui/document.h"

namespace keswin::session {
struct Personality;
}

namespace keswin::ftp {

class CFTPManager;

/// The document of an FTP session: it owns the session manager, reads and writes the session file
/// ([Session Settings], [Shell] and the manager's [FTP Settings]), asks before a changed session
/// closes, and supplies the session's menu. The view attaches to its manager.
class CFTPDoc : public ui::Document {
public:
    explicit CFTPDoc(const session::Personality& personality);
    ~CFTPDoc() override;

    CFTPManager& Manager() { return *manager_; }
    CSessionUiProxy& UiProxy() { return ui_; }
    std::uint16_t SessionLanguage() const { return language_; }
    /// Makes the session's language the current one and rebuilds the menu bar in it.
    void SpeakSessionLanguage();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::filesystem::path& path) override;
    bool OnSaveDocument(const std::filesystem::path& path) override;
    bool SaveModified() override;
    bool DoFileSave() override;
    const ui::MenuDescription* GetDefaultMenu() const override { return &menu_; }
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

    /// The session's menu bar.
    static ui::MenuDescription BuildMenu();

private:
    bool SaveAs();

    const session::Personality& personality_;
    CSessionUiProxy ui_;
    std::unique_ptr<CFTPManager> manager_;
    std::uint16_t language_;
    std::string icon_;
    bool untitled_ = false;
    ui::MenuDescription menu_;
};

}  // namespace keswin::ftp
