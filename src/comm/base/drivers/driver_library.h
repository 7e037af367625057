#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace keswin::comm {

/// A network driver's client library, loaded by name: the SNA and LAT methods reach their drivers
/// through one of these. Which file a name stands for is set in "drivers.ini" in the user data
/// folder (section "Drivers", the name as key, the library's path as value); a name that is not
/// set there is looked for under its default file name, in the places the system loader searches.
/// No driver comes with the suite: without one the library is absent and the method says so.
class CDriverLibrary {
public:
    /// Loads the library set up for `name`, or `default_file`; an absent one when neither loads.
    CDriverLibrary(std::string name, std::string default_file);
    ~CDriverLibrary();
    CDriverLibrary(const CDriverLibrary&) = delete;
    CDriverLibrary& operator=(const CDriverLibrary&) = delete;

    bool Present() const { return handle_ != nullptr; }
    const std::string& Name() const { return name_; }
    /// The path that was tried last, for messages.
    const std::filesystem::path& File() const { return file_; }

    /// An entry point of the library, or null.
    template <class F>
    F* Find(const char* symbol) const {
        return reinterpret_cast<F*>(FindSymbol(symbol));
    }

private:
    void* FindSymbol(const char* symbol) const;

    std::string name_;
    std::filesystem::path file_;
    void* handle_ = nullptr;
};

/// The path set for a driver name in "drivers.ini", or empty.
std::filesystem::path ConfiguredDriverFile(const std::string& name);

}  // namespace keswin::comm
