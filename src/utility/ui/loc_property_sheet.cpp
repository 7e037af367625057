#include "utility/ui/loc_property_sheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "utility/ui/loc_property_page.h"
#include "utility/ui/loc_text.h"

namespace keswin {

CLocPropertySheet::CLocPropertySheet(unsigned caption_id, std::string_view resource_key, LanguageId language,
                                     QWidget* parent, int first_page)
    : QDialog(parent),
      resource_key_(resource_key),
      language_(language),
      help_(std::string(resource_key), language),
      first_page_(first_page) {
    setWindowTitle(Text(caption_id));
    tabs_ = new QTabWidget(this);
    // Every tab shows whole: the sheet grows to its tabs rather than hiding some behind arrows, as
    // the longer words of a translation would.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    auto* buttons = new QDialogButtonBox(this);
    const auto button_text = [language](unsigned id) { return LocText(id, kUtilityResourceKey, language); };
    ok_ = buttons->addButton(button_text(loc_text_id::Ok), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    cancel_ = buttons->addButton(button_text(loc_text_id::Cancel), QDialogButtonBox::RejectRole);
    apply_ = buttons->addButton(button_text(loc_text_id::Apply), QDialogButtonBox::ApplyRole);
    apply_->setEnabled(false);
    help_button_ = buttons->addButton(button_text(loc_text_id::Help), QDialogButtonBox::HelpRole);
    help_button_->setVisible(false);
    connect(ok_, &QPushButton::clicked, this, &CLocPropertySheet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CLocPropertySheet::reject);
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
    connect(help_button_, &QPushButton::clicked, this, &CLocPropertySheet::ShowHelp);
    connect(tabs_, &QTabWidget::currentChanged, this, &CLocPropertySheet::OnTabChanged);
    HelpTable::InstallHelpKey(this, [this] { ShowHelp(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

CLocPropertySheet::~CLocPropertySheet() = default;

QString CLocPropertySheet::Text(unsigned id) const {
    return LocText(id, resource_key_, language_);
}

void CLocPropertySheet::AddPage(CLocPropertyPage* page) {
    if (!page) return;
    page->sheet_ = this;
    pages_.push_back(page);
    switching_ = true;
    tabs_->addTab(page, page->Title());
    switching_ = false;
}

CLocPropertyPage* CLocPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

void CLocPropertySheet::ShowPage(int index) {
    switching_ = true;
    tabs_->setCurrentIndex(index);
    switching_ = false;
    current_ = index;
}

bool CLocPropertySheet::SetActivePage(int index) {
    CLocPropertyPage* next = GetPage(index);
    if (!next) return false;
    if (!initialised_) {
        first_page_ = index;
        return true;
    }
    if (index == current_) return true;
    if (CLocPropertyPage* leaving = GetActivePage(); leaving && !leaving->OnKillActive()) {
        ShowPage(current_);
        return false;
    }
    next->EnsureInitialised();
    if (!next->OnSetActive()) {
        ShowPage(current_);
        return false;
    }
    ShowPage(index);
    return true;
}

void CLocPropertySheet::OnTabChanged(int index) {
    if (switching_) return;
    SetActivePage(index);
}

bool CLocPropertySheet::ActivateFirstPage() {
    if (pages_.empty()) return false;
    int first = first_page_ >= 0 && first_page_ < GetPageCount() ? first_page_ : 0;
    CLocPropertyPage* page = GetPage(first);
    page->EnsureInitialised();
    page->OnSetActive();
    ShowPage(first);
    return true;
}

void CLocPropertySheet::setVisible(bool visible) {
    if (visible && !initialised_) {
        initialised_ = true;
        {
            const LanguageScope scope(language_, resource_key_);
            OnInitDialog();
        }
        bool any_help = help_.HasHelp();
        for (const CLocPropertyPage* page : pages_) any_help = any_help || page->Help().HasHelp();
        help_button_->setVisible(any_help);
        ActivateFirstPage();
    }
    QDialog::setVisible(visible);
}

bool CLocPropertySheet::OnInitDialog() {
    return true;
}

bool CLocPropertySheet::Apply() {
    if (CLocPropertyPage* page = GetActivePage(); page && !page->OnKillActive()) return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CLocPropertyPage* page = GetPage(i);
        if (!page->IsInitialised()) continue;
        if (!page->OnApply()) {
            if (i != current_) {
                page->OnSetActive();
                ShowPage(i);
            }
            return false;
        }
    }
    for (CLocPropertyPage* page : pages_) page->modified_ = false;
    apply_->setEnabled(false);
    emit Applied();
    return true;
}

void CLocPropertySheet::accept() {
    if (Apply()) QDialog::accept();
}

void CLocPropertySheet::reject() {
    for (CLocPropertyPage* page : pages_)
        if (page->IsInitialised()) page->OnCancel();
    QDialog::reject();
}

void CLocPropertySheet::ShowApplyButton(bool show) {
    apply_->setVisible(show);
}

void CLocPropertySheet::SetSheetHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs) {
    help_.Set(help_file_id, pairs);
}

void CLocPropertySheet::ShowHelp() {
    const QWidget* focus = QApplication::focusWidget();
    CLocPropertyPage* page = GetActivePage();
    if (page && page->Help().Show(focus)) return;
    help_.SetOwnHelpId(page ? page->TemplateId() : 0);
    help_.Show(focus);
}

void CLocPropertySheet::OnPageModified() {
    bool any = false;
    for (const CLocPropertyPage* page : pages_) any = any || page->IsModified();
    apply_->setEnabled(any);
}

void CLocPropertySheet::OnPageTitleChanged(CLocPropertyPage* page) {
    const int index = tabs_->indexOf(page);
    if (index >= 0) tabs_->setTabText(index, page->Title());
}

}  // namespace keswin
