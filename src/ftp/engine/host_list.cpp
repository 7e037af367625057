#include "ftp/engine/host_list.h"

#include <charconv>
#include <vector>

#include "platform/password_scrambler.h"
#include "platform/text.h"

namespace keswin::ftp {

namespace {

constexpr int kRecordFields = 16;
constexpr std::size_t kMaxFieldLength = 99;
constexpr char kAnonymous[] = "anonymous";

int Number(std::string_view field) {
    return text::ParseLeadingInt(field);
}

}  // namespace

bool CHostList::IsStorableField(std::string_view text) {
    return text.find(',') == std::string_view::npos;
}

std::string CHostList::FormatRecord(const CHostEntry& e, std::optional<std::uint32_t> seed) {
    std::string password;
    if (text::EqualsNoCase(e.user_name, kAnonymous))
        password = e.password;
    else if (!e.password.empty())
        password = ScramblePassword(e.password, seed).value_or("");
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
    if (auto f = at(2))
        e.password = text::EqualsNoCase(e.user_name, kAnonymous) ? *f : UnscramblePassword(*f);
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
    for (int i = 0; i < size; ++i) {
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
    for (const auto* field : {&entry.profile_name, &entry.host_name, &entry.user_name, &entry.password,
                              &entry.account, &entry.local_folder, &entry.host_folder})
        if (!IsStorableField(*field)) return false;
    auto it = entries_.begin();
    while (it != entries_.end() && it->profile_name < entry.profile_name) ++it;
    if (it == entries_.end() || it->profile_name != entry.profile_name) {
        if (entry.host_name.empty()) entry.host_name = entry.profile_name;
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
    // Start from what the file holds now, and apply only what this session changed. A file that is
    // not there yet gets the whole list: profiles read from the older host list move into it, since
    // from then on it is the one that is read.
    std::error_code error;
    CHostList merged;
    if (std::filesystem::exists(file, error)) {
        merged.Load(file, section);
        for (const auto& [name, change] : changes_) {
            if (change)
                merged.InsertOrUpdate(*change);
            else
                merged.Remove(name);
        }
        if (anonymous_password != loaded_anonymous_) merged.anonymous_password = anonymous_password;
    } else {
        merged = *this;
    }
    CProfileSection writer(file, section, true, 0, files::FileMode::Private);
    merged.Exchange(writer);
    return writer.Save();
}

bool CHostList::Save() const {
    auto file = ResolveConfigFile(kHostList);
    return Save(file.full_path, file.section);
}

}  // namespace keswin::ftp
