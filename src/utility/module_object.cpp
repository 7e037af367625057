#include "utility/module_object.h"

namespace keswin {

std::unique_ptr<CModuleObject> CreateModuleObject(ModuleInstance* instance) {
    return std::make_unique<CModuleObject>(instance);
}

void DestroyModuleObject(std::unique_ptr<CModuleObject>& module) {
    module.reset();
}

}  // namespace keswin
