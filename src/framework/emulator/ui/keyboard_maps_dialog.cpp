/*
 * Lets the user pick one keyboard map from a scanned list and edit, create or delete map files on
 * the way. `path_` carries the choice: FillList finds the row to select from it, OnSelection
 * writes it back, and an empty path stands for the default map. RebuildList scans the folders into
 * `maps_`, and FillList turns the result into rows whose text is the key back to a path. A
 * deletion takes effect on disk at once, while a selection counts only when accept sets
 * `changed_`. The path has to be set before OnInitDialog, which remembers it as the session's map.
 */
#include "framework/emulator/ui/keyboard_maps_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "framework/emulator/ui/emulation_texts.h"
#include "interfaces/kbd_map_editor.h"
#include "platform/text.h"
#include "utility/host_services.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin {

using namespace emulation_text;

namespace {
/// The editor's path buffer holds 260 bytes with the terminator.
constexpr std::size_t kEditorPathLimit = 259;
}  // namespace

CKeyboardMapsDialog::CKeyboardMapsDialog(IKbdMapEditor* editor, int mode, std::string_view resource_key,
                                         LanguageId language, QWidget* parent)
    : CLocDialog(132, resource_key, language, parent), editor_(editor), mode_(mode) {
    RegisterEmulationTexts(resource_key, {});
    setWindowTitle(Text(KeyboardMapsTitle));
    auto* layout = new QGridLayout(this);
    auto* show_label = new QLabel(Text(Show), this);
    show_ = new QComboBox(this);
    show_label->setBuddy(show_);
    // The item data 0, 1 and 2 is cast straight to KeyboardMapShow in RebuildList, so these
    // numbers have to follow that enum.
    show_->addItem(Text(AllMaps), 0);
    show_->addItem(Text(UserMaps), 1);
    show_->addItem(Text(WorkgroupMaps), 2);
    auto* list_label = new QLabel(Text(CurrentMap), this);
    list_ = new QListWidget(this);
    list_label->setBuddy(list_);
    layout->addWidget(show_label, 0, 0);
    layout->addWidget(show_, 1, 0);
    layout->addWidget(list_label, 2, 0);
    layout->addWidget(list_, 3, 0);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    ok_ = buttons->addButton(LocText(loc_text_id::Ok, kUtilityResourceKey, language),
                             QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(LocText(loc_text_id::Cancel, kUtilityResourceKey, language),
                       QDialogButtonBox::RejectRole);
    edit_ = buttons->addButton(Text(EditMap), QDialogButtonBox::ActionRole);
    new_ = buttons->addButton(Text(NewMap), QDialogButtonBox::ActionRole);
    delete_ = buttons->addButton(Text(DeleteMap), QDialogButtonBox::ActionRole);
    locations_ = buttons->addButton(Text(Locations).trimmed(), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CKeyboardMapsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CKeyboardMapsDialog::reject);
    layout->addWidget(buttons, 1, 1, 3, 1);
    // Without an editor both buttons are off, and OnEdit returns at once as well.
    edit_->setEnabled(editor_ != nullptr);
    new_->setEnabled(editor_ != nullptr);
    SetDialogHelp(DialogHelpFile,
                  {{show_, 1026}, {list_, 1019}, {edit_, 1015}, {new_, 1016}, {delete_, 1017}});

    disable_delete_.setSingleShot(true);
    disable_delete_.setInterval(100);
    connect(&disable_delete_, &QTimer::timeout, this, [this] { delete_->setEnabled(false); });
    // `activated` fires for the user's choices only, so code that sets the index has to call
    // RebuildList itself, as OnInitDialog does.
    connect(show_, &QComboBox::activated, this, [this] { RebuildList(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, &CKeyboardMapsDialog::OnSelection);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(edit_, &QPushButton::clicked, this, [this] { OnEdit(false); });
    connect(new_, &QPushButton::clicked, this, [this] { OnEdit(true); });
    connect(delete_, &QPushButton::clicked, this, &CKeyboardMapsDialog::OnDelete);
    connect(locations_, &QPushButton::clicked, this, [this] {
        if (open_locations) open_locations();
        locations_->setFocus();
        RebuildList();
    });
}

bool CKeyboardMapsDialog::OnInitDialog() {
    // Kept apart from `path_`, which moves with the selection; OnDelete needs the original to tell
    // whether the session's own map has gone.
    session_path_ = path_;
    locations_->setVisible(static_cast<bool>(open_locations));
    show_->setCurrentIndex(0);
    RebuildList();
    list_->setFocus();
    return true;
}

void CKeyboardMapsDialog::RebuildList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With no current item the data is an invalid variant, toInt gives 0 and the box counts as
    // showing all maps.
    const auto show = static_cast<KeyboardMapShow>(std::max(0, show_->currentData().toInt()));
    const auto user = Host().GetFolder(HostFolder::UserKeyboardMaps, ".");
    const auto workgroup = Host().GetFolder(HostFolder::WorkgroupKeyboardMaps, "<NONE>");
    maps_ = ScanKeyboardMaps(user, workgroup, show, mode_, ToCp1252(Text(DefaultMap)));
    QApplication::restoreOverrideCursor();
    // One message for each unreadable file, after the wait cursor is gone; the entries that were
    // read are still listed below.
    for (const auto& path : maps_.unreadable) {
        (void)path;
        MessageBoxById(UnableToInitialize, ResourceKey(), Language(), MB_OK | MB_ICONWARNING);
    }
    FillList();
}

void CKeyboardMapsDialog::FillList() {
    // Keeps OnSelection from running on a half-filled list; the single call at the end brings
    // `path_`, `name_` and Delete up to date.
    const QSignalBlocker blocker(list_);
    list_->clear();
    // Sorted without regard to case, as a sorted list box orders its names.
    QStringList names;
    for (const auto& entry : maps_.entries) names << FromCp1252(entry.name);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    list_->addItems(names);
    // When `path_` is not among the listed maps, no row is selected and `path_` stays, so
    // narrowing the Show box does not lose the chosen map.
    if (const auto name = maps_.NameOf(path_)) {
        name_ = *name;
        const auto found = list_->findItems(FromCp1252(*name), Qt::MatchExactly);
        if (!found.isEmpty()) list_->setCurrentItem(found.front());
    }
    // Delete is for a map file of the list that is selected.
    OnSelection();
}

void CKeyboardMapsDialog::OnSelection() {
    QListWidgetItem* item = list_->currentItem();
    const bool selected = item && item->isSelected();
    std::optional<std::filesystem::path> path;
    if (selected) path = maps_.PathOf(ToCp1252(item->text()));
    // PathOf has three outcomes: no value (nothing changes, Delete off), an empty path (the
    // default map is taken, Delete off) and a real path (taken, Delete on).
    if (path) {
        path_ = *path;
        name_ = ToCp1252(item->text());
    }
    delete_->setEnabled(path && !path->empty());
}

void CKeyboardMapsDialog::OnDelete() {
    QListWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected()) return;
    const std::string name = ToCp1252(item->text());
    const auto path = maps_.PathOf(name);
    if (!path || path->empty()) return;
    const QString question = Text(DeleteMapQuestion).arg(item->text());
    if (ShowMessageBox({ToCp1252(question), {}, MB_YESNO | MB_ICONQUESTION}) != IDYES) return;
    std::error_code error;
    // `remove` returns false without an error when the file was already missing, so that counts as
    // a failed deletion too.
    if (!std::filesystem::remove(*path, error) || error) {
        // The file stays, and so does the session's map.
        ShowMessageBox({ToCp1252(Text(DeleteMapFailed).arg(item->text())), {}, MB_OK | MB_ICONWARNING});
        return;
    }
    // Has to precede RebuildList, which would otherwise look for the row of a file that no longer
    // exists.
    path_.clear();
    name_ = ToCp1252(Text(DefaultMap));
    // The session leaves a map whose file is gone at once; a session on another map keeps it.
    if (text::EqualsNoCase(path->string(), session_path_.string()) && map_deleted) {
        // Emptied before the callback: a path that gets this far is never empty, so a later
        // deletion cannot match again.
        session_path_.clear();
        map_deleted();
    }
    RebuildList();
    if (list_->count() > 0) list_->setCurrentRow(0);
    if (ok_) {
        ok_->setDefault(true);
        ok_->setFocus();
    }
    // Selecting a row may have switched Delete on again through OnSelection; 100 ms later the
    // timer switches it off until the next selection or rebuild decides anew.
    disable_delete_.start();
}

void CKeyboardMapsDialog::OnEdit(bool new_map) {
    if (!editor_) return;
    std::string buffer = new_map ? std::string() : path_.string();
    // 259 bytes still fit beside the terminator, 260 do not. A new map starts with an empty buffer
    // and passes.
    if (buffer.size() > kEditorPathLimit) {
        // The editor's buffer cannot hold it; a cut path would name another file.
        ShowMessageBox({ToCp1252(Text(UnableToInitialize)), {}, MB_OK | MB_ICONWARNING});
        return;
    }
    editor_->Edit(0, mode_, &buffer, new_map, document);
    std::error_code error;
    // The buffer is both input and result. An edited map replaces `path_` only if the returned
    // name is an existing regular file; the error_code overload reports a file system failure
    // without throwing.
    if (!new_map && !buffer.empty() && std::filesystem::is_regular_file(buffer, error)) path_ = buffer;
    if (new_map && !buffer.empty() && buffer != path_.string()) path_ = buffer;
    accept();
}

void CKeyboardMapsDialog::accept() {
    changed_ = true;
    CLocDialog::accept();
}

// `path_` and `name_` keep the last selection after Cancel, so the caller has to ask Changed
// before using them.
void CKeyboardMapsDialog::reject() {
    changed_ = false;
    CLocDialog::reject();
}

}  // namespace keswin
