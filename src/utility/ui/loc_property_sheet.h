#pragma once

#include <QDialog>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "utility/languages.h"
#include "utility/ui/help.h"

class QPushButton;
class QTabWidget;

namespace keswin {

class CLocPropertyPage;

/// The base of the suite's property sheets: localised pages in tabs with OK, Cancel, Apply and Help,
/// the caption a string of the resource key in the sheet's language. Leaving a page asks it
/// (`OnKillActive`); OK and Apply ask the current page, then apply every page that was shown, and a
/// page that refuses becomes the current page and keeps the sheet open; Cancel tells the shown pages
/// and changes nothing. Apply is enabled while a page is modified. The pages belong to the sheet once
/// added.
class CLocPropertySheet : public QDialog {
    Q_OBJECT
public:
    CLocPropertySheet(unsigned caption_id, std::string_view resource_key, LanguageId language,
                      QWidget* parent = nullptr, int first_page = 0);
    ~CLocPropertySheet() override;

    const std::string& ResourceKey() const { return resource_key_; }
    LanguageId Language() const { return language_; }
    QString Text(unsigned id) const;

    void AddPage(CLocPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CLocPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return current_; }
    CLocPropertyPage* GetActivePage() const { return GetPage(current_); }
    /// Makes a page current, asking the current one first; false when either refused. Before the
    /// sheet shows it only chooses the first page.
    bool SetActivePage(int index);

    /// Sheets without Apply (their pages take effect on OK only) hide the button.
    void ShowApplyButton(bool show);
    /// Sets up help for pages that have none of their own; the topic is the current page's.
    void SetSheetHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs);
    /// Opens the help of the current page (or the sheet's); what Help and F1 do.
    void ShowHelp();

    /// What Apply does; true when every page took its values.
    bool Apply();
    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* HelpButton() const { return help_button_; }

signals:
    /// Every page took its values (Apply, or OK before the sheet closes): the caller stores them.
    void Applied();

protected:
    /// Runs once, before the sheet first shows and before its first page is initialised.
    virtual bool OnInitDialog();

private:
    friend class CLocPropertyPage;
    void OnPageModified();
    void OnPageTitleChanged(CLocPropertyPage* page);
    void OnTabChanged(int index);
    void ShowPage(int index);
    bool ActivateFirstPage();

    std::string resource_key_;
    LanguageId language_;
    HelpTable help_;
    std::vector<CLocPropertyPage*> pages_;
    QTabWidget* tabs_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
    QPushButton* help_button_;
    int current_ = -1;
    int first_page_;
    bool switching_ = false;
    bool initialised_ = false;
};

}  // namespace keswin
