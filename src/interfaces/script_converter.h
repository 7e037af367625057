#pragma once

#include <string>

#include "interfaces/config.h"
#include "platform/com.h"

namespace keswin {

/// The converter of scripts of the older script language into macro text: an outside component,
/// created by class identifier. None may be installed; callers then keep the text as it is.
inline constexpr Guid CLSID_ScriptConverter = MakeGuid("{FC64C9A0-0D42-11CF-A1BB-0000C0098B8A}");

struct IScriptConverter : IUnknown {
    static constexpr Guid kIid = MakeGuid("{FC64C9A1-0D42-11CF-A1BB-0000C0098B8A}");

    /// Prepares a conversion; `config` is the configuration object of the file being converted, or
    /// null. 0 on success, anything else is a failure.
    virtual int Initialize(int reserved, IConfigReadWrite* config) = 0;
    /// Converts `text` into `out`.
    virtual HRESULT Convert(const std::string& text, std::string* out, int reserved) = 0;

protected:
    ~IScriptConverter() = default;
};

/// Stores macro text in a session file: an outside component of the script engine, created by class
/// identifier.
inline constexpr Guid CLSID_MacroStorage = MakeGuid("{F29E5D0A-E15D-11CE-907F-0000C0B0840D}");

struct IMacroStorage : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D14-E15D-11CE-907F-0000C0B0840D}");

    /// Writes `text` through `config`, which is open in write mode on the session file.
    virtual HRESULT StoreMacros(IConfigReadWrite* config, const std::string& text) = 0;

protected:
    ~IMacroStorage() = default;
};

}  // namespace keswin
