#pragma once

#include "platform/message_loop.h"
#include "transfer/kermit/method/kermit_command_view.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QLabel;

namespace keswin::kermit {

class CKermitCommandEdit;

/// The Kermit command window: a modeless console with the history and the prompt, the Properties
/// button, the translation check box and its Modify button, and Close. Lines typed go to command
/// mode's interpreter; results from the transfer thread arrive as posted messages.
class CKermitCommandDlg final : public CLocDialog, public MessageTarget, public CKermitCommandView {
    Q_OBJECT
public:
    static constexpr unsigned kTemplateId = 301;

    explicit CKermitCommandDlg(const KermitCommandViewSetup& setup);
    ~CKermitCommandDlg() override;

    TargetId Window() const override { return Id(); }
    void Show(bool hide) override;
    std::intptr_t HandleMessage(Message& message) override;

    CKermitCommandEdit* Edit() const { return edit_; }

    /// The Close button (and Escape).
    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    void RefreshTranslation();
    void FocusEdit();

    KermitCommandViewSetup setup_;
    CKermitCommandEdit* edit_;
    QCheckBox* translate_;
    QLabel* translation_text_;
    bool closing_ = false;
};

}  // namespace keswin::kermit
