#pragma once

#include "emulator3270/engine/settings.h"
#include "interfaces/config.h"

namespace keswin::tn3270 {

/// Lets the engine's settings exchange run on the session's configuration object: each
/// typed exchange becomes the object's read or write of that key, by the object's mode.
class ConfigReadWriteExchange : public ConfigExchange {
public:
    explicit ConfigReadWriteExchange(IConfigReadWrite& config) : config_(config) {}

    void SelectSection(const std::string& section) override {
        config_.SelectSection(section.c_str());
        any_ = config_.IsWriteMode() != 0;
    }
    void ExchangeBool(const std::string& key, bool& value) override {
        int flag = value ? 1 : 0;
        config_.Bool(key.c_str(), &flag);
        value = flag != 0;
    }
    void ExchangeInt(const std::string& key, int& value) override {
        if (config_.Int(key.c_str(), &value) != 0) any_ = true;
    }
    void ExchangeString(const std::string& key, std::string& value) override {
        if (config_.String(key.c_str(), &value) != 0) any_ = true;
    }
    /// A Bool read answers with the value, not whether the key was there: the numbers and texts
    /// tell whether a section held anything.
    bool ExchangedAny() const override { return any_; }

private:
    IConfigReadWrite& config_;
    bool any_ = false;
};

}  // namespace keswin::tn3270
