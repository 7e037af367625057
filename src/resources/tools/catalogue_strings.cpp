// keswin_catalogue_strings MODULE... : prints, as JSON, the English texts that the named modules, the
// shared session framework, the emulator layer and its dialogs, the terminal personalities
// and the program itself register, by resource key and string id. The catalogue tool
// (tools/catalogues) compares the language catalogues with this list.

#include <cstdio>
#include <map>
#include <string>

#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/view.h"
#include "emulator5250/ui/view.h"
#include "framework/emulator/ui/emulation_records.h"
#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui_text.h"
#include "framework/session/session_texts.h"
#include "framework/session/xfer_host.h"
#include "host/host_texts.h"
#include "platform/module_loader.h"
#include "platform/text.h"
#include "utility/string_tables.h"

namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (const unsigned char c : keswin::text::Cp1252ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace keswin;
    session::LoadText(0);            // registers the framework's texts
    session::EnsureXferHostTexts();  // with those of its transfer host
    LoadText(texts::Disconnected);   // and the emulator layer's
    // The emulation dialogs' texts, translated once for every personality, and each personality's own.
    RegisterEmulationTexts(kEmulationDialogsKey, {});
    for (const EmulationSheetPersonality* sheet : {&tn3270::BrantixSheet(), &tn5250::CorvaneSheet()})
        RegisterStringTable(sheet->resource_key, sheet->own_texts);
    RegisterStringTable(tn3270::BrantixSheet().resource_key, tn3270::DocumentMenuTexts());
    host::HostTextsKey();  // and the program's own
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (!ModuleLoader::Load(argv[i], &error)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
            return 1;
        }
    }
    std::map<std::string, std::map<unsigned, std::string>> texts;
    ForEachEnglishString([&](std::string_view key, const StringEntry& entry) {
        texts[std::string(key)].emplace(entry.id, entry.text ? entry.text : "");
    });
    std::printf("{");
    const char* key_separator = "\n";
    for (const auto& [key, entries] : texts) {
        std::printf("%s  %s: {", key_separator, Json(key).c_str());
        const char* separator = "\n";
        for (const auto& [id, text] : entries) {
            std::printf("%s    \"%u\": %s", separator, id, Json(text).c_str());
            separator = ",\n";
        }
        std::printf("\n  }");
        key_separator = ",\n";
    }
    std::printf("\n}\n");
    return 0;
}
