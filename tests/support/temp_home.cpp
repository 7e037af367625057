#include "temp_home.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace keswin::testing {

namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "keswin-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

}  // namespace

TempHome::TempHome() : path_(MakeTempFolder()) {
    setenv("KESWIN_HOME", path_.c_str(), 1);
}

TempHome::~TempHome() {
    unsetenv("KESWIN_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TempDir::TempDir() : path_(MakeTempFolder()) {}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace keswin::testing
