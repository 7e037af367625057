/*
 * Answers script calls on a session by finding a row in a dispatch table and running its lambda.
 * Rows that work on the session fetch its document through the link anew on each call, so a closed
 * session yields null and the row falls back to an empty value or does nothing. Arguments come in
 * through Argument, whose error ends the row early, and results go out through Answer, which
 * accepts a caller that wants none. Menu commands go from a name through kMenuFunctions to the
 * view's OnCommand, either within the call or later from the event loop.
 */
#include "framework/session/session_automation.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "framework/session/base_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/session_scripting.h"
#include "interfaces/host_application.h"
#include "platform/files.h"
#include "platform/text.h"
#include "utility/dispatch_helpers.h"

namespace keswin::session {

namespace {

using Args = std::vector<Variant>;
using automation::Answer;
using automation::Argument;

// Several names may share one command: ConnectionConnect and ConnectionDisconnect both carry 3501,
// so the table itself does not tell them apart. The last column picks the path in DoMenuFunction:
// true runs the command inside the script call, false queues it and answers at once.
constexpr MenuFunction kMenuFunctions[] = {
    {"PropertiesSessionOptions", 32796, false},
    {"EditCopy", 57634, true},
    {"EditCopyTable", 13787, true},
    {"EditCopyToFile", 32802, false},
    {"EditSelectScreenAndHistory", 57642, true},
    {"EditSelectScreen", 32780, true},
    {"EditClearHistory", 32762, true},
    {"EditClearScreen", 32761, true},
    {"EditCopyScreenToHistory", 32760, true},
    {"EditPaste", 57637, false},
    {"EditPasteFromFile", 32803, false},
    {"PropertiesHardReset", 3511, false},
    {"PropertiesSoftReset", 3510, false},
    {"PropertiesEmulation", 32764, false},
    {"ViewTerminal", 3785, false},
    {"ViewVelkorButtons", 13792, false},
    {"ToolsVelkorMouse", 13793, false},
    {"FileSaveSession", 57603, false},
    {"FileSaveSessionAs", 57604, false},
    {"FileClose", 57602, false},
    {"FilePrint", 57607, false},
    {"ConnectionConnect", 3501, false},
    {"ConnectionDisconnect", 3501, false},
    {"ConnectionProperties", 3771, false},
    {"ConnectionOnline", 3505, false},
    {"ConnectionSendBreak", 3503, false},
    {"ConnectionClearPort", 3504, false},
    {"ConnectionStartTrace", 3778, false},
    {"ToolsMacro", 32783, false},
    {"FileSendMail", 57612, false},
    {"ToolsReceiveFile", 1106, false},
    {"ToolsSendFile", 1101, false},
    {"PropertiesFileTransferProtocol", 1103, false},
    {"PropertiesFileTransferProperties", 1104, false},
    {"ToolsKeyboardMaps", 13788, false},
    {"ToolsStartCapture", 13512, false},
    {"ToolsStopCapture", 13512, false},
    {"ToolsFTPDragAndDrop", 11101, false},
    {"ToolsFTPCommandMode", 11102, false},
    {"ToolsReplayCapturedFile", 13798, false},
    {"PropertiesSessionOptions", 32796, false},
    {"PropertiesResetTerminal", 3511, false},
};

// Null once the link has been cut, so a row has to test the result before it uses it.
CVarnBaseDoc* Doc(CSessionAutomation& a) {
    return a.Document();
}

/// A member that hands out one of the session's script objects.
SessionMember ScriptObject(const char* name, ComPtr<IDispatch> (CSessionScripting::*make)()) {
    // The member pointer is captured by value, because the row outlives this call. The script
    // object is made or fetched when the member is invoked, not when the table is built.
    return {name, DispatchKind::Method, [make](CSessionAutomation& a, Args&, Variant* r) {
                CVarnBaseDoc* d = Doc(a);
                return Answer(r, d ? Variant((d->GetScripting()->*make)()) : Variant());
            }};
}

// Title, visibility and window state have to be applied to the outermost widget of the session.
// Null comes back both for a closed session and for a document that has no frame.
QWidget* FrameWidget(CVarnBaseDoc* d) {
    CVarnBaseFrame* frame = d ? d->GetFrame() : nullptr;
    if (!frame) return nullptr;
    // Inside the program's MDI area the frame's own window is its sub-window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame->parentWidget())) return sub;
    // qobject_cast also gives null for a missing parent, so a frame that stands alone as a
    // top-level window ends up here.
    return frame;
}

}  // namespace

// The size is tested before the access, so index 1 with a single argument gives the error and
// leaves the output untouched.
HRESULT automation::Argument(const std::vector<Variant>& arguments, std::size_t index, Variant* out) {
    if (arguments.size() <= index) return DISP_E_BADPARAMCOUNT;
    *out = arguments[index];
    return S_OK;
}

const MenuFunction* FindMenuFunction(std::string_view name) {
    // A later row of the same name replaces an earlier one.
    const MenuFunction* found = nullptr;
    // The scan must run to the end instead of stopping at the first hit, or the earlier of two
    // equal names would win. The pointer leads into a constant table and stays valid while the
    // program runs.
    for (const auto& row : kMenuFunctions) {
        if (name == row.name) found = &row;
    }
    return found;
}

HRESULT CSessionAutomation::GetIDOfName(std::string_view name, DispId* out) {
    return members_.GetIDOfName(name, out);
}

// The table is held by reference and must outlive this object. Passing the object along lets one
// table serve several sessions.
HRESULT CSessionAutomation::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments,
                                   Variant* result) {
    return members_.Invoke(*this, id, kind, arguments, result);
}

