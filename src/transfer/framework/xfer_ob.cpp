/*
 * Presents a transfer method both to the COM host and to session scripts through one object.
 * BuildRows() lists the script members by name, Table() turns that list into a single dispatch
 * table shared by every CXferOb, and GetIDOfName() and Invoke() work on that table. A row calls
 * the object itself, goes straight to the owned method object through Method(), or answers a fixed
 * value. The object holds its counts on the module from the end of construction until its method
 * object is gone.
 */
#include "transfer/framework/xfer_ob.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace keswin::xfer {
namespace {

using Args = std::vector<Variant>;
using Row = DispatchEntry<CXferOb>;

// Sets a lower bound only: surplus arguments pass and are ignored. A row has to run this check
// before it indexes args, so SendFileAs with one argument answers DISP_E_BADPARAMCOUNT before
// args[1] is read.
HRESULT NeedArguments(const Args& args, std::size_t count) {
    return args.size() < count ? DISP_E_BADPARAMCOUNT : S_OK;
}

/// A method member that answers a value.
template <class F>
Row MethodRow(const char* name, F f) {
    // The callable is copied into the row, because the row lives on in the table after BuildRows()
    // has returned.
    return Row{name, DispatchKind::Method,
               [f](CXferOb& ob, Args& args, Variant* result) -> HRESULT { return f(ob, args, result); }};
}

/// The get and put rows of a property of the method object.
template <class T>
void AddProperty(
    std::vector<Row>& rows, const char* name, T (CXferTransferBase::*get)(),
    void (CXferTransferBase::*set)(std::conditional_t<std::is_same_v<T, std::string>, const T&, T>)) {
    // The member pointer is captured by value and applied to the object the call arrives on, so
    // one row serves all objects. The getter runs even when the caller passes no result.
    rows.push_back(
        Row{name, DispatchKind::PropertyGet, [get](CXferOb& ob, Args&, Variant* result) -> HRESULT {
                const T value = (ob.Method().*get)();
                if (result) {
                    // Text and bool keep their own kind of Variant, while a short is widened to 32
                    // bits, so scripts see the numeric properties as one integer type.
                    if constexpr (std::is_same_v<T, std::string>) {
                        *result = Variant(value);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        *result = Variant(value);
                    } else {
                        *result = Variant(static_cast<std::int32_t>(value));
                    }
                }
                return S_OK;
            }});
    rows.push_back(Row{name, DispatchKind::PropertyPut, [set](CXferOb& ob, Args& args, Variant*) -> HRESULT {
                           if (args.empty()) return DISP_E_BADPARAMCOUNT;
                           // The new value is the last argument. The conversion follows the type
                           // of the property and not that of the script's value.
                           const Variant& value = args.back();
                           if constexpr (std::is_same_v<T, std::string>) {
                               (ob.Method().*set)(value.ToString());
                           } else if constexpr (std::is_same_v<T, bool>) {
                               (ob.Method().*set)(value.ToBool());
                           } else {
                               (ob.Method().*set)(static_cast<short>(value.ToInt()));
                           }
                           return S_OK;
                       }});
}

/// A property that reads a fixed value and ignores writes (the FTP properties of these modules).
void AddFixedProperty(std::vector<Row>& rows, const char* name, Variant value) {
    rows.push_back(Row{name, DispatchKind::PropertyGet, [value](CXferOb&, Args&, Variant* result) -> HRESULT {
                           if (result) *result = value;
                           return S_OK;
                       }});
    // A write succeeds whatever it carries, even without an argument, so a script that sets such a
    // property runs on. A later read still gives the fixed value.
    rows.push_back(Row{name, DispatchKind::PropertyPut, [](CXferOb&, Args&, Variant*) { return S_OK; }});
}

// A property adds two rows under the same name, one to read and one to write, and a method adds
// one. Both the dispatch table and MemberCount() are built from this list, so a member added here
// reaches both.
std::vector<Row> BuildRows() {
    using B = CXferTransferBase;
    std::vector<Row> rows;
    rows.push_back(MethodRow("Command", [](CXferOb& ob, Args& args, Variant* result) {
        if (HRESULT hr = NeedArguments(args, 1); hr != S_OK) return hr;
        // The HRESULT tells whether the call was well formed, and the Variant tells whether the
        // work succeeded. A refused command therefore returns S_OK with false as its result, and
        // the send and receive rows do the same.
        const bool ok = ob.Command(args[0].ToString());
        if (result) *result = Variant(ok);
        return S_OK;
    }));
    rows.push_back(Row{"ProtocolName", DispatchKind::PropertyGet, [](CXferOb& ob, Args&, Variant* result) {
                           if (result) *result = Variant(ob.ProtocolName());
                           return S_OK;
                       }});
    rows.push_back(MethodRow("Setup", [](CXferOb& ob, Args& args, Variant*) {
        if (HRESULT hr = NeedArguments(args, 1); hr != S_OK) return hr;
        ob.Setup(args[0].ToString());
        return S_OK;
    }));
    // The template argument chooses the conversions: ToBool() for bool, ToInt() for short and
    // ToString() for text.
    AddProperty<bool>(rows, "KermitDuplicateFileWarning", &B::GetKermitDuplicateFileWarning,
                      &B::SetKermitDuplicateFileWarning);
    AddProperty<std::string>(rows, "KermitCheckSumType", &B::GetKermitCheckSumType,
                             &B::SetKermitCheckSumType);
    AddProperty<short>(rows, "KermitPacketSize", &B::GetKermitPacketSize, &B::SetKermitPacketSize);
    AddProperty<short>(rows, "XMODEMPacketSize", &B::GetXMODEMPacketSize, &B::SetXMODEMPacketSize);
    AddProperty<std::string>(rows, "XMODEMCheckSumType", &B::GetXMODEMCheckSumType,
                             &B::SetXMODEMCheckSumType);
    AddProperty<bool>(rows, "XMODEMStreaming", &B::GetXMODEMStreaming, &B::SetXMODEMStreaming);
    AddProperty<short>(rows, "YMODEMPacketSize", &B::GetYMODEMPacketSize, &B::SetYMODEMPacketSize);
    AddProperty<std::string>(rows, "YMODEMCheckSumType", &B::GetYMODEMCheckSumType,
                             &B::SetYMODEMCheckSumType);
    AddProperty<bool>(rows, "YMODEMStreaming", &B::GetYMODEMStreaming, &B::SetYMODEMStreaming);
    AddProperty<short>(rows, "OrliskPacketSize", &B::GetOrliskPacketSize, &B::SetOrliskPacketSize);
    AddProperty<std::string>(rows, "OrliskHostEnvironment", &B::GetOrliskHostEnvironment,
                             &B::SetOrliskHostEnvironment);
    AddProperty<std::string>(rows, "OrliskRecordFormat", &B::GetOrliskRecordFormat,
                             &B::SetOrliskRecordFormat);
    AddProperty<short>(rows, "OrliskLogicalRecordLength", &B::GetOrliskLogicalRecordLength,
                       &B::SetOrliskLogicalRecordLength);
    AddProperty<std::string>(rows, "OrliskLocalFileFormat", &B::GetOrliskLocalFileFormat,
                             &B::SetOrliskLocalFileFormat);
    AddProperty<bool>(rows, "OrliskEnableCRLFHandling", &B::GetOrliskEnableCRLFHandling,
                      &B::SetOrliskEnableCRLFHandling);
    AddProperty<bool>(rows, "OrliskPromptBeforeOverwrite", &B::GetOrliskPromptBeforeOverwrite,
                      &B::SetOrliskPromptBeforeOverwrite);
    AddProperty<short>(rows, "OrliskStartupTimeout", &B::GetOrliskStartupTimeout,
                       &B::SetOrliskStartupTimeout);
    AddProperty<short>(rows, "OrliskResponseTimeout", &B::GetOrliskResponseTimeout,
                       &B::SetOrliskResponseTimeout);
    AddProperty<std::string>(rows, "OrliskAdditionalCommands", &B::GetOrliskAdditionalCommands,
                             &B::SetOrliskAdditionalCommands);
    AddProperty<short>(rows, "OrliskTSOBlockSize", &B::GetOrliskTSOBlockSize, &B::SetOrliskTSOBlockSize);
    AddProperty<std::string>(rows, "OrliskTSOAllocationUnits", &B::GetOrliskTSOAllocationUnits,
                             &B::SetOrliskTSOAllocationUnits);
    AddProperty<short>(rows, "OrliskTSOAUPrimary", &B::GetOrliskTSOAUPrimary, &B::SetOrliskTSOAUPrimary);
    AddProperty<short>(rows, "OrliskTSOAUSecondary", &B::GetOrliskTSOAUSecondary,
                       &B::SetOrliskTSOAUSecondary);
    AddProperty<short>(rows, "OrliskTSOAverageBlockSize", &B::GetOrliskTSOAverageBlockSize,
                       &B::SetOrliskTSOAverageBlockSize);
    // The plain forms pass an empty second name, and the "As" forms below pass the script's second
    // argument to the same method call.
    rows.push_back(MethodRow("SendFile", [](CXferOb& ob, Args& args, Variant* result) {
        if (HRESULT hr = NeedArguments(args, 1); hr != S_OK) return hr;
        const bool ok = ob.Method().SendFiles(args[0].ToString(), {});
        if (result) *result = Variant(ok);
        return S_OK;
    }));
    rows.push_back(MethodRow("SendFileAs", [](CXferOb& ob, Args& args, Variant* result) {
        if (HRESULT hr = NeedArguments(args, 2); hr != S_OK) return hr;
        const bool ok = ob.Method().SendFiles(args[0].ToString(), args[1].ToString());
        if (result) *result = Variant(ok);
        return S_OK;
    }));
    rows.push_back(MethodRow("ReceiveFile", [](CXferOb& ob, Args& args, Variant* result) {
        if (HRESULT hr = NeedArguments(args, 1); hr != S_OK) return hr;
        const bool ok = ob.Method().ReceiveFiles(args[0].ToString(), {});
        if (result) *result = Variant(ok);
        return S_OK;
    }));
    rows.push_back(MethodRow("ReceiveFileAs", [](CXferOb& ob, Args& args, Variant* result) {
        if (HRESULT hr = NeedArguments(args, 2); hr != S_OK) return hr;
        const bool ok = ob.Method().ReceiveFiles(args[0].ToString(), args[1].ToString());
        if (result) *result = Variant(ok);
        return S_OK;
    }));
    AddFixedProperty(rows, "FTPHostName", Variant(std::string()));
    AddFixedProperty(rows, "FTPUserName", Variant(std::string()));
    AddFixedProperty(rows, "FTPUserPassword", Variant(std::string()));
    AddFixedProperty(rows, "FTPAutoConnect", Variant(false));
    return rows;
}

// Built on first use and then kept for the life of the process. The ids stay the same because the
// rows never change afterwards.
const DispatchTable<CXferOb>& Table() {
    static const DispatchTable<CXferOb> table(BuildRows());
    return table;
}

// Returns a copy without white space on the chosen sides. The two scans stop where they meet, so
// blank text gives an empty string.
std::string Trim(std::string_view text, bool left, bool right) {
    std::size_t first = 0, last = text.size();
    if (left)
        while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    if (right)
        while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

// Reads the leading decimal digits, with an optional minus: "1024k" gives 1024. Text that does not
// start with a number, or a number too large for long, leaves the initial 0.
long DecimalValue(const std::string& text) {
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Counts distinct names, so the read and write rows of a property count once. With 3 members of
// the object itself, 24 method properties, 4 file transfers and 4 fixed properties that makes 35.
int CXferOb::MemberCount() {
    std::vector<std::string> names;
    for (const auto& row : BuildRows()) {
        if (std::find(names.begin(), names.end(), row.name) == names.end()) names.emplace_back(row.name);
    }
    return static_cast<int>(names.size());
}

// On success the caller gets its own reference through QueryInterface(). When the interface is not
// supported, the local pointer holds the last reference and the new object goes away on return.
HRESULT CXferOb::Create(const XferObDescription& description, IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<CXferOb> object = MakeComObject<CXferOb>(description);
    return object->QueryInterface(iid, out);
}

// create_method must give an object, since the forwarding calls use method_ without a test. The
// protocol name is kept as a view, so its text has to outlive this object.
CXferOb::CXferOb(const XferObDescription& description)
    : protocol_name_(description.protocol_name),
      module_(description.module ? description.module() : nullptr),
      method_(description.create_method()) {
    // The counts are taken last: if create_method throws, the destructor does not run, and nothing
    // has been counted that it would have to give back.
    if (module_) {
        module_->ObjectCreated();
        module_->Lock();
    }
}

CXferOb::~CXferOb() {
    // The method object is destroyed by hand while the module is still locked. Left to the member
    // destructors, it would go after the counts had been returned.
    method_.reset();
    if (module_) {
        module_->Unlock();
        module_->ObjectDestroyed();
    }
}

// The order of the arguments differs from that of the method object, which takes the view first.
int CXferOb::Initialize(IEventManager* events, HOSEOB* to_host, HOSEOB* from_host, TargetId view,
                        std::uint16_t language) {
    events_ = ComPtr<IEventManager>(events);
    return method_->Initialize(view, events, to_host, from_host, language);
}

// Reports 0 for any option and succeeds, without asking the method object.
int CXferOb::QueryOption(int, int* out) {
    if (out) *out = 0;
    return 0;
}

// The lookup does not depend on this object, so an id found through one CXferOb also fits the next
// one.
HRESULT CXferOb::GetIDOfName(std::string_view name, DispId* out) {
    return Table().GetIDOfName(name, out);
}

HRESULT CXferOb::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    // A script may end the session inside a modal transfer; the object lives until the call returns.
    ComPtr<CXferOb> keep(this);
    return Table().Invoke(*this, id, kind, arguments, result);
}

HRESULT CXferOb::GetSink(IScriptSink** out) {
    return sink_.Get(static_cast<IDispatch*>(this), out);
}

HRESULT CXferOb::SetSink(IScriptSink* sink) {
    return sink_.Set(static_cast<IDispatch*>(this), sink);
}

// The two calls report success in opposite ways: StartCommandMode() with 0, RunCommandLine() with
// a value other than 0. The line is not run when command mode cannot start.
bool CXferOb::Command(const std::string& line) {
    if (method_->StartCommandMode(0) != 0) return false;
    return method_->RunCommandLine(line) != 0;
}

// Applies a list such as "PacketSize = 1024, Streaming=YES" from left to right, so a later item
// overrides an earlier one for the same setting. Items without "=" or without a key are skipped
// silently.
void CXferOb::Setup(const std::string& options) {
    std::size_t at = 0;
    while (at <= options.size()) {
        const auto comma = options.find(',', at);
        std::string item = options.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // After the last item the position moves one past the end, which stops the loop. It is set
        // before the continue statements below, so a skipped item cannot repeat.
        at = comma == std::string::npos ? options.size() + 1 : comma + 1;
        item = Trim(item, true, true);
        if (item.empty()) continue;
        // The whole item is lowered, value included, so "YES" matches "yes", and text values also
        // reach the method in lower case.
        std::transform(item.begin(), item.end(), item.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // The first "=" divides the item, so a value may itself contain "=" but not a comma.
        const auto equals = item.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        const std::string key = Trim(item.substr(0, equals), false, true);
        const std::string value = Trim(item.substr(equals + 1), true, false);
        // Exactly "yes" turns a switch on; other values, "true" and "1" among them, turn it off.
        if (key == "duplicatefilewarning") {
            method_->SetKermitDuplicateFileWarning(value == "yes");
        } else if (key == "sendpacketsize" || key == "receivepacketsize") {
            const auto size = static_cast<short>(DecimalValue(value));
            // Both keys write the one Kermit size, so the later wins:
            // "sendpacketsize=90,receivepacketsize=1000" leaves 1000. Zero, negative or unreadable
            // sizes leave the setting as it was.
            if (size > 0) method_->SetKermitPacketSize(size);
        } else if (key == "checksumtype") {
            method_->SetKermitCheckSumType(value);
            method_->SetXMODEMCheckSumType(value);
            method_->SetYMODEMCheckSumType(value);
        } else if (key == "packetsize") {
            const auto size = static_cast<short>(DecimalValue(value));
            method_->SetXMODEMPacketSize(size);
            method_->SetYMODEMPacketSize(size);
            method_->SetOrliskPacketSize(size);
        } else if (key == "streaming") {
            method_->SetXMODEMStreaming(value == "yes");
            method_->SetYMODEMStreaming(value == "yes");
        } else {
            // Keys not known here are left to the method object, already trimmed and in lower
            // case.
            method_->SetOption(key, value);
        }
    }
}

}  // namespace keswin::xfer
