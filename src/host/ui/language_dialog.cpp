#include "host/ui/language_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "host/host_texts.h"
#include "utility/languages.h"

namespace keswin::host {

namespace {

struct LanguageRow {
    std::uint16_t id;
    unsigned text;
};

constexpr LanguageRow kLanguages[] = {
    {0x0409, host_text::LanguageEnglish},
    {0x0407, host_text::LanguageGerman},
    {0x040C, host_text::LanguageFrench},
    {0x040A, host_text::LanguageSpanish},
};

}  // namespace

LanguageDialog::LanguageDialog(QWidget* parent)
    : CLocDialog(host_text::LanguageTitle, HostTextsKey(), GetUILanguage(), parent) {
    setWindowTitle(Text(host_text::LanguageTitle));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(Text(host_text::LanguagePrompt), this);
    list_ = new QListWidget(this);
    prompt->setBuddy(list_);
    layout->addWidget(prompt);
    layout->addWidget(list_);
    const std::uint16_t current = Current();
    for (const auto& row : kLanguages) {
        auto* item = new QListWidgetItem(Text(row.text), list_);
        item->setData(Qt::UserRole, row.id);
        if (row.id == current) list_->setCurrentItem(item);
    }
    connect(list_, &QListWidget::itemDoubleClicked, this, &LanguageDialog::accept);
    layout->addWidget(StandardButtons());
}

void LanguageDialog::accept() {
    Store(Chosen());
    CLocDialog::accept();
}

std::uint16_t LanguageDialog::Chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? static_cast<std::uint16_t>(item->data(Qt::UserRole).toUInt()) : Current();
}

std::uint16_t LanguageDialog::Current() {
    return GetUILanguage();
}

bool LanguageDialog::Store(std::uint16_t language) {
    StoreUILanguage(language);
    return GetUILanguage() == language;
}

}  // namespace keswin::host
