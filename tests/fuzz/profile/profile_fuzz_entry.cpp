/*
 * Feeds arbitrary bytes to the INI reader and to the registry's file, and checks that what was
 * read can be looked up, changed and written back. The INI run works wholly in memory. The
 * registry run goes through a file in a temporary home folder shared by the whole process, so it
 * resets the registry around its steps to keep one input's state out of the next.
 */
#include "profile/profile_fuzz_entry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "components/script_engine/interpreter/session_macro_file.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "services/inventory/inventory_tree.h"
#include "support/seed_corpus.h"
#include "utility/registration.h"

namespace keswin::fuzzing {
namespace {

constexpr RegistryRoot kRoots[] = {RegistryRoot::ClassesRoot, RegistryRoot::LocalMachine,
                                   RegistryRoot::CurrentUser};

/// A per-user folder of the fuzz run's own, made once for the process.
const std::filesystem::path& FuzzHome() {
    static const std::filesystem::path home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "keswin-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        ::setenv("KESWIN_HOME", made, 1);
        // Copies the text out of pattern, which made points into and which ends with this lambda.
        return std::filesystem::path(made);
    }();
    return home;
}

// Returns what is left of the budget, so that one count limits the whole walk over all roots.
// Starting from 2000, at most 1999 subkeys are entered; once it is spent, each caller up the chain
// stops at its next subkey.
int WalkKeys(RegistryRoot root, const std::string& path, int depth, int budget) {
    for (const auto& [name, value] : Registry::Values(root, path)) {
        (void)Registry::GetValue(root, path, name);
        (void)value.AsDword();
    }
    // Values at depth 9 are still read, but nothing below them, which bounds the recursion.
    if (depth > 8) return budget;
    for (const auto& key : Registry::SubKeys(root, path)) {
        if (--budget <= 0) return 0;
        // A root's own path is empty, so its children get no leading backslash.
        budget = WalkKeys(root, path.empty() ? key : path + "\\" + key, depth + 1, budget);
    }
    return budget;
}

}  // namespace

void FuzzIniFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    IniFile ini(content);
    for (const auto& section : ini.SectionNames()) {
        Check(ini.HasSection(section));
        // Asks only that a listed key is found, not that the values match.
        for (const auto& [key, value] : ini.Entries(section)) Check(ini.Get(section, key).has_value());
        (void)ini.SectionLines(section);
    }
    const std::string written = ini.Serialize();
    // Compares the first writing with the second, not with the input, whose layout need not
    // survive.
    Check(IniFile(written).Serialize() == written);

    // The session's own macros that a session file holds: what was read is stored again whole.
    const std::string macros = script::ReadSessionMacros(ini);
    IniFile stored;
    script::WriteSessionMacros(stored, macros);
    Check(script::ReadSessionMacros(stored) == macros);
    Check(script::ReadSessionMacros(IniFile(stored.Serialize())) == macros);

    const auto names = ini.SectionNames();
    if (!names.empty()) {
        ini.Set(names.front(), "Added", "1");
        Check(ini.Get(names.front(), "added") == "1");
        // With a single section, front and back are the same, so this removes the section that was
        // just changed.
        Check(ini.DeleteSection(names.back()));
    }
    ini.Set("Fuzz Section", "Fuzz Key", "value");
    Check(ini.Get("fuzz section", "FUZZ KEY") == "value");
    Check(IniFile(ini.Serialize()).Get("Fuzz Section", "Fuzz Key") == "value");
}

void FuzzRegistryFile(const std::uint8_t* data, std::size_t size) {
    // FuzzHome() also sets KESWIN_HOME on its first call, so it has to run before the registry is
    // used.
    const auto file = FuzzHome() / "registry";
    {
        // The inner block closes the stream, so the bytes are in the file before the registry
        // reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Registry::ResetForTesting();
    int budget = 2000;
    for (const auto root : kRoots) budget = WalkKeys(root, "", 0, budget);

    // The catalogue's trees of objects and resources, as the inventory reads and tidies them.
    for (const bool objects : {true, false}) {
        const std::string key(objects ? kObjectsKey : kResourcesKey);
        const auto tree = InventoryNode::Read(key, objects);
        Check(tree->Find("") == tree.get());
        // A backslash separates the parts of a path, so a child whose name holds one can't be
        // looked up by that name alone.
        for (const auto& child : tree->children)
            if (child->name.find('\\') == std::string::npos) Check(tree->Find(child->name) != nullptr);
        PruneEmptyKeys(RegistryRoot::LocalMachine, key);
    }

    // Whatever the input held, the registry must still take a new value and give it back after a
    // reset.
    Check(Registry::CreateKey(RegistryRoot::CurrentUser, "Software\\Fuzz"));
    Check(Registry::SetValue(RegistryRoot::CurrentUser, "Software\\Fuzz", "Value", RegistryValue::Dword(7)));
    Registry::ResetForTesting();
    const auto read = Registry::GetValue(RegistryRoot::CurrentUser, "Software\\Fuzz", "Value");
    Check(read && read->AsDword() == 7);
    Registry::ResetForTesting();
}

}  // namespace keswin::fuzzing
