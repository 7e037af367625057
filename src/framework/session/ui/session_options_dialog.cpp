/*
 * Runs the modal property sheet of one session and carries its values both ways. Settings held by
 * the session's event subscribers travel through two local records, whose addresses are fired with
 * the Get events before the sheet opens and with the Set events after OK. Translation settings and
 * macro files are copied straight between the document and the pages. The document is written
 * after the sheet has been accepted and the session has been found still open.
 */
#include "framework/session/ui/session_options_dialog.h"

#include <QPointer>

#include "framework/session/all_em_doc.h"
#include "framework/session/base_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/macro_file_names.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/capture_properties_page.h"
#include "framework/session/ui/character_conversion_page.h"
#include "framework/session/ui/macro_properties_page.h"
#include "framework/session/ui/paste_properties_page.h"
#include "interfaces/comm_method.h"
#include "interfaces/text_transfer.h"
#include "utility/host_services.h"
#include "utility/ui/loc_property_sheet.h"

namespace keswin::session {

namespace {

// The OEM code page of the platform, whose name the character set list shows.
constexpr int kOemCodePage = 437;

// An event argument is an integer, so a record travels as its address. The records are locals of
// RunSessionOptions and outlive the calls that fire them.
std::intptr_t Address(void* record) {
    return reinterpret_cast<std::intptr_t>(record);
}

}  // namespace

bool RunSessionOptions(CVarnBaseView& view, QWidget* parent, int page) {
    CVarnBaseDoc* session = view.GetBaseDocument();
    if (!session || session->IsClosed()) return false;
    CVarnBaseDoc& document = *session;
    const std::uint16_t language = document.GetSessionLangID();
    const std::filesystem::path user_folder = Host().GetFolder(HostFolder::UserMacros, {});
    const std::filesystem::path workgroup_folder = Host().GetFolder(HostFolder::WorkgroupMacros, {});
    // A session without a macro file of its own starts from the default name. After OK the chosen
    // name is stored, so the field is then filled even if the user kept the default.
    const std::string user_current = document.user_macro_file_.empty()
                                         ? document.GetDefaultUserScriptFileName()
                                         : document.user_macro_file_;
    const std::string workgroup_current = document.workgroup_macro_file_.empty()
                                              ? document.GetDefaultWorkgroupScriptFileName()
                                              : document.workgroup_macro_file_;

    CLocPropertySheet sheet(text_id::SessionOptionsTitle, SessionTextsKey(), language, parent, page);
    auto* capture = new CCapturePropertiesPage(language);
    // Built and exchanged but not shown, so that the pacing goes back as it came.
    auto* paste = new CPastePropertiesPage(language);
    // The sheet becomes the owner because AddPage is not called for this page, and the sheet's
    // destructor deletes it on each way out of the function.
    paste->setParent(&sheet);
    paste->hide();
    auto* conversion = new CCharacterConversionPage(language, kOemCodePage);
    auto* macros = new CMacroPropertiesPage(
        language, {user_folder, user_current, document.GetDefaultUserScriptFileName()},
        {workgroup_folder, workgroup_current, document.GetDefaultWorkgroupScriptFileName()});
    sheet.SetSheetHelp(text_id::HelpFile, {});

    // Both records start value-initialised or default-built, so the pages still get defined input
    // when there is no event manager to fill them.
    CommPaceConfig pace{};
    TextTransferSettings settings;
    IEventManager* events = document.GetEventManager();
    if (events) {
        FireNamedEvent(events, "CommGetPaceConfig", Address(&pace));
        FireNamedEvent(events, "CommGetTextxrConfig", Address(&settings));
    }
    capture->ExchangeSettings(settings, true);
    paste->ExchangeSettings(pace, settings, true);
    conversion->file_format = document.pc_file_format_ ? 1 : 0;
    conversion->binary_translation = document.binary_translation_;
    conversion->text_translation = document.text_translation_;

    // The order of these calls gives the page numbers that callers pass as `page`: 0, 1 and 2.
    sheet.AddPage(capture);
    sheet.AddPage(conversion);
    sheet.AddPage(macros);

    // The session may close while the sheet runs its own loop: its view goes with it, and a
    // document that goes first leaves its view without one.
    const QPointer<CVarnBaseView> guard(&view);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    // The order of the tests matters: the view pointer is checked before it is used, and the
    // document is touched last, once the view still names it.
    if (!accepted || !guard || guard->GetBaseDocument() != session || document.IsClosed()) return false;

    // Capture and Paste write into the same settings record, so both must store before the Set
    // events below send it.
    capture->ExchangeSettings(settings, false);
    paste->ExchangeSettings(pace, settings, false);
    // The manager is fetched again, since the pointer taken before the sheet ran may no longer be
    // the document's.
    if ((events = document.GetEventManager())) {
        FireNamedEvent(events, "CommSetPaceConfig", Address(&pace));
        FireNamedEvent(events, "CommSetTextxrConfig", Address(&settings));
    }
    document.binary_translation_ = conversion->binary_translation;
    document.pc_file_format_ = conversion->file_format == 1;
    document.text_translation_ = conversion->text_translation;
    // The page gives a name that is joined to the folder it was listed from, so the document keeps
    // a full path.
    document.user_macro_file_ = (user_folder / macros->UserFile()).string();
    document.workgroup_macro_file_ = (workgroup_folder / macros->WorkgroupFile()).string();
    document.SetModifiedFlag(true);
    return true;
}

}  // namespace keswin::session
