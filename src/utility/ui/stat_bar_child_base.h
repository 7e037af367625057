#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "utility/languages.h"

namespace keswin {

class CPaneCtrl;

/// The panes that one session puts into the program's one status bar: it keeps them in order,
/// with the resource key and language that their labels come from, and shows them in the shared
/// bar while registered (its frame is the active one). Session status bars derive from it. UI
/// thread only.
class CStatBarChildBase : public QWidget {
    Q_OBJECT
public:
    CStatBarChildBase();
    ~CStatBarChildBase() override;

    /// Keeps the key and language; false when the key is empty.
    bool CreateBase(std::string_view resource_key, LanguageId language);
    const std::string& ResourceKey() const { return resource_key_; }
    LanguageId Language() const { return language_; }
    /// Changes the language of the labels and reloads every pane's texts.
    void SetLanguage(LanguageId language);

    /// Puts a pane at a position (clamped to the panes there are); the child owns it. The position
    /// taken, or -1 for no pane.
    virtual int InsertPane(int position, CPaneCtrl* pane);
    CPaneCtrl* Pane(int position) const;
    int PaneCount() const { return static_cast<int>(panes_.size()); }

    /// A label of the child's texts; derived children may look further.
    virtual QString PaneLabel(unsigned id) const;

    /// Shows the panes in the shared status bar, in place of another session's.
    void RegisterChild();
    /// Takes them out of it when they are showing.
    void UnregisterChild();
    bool IsRegistered() const;

private:
    std::string resource_key_;
    LanguageId language_ = kLanguageEnglish;
    std::vector<CPaneCtrl*> panes_;
};

}  // namespace keswin
