#include "framework/session/ui/new_session_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "framework/session/session_texts.h"
#include "interfaces/host_application.h"
#include "platform/text.h"
#include "utility/languages.h"
#include "utility/varn_win_app.h"

namespace keswin::session {

namespace {

constexpr int kNameRole = Qt::UserRole;

bool Offered(const Personality& personality, const std::string& name) {
    for (std::string_view offered : personality.comm_methods)
        if (text::EqualsNoCase(offered, name)) return true;
    return false;
}

}  // namespace

CNewSessionDialog::CNewSessionDialog(IInventoryManager2* inventory, std::uint16_t language,
                                     const Personality& personality, QWidget* parent)
    : CLocDialog(kTemplateId, SessionTextsKey(), GetUILanguage(), parent),
      inventory_(inventory),
      language_(language),
      personality_(personality) {
    // The dialog speaks the user-interface language; the methods' titles, the session's.
    setWindowTitle(LoadText(text_id::NewSessionTitle, Language()));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(LoadText(text_id::NewSessionQuestion, Language()), this);
    layout->addWidget(question);
    list_ = new QListWidget(this);
    list_->setSortingEnabled(true);
    question->setBuddy(list_);
    layout->addWidget(list_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    back_ = new QPushButton(LoadText(text_id::NewSessionBack, Language()), this);
    next_ = new QPushButton(LoadText(text_id::NewSessionNext, Language()), this);
    next_->setDefault(true);
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    layout->addLayout(buttons);
    setTabOrder(list_, back_);
    setTabOrder(back_, next_);
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
    connect(next_, &QPushButton::clicked, this, &CNewSessionDialog::OnOK);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CNewSessionDialog::OnOK);
    SetDialogHelp(text_id::HelpFile, {{back_, kBackHelp}, {next_, kNextHelp}, {list_, kListHelp}});
    FillList();
}

CNewSessionDialog::~CNewSessionDialog() = default;

void CNewSessionDialog::FillList() {
    if (!inventory_) return;
    InventoryNodeHandle resources = nullptr;
    if (inventory_->FindResourceEntry(nullptr, "CommMethod", &resources) != 0 || !resources) return;
    InventoryNodeHandle objects = nullptr;
    if (inventory_->FindObject(nullptr, "CommMethod", &objects) != 0 || !objects) return;
    char language_key[8];
    std::snprintf(language_key, sizeof language_key, "%4.4x", language_);
    for (int index = 0;; ++index) {
        int is_folder = 0;
        std::string name;
        if (inventory_->GetObjectChild(objects, index, &is_folder, &name) != 0) break;
        InventoryNodeHandle resource = nullptr;
        if (inventory_->FindResourceEntry(resources, name.c_str(), &resource) != 0 || !resource) continue;
        if (!Offered(personality_, name)) continue;
        QString display = QString::fromStdString(text::Cp1252ToUtf8(name));
        InventoryNodeHandle translated = nullptr;
        if (inventory_->FindResourceEntry(resource, language_key, &translated) == 0 && translated) {
            std::string file, language, title;
            if (inventory_->GetResourceInfo(translated, &file, &language, &title) == 0 && !title.empty())
                display = QString::fromStdString(text::Cp1252ToUtf8(title));
        }
        auto* item = new QListWidgetItem(display, list_);
        item->setData(kNameRole, QString::fromStdString(name));
    }
    list_->setFocus();
    if (list_->count() > 0) list_->setCurrentRow(0);
    for (int row = 0; row < list_->count(); ++row) {
        if (text::EqualsNoCase(list_->item(row)->data(kNameRole).toString().toStdString(), "telnet")) {
            list_->setCurrentRow(row);
            break;
        }
    }
    std::string preset;
    if (CVarnWinApp* host = CurrentVarnWinApp(); host && host->GetPresetCommMethod(&preset)) {
        for (int row = list_->count() - 1; row >= 0; --row) {
            if (text::EqualsNoCase(list_->item(row)->data(kNameRole).toString().toStdString(), preset)) {
                list_->setCurrentRow(row);
                break;
            }
        }
        preset_ = true;
    }
}

int CNewSessionDialog::exec() {
    if (preset_) {
        OnOK();
        return result();
    }
    return QDialog::exec();
}

void CNewSessionDialog::OnOK() {
    chosen_.reset();
    QListWidgetItem* item = list_->currentItem();
    if (item && inventory_) {
        const std::string name = item->data(kNameRole).toString().toStdString();
        InventoryNodeHandle category = nullptr, node = nullptr;
        ITEMInfo info;
        if (inventory_->FindObject(nullptr, "CommMethod", &category) == 0 && category &&
            inventory_->FindObject(category, name.c_str(), &node) == 0 && node &&
            inventory_->GetObjectInfo(node, &info) == 0) {
            chosen_ = std::make_unique<CCommMethod>(CCommMethod{name, info.name, info.description, info.other,
                                                                info.clsid_text, info.module, info.clsid});
        }
    }
    done(kNextResult);
}

}  // namespace keswin::session
