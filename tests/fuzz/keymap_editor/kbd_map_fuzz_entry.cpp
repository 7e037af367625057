#include "keymap_editor/kbd_map_fuzz_entry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "keymapeditor/kbd_map.h"
#include "keymapeditor/map_lists.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

constexpr int kKinds[] = {kbmed::kIbm3270, kbmed::kIbm5250, kbmed::kVt, kbmed::kWyse};

/// A folder of the fuzz run's own for the map files and the (empty) macro folder.
const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "keswin-kbd-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

void FuzzEditorMapFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::uint8_t choice = data[0];
    kbmed::ConversionContext context;
    context.terminal_kind = kKinds[choice & 3];
    context.macro_folder = FuzzFolder();
    if (choice & 4) {
        context.convert = [](const std::string& text) -> std::optional<std::string> {
            if (text.size() % 3 == 0) return std::nullopt;  // a converter that gives up
            return "' converted\n" + text;
        };
    }
    const auto path = FuzzFolder() / "input.kbo";
    WriteFile(path, data + 1, size - 1);
    // The editor's map lists read a file's first 256 bytes, to see which terminal it suits.
    std::array<std::uint8_t, 256> header{};
    std::copy_n(data + 1, std::min(size - 1, header.size()), header.begin());
    header[160] = 0;
    for (int kind = 0; kind < 8; ++kind) (void)kbmed::SuitsTerminal(header, kind);

    kbmed::KbdMap map;
    bool older = false;
    if (map.Read(path, context, &older)) return;
    (void)map.Name();
    const auto bytes = map.Serialize(context.terminal_kind);
    if (!bytes) return;
    WriteFile(path, bytes->data(), bytes->size());
    kbmed::KbdMap again;
    // What the editor wrote, it reads again.
    Check(!again.Read(path, context, &older));
    Check(again.records().size() <= map.records().size());
}

}  // namespace keswin::fuzzing
