/*
 * Runs, records, edits and creates macros from five sources, chosen by source_index_. Refresh is
 * the centre: it fetches the source's module_, fills the name box and updates the description and
 * buttons, and the handlers call it after a change. UpdateButtons decides what is allowed from the
 * recorder, a running macro and the typed name. StoreRecord saves source, name and paths through
 * scripting_, and OnInitDialog restores them. Running a macro or opening the session options can
 * close the session, so those paths test link_ before touching it again.
 */
#include "framework/session/ui/macros_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/session/base_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/session_scripting.h"
#include "framework/session/ui/macro_texts.h"
#include "framework/session/ui/new_macro_dialog.h"
#include "interfaces/host_application.h"
#include "interfaces/macro_recorder.h"
#include "platform/text.h"

namespace keswin::session {

namespace {

// The session source offers just these two names. Session_Connect can also be run and recorded
// from here, while Session_QueryClose can be created and edited but not started.
constexpr std::string_view kConnect = "Session_Connect";
constexpr std::string_view kQueryClose = "Session_QueryClose";

// Macro names and descriptions are code page 1252 on the script side, while fromStdString expects
// UTF-8. Without this step and its counterpart To1252, a name with an accented letter would not
// match.
QString Q(const std::string& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}
std::string To1252(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}

/// "Name|*.ext||" as Qt's filter "Name (*.ext)".
QString QtFilter(const QString& filter) {
    // "Macro Files|*.vlm||" splits into "Macro Files", "*.vlm" and two empty parts and gives
    // "Macro Files (*.vlm)". A text without a bar is returned as it is.
    const QStringList parts = filter.split('|');
    return parts.size() >= 2 ? parts[0] + " (" + parts[1] + ")" : filter;
}

// The last folders chosen with Browse, for other macro files and for compatible scripts.
QString& LastFolder(bool compatible) {
    // Static, so the folders outlive the dialog and are shared by the dialogs of every session in
    // the process.
    static QString folders[2];
    return folders[compatible ? 1 : 0];
}

}  // namespace

/// The dialog's `IMacroListSite`: forwards the engine's notice while the dialog lives.
class CMacrosDialog::ListSite final : public ComObject<IMacroListSite> {
public:
    explicit ListSite(CMacrosDialog* dialog) : dialog_(dialog) {}
    void MacroListChanged() override {
        if (dialog_) dialog_->MacroListChanged();
    }
    // The engine may keep its reference to the site after the dialog has gone. Clearing the
    // pointer at the start of the destructor stops notices from reaching a half-destroyed dialog;
    // the QPointer alone would be reset only later, in the base class.
    void Detach() { dialog_ = nullptr; }

private:
    QPointer<CMacrosDialog> dialog_;
};

// The document must already have its scripting object, which is dereferenced here. link_ is held
// besides document_ because it can still be asked, through Document(), whether the session exists
// once the session has closed.
CMacrosDialog::CMacrosDialog(CVarnBaseDoc& document, QWidget* parent)
    : CLocDialog(macro_text::MacrosTitle, kMacroTextsKey, document.SessionLanguage(), parent),
      document_(document),
      scripting_(*document.GetScripting()),
      link_(document.GetScripting()->Link()) {
    using namespace macro_text;
    setWindowTitle(Text(MacrosTitle));
    source_ = new QComboBox(this);
    // The row number is used directly as source_index_, so this order has to match the source
    // constants: the user file is row 0 and the compatible script row 4.
    for (unsigned id : {UserFile, WorkgroupFile, OtherFile, SessionMacros, CompatibleScript})
        source_->addItem(Text(id));
    auto* source_label = new QLabel(Text(AvailableIn), this);
    source_label->setBuddy(source_);
    file_label_ = new QLabel(Text(FileName), this);
    file_name_ = new QLabel(this);
    browse_ = new QPushButton(Text(Browse), this);
    name_box_ = new QComboBox(this);
    name_box_->setEditable(true);
    name_box_->setInsertPolicy(QComboBox::NoInsert);
    name_box_->setMinimumWidth(260);
    name_label_ = new QLabel(Text(MacroName), this);
    name_label_->setBuddy(name_box_);
    info_ = new QLabel(this);
    info_->setWordWrap(true);
    info_->setMinimumHeight(48);
    description_ = new QLabel(this);
    description_->setWordWrap(true);
    description_->setMinimumHeight(36);
    auto* description_label = new QLabel(Text(Description), this);
    run_ = new QPushButton(Text(Run), this);
    record_ = new QPushButton(Text(Record), this);
    edit_ = new QPushButton(Text(Edit), this);
    create_ = new QPushButton(Text(Create), this);
    close_ = new QPushButton(Text(Close), this);
    debug_ = new QCheckBox(Text(DebugMode), this);
    debug_->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(source_label, 0, 0);
    grid->addWidget(source_, 0, 1, 1, 2);
    grid->addWidget(file_label_, 1, 0);
    grid->addWidget(file_name_, 1, 1);
    grid->addWidget(browse_, 1, 2);
    grid->addWidget(name_label_, 2, 0);
    grid->addWidget(name_box_, 2, 1, 1, 2);
    grid->addWidget(info_, 3, 0, 1, 3);
    grid->addWidget(description_label, 4, 0);
    grid->addWidget(description_, 4, 1, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {run_, record_, edit_, create_, close_}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(debug_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    setTabOrder(source_, name_box_);
    setTabOrder(name_box_, browse_);
    setTabOrder(browse_, run_);

    // activated is emitted for a choice by the user and not by setCurrentIndex, so restoring the
    // source in OnInitDialog does not run OnSourceChanged.
    connect(source_, &QComboBox::activated, this, &CMacrosDialog::OnSourceChanged);
    // Typing a letter and picking a row both arrive here, so the description and buttons follow
    // the text as it changes.
    connect(name_box_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { UpdateDescription(To1252(text)); });
    connect(run_, &QPushButton::clicked, this, &CMacrosDialog::OnRun);
    connect(create_, &QPushButton::clicked, this, &CMacrosDialog::OnCreate);
    connect(edit_, &QPushButton::clicked, this, &CMacrosDialog::OnEdit);
    connect(record_, &QPushButton::clicked, this, &CMacrosDialog::OnRecord);
    connect(browse_, &QPushButton::clicked, this, &CMacrosDialog::OnBrowse);
    connect(close_, &QPushButton::clicked, this, &CMacrosDialog::reject);
    connect(debug_, &QCheckBox::toggled, this, [this](bool on) { scripting_.debug_mode_ = on; });
}

CMacrosDialog::~CMacrosDialog() {
    if (site_) site_->Detach();
    // scripting_ belongs to the session and must not be touched once that has closed, so the link
    // is tested first. A zero cookie means that nothing was registered.
    if (cookie_ && link_->Document()) {
        if (IVBAScript* session = scripting_.GetSessionScript()) session->UnregisterSite(cookie_);
    }
}

bool CMacrosDialog::OnInitDialog() {
    const MacroMruRecord record = scripting_.GetMRUScriptInfo();
    // A stored type outside the five sources is pulled to the nearest one, for example 7 to 4.
    // StoreRecord later uses the value as an array index.
    source_index_ = std::clamp(record.type, 0, 4);
    other_path_ = record.other_file;
    compatible_path_ = record.extra;
    source_->setCurrentIndex(source_index_);
    // Has to be known before Refresh, whose UpdateButtons reads it.
    recorder_active_ = RecorderState() != kNotRecording;
    Refresh(scripting_.GetMRUMacroName(source_index_), false);
    SelectName(scripting_.GetMRUMacroName(source_index_));
    debug_->setChecked(scripting_.debug_mode_);
    if (IVBAScript* session = scripting_.GetSessionScript()) {
        site_ = MakeComObject<ListSite>(this);
        session->RegisterSite(site_.Get(), &cookie_);
    }
    if (Running()) {
        run_->setFocus();
    } else {
        name_box_->setFocus();
    }
    // The floating recorder toolbar closes while the dialog is open.
    if (IEventManager* events = document_.GetEventManager())
        FireNamedEvent(events, "RecordToggleSRToolbarEvent", 0);
    return true;
}

IVBAScript* CMacrosDialog::ModuleOf(int source) {
    switch (source) {
        case UserSource:
            return scripting_.GetUserScript();
        case WorkgroupSource:
            return scripting_.GetWorkgroupScript();
        case OtherSource:
            return scripting_.GetOtherFileScript();
        case SessionSource:
            return scripting_.GetSessionScript();
        // A compatible script has no module of its own until OnRun translates it, so callers must
        // expect null.
        default:
            return nullptr;
    }
}

// For the user and workgroup sources the document's setting decides whether there is a file at
// all, while the path comes from scripting_. An empty result means that none is chosen.
std::string CMacrosDialog::FilePathOf(int source) const {
    switch (source) {
        case UserSource:
            return document_.user_macro_file_.empty() ? std::string() : scripting_.UserScriptPath().string();
        case WorkgroupSource:
            return document_.workgroup_macro_file_.empty() ? std::string()
                                                           : scripting_.WorkgroupScriptPath().string();
        case OtherSource:
            return other_path_;
        case CompatibleSource:
            return compatible_path_;
        default:
            return {};
    }
}

bool CMacrosDialog::FileSet(int source) const {
    // The session's macros need no file and the compatible source is checked separately in
    // UpdateButtons, so both count as set.
    return source >= SessionSource || !FilePathOf(source).empty();
}

std::string CMacrosDialog::CurrentName() const {
    return To1252(name_box_->currentText());
}

bool CMacrosDialog::Running() {
    IVBAScript* session = scripting_.GetSessionScript();
    return session && session->IsMacroRunning();
}

int CMacrosDialog::RecorderState() {
    // The address of state travels as the event's integer argument, and whoever answers writes
    // through it before FireNamedEvent returns. With no event manager or no answer, the result
    // stays kNotRecording.
    int state = kNotRecording;
    if (IEventManager* events = document_.GetEventManager())
        FireNamedEvent(events, "RecordGetRecordingStateEvent", reinterpret_cast<std::intptr_t>(&state));
    return state;
}

bool CMacrosDialog::Runnable(const std::string& name) {
    int a = 0, b = 0;
    // Both numbers that FindMacro reports must be 0. A macro that is found but fails this still
    // counts as held in UpdateButtons, so its name can be neither run nor created a second time.
    return module_ && !name.empty() && module_->FindMacro(name, &a, &b, nullptr) && a == 0 && b == 0;
}

void CMacrosDialog::Refresh(const std::string& name, bool as_if_idle) {
    // Fetched anew each time, because a change of source or file may have replaced the module.
    module_ = ModuleOf(source_index_);
    const bool file_controls = source_index_ != SessionSource;
    file_label_->setVisible(file_controls);
    file_name_->setVisible(file_controls);
    browse_->setVisible(file_controls);
    const std::string path = FilePathOf(source_index_);
    file_name_->setText(path.empty() ? Text(macro_text::NoFileSelected)
                                     : Q(std::filesystem::path(path).stem().string()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString remembered = name_box_->currentText();
    // Clearing and refilling would otherwise emit editTextChanged and update the description and
    // buttons for half-built contents.
    name_box_->blockSignals(true);
    name_box_->clear();
    if (source_index_ <= OtherSource && module_) {
        std::vector<std::string> names;
        module_->ListMacros(&names);
        for (const auto& entry : names) name_box_->addItem(Q(entry));
    } else if (source_index_ == SessionSource) {
        name_box_->addItem(Q(std::string(kConnect)));
        name_box_->addItem(Q(std::string(kQueryClose)));
    }
    name_box_->setEditText(remembered);
    name_box_->blockSignals(false);
    QApplication::restoreOverrideCursor();
    SelectName(name);
    UpdateDescription(name);
    // A nonzero number replaces the name box with an explanation: no user or workgroup file is
    // set, or the source is a compatible script, which is chosen by file and not by macro name.
    unsigned info = 0;
    if (source_index_ == UserSource && !FileSet(UserSource)) info = macro_text::NoUserFile;
    if (source_index_ == WorkgroupSource && !FileSet(WorkgroupSource)) info = macro_text::NoWorkgroupFile;
    if (source_index_ == CompatibleSource) info = macro_text::SelectCompatible;
    name_box_->setVisible(info == 0);
    name_label_->setVisible(info == 0);
    info_->setVisible(info != 0);
    if (info) info_->setText(Text(info));
    // UpdateDescription has already set the buttons with as_if_idle false, so this call must come
    // after it for the caller's value to count.
    UpdateButtons(name, as_if_idle);
}

void CMacrosDialog::SelectName(const std::string& name) {
    name_box_->blockSignals(true);
    const int index = name_box_->findText(Q(name), Qt::MatchExactly);
    // An index of -1 clears the edit field, so a name that is not listed has to be written back
    // afterwards. This keeps a new name such as "Login2" in the box although only "Login" exists.
    name_box_->setCurrentIndex(index);
    if (index < 0) name_box_->setEditText(Q(name));
    name_box_->blockSignals(false);
}

void CMacrosDialog::UpdateDescription(const std::string& name) {
    std::string text;
    if (source_index_ <= OtherSource) {
        if (module_ && !name.empty()) module_->FindMacro(name, nullptr, nullptr, &text);
        description_->setText(Q(text));
    } else if (source_index_ == SessionSource) {
        if (module_ && !name.empty()) module_->FindMacro(name, nullptr, nullptr, &text);
        // A description stored with the macro wins; the built-in text stands in when there is
        // none, also before the macro has been created.
        if (!text.empty()) {
            description_->setText(Q(text));
        } else if (name == kConnect) {
            description_->setText(Text(macro_text::ConnectDescription));
        } else if (name == kQueryClose) {
            description_->setText(Text(macro_text::QueryCloseDescription));
        }
    } else {
        description_->clear();
    }
    UpdateButtons(name, false);
}

// The recorder takes precedence over a running macro, and that over the idle rules. holds means
// that the module has the name, runnable that it may also be started. With "Login" as a runnable
// macro in a file, typing "Login" enables Run, Edit and Record, while typing "Login2" enables
// Create and makes Record the default. as_if_idle affects the Run button alone; the others still
// follow Running().
void CMacrosDialog::UpdateButtons(const std::string& name, bool as_if_idle) {
    using namespace macro_text;
    const bool running = Running();
    const bool file = FileSet(source_index_);
    const bool holds = module_ && !name.empty() && module_->FindMacro(name, nullptr, nullptr, nullptr);
    const bool runnable = Runnable(name);
    // Run.
    run_->setDefault(false);
    record_->setDefault(false);
    if (recorder_active_) {
        run_->setText(Text(Run));
        run_->setEnabled(false);
    } else if (running && !as_if_idle) {
        // The same button stops the macro. OnRun asks Running() itself and does not depend on this
        // caption.
        run_->setText(Text(StopMacro));
        run_->setEnabled(true);
    } else {
        run_->setText(Text(Run));
        bool enabled = false;
        if (source_index_ <= OtherSource) enabled = file && runnable;
        if (source_index_ == SessionSource) enabled = holds && name == kConnect;
        if (source_index_ == CompatibleSource) {
            std::error_code error;
            // A text beginning with '<', such as the "<no file selected>" placeholder, is not
            // taken for a path. The error_code overload makes an unreadable path count as missing
            // instead of throwing.
            enabled = !compatible_path_.empty() && compatible_path_[0] != '<' &&
                      std::filesystem::exists(compatible_path_, error);
        }
        run_->setEnabled(enabled);
        if (enabled) run_->setDefault(true);
    }
    // Create and Edit/Debug.
    const bool busy = recorder_active_ || running;
    bool can_create = false, can_edit = false;
    if (source_index_ <= OtherSource) {
        can_create = file && !name.empty() && !holds;
        can_edit = file && runnable;
    } else if (source_index_ == SessionSource) {
        can_create = !holds && (name == kConnect || name == kQueryClose);
        can_edit = holds;
    }
    create_->setEnabled(!busy && can_create);
    edit_->setEnabled(!busy && can_edit);
    // Record.
    if (recorder_active_) {
        record_->setText(Text(StopRecording));
        record_->setEnabled(true);
        record_->setDefault(true);
    } else {
        record_->setText(Text(Record));
        bool enabled = false;
        if (running) {
            enabled = false;
        } else if (source_index_ <= OtherSource) {
            if (file && !name.empty() && !holds) {
                enabled = true;
                record_->setDefault(true);
            } else {
                // An existing macro may be recorded again if it is runnable, but Record is then
                // not the default button.
                enabled = file && runnable;
            }
        } else if (source_index_ == SessionSource) {
            enabled = name == kConnect;
        }
        record_->setEnabled(enabled);
    }
}

void CMacrosDialog::MacroListChanged() {
    // The notice can come while the engine still reports a running macro; passing true keeps the
    // Run caption from turning into Stop Macro.
    Refresh(CurrentName(), true);
}

void CMacrosDialog::StoreRecord(const std::optional<std::string>& name) {
    // Starting from the saved record keeps the names remembered for the other sources; only the
    // current source's slot is overwritten.
    MacroMruRecord record = scripting_.GetMRUScriptInfo();
    record.type = source_index_;
    record.names[static_cast<std::size_t>(source_index_)] = name ? *name : CurrentName();
    record.other_file = other_path_;
    record.extra = compatible_path_;
    scripting_.SetMRUScriptInfo(record);
}

void CMacrosDialog::OnSourceChanged(int index) {
    if (index == source_index_ || index < 0) return;
    // Must come before source_index_ changes, since the name in the box belongs to the old source.
    // Stored afterwards, a user macro's name would land in the workgroup slot.
    StoreRecord();
    source_index_ = index;
    const std::string name = scripting_.GetMRUMacroName(index);
    Refresh(name, false);
    SelectName(name);
    name_box_->setFocus();
    if (name_box_->lineEdit()) name_box_->lineEdit()->selectAll();
}

void CMacrosDialog::OnRun() {
    if (Running()) {
        if (IVBAScript* session = scripting_.GetSessionScript()) session->StopMacro(1);
        Refresh(CurrentName(), false);
        name_box_->setFocus();
        return;
    }
    std::string name = CurrentName();
    // Holds its own reference, because a notice during the run may make Refresh replace module_.
    ComPtr<IVBAScript> module(module_);
    if (source_index_ == CompatibleSource) {
        std::filesystem::path target;
        // On success name becomes the translated macro's name, which is what RunMacro and
        // StoreRecord use below.
        if (!scripting_.TranslateVSLScriptFile(compatible_path_, &target, &name)) {
            if (IHostApplication* host = CurrentHostApplication())
                host->DoMessageBox(Text(macro_text::TranslateFailed).toStdString(), mb::Ok, 0);
            StoreRecord();
            accept();
            return;
        }
        QString notice = Text(macro_text::Translated);
        const QString source_name = Q(std::filesystem::path(compatible_path_).filename().string());
        const QString target_name = Q(target.filename().string());
        // Each pass replaces the first %s still left, so the order of the list is the order in the
        // text.
        for (const QString& part : {source_name, target_name, target_name})
            notice.replace(notice.indexOf("%s"), 2, part);
        IHostApplication* host = CurrentHostApplication();
        // Cancel, or having no host to ask, keeps the dialog open and leaves other_path_
        // unchanged.
        if (!host || host->DoMessageBox(notice.toStdString(), mb::OkCancel, 0) != mb::IdOk) return;
        // The translation now serves as the other macro file, so StoreRecord saves its path and
        // the user can find it there later, while the remembered source stays the compatible
        // script.
        other_path_ = target.string();
        module = ComPtr<IVBAScript>(scripting_.UpdateOtherFileScript(target));
        module_ = module.Get();
    }
    if (!module) return;
    // Local copies, because the dialog and its members may be gone when RunMacro returns. Nothing
    // of this object may be used before both have been tested.
    const auto link = link_;
    QPointer<CMacrosDialog> alive(this);
    int done = 0;
    int accepted = 0;
    {
        MacroOwnerScope owner(module.Get(), Id());
        // Keeps the user from pressing another button here while RunMacro is still on the stack.
        setEnabled(false);
        accepted = module->RunMacro(name, 0, &done);
        if (alive) setEnabled(true);
    }
    // The session, and this dialog with it, may have closed while the macro ran.
    if (!alive || !link->Document()) return;
    if (accepted && done) {
        // A compatible script is remembered by the macro that its translation made.
        StoreRecord(name);
        accept();
    }
}

void CMacrosDialog::OnCreate() {
    CNewMacroDialog ask(this, CNewMacroDialog::Create, module_, CurrentName(), To1252(description_->text()),
                        source_index_ == SessionSource, Language());
    if (ask.exec() != QDialog::Accepted || !module_) return;
    const std::string name = ask.Name();
    ComPtr<IVBAScript> module(module_);
    if (source_index_ == SessionSource && name == kQueryClose) {
        // This macro takes parameters, so the declaration is passed along with the name. Starting
        // with Cancel = FALSE leaves the disconnect dialog in place until the user edits the body.
        const std::string body = "    Cancel = FALSE";
        module->AddMacro(name + "(Cancel as Boolean, UnloadMode as Long)", ask.Description(), &body);
    } else {
        module->AddMacro(name, ask.Description(), nullptr);
    }
    // StoreRecord reads the name from the box, so the new name has to be there first.
    name_box_->setEditText(Q(name));
    StoreRecord();
    int done = 0;
    int accepted = 0;
    {
        MacroOwnerScope owner(module.Get(), Id());
        accepted = module->EditMacro(name, 0, &done);
    }
    // Both set closes the dialog. Accepted without done keeps it open and reloads the list, since
    // the macro may have changed, and a refusal leaves everything as it is.
    if (accepted && done) {
        StoreRecord();
        accept();
    } else if (accepted) {
        Refresh(name, false);
        SelectName(name);
        name_box_->setFocus();
    }
}

void CMacrosDialog::OnEdit() {
    const std::string name = CurrentName();
    ComPtr<IVBAScript> module(module_);
    if (!module) return;
    // Stored before the editor opens, so the choice is remembered whatever EditMacro returns.
    StoreRecord();
    int done = 0;
    int accepted = 0;
    {
        MacroOwnerScope owner(module.Get(), Id());
        setEnabled(false);
        accepted = module->EditMacro(name, 0, &done);
        setEnabled(true);
    }
    if (accepted && done) {
        StoreRecord();
        accept();
    } else if (accepted) {
        Refresh(name, false);
        SelectName(name);
        name_box_->setFocus();
    }
}

void CMacrosDialog::OnRecord() {
    IEventManager* events = document_.GetEventManager();
    if (!events) return;
    if (recorder_active_) {
        FireNamedEvent(events, "RecordStopRecordingEvent", 0);
        // The recorder is asked again instead of assumed to have stopped; if it is still active,
        // the button stays Stop Recording.
        recorder_active_ = RecorderState() != kNotRecording;
        Refresh(CurrentName(), false);
        name_box_->setFocus();
        return;
    }
    StoreRecord();
    CNewMacroDialog ask(this, CNewMacroDialog::Record, module_, CurrentName(), {},
                        source_index_ == SessionSource, Language());
    // module_ is tested after the dialog because a change notice could have replaced it meanwhile;
    // with no module there is nothing to record into.
    if (ask.exec() != QDialog::Accepted || !module_) return;
    const std::string name = ask.Name(), description = ask.Description();
    // The request only points at these locals, so a receiver that needs the name or description
    // after FireNamedEvent returns has to copy them.
    RecordStartRequest request{module_, &name, &description};
    FireNamedEvent(events, "RecordStartRecordingEvent", reinterpret_cast<std::intptr_t>(&request));
    reject();
}

void CMacrosDialog::OnBrowse() {
    const bool compatible = source_index_ == CompatibleSource;
    if (source_index_ == SessionSource) return;
    if (source_index_ == UserSource || source_index_ == WorkgroupSource) {
        // The user and workgroup files are the session's settings, on the Macros page.
        constexpr int kMacrosPage = 2;
        CVarnBaseView* view = document_.GetView();
        const auto link = link_;
        if (view) view->DoSessionOptionsDialog(this, kMacrosPage);
        // The options dialog runs its own event loop, in which the session may close. document_
        // and scripting_ are usable only if the link still has its document.
        if (!link->Document()) return;
        const std::filesystem::path user = document_.user_macro_file_,
                                    workgroup = document_.workgroup_macro_file_;
        // The module is switched only when the file name differs. A setting without a folder is
        // placed beside the current script: "daily.vlm" with the current path "/m/user.vlm" gives
        // "/m/daily.vlm". An emptied setting switches nothing.
        if (!user.empty() && user.filename() != scripting_.UserScriptPath().filename())
            scripting_.SetUserScriptFileName(
                user.has_parent_path() ? user : scripting_.UserScriptPath().parent_path() / user);
        if (!workgroup.empty() && workgroup.filename() != scripting_.WorkgroupScriptPath().filename())
            scripting_.SetWorkgroupScriptFileName(
                workgroup.has_parent_path() ? workgroup
                                            : scripting_.WorkgroupScriptPath().parent_path() / workgroup);
        Refresh(CurrentName(), false);
        return;
    }
    // A reference, so the folder written after the choice is where the next Browse for this kind
    // of file starts.
    QString& folder = LastFolder(compatible);
    if (folder.isEmpty()) {
        IHostApplication* host = CurrentHostApplication();
        folder = QString::fromStdString((host ? host->GetFolder(5, scripting_.UserScriptPath().parent_path())
                                              : scripting_.UserScriptPath().parent_path())
                                            .string());
    }
    const QString filter =
        QtFilter(Text(compatible ? macro_text::CompatibleFilter : macro_text::MacroFilter));
    // The user and workgroup files are chosen here too; a new name makes a new file.
    const QString chosen =
        source_index_ == OtherSource || compatible
            ? QFileDialog::getOpenFileName(this, Text(macro_text::Browse).remove('&'), folder, filter)
            : QFileDialog::getSaveFileName(this, Text(macro_text::Browse).remove('&'), folder, filter,
                                           nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return;
    const std::filesystem::path path = chosen.toStdString();
    folder = QString::fromStdString(path.parent_path().string());
    switch (source_index_) {
        case UserSource:
            scripting_.SetUserScriptFileName(path);
            break;
        case WorkgroupSource:
            scripting_.SetWorkgroupScriptFileName(path);
            break;
        case OtherSource:
            other_path_ = path.string();
            // Loaded before Refresh, which takes the module from GetOtherFileScript.
            scripting_.UpdateOtherFileScript(path);
            break;
        default:
            compatible_path_ = path.string();
            break;
    }
    // The typed name is kept and tested against the new file, so the buttons may change although
    // the text does not.
    Refresh(CurrentName(), false);
    SelectName(CurrentName());
    if (name_box_->lineEdit()) name_box_->lineEdit()->selectAll();
}

void CMacrosDialog::reject() {
    // Leaving without running a macro still remembers the source, name and paths. The Close button
    // and a started recording both end here.
    StoreRecord();
    CLocDialog::reject();
}

}  // namespace keswin::session
