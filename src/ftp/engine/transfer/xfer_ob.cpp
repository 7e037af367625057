/*
 * Lets scripts of the host program drive an FTP session through a dispatch object: they set a host
 * profile and then run command lines. Calls arrive at Invoke, which finds the row in a table
 * shared by all objects and calls the matching method. Command attaches a session when there is
 * none: the host opens it, the XferSetFTPManager event delivers its manager to OnSetManager, and
 * the logon is awaited. The waits run the program's messages, so manager_ can become null during
 * them and is tested again afterwards. The profile needs a host name before the first Command.
 */
#include "ftp/engine/transfer/xfer_ob.h"

#include <algorithm>
#include <cctype>

#include "ftp/engine/session/attach_profile.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"
#include "interfaces/host_application.h"
#include "utility/languages.h"
#include "utility/pumping_wait.h"
#include "utility/string_tables.h"

namespace keswin::ftp {

namespace {

using Args = std::vector<Variant>;
using Row = DispatchEntry<CXferOb>;

/// The members that every transfer object has and this one only answers: a fixed read, writes
/// ignored.
enum class Fixed { Bool, True, Short, Text };
struct FixedMember {
    const char* name;
    Fixed kind;
};
// Each name here becomes a get row and a put row in BuildRows, so a script that sets options of
// another protocol runs without an error. What it writes is dropped, and a later read still gives
// the fixed value.
constexpr FixedMember kFixedMembers[] = {
    {"KermitDuplicateFileWarning", Fixed::Bool},
    {"KermitCheckSumType", Fixed::Text},
    {"KermitPacketSize", Fixed::Short},
    {"XMODEMPacketSize", Fixed::Short},
    {"XMODEMCheckSumType", Fixed::Text},
    {"XMODEMStreaming", Fixed::Bool},
    {"YMODEMPacketSize", Fixed::Short},
    {"YMODEMCheckSumType", Fixed::Text},
    {"YMODEMStreaming", Fixed::Bool},
    {"OrliskPacketSize", Fixed::Short},
    {"OrliskHostEnvironment", Fixed::Text},
    {"OrliskRecordFormat", Fixed::Text},
    {"OrliskLogicalRecordLength", Fixed::Short},
    {"OrliskLocalFileFormat", Fixed::Text},
    {"OrliskEnableCRLFHandling", Fixed::True},
    {"OrliskPromptBeforeOverwrite", Fixed::True},
    {"OrliskStartupTimeout", Fixed::Short},
    {"OrliskResponseTimeout", Fixed::Short},
    {"OrliskAdditionalCommands", Fixed::Text},
    {"OrliskTSOBlockSize", Fixed::Short},
    {"OrliskTSOAllocationUnits", Fixed::Text},
    {"OrliskTSOAUPrimary", Fixed::Short},
    {"OrliskTSOAUSecondary", Fixed::Short},
    {"OrliskTSOAverageBlockSize", Fixed::Short},
};

/// The file members of the other methods: they do nothing here and fail.
struct FileMember {
    const char* name;
    // The least number of arguments a call must bring; more are accepted.
    std::size_t arguments;
};
constexpr FileMember kFileMembers[] = {
    {"SendFile", 1}, {"SendFileAs", 2}, {"ReceiveFile", 1}, {"ReceiveFileAs", 2}};

// Fixed::Text leaves the switch and shares the last return, so a value outside the enumeration
// would also read as an empty text.
Variant FixedValue(Fixed kind) {
    switch (kind) {
        case Fixed::Bool:
            return Variant(false);
        case Fixed::True:
            return Variant(true);
        case Fixed::Short:
            return Variant(std::int32_t{0});
        case Fixed::Text:
            break;
    }
    return Variant(std::string());
}

/// The get and put rows of a text property of the host profile.
void AddProfileText(std::vector<Row>& rows, const char* name, std::string CHostEntry::*field, bool readable) {
    // The pointer to member selects which field of the profile the row serves, so one pair of
    // lambdas covers the host name, user name and password. When readable is false the get still
    // succeeds, with an empty text.
    rows.push_back(
        Row{name, DispatchKind::PropertyGet, [field, readable](CXferOb& ob, Args&, Variant* result) {
                // A password is written, never read back.
                if (result) *result = Variant(readable ? ob.Profile().*field : std::string());
                return S_OK;
            }});
    rows.push_back(Row{name, DispatchKind::PropertyPut, [field](CXferOb& ob, Args& args, Variant*) {
                           if (args.empty()) return DISP_E_BADPARAMCOUNT;
                           // The new value of a property put is taken from the end of the
                           // arguments.
                           ob.Profile().*field = args.back().ToString();
                           return S_OK;
                       }});
}

// A readable and writable property takes two rows of the same name that differ in their kind. The
// rows hold no object; each lambda receives the one it works on as an argument.
std::vector<Row> BuildRows() {
    std::vector<Row> rows;
    rows.push_back(Row{"Command", DispatchKind::Method, [](CXferOb& ob, Args& args, Variant* result) {
                           if (args.empty()) return DISP_E_BADPARAMCOUNT;
                           const bool ok = ob.Command(args[0].ToString());
                           // A failed command line is no dispatch error: the call returns S_OK and
                           // the script sees false. Only a missing argument gives an error code.
                           if (result) *result = Variant(ok);
                           return S_OK;
                       }});
    rows.push_back(Row{"ProtocolName", DispatchKind::PropertyGet, [](CXferOb&, Args&, Variant* result) {
                           if (result) *result = Variant(std::string("FTP"));
                           return S_OK;
                       }});
    rows.push_back(Row{"Setup", DispatchKind::Method, [](CXferOb& ob, Args& args, Variant*) {
                           if (args.empty()) return DISP_E_BADPARAMCOUNT;
                           ob.Setup(args[0].ToString());
                           return S_OK;
                       }});
    for (const FixedMember& member : kFixedMembers) {
        const Variant value = FixedValue(member.kind);
        rows.push_back(Row{member.name, DispatchKind::PropertyGet, [value](CXferOb&, Args&, Variant* result) {
                               if (result) *result = value;
                               return S_OK;
                           }});
        rows.push_back(
            Row{member.name, DispatchKind::PropertyPut, [](CXferOb&, Args&, Variant*) { return S_OK; }});
    }
    for (const FileMember& member : kFileMembers) {
        const std::size_t needed = member.arguments;
        rows.push_back(
            Row{member.name, DispatchKind::Method, [needed](CXferOb&, Args& args, Variant* result) {
                    // Too few arguments are an error of the call; with enough of them the method
                    // succeeds as a call and answers false.
                    if (args.size() < needed) return DISP_E_BADPARAMCOUNT;
                    if (result) *result = Variant(false);
                    return S_OK;
                }});
    }
    AddProfileText(rows, "FTPHostName", &CHostEntry::host_name, true);
    AddProfileText(rows, "FTPUserName", &CHostEntry::user_name, true);
    AddProfileText(rows, "FTPUserPassword", &CHostEntry::password, false);
    rows.push_back(Row{"FTPAutoConnect", DispatchKind::PropertyGet, [](CXferOb& ob, Args&, Variant* result) {
                           if (result) *result = Variant(ob.AutoConnect());
                           return S_OK;
                       }});
    rows.push_back(Row{"FTPAutoConnect", DispatchKind::PropertyPut, [](CXferOb& ob, Args& args, Variant*) {
                           if (args.empty()) return DISP_E_BADPARAMCOUNT;
                           ob.SetAutoConnect(args.back().ToBool());
                           return S_OK;
                       }});
    return rows;
}

const DispatchTable<CXferOb>& Table() {
    // Built on first use and kept until the program ends; the language makes this initialisation
    // run once even with several threads.
    static const DispatchTable<CXferOb> table(BuildRows());
    return table;
}

// Cuts white space only from the sides asked for; a text of nothing but white space becomes empty.
// The cast matters because isspace is undefined for negative values, which a plain char can hold.
std::string Trim(std::string_view text, bool left, bool right) {
    std::size_t first = 0, last = text.size();
    if (left)
        while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    if (right)
        while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

// Works byte by byte under the current C locale; the unsigned char parameter keeps bytes from 0x80
// up from reaching tolower as negative numbers.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The host program's modal state around a command: disabled on entry, enabled on every return.
class ModalCommand {
public:
    ModalCommand() { Enable(false); }
    ~ModalCommand() { Enable(true); }
    ModalCommand(const ModalCommand&) = delete;
    ModalCommand& operator=(const ModalCommand&) = delete;
    // Static, so that a running command can disable again after other code may have enabled. One
    // command can disable up to three times, but enables once, in the destructor. Without a host
    // application it does nothing.
    static void Enable(bool enable) {
        if (IHostApplication* host = CurrentHostApplication()) host->EnableModeless(enable);
    }
};

}  // namespace

// Counts distinct names, not rows, since a property's get and put share a name. There are 3
// general members, 24 fixed ones, 4 file methods, 3 profile texts and FTPAutoConnect: 35 names
// from 63 rows.
int CXferOb::MemberCount() {
    std::vector<std::string> names;
    for (const auto& row : BuildRows())
        if (std::find(names.begin(), names.end(), row.name) == names.end()) names.emplace_back(row.name);
    return static_cast<int>(names.size());
}

HRESULT CXferOb::Create(CModuleObject* module, IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // An outer object is refused, because this class cannot be part of an aggregate.
    if (outer) return CLASS_E_NOAGGREGATION;
    // The local pointer holds the object during the query. If the interface is not supported, its
    // release at the return destroys the object again.
    ComPtr<CXferOb> object = MakeComObject<CXferOb>(module);
    return object->QueryInterface(iid, out);
}

CXferOb::CXferOb(CModuleObject* module) : module_(module) {
    // The module counts the object and stays locked while it lives; the destructor undoes the two
    // steps in reverse order.
    if (module_) {
        module_->ObjectCreated();
        module_->Lock();
    }
}

CXferOb::~CXferOb() {
    // The attached session stays open; it only loses the waits of this object.
    if (manager_) manager_->SetOperationDoneEvent(nullptr);
    // Both event objects point at handlers inside this object, so they go while it is still whole
    // and before the module is unlocked.
    manager_event_.reset();
    lang_event_.reset();
    if (module_) {
        module_->Unlock();
        module_->ObjectDestroyed();
    }
}

// Uses the language given to this object, not the current user-interface language, and falls back
// to the English table; a number unknown to both gives an empty text.
std::string CXferOb::Text(int id) const {
    if (auto text = FindString(kSessionResourceKey, static_cast<unsigned>(id), language_)) return *text;
    return std::string(SessionTextOf(id));
}

// The language is set before the events are connected. Without an event manager the object listens
// for neither event, and the call still returns 0.
int CXferOb::Initialize(IEventManager* events, HOSEOB*, HOSEOB*, TargetId, std::uint16_t language) {
    events_ = ComPtr<IEventManager>(events);
    LangChangeCommand(language);
    if (events_) {
        // The cast selects the handler base inside this object.
        lang_event_ = std::make_unique<CEventObject>(events_.Get(), "LangChangeEvent",
                                                     static_cast<CLangChangeEventHandler*>(this), 0);
        manager_event_ =
            std::make_unique<CEventObject>(events_.Get(), "XferSetFTPManager", &manager_handler_, 0);
    }
    return 0;
}

int CXferOb::LangChangeCommand(std::uint32_t language) {
    // Only the low 16 bits are the language: 0x00010407 becomes 0x0407. A result of 0 means the
    // user-interface language.
    language_ = static_cast<std::uint16_t>(language & 0xFFFF);
    if (language_ == 0) language_ = GetUILanguage();
    IHostApplication* host = CurrentHostApplication();
    if (!host) return 1;
    return host->SelectLanguageResources(kSessionResourceKey, language_) ? 1 : 0;
}

int CXferOb::ManagerHandler::Dispatch(EVENT_RECORD* record) {
    // The event's parameter is a block whose arg carries the manager's address as a number.
    // Without a block the event counts as not handled.
    auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
    if (!block) return 0;
    owner_.OnSetManager(reinterpret_cast<CFTPManager*>(block->arg));
    block->result = 0;
    return 1;
}

// The manager is borrowed, never deleted here, and null detaches the object. The event is set in
// either case, so the waiting code has to look at manager_ itself.
void CXferOb::OnSetManager(CFTPManager* manager) {
    manager_ = manager;
    if (attach_wait_) attach_wait_->Set();
}

int CXferOb::QueryCapability(int* out) {
    if (out) *out = 1;
    return 0;
}

int CXferOb::QueryOption(int, int* out) {
    if (out) *out = 0;
    return 0;
}

// The state tells only whether a session is attached, not whether a command is running.
int CXferOb::GetState(int* out) {
    if (out) *out = manager_ ? kXferWithSession : kXferIdle;
    return 0;
}

int CXferOb::Abort() {
    if (manager_) manager_->ResetSession(false);
    return 0;
}

// The two commands inserted are those that IsCommandHandled accepts; change both places together.
int CXferOb::InsertMenuItems(ITransferMenu* menu) {
    if (!menu) return 1;
    menu->InsertItem(xfer_command::kDragDrop, Text(kTextMenuFtpDragAndDrop));
    menu->InsertItem(xfer_command::kCommandMode, Text(kTextMenuFtpCommandMode));
    menu->RemoveItem(xfer_command::kSend);
    menu->RemoveItem(xfer_command::kReceive);
    menu->RemoveItem(xfer_command::kProperties);
    return 0;
}

int CXferOb::IsCommandHandled(int command) {
    return command == xfer_command::kDragDrop || command == xfer_command::kCommandMode ? 1 : 0;
}

HRESULT CXferOb::GetIDOfName(std::string_view name, DispId* out) {
    return Table().GetIDOfName(name, out);
}

HRESULT CXferOb::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    // A command's waits run the program's messages: the session may drop the object meanwhile.
    ComPtr<CXferOb> keep(this);
    return Table().Invoke(*this, id, kind, arguments, result);
}

HRESULT CXferOb::GetSink(IScriptSink** out) {
    return sink_.Get(static_cast<IDispatch*>(this), out);
}

HRESULT CXferOb::SetSink(IScriptSink* sink) {
    return sink_.Set(static_cast<IDispatch*>(this), sink);
}

// The setting lives in the session, not in this object: without a session it reads as false and a
// write is dropped.
bool CXferOb::AutoConnect() const {
    return manager_ && manager_->OpenedFromFile();
}

void CXferOb::SetAutoConnect(bool on) {
    if (manager_) manager_->SetOpenedFromFile(on);
}

// Starts from an empty profile, so a key that is left out ends up empty; the auto-connect setting
// changes only when its key is given. "HostName = HOST1 , UserName=User1" gives host "host1", user
// "User1" and an empty password.
void CXferOb::Setup(const std::string& options) {
    profile_.host_name.clear();
    profile_.user_name.clear();
    profile_.password.clear();
    std::size_t at = 0;
    // A position equal to the size is allowed, so an empty string or one ending in a comma takes
    // one more round with an empty item, which is skipped. After the last item the position
    // becomes size + 1 and ends the loop.
    while (at <= options.size()) {
        const auto comma = options.find(',', at);
        const std::string item = Trim(
            std::string_view(options).substr(at, comma == std::string::npos ? std::string::npos : comma - at),
            true, true);
        at = comma == std::string::npos ? options.size() + 1 : comma + 1;
        const auto equals = item.find('=');
        // Only the first equals sign splits, so "UserPassword=a=b" stores "a=b". A comma always
        // ends the item and cannot be part of a value.
        if (item.empty() || equals == std::string::npos || equals == 0) continue;
        // Keys, host names and "true" are case-blind; a user name and a password keep their case.
        const std::string key = Lower(Trim(std::string_view(item).substr(0, equals), false, true));
        const std::string value = Trim(std::string_view(item).substr(equals + 1), true, false);
        if (key == "hostname") {
            profile_.host_name = Lower(value);
        } else if (key == "username") {
            profile_.user_name = value;
        } else if (key == "userpassword") {
            profile_.password = value;
        } else if (key == "autoconnect") {
            SetAutoConnect(Lower(value) == "true");
        }
    }
}

// True only if the event itself was set; a timeout and an abort both give false. A missing timeout
// means no time limit.
bool CXferOb::WaitFor(Event& event, std::optional<std::chrono::milliseconds> timeout) {
    // An event that is already set wins even when the abort handle is set too.
    if (event.IsSet()) return true;
    // A script's Stop, or the end of its session, sets the abort handle of the session's scripts.
    const std::shared_ptr<Event> abort = GetAbortHandle(events_.Get());
    // The order matters: result 0 stands for the first object, the event, so the abort handle has
    // to come second.
    Waitable* objects[] = {&event, abort.get()};
    return PumpingWait(objects, timeout) == 0;
}

// Gets a session in two stages, each with its own time limit: first the manager has to arrive,
// then its logon has to end. Success needs a session that is still there and ready.
bool CXferOb::AttachSession() {
    IHostApplication* host = CurrentHostApplication();
    if (!host) return false;
    ModalCommand::Enable(false);
    // Must exist before the session is opened, because the manager can arrive inside that call. It
    // is a manual-reset event, so it stays set until the wait looks at it; the local copy below
    // keeps it alive meanwhile.
    attach_wait_ = std::make_shared<Event>(Event::Reset::Manual);
    const std::shared_ptr<Event> attached = attach_wait_;
    // The request is a setting of the class, not of one session, so it is raised just around the
    // opening and taken back right after.
    CFTPManager::SetCommandModeRequest(true);
    const bool opened =
        host->OpenModuleSession("FTP", events_.Get(), language_, EncodeAttachProfile(profile_));
    CFTPManager::SetCommandModeRequest(false);
    // The host may have attached the session while it opened it: then there is nothing to wait for.
    if (opened && !manager_) WaitFor(*attached, kAttachTimeout);
    attach_wait_.reset();
    // What counts is whether a manager arrived, not how the opening or the wait ended.
    if (!manager_) return false;
    const std::shared_ptr<Event> logon = manager_->CreateLogonDoneEvent();
    if (!WaitFor(*logon, kLogonTimeout)) return false;
    // The session may have closed during the wait.
    return manager_ && manager_->IsReady();
}

bool CXferOb::Command(const std::string& line) {
    const ModalCommand modal;
    // A profile without a host name is refused even when a session is already attached.
    if (profile_.host_name.empty()) return false;
    // A second command that arrives while the first waits (the waits run messages) is refused.
    if (in_command_) return false;
    in_command_ = true;
    // Clears the flag on every return below. It is declared after the check above, so a refused
    // second command does not clear the flag of the first.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{in_command_};
    if (!manager_ && !AttachSession()) return false;
    if (!manager_ || IsWaitRefused(0)) return false;
    ModalCommand::Enable(false);
    const auto done = std::make_shared<Event>(Event::Reset::Manual);
    // Registered before the line starts, so that a line that finishes inside RunCommandLine still
    // signals this event.
    manager_->SetOperationDoneEvent(done);
    manager_->RunCommandLine(line);
    // A line that is already finished needs no wait. Otherwise the wait has no time limit and ends
    // with the event or with the abort handle.
    bool ended = !manager_ || !manager_->LineRunning() || WaitFor(*done, std::nullopt);
    // The session may have ended while the line ran; then the line failed.
    if (!manager_) return false;
    // The line is asked again even after the event was set: one that is still running is stopped
    // and counts as failed.
    if (!ended || manager_->LineRunning()) {
        manager_->AbortOperation();
        ended = false;
    }
    // Taken back so that later operations of the session do not signal the event of a command that
    // has returned.
    manager_->SetOperationDoneEvent(nullptr);
    return ended && manager_->LastLineOk();
}

}  // namespace keswin::ftp
