#pragma once

#include "emulator3270/engine/settings.h"
#include "interfaces/config.h"

namespace keswin::tn3270 {

/// Lets the engine's settings exchange run on the session's configuration object: each
/// typed exchange becomes the object's read or write of that key, by the object's mode.
class ConfigReadWriteExchange : public ConfigExchange {
public:
    explicit ConfigReadWriteExchange(IConfigReadWrite& config) : config_(config) {}

    void SelectSection(const std::string& section) override { config_.SelectSection(section.c_str()); }
    void ExchangeBool(const std::string& key, bool& value) override {
        int flag = value ? 1 : 0;
        config_.Bool(key.c_str(), &flag);
        value = flag != 0;
    }
    void ExchangeInt(const std::string& key, int& value) override { config_.Int(key.c_str(), &value); }
    void ExchangeString(const std::string& key, std::string& value) override {
        config_.String(key.c_str(), &value);
    }

private:
    IConfigReadWrite& config_;
};

}  // namespace keswin::tn3270
