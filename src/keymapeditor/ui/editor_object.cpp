/*
 * Creates the editor object for a session and runs one modal editor window per edit request.
 * SetSite keeps the event manager that Edit later hands to the window, so it has to come first if
 * the window is to hear its keyboards. The constructor and OnFinalRelease keep the module's object
 * count in balance.
 */
#include "keymapeditor/ui/editor_object.h"

#include <QApplication>
#include <QPointer>

#include "interfaces/host_application.h"
#include "keymapeditor/editor_texts.h"
#include "keymapeditor/ui/editor_window.h"
#include "utility/languages.h"
#include "utility/module_frame.h"

namespace keswin::kbmed::ui {

HRESULT CKbdMapEditor::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return E_NOINTERFACE;
    // The editor is made for its one interface only.
    if (iid != IKbdMapEditor::kIid) return E_NOINTERFACE;
    return MakeComObject<CKbdMapEditor>()->QueryInterface(iid, out);
}

CKbdMapEditor::CKbdMapEditor() {
    ThisModule().Module().ObjectCreated();
}

void CKbdMapEditor::OnFinalRelease() {
    // The event manager is let go before the module's count drops, while the module still counts
    // this object.
    events_ = nullptr;
    ThisModule().Module().ObjectDestroyed();
}

int CKbdMapEditor::SetSite(IEventManager* events) {
    events_ = ComPtr<IEventManager>(events);
    if (IHostApplication* host = CurrentHostApplication())
        host->SelectLanguageResources(kEditorKey, GetUILanguage());
    return 0;
}

int CKbdMapEditor::Edit(TargetId, int mode, std::string* path, bool new_map, void*) {
    if (IHostApplication* host = CurrentHostApplication())
        host->SelectLanguageResources(kEditorKey, GetUILanguage());
    // A new map may start from a file; Save then asks for a name of its own.
    const std::filesystem::path start = path ? std::filesystem::path(*path) : std::filesystem::path();
    CKbdMapEditorWindow window(events_.Get(), mode, start, new_map, QApplication::activeWindow());
    window.exec();
    // The caller's name changes only if something was saved; otherwise it stays as passed in.
    if (path && !window.last_saved().empty()) *path = window.last_saved().string();
    return 0;
}

}  // namespace keswin::kbmed::ui
