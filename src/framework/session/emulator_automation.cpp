#include "framework/session/emulator_automation.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "framework/session/all_em_doc.h"
#include "platform/text.h"
#include "utility/convert_sequence.h"
#include "utility/dispatch_helpers.h"

namespace keswin::session {

namespace {

using Args = std::vector<Variant>;
using K = DispatchKind;
using automation::Answer;
using automation::Argument;

constexpr std::array<std::string_view, 6> kProtocolNames = {"ftp",    "kermit", "xmodem",
                                                            "ymodem", "zmodem", "ind$file"};

CAllEmDoc* EmDoc(CSessionAutomation& a) {
    return dynamic_cast<CAllEmDoc*>(a.Document());
}

/// The document's emulator part; a session without one answers as a terminal without a screen.
CEmulatorAutomationOps& Ops(CSessionAutomation& a) {
    static CEmulatorAutomationOps none;
    CAllEmDoc* d = EmDoc(a);
    CEmulatorAutomationOps* ops = d ? d->AutomationOps() : nullptr;
    return ops ? *ops : none;
}

Variant Long(int value) {
    return Variant(static_cast<std::int32_t>(value));
}

SessionMember Get(const char* name, std::function<Variant(CSessionAutomation&)> get) {
    return {name, K::PropertyGet,
            [get = std::move(get)](CSessionAutomation& a, Args&, Variant* r) { return Answer(r, get(a)); }};
}

SessionMember Put(const char* name, std::function<void(CSessionAutomation&, const Variant&)> put) {
    return {name, K::PropertyPut, [put = std::move(put)](CSessionAutomation& a, Args& args, Variant*) {
                Variant value;
                if (const HRESULT hr = Argument(args, 0, &value); Failed(hr)) return hr;
                put(a, value);
                return S_OK;
            }};
}

/// Shows text as if the host had sent it, after the conversion that strings sent to the host get.
void EchoString(CAllEmDoc& d, const std::string& text) {
    const std::string converted = ConvertSequence(text);
    d.EchoText(reinterpret_cast<const std::uint8_t*>(converted.data()), converted.size());
}

/// Reads a file in blocks and hands each to `use`; false when it cannot be opened, is empty or a
/// read fails before its end.
bool ForEachBlock(const std::filesystem::path& path, std::size_t block,
                  const std::function<void(const std::string&)>& use) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!in || error || size == 0) return false;
    std::string buffer(block, '\0');
    std::uintmax_t done = 0;
    while (done < size) {
        in.read(buffer.data(), static_cast<std::streamsize>(block));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) return false;
        use(buffer.substr(0, got));
        done += got;
    }
    return true;
}

}  // namespace

void ReplaceAutomationMember(std::vector<SessionMember>& rows, SessionMember member) {
    for (auto& row : rows) {
        if (DispatchNameEquals(row.name, member.name) && row.kind == member.kind) row.member = member.member;
    }
}

