#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "utility/string_tables.h"

namespace keswin::rui {

inline constexpr const char* kRuiResourceKey = "CommMethod\\MSSNA";

/// The numbers of the RUI method's texts.
namespace strings {
inline constexpr unsigned kSheetCaption = 529;
inline constexpr unsigned kTitle = 556;
inline constexpr unsigned kConnectionPage = 16000;
inline constexpr unsigned kOptionsPage = 16001;
inline constexpr unsigned kLuLabel = 16002;
inline constexpr unsigned kRefresh = 16003;
inline constexpr unsigned kAutoConnect = 16004;
}  // namespace strings

/// What the RUI settings sheet works on.
struct RuiSheetData {
    std::vector<std::string> lu_list;  ///< LUs first, then pools, each once
    std::string lu_name;
    bool auto_connect = true;
    bool connected = false;
    std::uint16_t language = 0;
};
using RuiPropertiesRunner = int (*)(RuiSheetData& data);
void SetRuiPropertiesRunner(RuiPropertiesRunner runner);
RuiPropertiesRunner GetRuiPropertiesRunner();
/// The English texts of the RUI method.
std::span<const StringEntry> RuiStringTable();

}  // namespace keswin::rui
