#pragma once

#include <memory>

#include "framework/session/comm_method_descriptor.h"
#include "framework/session/personality.h"
#include "interfaces/inventory.h"
#include "utility/ui/loc_dialog.h"

class QListWidget;
class QPushButton;

namespace keswin::session {

/// Asks which kind of connection a new session uses: lists the installed communication methods
/// that the personality offers, under their titles in the session language, preselects Telnet
/// (or the program's preset, which completes the dialog at once), and hands the chosen method's
/// descriptor to the session document. Its result is 1006 when a method was chosen, 0 for Back.
/// Its own texts speak the user-interface language.
class CNewSessionDialog : public CLocDialog {
    Q_OBJECT
public:
    static constexpr int kNextResult = 1006;
    static constexpr unsigned kTemplateId = 288;
    /// Help topics of Back, Next and the list.
    static constexpr unsigned kBackHelp = 151001, kNextHelp = 151004, kListHelp = 151006;

    CNewSessionDialog(IInventoryManager2* inventory, std::uint16_t language, const Personality& personality,
                      QWidget* parent = nullptr);
    ~CNewSessionDialog() override;

    int exec() override;
    const CCommMethod* ChosenMethod() const { return chosen_.get(); }
    std::unique_ptr<CCommMethod> TakeChosenMethod() { return std::move(chosen_); }
    QListWidget* List() const { return list_; }

private:
    void FillList();
    void OnOK();

    IInventoryManager2* inventory_;
    std::uint16_t language_;
    const Personality& personality_;
    QListWidget* list_;
    QPushButton* next_;
    QPushButton* back_;
    std::unique_ptr<CCommMethod> chosen_;
    bool preset_ = false;
};

}  // namespace keswin::session