std::vector<SessionMember> EmulatorAutomationRows() {
    std::vector<SessionMember> rows = {
        Get("Transfer",
            [](CSessionAutomation& a) {
                CAllEmDoc* d = EmDoc(a);
                return Variant(d ? d->GetTransferAutomationObject() : ComPtr<IDispatch>());
            }),
        Get("Column", [](CSessionAutomation& a) { return Long(Ops(a).GetCursorPosition().column); }),
        Put("Column",
            [](CSessionAutomation& a, const Variant& v) {
                ScreenPosition p = Ops(a).GetCursorPosition();
                p.column = v.ToInt();
                Ops(a).SetCursorPosition(p);
            }),
        Get("Row", [](CSessionAutomation& a) { return Long(Ops(a).GetCursorPosition().row); }),
        Put("Row",
            [](CSessionAutomation& a, const Variant& v) {
                ScreenPosition p = Ops(a).GetCursorPosition();
                p.row = v.ToInt();
                Ops(a).SetCursorPosition(p);
            }),
        Get("Page", [](CSessionAutomation& a) { return Long(Ops(a).GetCursorPosition().page); }),
        Put("Page",
            [](CSessionAutomation& a, const Variant& v) {
                CEmulatorAutomationOps& ops = Ops(a);
                const int origin = ops.Origin();
                const int pages = ops.GetLastPosition().page + (origin == 0 ? 1 : 0);
                const int page = v.ToInt();
                if (page < origin || page - origin >= pages) return;
                ScreenPosition p = ops.GetCursorPosition();
                p.page = page;
                ops.SetCursorPosition(p);
            }),
        Get("TotalRows",
            [](CSessionAutomation& a) {
                return Long(Ops(a).GetLastPosition().row + (Ops(a).Origin() == 0 ? 1 : 0));
            }),
        Get("TotalColumns",
            [](CSessionAutomation& a) {
                return Long(Ops(a).GetLastPosition().column + (Ops(a).Origin() == 0 ? 1 : 0));
            }),
        Get("TotalPages",
            [](CSessionAutomation& a) {
                return Long(Ops(a).GetLastPosition().page + (Ops(a).Origin() == 0 ? 1 : 0));
            }),
        Get("Online",
            [](CSessionAutomation& a) {
                CAllEmDoc* d = EmDoc(a);
                return Variant(d && d->IsOnline());
            }),
        Put("Online",
            [](CSessionAutomation& a, const Variant& v) {
                if (CAllEmDoc* d = EmDoc(a)) d->SetOnline(v.ToBool());
            }),
        Get("CaptureFileHandling", [](CSessionAutomation& a) { return Long(Ops(a).CaptureFileHandling()); }),
        Put("CaptureFileHandling",
            [](CSessionAutomation& a, const Variant& v) {
                const int value = v.ToInt();
                if (value >= 0 && value <= 2) Ops(a).SetCaptureFileHandling(value);
            }),
        Get("FontHeight", [](CSessionAutomation& a) { return Long(Ops(a).GetFontHeight()); }),
        Put("FontHeight",
            [](CSessionAutomation& a, const Variant& v) { Ops(a).SetFontSize(0, v.ToInt(), false); }),
        Get("FontWidth", [](CSessionAutomation& a) { return Long(Ops(a).GetFontWidth()); }),
        Put("FontWidth",
            [](CSessionAutomation& a, const Variant& v) { Ops(a).SetFontSize(v.ToInt(), 0, false); }),
        Get("FontAutoSize", [](CSessionAutomation& a) { return Variant(Ops(a).GetFontAutoSize()); }),
        Put("FontAutoSize",
            [](CSessionAutomation& a, const Variant& v) { Ops(a).SetFontSize(0, 0, v.ToBool()); }),
        Get("MouseRow",
            [](CSessionAutomation& a) {
                const int row = Ops(a).GetMousePosition().row;
                return Long(row < 0 ? Ops(a).Origin() : row);
            }),
        Get("MouseCol",
            [](CSessionAutomation& a) {
                const int column = Ops(a).GetMousePosition().column;
                return Long(column < 0 ? Ops(a).Origin() : column);
            }),
        Get("InitialMouseRow",
            [](CSessionAutomation& a) {
                const int row = Ops(a).GetInitialMousePosition().row;
                return Long(Ops(a).Origin() + (row < 0 ? 0 : row));
            }),
        Get("InitialMouseCol",
            [](CSessionAutomation& a) {
                const int column = Ops(a).GetInitialMousePosition().column;
                return Long(Ops(a).Origin() + (column < 0 ? 0 : column));
            }),
        Get("TranslateText",
            [](CSessionAutomation& a) {
                CAllEmDoc* d = EmDoc(a);
                return Variant(d && d->text_translation_);
            }),
        Put("TranslateText",
            [](CSessionAutomation& a, const Variant& v) {
                if (CAllEmDoc* d = EmDoc(a)) d->text_translation_ = v.ToBool();
            }),
        Get("TranslateBinary",
            [](CSessionAutomation& a) {
                CAllEmDoc* d = EmDoc(a);
                return Variant(d && d->binary_translation_);
            }),
        Put("TranslateBinary",
            [](CSessionAutomation& a, const Variant& v) {
                if (CAllEmDoc* d = EmDoc(a)) d->binary_translation_ = v.ToBool();
            }),
        {"ScreenText", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             if (args.size() < 4) return DISP_E_BADPARAMCOUNT;
             const auto at = [&](std::size_t i) { return std::max(0, args[i].ToInt()); };
             return Answer(r, Variant(Ops(a).GetDisplayListText(at(0), at(1), at(2), at(3))));
         }},
        {"EmulationStatus", K::Method,
         [](CSessionAutomation&, Args& args, Variant* r) {
             if (args.empty()) return DISP_E_BADPARAMCOUNT;
             return Answer(r, Variant(std::string()));
         }},
        {"Send", K::Method,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant text;
             if (const HRESULT hr = Argument(args, 0, &text); Failed(hr)) return hr;
             Ops(a).SendString(text.ToString());
             return S_OK;
         }},
        {"ScreenToFile", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant path;
             if (const HRESULT hr = Argument(args, 0, &path); Failed(hr)) return hr;
             return Answer(r, Variant(Ops(a).ScreenToFile(path.ToString())));
         }},
        {"Echo", K::Method,
         [](CSessionAutomation& a, Args& args, Variant*) {
             Variant text;
             if (const HRESULT hr = Argument(args, 0, &text); Failed(hr)) return hr;
             CAllEmDoc* d = EmDoc(a);
             if (d && !text.IsEmpty()) EchoString(*d, text.ToString());
             return S_OK;
         }},
        {"Capture", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant path;
             if (const HRESULT hr = Argument(args, 0, &path); Failed(hr)) return hr;
             std::error_code error;
             const std::filesystem::path full = std::filesystem::absolute(path.ToString(), error);
             if (error || path.ToString().empty() ||
                 !std::filesystem::is_directory(full.parent_path(), error))
                 return Answer(r, Variant(false));
             bool running = false;
             const bool started = Ops(a).StartCapture(full, &running);
             // A running capture is stopped instead, and that counts as done.
             return Answer(r, Variant(running || started));
         }},
        {"EndCapture", K::Method,
         [](CSessionAutomation& a, Args&, Variant*) {
             Ops(a).EndCapture();
             return S_OK;
         }},
        {"SendLiteral", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant text;
             if (const HRESULT hr = Argument(args, 0, &text); Failed(hr)) return hr;
             CEmulatorAutomationOps& ops = Ops(a);
             ops.SendString(ops.ConvertSendText(text.ToString()));
             return Answer(r, Variant(true));
         }},
        {"SetFontSize", K::Method,
         [](CSessionAutomation& a, Args& args, Variant*) {
             if (args.size() < 2) return DISP_E_BADPARAMCOUNT;
             const int width = args[0].ToInt(), height = args[1].ToInt();
             if (width <= 0 || height <= 0) {
                 Ops(a).SetFontSize(0, 0, true);
             } else {
                 Ops(a).SetFontSize(width, height, false);
             }
             return S_OK;
         }},
        {"SendKey", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant name;
             if (const HRESULT hr = Argument(args, 0, &name); Failed(hr)) return hr;
             return Answer(r, Variant(Ops(a).SendKey(name.ToString())));
         }},
        {"TypeFile", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant path;
             if (const HRESULT hr = Argument(args, 0, &path); Failed(hr)) return hr;
             CAllEmDoc* d = EmDoc(a);
             const bool typed = d && ForEachBlock(path.ToString(), kTypeFileBlock,
                                                  [d](const std::string& block) { EchoString(*d, block); });
             return Answer(r, Variant(typed));
         }},
        {"TransmitFile", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant path;
             if (const HRESULT hr = Argument(args, 0, &path); Failed(hr)) return hr;
             CEmulatorAutomationOps& ops = Ops(a);
             const bool sent =
                 EmDoc(a) && ForEachBlock(path.ToString(), kTransmitFileBlock,
                                          [&ops](const std::string& block) { ops.SendString(block); });
             return Answer(r, Variant(sent));
         }},
        {"TransferProtocol", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant name;
             if (const HRESULT hr = Argument(args, 0, &name); Failed(hr)) return hr;
             CEmulatorAutomationOps& ops = Ops(a);
             const int mask = ops.GetTransferProtocolMask();
             bool allowed = false;
             for (std::size_t i = 0; i < kProtocolNames.size(); ++i) {
                 if ((mask & (1 << i)) && text::EqualsNoCase(name.ToString(), kProtocolNames[i]))
                     allowed = true;
             }
             if (r) *r = Variant(false);
             if (!allowed) return RaiseDispatchError(423);
             CAllEmDoc* d = EmDoc(a);
             const bool set = d && d->SetTransferMethodByName(name.ToString());
             if (set) d->UpdateMenu();
             return Answer(r, Variant(set));
         }},
        {"LoadKeyboardMap", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant name;
             if (const HRESULT hr = Argument(args, 0, &name); Failed(hr)) return hr;
             return Answer(r, Variant(Ops(a).LoadKeyboardMap(name.ToString())));
         }},
        {"EmulationInfo", K::PropertyGet,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant kind;
             if (const HRESULT hr = Argument(args, 0, &kind); Failed(hr)) return hr;
             const bool name = (kind.ToInt() & 0xFFFF) == 0;
             return Answer(r, Variant(name ? Ops(a).GetEmulationName() : Ops(a).GetEmulationModelText()));
         }},
        {"LoadVelkorButtons", K::Method,
         [](CSessionAutomation& a, Args& args, Variant* r) {
             Variant name;
             if (const HRESULT hr = Argument(args, 0, &name); Failed(hr)) return hr;
             return Answer(r, Variant(Ops(a).LoadButtons(name.ToString())));
         }},
        {"UnloadVelkorButtons", K::Method,
         [](CSessionAutomation& a, Args&, Variant* r) { return Answer(r, Variant(Ops(a).UnloadButtons())); }},
    };
    return rows;
}

}  // namespace keswin::session
