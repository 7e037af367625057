#include "ftp/engine/local_entry_line.h"

#include <cstdio>

namespace keswin::ftp {

std::string FormatLocalEntry(const std::string& name, bool folder, std::int64_t size, std::time_t modified) {
    if (folder && (name.empty() || name[0] != '.')) return "<DIR>                    " + name;
    std::tm tm{};
    localtime_r(&modified, &tm);
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%02d", (tm.tm_mon + 1) % 100, tm.tm_mday % 100,
                  tm.tm_year % 100);
    std::snprintf(time, sizeof time, "%02d:%02d", tm.tm_hour % 100, tm.tm_min % 100);
    char head[64];
    std::snprintf(head, sizeof head, "%8lld%10s%6s ", static_cast<long long>(size), date, time);
    return head + name;
}

}  // namespace keswin::ftp
