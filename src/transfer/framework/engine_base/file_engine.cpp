#include "transfer/framework/engine_base/file_engine.h"

namespace keswin::transfer {

FileRead FileEngine::Read(std::span<std::uint8_t> buffer) {
    FileRead result = DoRead(buffer);
    if (result.ok && result.count > 0 && translation_)
        translation_(buffer.first(result.count), TranslateDirection::FromFile);
    return result;
}

bool FileEngine::Write(std::span<std::uint8_t> buffer) {
    if (buffer.empty()) return true;
    if (translation_) translation_(buffer, TranslateDirection::IntoFile);
    return DoWrite(buffer);
}

}  // namespace keswin::transfer
