#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/registry.h"

namespace keswin::testing {

/// Loads a module of the build's module folder and runs its "DllRegisterServer", so that its classes
/// can be created by class identifier. The module stays loaded.
inline HRESULT RegisterBuiltModule(const std::string& name, ModuleInstance** loaded = nullptr) {
    std::string error;
    ModuleInstance* module = ModuleLoader::Load(files::ModuleDir() / (name + ".so"), &error);
    if (!module) {
        ADD_FAILURE() << "cannot load " << name << ": " << error;
        return E_FAIL;
    }
    if (loaded) *loaded = module;
    auto reg = reinterpret_cast<DllPlainFunction>(module->GetExport("DllRegisterServer"));
    if (!reg) return E_FAIL;
    return reg();
}

/// A module's named export, or null.
template <class F>
F BuiltModuleExport(const std::string& name, const char* export_name) {
    ModuleInstance* module = ModuleLoader::Find(name);
    return module ? reinterpret_cast<F>(module->GetExport(export_name)) : nullptr;
}

}  // namespace keswin::testing
