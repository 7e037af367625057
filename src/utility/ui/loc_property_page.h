#pragma once

#include <QWidget>
#include <initializer_list>
#include <string>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

namespace keswin {

class CLocPropertySheet;

/// The base of a page of a localised property sheet. Like `CLocDialog` it is named by a template id
/// and takes its texts from a resource key in a language. The sheet drives it: `OnInitDialog` the
/// first time the page is shown, `OnSetActive` each time it becomes the current page, `OnKillActive`
/// when the user leaves it or presses OK or Apply (false keeps the user on the page), `OnApply` on
/// OK and Apply for each page that was shown (false keeps the sheet open on that page), `OnCancel`
/// on Cancel. `SetModified` enables the sheet's Apply button.
class CLocPropertyPage : public QWidget {
    Q_OBJECT
public:
    /// `caption_id`, when not 0, names the text of the page's tab; else `SetTitle` gives it.
    CLocPropertyPage(unsigned template_id, std::string_view resource_key, LanguageId language,
                     unsigned caption_id = 0);
    ~CLocPropertyPage() override;

    unsigned TemplateId() const { return template_id_; }
    const std::string& ResourceKey() const { return resource_key_; }
    LanguageId Language() const { return language_; }
    QString Text(unsigned id) const;

    /// The text of the page's tab.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    void SetModified(bool modified = true);
    bool IsModified() const { return modified_; }
    /// Whether the page was shown (and so initialised) in its sheet.
    bool IsInitialised() const { return initialised_; }
    CLocPropertySheet* Sheet() const { return sheet_; }

    /// Sets up help; the page's own topic is its template id.
    void SetPageHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs);
    const HelpTable& Help() const { return help_; }

    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    virtual bool OnKillActive();
    virtual bool OnApply();
    virtual void OnCancel();

private:
    friend class CLocPropertySheet;
    void EnsureInitialised();

    unsigned template_id_;
    std::string resource_key_;
    LanguageId language_;
    QString title_;
    HelpTable help_;
    CLocPropertySheet* sheet_ = nullptr;
    bool modified_ = false;
    bool initialised_ = false;
};

}  // namespace keswin
