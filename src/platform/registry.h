#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keswin {

/// The registry's three roots. All of them live in one per-user file.
enum class RegistryRoot { ClassesRoot, LocalMachine, CurrentUser };

enum class RegistryValueType : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

struct RegistryValue {
    RegistryValueType type = RegistryValueType::String;
    std::string data;  ///< text bytes (code page 1252) or raw bytes; a DWORD as four little-endian bytes

    static RegistryValue String(std::string_view text) {
        return {RegistryValueType::String, std::string(text)};
    }
    static RegistryValue Dword(std::uint32_t value);
    static RegistryValue Binary(std::string_view bytes) {
        return {RegistryValueType::Binary, std::string(bytes)};
    }
    /// The value as a DWORD (a text is read as a decimal number).
    std::uint32_t AsDword() const;
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

/// The suite's registry: a tree of keys with named values, names compared without regard to case,
/// kept in one file in the user data folder ("registry"). Every change is saved at once (or, in a
/// RegistryBatch, with the others of the batch), under a file lock and after reading what another
/// running program may have saved, so two programs do not undo each other's changes. Volatile keys exist in
/// this process only. A damaged file reads as an empty registry (the inventory then scans the modules again).
///
/// Key paths use backslashes; the empty path is the root itself. Thread-safe.
class Registry {
public:
    /// Creates the key and its missing parents; false for a path more than 512 keys deep.
    static bool CreateKey(RegistryRoot root, std::string_view path, bool is_volatile = false);
    static bool KeyExists(RegistryRoot root, std::string_view path);
    /// Sets a value of an existing key; false when the key does not exist or the file cannot be saved.
    static bool SetValue(RegistryRoot root, std::string_view path, std::string_view name,
                         const RegistryValue& value);
    /// The empty name is the key's default value.
    static std::optional<RegistryValue> GetValue(RegistryRoot root, std::string_view path,
                                                 std::string_view name);
    static std::optional<std::string> GetString(RegistryRoot root, std::string_view path,
                                                std::string_view name);
    static bool DeleteValue(RegistryRoot root, std::string_view path, std::string_view name);
    /// Deletes a key that has no subkeys; false when it has some or does not exist.
    static bool DeleteKey(RegistryRoot root, std::string_view path);
    /// Deletes a key with everything below it; false when it does not exist.
    static bool DeleteKeyTree(RegistryRoot root, std::string_view path);
    /// Subkey names in enumeration order (the order of creation).
    static std::vector<std::string> SubKeys(RegistryRoot root, std::string_view path);
    /// Values in enumeration order.
    static std::vector<std::pair<std::string, RegistryValue>> Values(RegistryRoot root,
                                                                     std::string_view path);

    /// The file behind the registry of the current user data folder.
    static std::filesystem::path FilePath();
    /// Forgets what this process holds (also its volatile keys); tests use it between cases.
    static void ResetForTesting();
};

/// Gathers the registry changes of one piece of work, such as scanning and registering the
/// modules, into one save of the file. While a batch lives it holds the file lock, so other programs
/// wait with their changes, and the changes made meanwhile, from any thread, stay in this process
/// until the batch is finished; they then reach the file in one atomic save. A program killed during
/// the batch leaves the file as it was before it. Batches nest: the outermost one saves.
class RegistryBatch {
public:
    RegistryBatch();
    ~RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;
    /// Ends the batch early; false when the save failed, and the changes are then dropped as a
    /// single change's are. A nested batch says true: the outermost one decides.
    bool Finish();

private:
    bool finished_ = false;
    bool saved_ = false;
};

}  // namespace keswin
