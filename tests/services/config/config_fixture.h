/*
 * Gives the config tests an emptied registry with the config module registered and a temporary
 * home for their files. A test writes raw bytes, opens them through a new config object and
 * compares the bytes read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "interfaces/config.h"
#include "platform/files.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin::testing {

/// A test with its own user data folder, the config module registered and helpers for files.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
    }
    void TearDown() override { Registry::ResetForTesting(); }

    ComPtr<IConfigReadWrite> NewConfig() {
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        EXPECT_TRUE(config);
        return config;
    }
    std::filesystem::path PathOf(const std::string& name) const { return home_.Path() / name; }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        const auto path = PathOf(name);
        // Binary mode keeps the bytes as given. The temporary stream is closed at the end of the
        // statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Read(const std::filesystem::path& path) const {
        // An unreadable file yields a marker text, so a comparison fails visibly.
        return files::ReadFile(path).value_or("<missing>");
    }

    TempHome home_;
};

}  // namespace keswin::testing
