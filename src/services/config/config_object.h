#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/config.h"
#include "platform/profile.h"
#include "utility/loc_string.h"

namespace keswin::config {

/// The configuration reader and writer (`IConfigReadWrite`): one INI file, opened for reading or
/// for writing, so that a component's load and save are one exchange routine. Session documents,
/// frames, methods, transfer methods and colour schemes read and write through it.
///
/// Reading takes a selected section from the file once and answers each key from memory, in file
/// order with one comparison per key. Writing collects every value in memory and saves the file whole
/// (written beside it, then renamed) at `Flush`, at the next `Open` and at the last release: unknown
/// sections, comments and code page 1252 bytes stay as they were, and a failed save leaves the old
/// file whole and makes `Flush` answer 0. A read-only file is never written.
class CConfig final : public ComObject<IConfigReadWrite> {
public:
    CConfig();

    /// The module's creation rule.
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    /// Opens the object in write mode on a profile held by the caller (the upgrade uses it so that
    /// everything it and the macro storage write reaches the file in one save). Nothing is saved by
    /// this object.
    void OpenOnProfile(IniFile* profile, const std::filesystem::path& file, const char* string_source);
    /// Whether a write since the last open failed.
    bool WriteFailed() const { return write_failed_; }

    int Open(const char* file, bool write, const char* string_source, const char* section) override;
    void PushStringSource(const char* source) override;
    void PopStringSource() override;
    int SelectSectionById(unsigned id) override;
    int SelectSection(const char* section) override;
    int IsWriteMode() override;
    int IntById(unsigned id, int* value) override;
    int Int(const char* key, int* value) override;
    int StringBufById(unsigned id, char* buffer, std::size_t size) override;
    int StringBuf(const char* key, char* buffer, std::size_t size) override;
    int StringById(unsigned id, std::string* value) override;
    int String(const char* key, std::string* value) override;
    int BoolById(unsigned id, int* value) override;
    int Bool(const char* key, int* value) override;
    int SetFile(const char* file) override;
    int Flush() override;
    void SelectFile(const char* file) override;
    void GetFileName(std::string* out) override;
    int RawGetInt(const char* section, const char* key, int default_value) override;
    void RawGetString(const char* section, const char* key, const char* default_value,
                      std::string* out) override;
    int RawWriteInt(const char* section, const char* key, int value) override;
    int RawWriteString(const char* section, const char* key, const char* text) override;
    void SearchFile(const char* file, const char* search_path) override;
    int FirstKeyValue(std::string* key, std::string* value) override;
    int NextKeyValue(std::string* key, std::string* value) override;
    void DeleteSection() override;
    void GetFileVersion(std::string* out) override;
    void UpgradeSessionFile(std::string file, std::string file_version, std::string host_version) override;

private:
    ~CConfig() override;
    void OnFinalRelease() override;

    struct CacheEntry {
        std::string key;
        std::string value;
        int number;
    };

    bool Ready() const { return !file_.empty() && section_ready_; }
    /// The name of string `id` of the current string source, in English.
    std::string NameById(unsigned id);
    /// The cache entry of a key (see the look-up rule), or null.
    const CacheEntry* Lookup(std::string_view key);
    /// Forgets the selected section and its cache (a new file, a new mode or a new load).
    void DropSection();
    void LoadSection();
    /// Loads the file into the write buffer; false when an existing file cannot be read.
    bool BeginWrite();
    /// Saves collected writes; false when the save failed.
    bool SaveWrites();
    void Write(std::string_view key, std::string_view value);
    IniFile* WriteTarget() { return borrowed_ ? borrowed_ : (pending_ ? &*pending_ : nullptr); }

    std::string file_version_;
    std::filesystem::path file_;
    std::string section_;
    bool write_ = false;
    bool section_ready_ = false;
    CLocString last_name_;
    CLocString source_;
    CLocString saved_source_;
    std::vector<CacheEntry> cache_;
    std::size_t cursor_ = 0;  // the entry after the last hit (== size: none)
    bool has_cursor_ = false;

    std::optional<IniFile> pending_;
    IniFile* borrowed_ = nullptr;
    bool dirty_ = false;
    bool write_failed_ = false;
};

}  // namespace keswin::config
