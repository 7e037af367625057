#pragma once

#include <array>
#include <string>

namespace keswin::tn3270 {

/// The "TN3270" section of a session file as the engine uses it.
struct C3270Settings {
    int oper_level = 21;
    int cecp = 17;
    bool auto_reset = true;
    bool auto_skip = true;
    bool type_ahead = true;
    bool null_handling = false;
    bool def_null_rep = false;
    /// True while the record holds defaults; BIND images may then choose the model.
    bool settings_not_read = true;
};

/// The typed exchange of a configuration object: each call reads the value when the object
/// reads and writes it when it writes. A missing key keeps the value passed in.
class ConfigExchange {
public:
    virtual ~ConfigExchange() = default;
    virtual void SelectSection(const std::string& section) = 0;
    virtual void ExchangeBool(const std::string& key, bool& value) = 0;
    virtual void ExchangeInt(const std::string& key, int& value) = 0;
    virtual void ExchangeString(const std::string& key, std::string& value) = 0;
    /// Whether the exchanges since the last section change wrote, or found a value to read.
    virtual bool ExchangedAny() const { return true; }
};

inline constexpr int kTabStopColumns = 132;

/// Column tab stops, one per column counted from 0.
class TabStops {
public:
    TabStops() { SetDefaults(); }
    void SetDefaults() {
        for (int c = 0; c < kTabStopColumns; ++c) stops_[c] = (c + 1) % 8 == 0;
    }
    bool At(int column) const { return column >= 0 && column < kTabStopColumns && stops_[column]; }
    void Set(int column, bool on) {
        if (column >= 0 && column < kTabStopColumns) stops_[column] = on;
    }
    void ClearAll() { stops_.fill(false); }
    /// As stored: 132 characters, '1' for a stop.
    std::string ToText() const {
        std::string text(kTabStopColumns, '0');
        for (int c = 0; c < kTabStopColumns; ++c) text[c] = stops_[c] ? '1' : '0';
        return text;
    }
    /// Reads the stored form; a text of any other shape leaves the stops unchanged.
    bool FromText(const std::string& text) {
        if (text.size() != kTabStopColumns) return false;
        for (char ch : text) {
            if (ch != '0' && ch != '1') return false;
        }
        for (int c = 0; c < kTabStopColumns; ++c) stops_[c] = text[c] == '1';
        return true;
    }

private:
    std::array<bool, kTabStopColumns> stops_{};
};

}  // namespace keswin::tn3270
