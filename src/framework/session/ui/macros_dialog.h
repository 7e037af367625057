#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/script_engine.h"
#include "platform/message_loop.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace keswin::session {

class CVarnBaseDoc;
class CSessionScripting;
class ScriptDocumentLink;

/// Makes a dialog the owner window of a script module for as long as it lives, and clears the
/// owner again however the caller leaves (a refused, failed or finished run or edit).
class MacroOwnerScope {
public:
    MacroOwnerScope(IVBAScript* module, TargetId owner) : module_(module) {
        if (module_) module_->SetParentWindow(owner);
    }
    ~MacroOwnerScope() {
        if (module_) module_->SetParentWindow(0);
    }
    MacroOwnerScope(const MacroOwnerScope&) = delete;
    MacroOwnerScope& operator=(const MacroOwnerScope&) = delete;

private:
    ComPtr<IVBAScript> module_;
};

/// "Macros": the user picks where macros come from (the user, workgroup or another macro file,
/// the session's own macros, or a compatible script), sees the macros with their descriptions and
/// runs, stops, creates, edits or records them. The session's Macro command and the status bar's
/// macro pane open it; the macro work is the script engine's, through the session's modules, and
/// recording goes through the recorder events. It tells the session script that it wants to hear
/// when the list changes or a run ends (`IMacroListSite`).
class CMacrosDialog final : public CLocDialog, private MessageTarget {
    Q_OBJECT
public:
    enum Source {
        UserSource = 0,
        WorkgroupSource = 1,
        OtherSource = 2,
        SessionSource = 3,
        CompatibleSource = 4
    };

    CMacrosDialog(CVarnBaseDoc& document, QWidget* parent);
    ~CMacrosDialog() override;

    // What tests look at.
    QComboBox* SourceList() const { return source_; }
    QComboBox* NameBox() const { return name_box_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* RecordButton() const { return record_; }
    QPushButton* CreateButton() const { return create_; }
    QPushButton* EditButton() const { return edit_; }
    QLabel* InfoText() const { return info_; }
    QLabel* DescriptionText() const { return description_; }
    /// The list changed or a run ended (the session script says so).
    void MacroListChanged();

    /// Close: the last-macro record keeps the name box's text.
    void reject() override;

protected:
    bool OnInitDialog() override;

private:
    std::intptr_t HandleMessage(Message&) override { return 0; }
    IVBAScript* ModuleOf(int source);
    std::string FilePathOf(int source) const;
    bool FileSet(int source) const;
    std::string CurrentName() const;
    void Refresh(const std::string& name, bool as_if_idle);
    void SelectName(const std::string& name);
    void UpdateDescription(const std::string& name);
    void UpdateButtons(const std::string& name, bool as_if_idle);
    bool Runnable(const std::string& name);
    bool Running();
    int RecorderState();
    /// Stores the last-macro record for the current source, with `name` or the name box's text.
    void StoreRecord(const std::optional<std::string>& name = std::nullopt);
    void OnSourceChanged(int index);
    void OnRun();
    void OnCreate();
    void OnEdit();
    void OnRecord();
    void OnBrowse();

    CVarnBaseDoc& document_;
    CSessionScripting& scripting_;
    std::shared_ptr<ScriptDocumentLink> link_;
    class ListSite;
    ComPtr<ListSite> site_;
    std::uint32_t cookie_ = 0;
    int source_index_ = 0;
    bool recorder_active_ = false;
    IVBAScript* module_ = nullptr;
    std::string other_path_, compatible_path_;

    QComboBox* source_;
    QLabel* file_label_;
    QLabel* file_name_;
    QPushButton* browse_;
    QLabel* name_label_;
    QComboBox* name_box_;
    QLabel* info_;
    QLabel* description_;
    QPushButton* run_;
    QPushButton* record_;
    QPushButton* edit_;
    QPushButton* create_;
    QPushButton* close_;
    QCheckBox* debug_;
};

}  // namespace keswin::session