// Emulator and personality rows follow these in the finished table, so a row inserted here shifts
// the identifiers of what comes after it. A property that can be read and written takes two rows
// with the same name and different kinds.
std::vector<SessionMember> SessionAutomationRows() {
    using K = DispatchKind;
    return {
        {"Application", K::PropertyGet,
         [](CSessionAutomation&, Args&, Variant* r) {
             // This row does not touch the document, so it still answers after the session has
             // closed. The object is empty only if there is no host application or the host hands
             // out none.
             IHostApplication* host = CurrentHostApplication();
             return Answer(r, Variant(host ? host->GetAutomationObject() : ComPtr<IDispatch>()));
         }},
        {"Connected", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             CVarnBaseDoc* d = Doc(a);
             // A closed session reads as not connected rather than as an error.
             return Answer(r, Variant(d && d->IsConnectedForOLEAutomation()));
         }},
        {"Caption", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             QWidget* frame = FrameWidget(Doc(a));
             // Scripts exchange text in code page 1252 while Qt holds Unicode, so a title with
             // characters outside that page cannot come through unchanged.
             return Answer(
                 r, Variant(frame ? text::Utf8ToCp1252(frame->windowTitle().toStdString()) : std::string()));
         }},
        {"Caption", K::PropertyPut,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant value;
             if (const HRESULT hr = Argument(args, 0, &value); Failed(hr)) return hr;
             if (QWidget* frame = FrameWidget(Doc(a)))
                 frame->setWindowTitle(QString::fromStdString(text::Cp1252ToUtf8(value.ToString())));
             return S_OK;
         }},
        {"Circuit", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             CVarnBaseDoc* d = Doc(a);
             // Document, connection and method may each be missing. The null is carried down the
             // chain, and the script then gets an empty object.
             CConnection* connection = d ? d->GetConnection() : nullptr;
             ICommMethod2* method = connection ? connection->Method() : nullptr;
             return Answer(r, Variant(method ? GetInterfaceDispatch(method) : ComPtr<IDispatch>()));
         }},
        {"Language", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             CVarnBaseDoc* d = Doc(a);
             return Answer(r, Variant(static_cast<std::int32_t>(d ? d->GetSessionLangID() : 0)));
         }},
        {"Language", K::PropertyPut,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant value;
             if (const HRESULT hr = Argument(args, 0, &value); Failed(hr)) return hr;
             // The put stores nothing here: it only fires the event with the number, so a change
             // takes effect through whatever listens. Without an event manager the put is dropped
             // and still succeeds.
             if (CVarnBaseDoc* d = Doc(a); d && d->GetEventManager())
                 FireNamedEvent(d->GetEventManager(), "LangChangeEvent", value.ToInt());
             return S_OK;
         }},
        {"Visible", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             CVarnBaseDoc* d = Doc(a);
             CVarnBaseView* view = d ? d->GetView() : nullptr;
             // The view is asked although the put shows or hides the frame. Qt reports a child as
             // not visible while its window is hidden, so the two agree.
             return Answer(r, Variant(view && view->isVisible()));
         }},
        {"Visible", K::PropertyPut,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant value;
             if (const HRESULT hr = Argument(args, 0, &value); Failed(hr)) return hr;
             CVarnBaseDoc* d = Doc(a);
             QWidget* frame = FrameWidget(d);
             // FrameWidget returns null without a document, so a frame that is not null also
             // proves that the document pointer may be used.
             if (!frame || !d->GetView()) return S_OK;
             const bool show = value.ToBool();
             // Leaving early protects the window state: showing a frame that is already visible
             // would find no saved value below and turn a maximized frame into a normal one.
             if (show == d->GetView()->isVisible()) return S_OK;
             // The frame keeps how it was shown, so that showing it again restores that.
             if (show) {
                 // The saved number uses the WindowState codes: 0 minimized, 1 normal, 2
                 // maximized. An unset property also converts to 0, which is why that case needs
                 // the isValid test; without it a frame that was never hidden through this member
                 // would come up minimized.
                 const QVariant saved = frame->property("keswinSavedShow");
                 // Setting an invalid QVariant removes the dynamic property, so a saved state is
                 // used for one showing only.
                 frame->setProperty("keswinSavedShow", QVariant());
                 if (saved.toInt() == 2) {
                     frame->showMaximized();
                 } else if (saved.toInt() == 0 && saved.isValid()) {
                     frame->showMinimized();
                 } else {
                     frame->showNormal();
                 }
             } else {
                 // The state is taken before the frame is hidden. Minimized is tested first, so a
                 // frame that reports both states is saved as 0.
                 frame->setProperty("keswinSavedShow",
                                    frame->isMinimized() ? 0 : (frame->isMaximized() ? 2 : 1));
                 frame->hide();
             }
             return S_OK;
         }},
        {"WindowState", K::PropertyGet,
         [](CSessionAutomation& a, Args&, Variant* r) {
             QWidget* frame = FrameWidget(Doc(a));
             // Normal is the answer for a missing frame too. The maximized test comes last and
             // wins when both states are reported.
             std::int32_t state = 1;
             if (frame && frame->isMinimized()) state = 0;
             if (frame && frame->isMaximized()) state = 2;
             return Answer(r, Variant(state));
         }},
        {"WindowState", K::PropertyPut,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant value;
             if (const HRESULT hr = Argument(args, 0, &value); Failed(hr)) return hr;
             if (QWidget* frame = FrameWidget(Doc(a))) {
                 // Numbers other than 0 and 2 count as normal, so 7 restores the window instead of
                 // failing. Qt's show calls also make a hidden window visible, so this put can
                 // undo an earlier Visible = False.
                 switch (value.ToInt()) {
                     case 0:
                         frame->showMinimized();
                         break;
                     case 2:
                         frame->showMaximized();
                         break;
                     default:
                         frame->showNormal();
                         break;
                 }
             }
             return S_OK;
         }},
        {"Close", K::Method,
         [](CSessionAutomation& a, Args&, Variant*) {
             // Closing may take the document with it, so its pointer is not used after this call.
             if (CVarnBaseDoc* d = Doc(a)) d->OnFileClose();
             return S_OK;
         }},
        ScriptObject("LockStep", &CSessionScripting::LockStepObject),
        ScriptObject("StringWait", &CSessionScripting::StringWait),
        ScriptObject("Collect", &CSessionScripting::Collect),
        ScriptObject("KeyWait", &CSessionScripting::KeyWait),
        ScriptObject("EventWait", &CSessionScripting::EventWait),
        {"DoMenuFunction", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant name;
             if (const HRESULT hr = Argument(args, 0, &name); Failed(hr)) return hr;
             CVarnBaseDoc* d = Doc(a);
             const MenuFunction* row = FindMenuFunction(name.ToString());
             CVarnBaseView* view = d ? d->GetView() : nullptr;
             // An unknown name and a closed session give the same false, so a script cannot tell
             // them apart by the result.
             if (!row || !view) return Answer(r, Variant(false));
             if (row->send) return Answer(r, Variant(view->OnCommand(row->command)));
             // The queued command runs from the event loop after this call has returned, so True
             // means accepted, not done. The view may be destroyed in between: as the timer's
             // context it cancels the call, and the guarded pointer tests it once more. The
             // command number is copied because the lambda outlives this scope.
             QPointer<CVarnBaseView> guard(view);
             QTimer::singleShot(0, view, [guard, command = row->command] {
                 if (guard) guard->OnCommand(command);
             });
             return Answer(r, Variant(true));
         }},
        {"ConfigInfo", K::PropertyGet,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             // Only kind 0 depends on the session and is empty once it has closed; the two folders
             // are answered regardless. An unknown kind, say 9, gives an empty string and no
             // error.
             Variant kind;
             if (const HRESULT hr = Argument(args, 0, &kind); Failed(hr)) return hr;
             CVarnBaseDoc* d = Doc(a);
             std::string info;
             switch (kind.ToInt()) {
                 case 0:
                     info = d ? d->GetPathName().string() : std::string();
                     break;
                 case 1:
                     info = files::UserDataDir().string();
                     break;
                 case 2:
                     info = files::ProgramDir().string();
                     break;
                 default:
                     break;
             }
             return Answer(r, Variant(std::move(info)));
         }},
    };
}

}  // namespace keswin::session
