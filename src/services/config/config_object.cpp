#include "services/config/config_object.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "platform/files.h"
#include "platform/text.h"
#include "services/config/session_upgrade.h"
#include "utility/host_services.h"
#include "utility/module_frame.h"

namespace keswin::config {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kVersionLength = 9;
constexpr std::size_t kRawStringLength = 199;

std::string Text(const char* s) {
    return s ? std::string(s) : std::string();
}

fs::path ResolveFile(const char* name) {
    return files::ResolveDataFile(fs::path(Text(name)));
}

// Session files may hold a password (scrambled), so they are kept private to their owner.
files::FileMode SaveMode(const fs::path& file) {
    return files::HasExtensionNoCase(file, ".vlw") ? files::FileMode::Private : files::FileMode::Keep;
}

// A file without its owner's write permission is read-only, also for a program run as root.
bool Writable(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::exists(status)) return true;
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

CConfig::CConfig() {
    ThisModule().Module().ObjectCreated();
}

CConfig::~CConfig() {
    SaveWrites();
}

void CConfig::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CConfig::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    try {
        return MakeComObject<CConfig>()->QueryInterface(iid, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

void CConfig::DropSection() {
    section_.clear();
    section_ready_ = false;
    cache_.clear();
    cursor_ = 0;
    has_cursor_ = false;
}

bool CConfig::BeginWrite() {
    std::error_code error;
    bool exists = false;
    IniFile ini = IniFile::Load(file_, &error, &exists);
    if (!exists && error && error != std::errc::no_such_file_or_directory) {
        // Saving over a file that could not be read would lose it.
        pending_.reset();
        write_failed_ = true;
        return false;
    }
    pending_ = std::move(ini);
    return true;
}

bool CConfig::SaveWrites() {
    if (borrowed_ || !pending_ || !dirty_) return !write_failed_;
    dirty_ = false;
    if (file_.empty() || !Writable(file_) || pending_->Save(file_, SaveMode(file_))) write_failed_ = true;
    return !write_failed_;
}

void CConfig::Write(std::string_view key, std::string_view value) {
    IniFile* target = WriteTarget();
    if (!target) {
        write_failed_ = true;
        return;
    }
    target->Set(section_, key, value);
    dirty_ = true;
}

void CConfig::OpenOnProfile(IniFile* profile, const fs::path& file, const char* string_source) {
    SaveWrites();
    pending_.reset();
    borrowed_ = profile;
    write_failed_ = false;
    write_ = true;
    file_ = file;
    source_.Assign(Text(string_source));
    file_version_ = Host().GetVersionId();
    DropSection();
}

int CConfig::Open(const char* file, bool write, const char* string_source, const char* section) {
    SaveWrites();
    pending_.reset();
    borrowed_ = nullptr;
    dirty_ = false;
    write_failed_ = false;
    DropSection();
    source_.Assign(Text(string_source));
    write_ = write;
    int result = 1;
    if (file && *file) {
        file_ = ResolveFile(file);
        const std::string host_version = Host().GetVersionId();
        if (write_) {
            if (BeginWrite()) {
                pending_->Set("Version", "ID", host_version);
                dirty_ = true;
            } else {
                result = 0;
            }
            file_version_ = host_version;
        } else {
            file_version_ = GetPrivateProfileString("Version", "ID", "", file_);
            if (file_version_.size() > kVersionLength) file_version_.resize(kVersionLength);
            if (host_version > file_version_) UpgradeSessionFile(file_.string(), file_version_, host_version);
        }
    } else {
        file_.clear();
        file_version_ = Host().GetVersionId();
    }
    SelectSection(section);
    return result;
}

void CConfig::PushStringSource(const char* source) {
    saved_source_ = source_;
    source_.Assign(Text(source));
}

void CConfig::PopStringSource() {
    source_ = saved_source_;
}

std::string CConfig::NameById(unsigned id) {
    last_name_.Clear();
    if (!source_.Empty()) LoadString(last_name_, id, source_.Text(), kLanguageEnglish);
    return last_name_.Text();
}

int CConfig::SelectSectionById(unsigned id) {
    const std::string name = NameById(id);
    return SelectSection(name.c_str());
}

void CConfig::LoadSection() {
    cache_.clear();
    cursor_ = 0;
    has_cursor_ = false;
    for (auto& [key, value] : IniFile::Load(file_).Entries(section_)) {
        const int number = text::ParseLeadingInt(value);
        cache_.push_back({std::move(key), std::move(value), number});
    }
    if (cache_.empty()) section_ready_ = false;
}

int CConfig::SelectSection(const char* section) {
    const std::string name = Text(section);
    if (file_.empty() && section_ready_) return 1;
    if (section_ready_ && name == section_) return 1;
    section_ = name;
    section_ready_ = true;
    if (!write_) LoadSection();
    return 1;
}

int CConfig::IsWriteMode() {
    return write_ ? 1 : 0;
}

const CConfig::CacheEntry* CConfig::Lookup(std::string_view key) {
    if (has_cursor_ && cursor_ < cache_.size() && cache_[cursor_].key == key) {
        return &cache_[cursor_++];
    }
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        if (cache_[i].key == key) {
            cursor_ = i + 1;
            has_cursor_ = true;
            return &cache_[i];
        }
    }
    has_cursor_ = false;
    return nullptr;
}

int CConfig::IntById(unsigned id, int* value) {
    return Int(NameById(id).c_str(), value);
}

int CConfig::Int(const char* key, int* value) {
    if (!Ready() || !key || !value) return 0;
    if (write_) {
        std::string text = std::to_string(*value);
        return String(key, &text);
    }
    const CacheEntry* entry = Lookup(key);
    if (!entry) return 0;
    *value = entry->number;
    return 1;
}

int CConfig::StringBufById(unsigned id, char* buffer, std::size_t size) {
    return StringBuf(NameById(id).c_str(), buffer, size);
}

int CConfig::StringBuf(const char* key, char* buffer, std::size_t size) {
    if (!Ready() || !key || !buffer) return 0;
    if (write_) {
        if (*key) Write(key, std::string_view(buffer, ::strnlen(buffer, size)));
        return 1;
    }
    const CacheEntry* entry = Lookup(key);
    if (!entry || size == 0) return 0;
    const std::size_t n = std::min(entry->value.size(), size - 1);
    std::memcpy(buffer, entry->value.data(), n);
    buffer[n] = '\0';
    return 1;
}

int CConfig::StringById(unsigned id, std::string* value) {
    return String(NameById(id).c_str(), value);
}

int CConfig::String(const char* key, std::string* value) {
    if (!Ready() || !key || !value) return 0;
    if (write_) {
        // An empty value is not written: the file keeps what it had (clearable values go through
        // StringBuf).
        if (*key && !value->empty()) Write(key, *value);
        return 1;
    }
    const CacheEntry* entry = Lookup(key);
    if (!entry) return 0;
    *value = entry->value;
    return 1;
}

int CConfig::BoolById(unsigned id, int* value) {
    return Bool(NameById(id).c_str(), value);
}

int CConfig::Bool(const char* key, int* value) {
    if (!Ready() || !value) return 0;
    int t = *value != 0 ? 1 : 0;
    Int(key, &t);
    if (write_) return 1;
    // Only a text that converts to exactly 1 is true; a missing key keeps the caller's value.
    *value = t == 1 ? 1 : 0;
    return *value;
}

int CConfig::SetFile(const char* file) {
    SearchFile(file, nullptr);
    return 1;
}

int CConfig::Flush() {
    return SaveWrites() ? 1 : 0;
}

void CConfig::SelectFile(const char* file) {
    SearchFile(file, nullptr);
}

void CConfig::GetFileName(std::string* out) {
    if (out) *out = file_.string();
}

int CConfig::RawGetInt(const char* section, const char* key, int default_value) {
    if (IniFile* target = write_ ? WriteTarget() : nullptr) {
        const auto value = target->Get(Text(section), Text(key));
        return value && !text::Trim(*value).empty() ? text::ParseLeadingInt(*value) : default_value;
    }
    return GetPrivateProfileInt(Text(section), Text(key), default_value, file_);
}

void CConfig::RawGetString(const char* section, const char* key, const char* default_value,
                           std::string* out) {
    if (!out) return;
    if (IniFile* target = write_ ? WriteTarget() : nullptr) {
        *out = target->Get(Text(section), Text(key)).value_or(Text(default_value));
    } else {
        *out = GetPrivateProfileString(Text(section), Text(key), Text(default_value), file_);
    }
    if (out->size() > kRawStringLength) out->resize(kRawStringLength);
}

int CConfig::RawWriteInt(const char* section, const char* key, int value) {
    const std::string text = std::to_string(value);
    return RawWriteString(section, key, text.c_str());
}

int CConfig::RawWriteString(const char* section, const char* key, const char* text) {
    if (file_.empty()) return 0;
    if (IniFile* target = write_ ? WriteTarget() : nullptr) {
        if (!key) {
            target->DeleteSection(Text(section));
        } else if (!text) {
            target->DeleteKey(Text(section), key);
        } else {
            target->Set(Text(section), key, text);
        }
        dirty_ = true;
        return 1;
    }
    if (!Writable(file_)) return 0;
    std::optional<std::string_view> k, v;
    if (key) k = key;
    if (text) v = text;
    return WritePrivateProfileString(Text(section), k, v, file_) ? 1 : 0;
}

void CConfig::SearchFile(const char* file, const char* search_path) {
    const std::string name = Text(file);
    std::vector<fs::path> folders;
    if (search_path) {
        std::string_view rest(search_path);
        while (!rest.empty()) {
            const std::size_t cut = rest.find(';');
            const std::string_view folder = rest.substr(0, cut);
            if (!folder.empty()) folders.emplace_back(std::string(folder));
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        }
    } else {
        folders = {Host().GetProgramFolder(), fs::current_path(), files::UserDataDir()};
    }
    std::optional<fs::path> found;
    const fs::path as_given(name);
    if (as_given.has_parent_path()) {
        std::error_code error;
        if (fs::exists(as_given, error)) found = fs::absolute(as_given, error);
    } else {
        for (const auto& folder : folders) {
            if ((found = files::FindNoCase(folder, name))) break;
        }
    }
    fs::path chosen;
    if (found) {
        chosen = *found;
    } else if (!as_given.has_parent_path()) {
        chosen = Host().GetProgramFolder() / name;
    } else {
        chosen = as_given;
    }
    if (chosen != file_) {
        SaveWrites();
        file_ = chosen;
        if (write_ && !borrowed_) BeginWrite();
        DropSection();
    }
}

int CConfig::FirstKeyValue(std::string* key, std::string* value) {
    cursor_ = 0;
    has_cursor_ = true;
    return NextKeyValue(key, value);
}

int CConfig::NextKeyValue(std::string* key, std::string* value) {
    if (!key || !value) return 0;
    if (!has_cursor_ || cursor_ >= cache_.size()) {
        key->clear();
        value->clear();
        return 0;
    }
    *key = cache_[cursor_].key;
    *value = cache_[cursor_].value;
    ++cursor_;
    return 1;
}

void CConfig::DeleteSection() {
    if (IniFile* target = write_ ? WriteTarget() : nullptr) {
        target->DeleteSection(section_);
        dirty_ = true;
    } else if (!file_.empty()) {
        if (!Writable(file_) || !WritePrivateProfileString(section_, std::nullopt, std::nullopt, file_)) {
            write_failed_ = true;
        }
    }
    cache_.clear();
    cursor_ = 0;
    has_cursor_ = false;
    section_ready_ = true;
}

void CConfig::GetFileVersion(std::string* out) {
    if (out) *out = file_version_;
}

void CConfig::UpgradeSessionFile(std::string file, std::string file_version, std::string host_version) {
    UpgradeOldSessionFile(this, fs::path(file), file_version, host_version);
}

}  // namespace keswin::config
