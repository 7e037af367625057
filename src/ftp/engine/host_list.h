#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ftp/engine/profile_section.h"

namespace keswin::ftp {

/// The per-host options of a profile.
struct CHostOption {
    int host_type = 0;
    bool detect_host_type = true;
    bool refresh = true;
    bool translate = false;
    bool retry_logon = false;
    int timeout_action = 1;  ///< 0 abort at once, 1 wait the delay first
    bool timeout_dialog = true;
    int timeout_delay = 90;  ///< seconds, 0 to 999

    bool operator==(const CHostOption&) const = default;
};

/// One named host profile. The password is clear in memory only.
struct CHostEntry {
    std::string profile_name;
    std::string host_name;
    std::string user_name;
    std::string password;
    std::string account;
    std::string local_folder;
    std::string host_folder;
    CHostOption options;

    bool operator==(const CHostEntry&) const = default;
};

/// The stored host profiles, kept sorted by profile name, with the anonymous password and the default
/// host. The Logon and Host Properties dialogs edit it; the session manager loads it when it starts and
/// saves it when it ends. A save reads the file again and applies only this list's own changes, so that
/// profiles saved meanwhile by another session survive.
class CHostList {
public:
    /// Reads or writes the host-list section: TableSize, AnonymousPassword and the Host%d records.
    void Exchange(CProfileSection& section);
    /// Reads or writes "DefaultHost" of a defaults or session section.
    void ExchangeDefaults(CProfileSection& section);

    /// The first profile whose profile name (or host name) equals `name`, without regard to case.
    const CHostEntry* Find(std::string_view name, bool by_host_name = false) const;
    /// Adds the profile in name order, or updates the one of the same name; false when nothing
    /// changed, or when the profile cannot be stored (`CheckStorable`).
    bool InsertOrUpdate(CHostEntry entry);
    /// Removes the profile of exactly this name; returns the profile to select next.
    std::string Remove(std::string_view profile_name);

    const std::list<CHostEntry>& Entries() const { return entries_; }

    /// Loads the list (the current host list file, else the older one).
    void Load();
    /// Saves this session's changes into the host list file (mode 0600), over what that file holds
    /// now, or over the older file while there is no current one. False when it failed.
    bool Save() const;
    bool Load(const std::filesystem::path& file, const std::string& section);
    bool Save(const std::filesystem::path& file, const std::string& section) const;
    /// Saves into `file` this session's changes over what `base_file` holds.
    bool Save(const std::filesystem::path& base_file, const std::string& base_section,
              const std::filesystem::path& file, const std::string& section) const;

    /// Why a profile cannot be stored: a field as written holds a comma, which would shift the
    /// fields after it, or is longer than a field is read back.
    enum class Storable { Yes, Comma, TooLong };
    static Storable CheckStorable(const CHostEntry& entry);
    /// Fields are read back to this many characters.
    static constexpr std::size_t kMaxFieldLength = 99;

    std::string anonymous_password;
    std::string default_host;
    /// A host name to preselect once when the Logon dialog opens.
    std::string preselect_once;

    /// One record's text and back; exposed for the file format's tests.
    static std::string FormatRecord(const CHostEntry& entry, std::optional<std::uint32_t> seed = {});
    static CHostEntry ParseRecord(std::string_view record);

private:
    std::list<CHostEntry> entries_;
    // Profiles this session added, changed (the entry) or removed (nullopt), by profile name.
    std::map<std::string, std::optional<CHostEntry>> changes_;
    std::string loaded_anonymous_;
};

}  // namespace keswin::ftp
