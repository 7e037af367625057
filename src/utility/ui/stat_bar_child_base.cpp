/*
 * Holds a session's panes in `panes_` and, in the same order, in a horizontal layout. Labels are
 * looked up with the key and language from `CreateBase`, so that call comes before panes load
 * texts. Registration hands the whole widget to the status host.
 */
#include "utility/ui/stat_bar_child_base.h"

#include <QBoxLayout>
#include <algorithm>

#include "platform/ui/status_host.h"
#include "utility/ui/loc_text.h"
#include "utility/ui/pane_ctrl.h"

namespace keswin {

CStatBarChildBase::CStatBarChildBase() : QWidget(nullptr) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

CStatBarChildBase::~CStatBarChildBase() {
    UnregisterChild();
}

bool CStatBarChildBase::CreateBase(std::string_view resource_key, LanguageId language) {
    if (resource_key.empty()) return false;
    resource_key_ = resource_key;
    language_ = language;
    return true;
}

void CStatBarChildBase::SetLanguage(LanguageId language) {
    // The language is stored first because panes reload their labels through `PaneLabel`, which
    // reads it; each is measured only once its new texts are in.
    language_ = language;
    for (CPaneCtrl* pane : panes_) {
        pane->ReloadTexts();
        pane->RecalcLayout();
    }
}

int CStatBarChildBase::InsertPane(int position, CPaneCtrl* pane) {
    if (!pane) return -1;
    // With two panes, 9 becomes 2 (append) and -1 becomes 0.
    position = std::clamp(position, 0, PaneCount());
    panes_.insert(panes_.begin() + position, pane);
    static_cast<QHBoxLayout*>(layout())->insertWidget(position, pane);
    return position;
}

CPaneCtrl* CStatBarChildBase::Pane(int position) const {
    return position >= 0 && position < PaneCount() ? panes_[static_cast<std::size_t>(position)] : nullptr;
}

QString CStatBarChildBase::PaneLabel(unsigned id) const {
    return LocText(id, resource_key_, language_);
}

void CStatBarChildBase::RegisterChild() {
    ui::ShowStatusChild(this);
}

void CStatBarChildBase::UnregisterChild() {
    ui::HideStatusChild(this);
}

bool CStatBarChildBase::IsRegistered() const {
    return ui::CurrentStatusChild() == this;
}

}  // namespace keswin
