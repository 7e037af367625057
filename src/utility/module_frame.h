#pragma once

#include <memory>
#include <span>

#include "platform/com.h"
#include "platform/export.h"
#include "platform/module_loader.h"
#include "utility/class_factory.h"
#include "utility/languages.h"
#include "utility/module_object.h"
#include "utility/registration.h"
#include "utility/string_tables.h"

namespace keswin {

/// One COM class that a module serves.
struct ModuleClass {
    const Guid* clsid;
    CreateInstanceFunction create;
    bool factory_is_live_object = false;  ///< the factory itself keeps the module loaded
};

/// Everything a module declares about itself; `KESWIN_DEFINE_MODULE` turns it into the module's
/// entry point and exports.
struct ModuleDefinition {
    std::span<const ModuleRegistrationRecord> records{};
    std::span<const ModuleClass> classes{};
    /// English texts, registered under the resource key of each record that has one.
    std::span<const StringEntry> strings{};
    LanguageId language = kLanguageEnglish;
    /// What `DllGetClassObject` answers for a class that is not the module's.
    HRESULT unknown_class_result = E_FAIL;
    /// Whether the module enters itself in the process resource list.
    bool resource_module = false;
    /// A resource module's title in its language (UTF-8), for its resources entry; the translated
    /// module that owns the text need not be loaded when the inventory registers the resource module.
    const char* resource_title = nullptr;
    /// The module's own start and end, after and before the frame's (a false start refuses the load).
    bool (*on_attach)(ModuleInstance* instance) = nullptr;
    void (*on_detach)() = nullptr;
};

/// The common frame of a module: attach and detach, the registration exports, the class factories
/// and the unload test. Each module has one (made by `KESWIN_DEFINE_MODULE`); its objects count
/// themselves in `Module()`.
class ModuleFrame {
public:
    explicit ModuleFrame(const ModuleDefinition& definition) : definition_(definition) {}

    bool Attach(ModuleInstance* instance);
    void Detach();

    /// `DllRegisterServer`: the catalogue entries and the COM classes. E_UNEXPECTED without a
    /// registration object.
    HRESULT RegisterServer();
    /// `DllUnregisterServer`: everything registered for this module's file name.
    HRESULT UnregisterServer();
    HRESULT GetClassObject(const Guid& clsid, const Guid& iid, void** out);
    HRESULT CanUnloadNow() const;

    CModuleObject& Module() { return module_; }
    CModuleRegistration* Registration() const { return registration_.get(); }
    const ModuleDefinition& Definition() const { return definition_; }

private:
    void RegisterStrings(bool add);
    /// Undoes what `Attach` did.
    void Undo();

    const ModuleDefinition& definition_;
    CModuleObject module_;
    std::unique_ptr<CModuleRegistration> registration_;
};

/// The frame of the module that the calling code belongs to (defined by `KESWIN_DEFINE_MODULE` in
/// each module; modules are built with hidden visibility, so every module has its own).
ModuleFrame& ThisModule();

}  // namespace keswin

/// Defines a module's frame and its named exports from a `ModuleDefinition` constant:
/// "ModuleEntry", "DllRegisterServer", "DllUnregisterServer", "VarnelRegisterSelf",
/// "DllGetClassObject" and "DllCanUnloadNow". Use once, at namespace scope, in one file of the module:
///
///     constexpr ModuleRegistrationRecord kRecords[] = {
///         {&CLSID_Telnet, "Telnet", "CommMethod\\Telnet", "Telnet communication method", 2,
///          "CommMethod\\Telnet", 600}};
///     constexpr ModuleClass kClasses[] = {{&CLSID_Telnet, &CTelnetMethod::Create}};
///     constexpr ModuleDefinition kModule{.records = kRecords, .classes = kClasses, .strings = kStrings};
///     KESWIN_DEFINE_MODULE(kModule)
///
/// Objects count themselves with `ThisModule().Module().ObjectCreated()` and `ObjectDestroyed()`.
#define KESWIN_DEFINE_MODULE(definition)                                                       \
    KESWIN_DEFINE_PLAIN_MODULE(definition)                                                     \
    KESWIN_EXPORT ::keswin::HRESULT DllGetClassObject(const ::keswin::Guid& clsid,             \
                                                      const ::keswin::Guid& iid, void** out) { \
        return ::keswin::ThisModule().GetClassObject(clsid, iid, out);                         \
    }                                                                                          \
    KESWIN_EXPORT ::keswin::HRESULT DllCanUnloadNow() {                                        \
        return ::keswin::ThisModule().CanUnloadNow();                                          \
    }

/// The same for a module that serves no COM class (a personality or a resource module): only
/// "ModuleEntry" and the three registration exports.
#define KESWIN_DEFINE_PLAIN_MODULE(definition)                                                               \
    ::keswin::ModuleFrame& ::keswin::ThisModule() {                                                          \
        static ::keswin::ModuleFrame frame(definition);                                                      \
        return frame;                                                                                        \
    }                                                                                                        \
    KESWIN_EXPORT bool ModuleEntry(::keswin::ModuleInstance* instance, ::keswin::ModuleReason reason) {      \
        if (reason == ::keswin::ModuleReason::ProcessAttach) return ::keswin::ThisModule().Attach(instance); \
        ::keswin::ThisModule().Detach();                                                                     \
        return true;                                                                                         \
    }                                                                                                        \
    KESWIN_EXPORT ::keswin::HRESULT DllRegisterServer() {                                                    \
        return ::keswin::ThisModule().RegisterServer();                                                      \
    }                                                                                                        \
    KESWIN_EXPORT ::keswin::HRESULT VarnelRegisterSelf() {                                                   \
        return ::keswin::ThisModule().RegisterServer();                                                      \
    }                                                                                                        \
    KESWIN_EXPORT ::keswin::HRESULT DllUnregisterServer() {                                                  \
        return ::keswin::ThisModule().UnregisterServer();                                                    \
    }
