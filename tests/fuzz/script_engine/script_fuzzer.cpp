// libFuzzer entry: macro text through the converter, the module index, the parser and the interpreter.

#include "script_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return keswin::script::fuzzing::RunScriptInput(data, size);
}
