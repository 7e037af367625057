#pragma once

// An in-memory configuration object: sections and keys without regard to case, one mode.

#include <map>
#include <string>

#include "interfaces/config.h"
#include "platform/text.h"

namespace keswin::test {

class FakeConfig final : public IConfigReadWrite {
public:
    explicit FakeConfig(bool write) : write_(write) {}
    std::map<std::string, std::string> values;  // "SECTION/KEY" upper case

    std::string Key(const char* key) const { return text::ToUpper(section_ + "/" + key); }
    std::string Get(const std::string& section, const std::string& key) const {
        auto it = values.find(text::ToUpper(section + "/" + key));
        return it == values.end() ? "" : it->second;
    }
    void Set(const std::string& section, const std::string& key, const std::string& value) {
        values[text::ToUpper(section + "/" + key)] = value;
    }

    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    HRESULT QueryInterface(const Guid&, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    int Open(const char*, bool, const char*, const char*) override { return 1; }
    void PushStringSource(const char*) override {}
    void PopStringSource() override {}
    int SelectSectionById(unsigned) override { return 0; }
    int SelectSection(const char* section) override {
        section_ = section;
        return 1;
    }
    int IsWriteMode() override { return write_ ? 1 : 0; }
    int IntById(unsigned, int*) override { return 0; }
    int Int(const char* key, int* value) override {
        if (write_) {
            values[Key(key)] = std::to_string(*value);
            return 1;
        }
        auto it = values.find(Key(key));
        if (it == values.end()) return 0;
        *value = text::ParseLeadingInt(it->second);
        return 1;
    }
    int StringBufById(unsigned, char*, std::size_t) override { return 0; }
    int StringBuf(const char*, char*, std::size_t) override { return 0; }
    int StringById(unsigned, std::string*) override { return 0; }
    int String(const char* key, std::string* value) override {
        if (write_) {
            values[Key(key)] = *value;
            return 1;
        }
        auto it = values.find(Key(key));
        if (it == values.end()) return 0;
        *value = it->second;
        return 1;
    }
    int BoolById(unsigned, int*) override { return 0; }
    int Bool(const char* key, int* value) override { return Int(key, value); }
    int SetFile(const char*) override { return 1; }
    int Flush() override { return 1; }
    void SelectFile(const char*) override {}
    void GetFileName(std::string* out) override { out->clear(); }
    int RawGetInt(const char*, const char*, int d) override { return d; }
    void RawGetString(const char*, const char*, const char* d, std::string* out) override { *out = d; }
    int RawWriteInt(const char*, const char*, int) override { return 1; }
    int RawWriteString(const char*, const char*, const char*) override { return 1; }
    void SearchFile(const char*, const char*) override {}
    int FirstKeyValue(std::string*, std::string*) override { return 0; }
    int NextKeyValue(std::string*, std::string*) override { return 0; }
    void DeleteSection() override {}
    void GetFileVersion(std::string* out) override { out->clear(); }
    void UpgradeSessionFile(std::string, std::string, std::string) override {}

private:
    bool write_;
    std::string section_;
};

}  // namespace keswin::test
