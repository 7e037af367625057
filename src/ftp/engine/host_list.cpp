#include "ftp/engine/host_list.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/password_scrambler.h"
#include "platform/text.h"

namespace keswin::ftp {

namespace {

constexpr int kRecordFields = 16;
constexpr char kAnonymous[] = "anonymous";

int Number(std::string_view field) {
    return text::ParseLeadingInt(field);
}

bool IsAnonymous(const CHostEntry& e) {
    return text::EqualsNoCase(e.user_name, kAnonymous);
}

// The password field as written: in the clear for anonymous logons, else scrambled; a scrambled
// form that would not read back whole is not stored.
std::string StoredPassword(const CHostEntry& e, std::optional<std::uint32_t> seed) {
    if (IsAnonymous(e)) return e.password;
    if (e.password.empty()) return {};
    std::string scrambled = ScramblePassword(e.password, seed).value_or("");
    return scrambled.size() <= CHostList::kMaxFieldLength ? scrambled : std::string();
}

}  // namespace

CHostList::Storable CHostList::CheckStorable(const CHostEntry& e) {
    const std::string password = IsAnonymous(e) ? e.password : std::string();
    for (const std::string* field : {&e.profile_name, &e.host_name, &e.user_name, &password, &e.account,
                                     &e.local_folder, &e.host_folder}) {
        if (field->find(',') != std::string::npos) return Storable::Comma;
        if (field->size() > kMaxFieldLength) return Storable::TooLong;
    }
    return Storable::Yes;
}

std::string CHostList::FormatRecord(const CHostEntry& e, std::optional<std::uint32_t> seed) {
    const std::string password = StoredPassword(e, seed);
    const auto& o = e.options;
    auto b = [](bool v) { return v ? std::string("1") : std::string("0"); };
    return e.profile_name + "," + e.user_name + "," + password + "," + e.account + ",1," + b(o.translate) +
           "," + b(o.refresh) + "," + b(o.detect_host_type) + "," + std::to_string(o.host_type) + "," +
           std::to_string(o.timeout_action) + "," + std::to_string(o.timeout_delay) + "," + e.host_name +
           "," + e.local_folder + "," + e.host_folder + "," + b(o.retry_logon) + "," + b(o.timeout_dialog);
}

CHostEntry CHostList::ParseRecord(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < kRecordFields) {
        auto comma = record.find(',', start);
        std::string_view field =
            record.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        fields.emplace_back(field.substr(0, std::min(field.size(), kMaxFieldLength)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    CHostEntry e;
    auto at = [&](int i) -> const std::string* {
        return i < static_cast<int>(fields.size()) ? &fields[static_cast<std::size_t>(i)] : nullptr;
    };
    if (auto f = at(0)) e.profile_name = *f;
    if (auto f = at(1)) e.user_name = *f;
    if (auto f = at(2)) e.password = IsAnonymous(e) ? *f : UnscramblePassword(*f);
    if (auto f = at(3)) e.account = *f;
    auto& o = e.options;
    if (auto f = at(5)) o.translate = Number(*f) != 0;
    if (auto f = at(6)) o.refresh = Number(*f) != 0;
    if (auto f = at(7)) o.detect_host_type = Number(*f) != 0;
    if (auto f = at(8)) o.host_type = Number(*f);
    if (auto f = at(9)) o.timeout_action = Number(*f);
    if (auto f = at(10)) o.timeout_delay = Number(*f);
    if (auto f = at(11)) e.host_name = *f;
    if (auto f = at(12)) e.local_folder = *f;
    if (auto f = at(13)) e.host_folder = *f;
    if (auto f = at(14)) o.retry_logon = Number(*f) != 0;
    if (auto f = at(15))
        o.timeout_dialog = Number(*f) != 0;
    else
        o.host_type = 0;  // records from before the last field knew no fixed host types
    return e;
}

void CHostList::Exchange(CProfileSection& section) {
    if (section.Writing()) {
        int size = static_cast<int>(entries_.size());
        section.Int("TableSize", size);
        section.String("AnonymousPassword", anonymous_password);
        int i = 0;
        for (const auto& e : entries_) {
            std::string record = FormatRecord(e);
            section.String("Host" + std::to_string(i++), record);
        }
        return;
    }
    int size = 0;
    section.Int("TableSize", size);
    section.String("AnonymousPassword", anonymous_password);
    // Host0 to Host(TableSize - 1) as far as the section holds them: a table size far beyond the
    // records does not make the reader count through it.
    std::vector<int> numbers;
    for (const auto& key : section.Keys()) {
        if (key.size() <= 4 || !text::EqualsNoCase(std::string_view(key).substr(0, 4), "Host")) continue;
        int number = -1;
        auto [end, ec] = std::from_chars(key.data() + 4, key.data() + key.size(), number);
        if (ec == std::errc{} && end == key.data() + key.size() && number >= 0 && number < size &&
            std::to_string(number) == key.substr(4))
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int i : numbers) {
        std::string record;
        section.String("Host" + std::to_string(i), record);
        CHostEntry e = ParseRecord(record);
        if (e.profile_name.empty()) continue;
        // Loading is not a change of this session.
        auto saved = changes_;
        InsertOrUpdate(std::move(e));
        changes_ = std::move(saved);
    }
}

void CHostList::ExchangeDefaults(CProfileSection& section) {
    section.String("DefaultHost", default_host);
}

const CHostEntry* CHostList::Find(std::string_view name, bool by_host_name) const {
    for (const auto& e : entries_)
        if (text::EqualsNoCase(by_host_name ? e.host_name : e.profile_name, name)) return &e;
    return nullptr;
}

bool CHostList::InsertOrUpdate(CHostEntry entry) {
    if (CheckStorable(entry) != Storable::Yes) return false;
    // A profile without a host name connects to the host of its own name, new or updated.
    if (entry.host_name.empty()) entry.host_name = entry.profile_name;
    auto it = entries_.begin();
    while (it != entries_.end() && it->profile_name < entry.profile_name) ++it;
    if (it == entries_.end() || it->profile_name != entry.profile_name) {
        changes_[entry.profile_name] = entry;
        entries_.insert(it, std::move(entry));
        return true;
    }
    if (*it == entry) return false;
    *it = entry;
    changes_[entry.profile_name] = std::move(entry);
    return true;
}

std::string CHostList::Remove(std::string_view profile_name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->profile_name != profile_name) continue;
        changes_[it->profile_name] = std::nullopt;
        it = entries_.erase(it);
        if (it != entries_.end()) return it->profile_name;
        return entries_.empty() ? std::string() : entries_.front().profile_name;
    }
    return {};
}

bool CHostList::Load(const std::filesystem::path& file, const std::string& section) {
    CProfileSection reader(file, section, false);
    Exchange(reader);
    loaded_anonymous_ = anonymous_password;
    return true;
}

void CHostList::Load() {
    auto current = ResolveConfigFile(kHostList);
    if (current.found) {
        Load(current.full_path, current.section);
        return;
    }
    auto older = ResolveConfigFile(kOlderHostList);
    if (older.found) Load(older.full_path, older.section);
}

bool CHostList::Save(const std::filesystem::path& file, const std::string& section) const {
    return Save(file, section, file, section);
}

bool CHostList::Save(const std::filesystem::path& base_file, const std::string& base_section,
                     const std::filesystem::path& file, const std::string& section) const {
    // Start from what the file holds now, and apply only what this session changed.
    CHostList merged;
    merged.Load(base_file, base_section);
    for (const auto& [name, change] : changes_) {
        if (change)
            merged.InsertOrUpdate(*change);
        else
            merged.Remove(name);
    }
    if (anonymous_password != loaded_anonymous_) merged.anonymous_password = anonymous_password;
    CProfileSection writer(file, section, true, 0, files::FileMode::Private);
    merged.Exchange(writer);
    return writer.Save();
}

bool CHostList::Save() const {
    auto file = ResolveConfigFile(kHostList);
    if (!file.found) {
        // The profiles of the older file move into the new one with this session's changes.
        auto older = ResolveConfigFile(kOlderHostList);
        if (older.found) return Save(older.full_path, older.section, file.full_path, file.section);
    }
    return Save(file.full_path, file.section);
}

}  // namespace keswin::ftp
