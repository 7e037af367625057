#pragma once

#include <cstddef>
#include <string>

#include "platform/com.h"

namespace keswin {

inline constexpr Guid CLSID_ConfigReadWrite = MakeGuid("{7A12D8F0-02EF-11CE-A333-0000C09C987D}");

/// Reads or writes one INI file by section and key. Opened in one mode, the same calls read or
/// write, so a component's load and save are one "exchange" routine. Names may be given as string
/// ids of the caller's resources (loaded in English, so files look the same in every language).
/// In write mode values collect in memory and reach the file, whole, at `Flush`, at the next `Open`
/// and at the last release; `Flush` reports whether every write so far reached the file.
struct IConfigReadWrite : IUnknown {
    static constexpr Guid kIid = MakeGuid("{64F60AC0-02EF-11CE-A333-0000C09C987D}");

    virtual int Open(const char* file, bool write, const char* string_source, const char* section) = 0;
    virtual void PushStringSource(const char* source) = 0;
    virtual void PopStringSource() = 0;
    virtual int SelectSectionById(unsigned id) = 0;
    virtual int SelectSection(const char* section) = 0;
    virtual int IsWriteMode() = 0;
    virtual int IntById(unsigned id, int* value) = 0;
    virtual int Int(const char* key, int* value) = 0;
    virtual int StringBufById(unsigned id, char* buffer, std::size_t size) = 0;
    virtual int StringBuf(const char* key, char* buffer, std::size_t size) = 0;
    virtual int StringById(unsigned id, std::string* value) = 0;
    virtual int String(const char* key, std::string* value) = 0;
    virtual int BoolById(unsigned id, int* value) = 0;
    virtual int Bool(const char* key, int* value) = 0;
    virtual int SetFile(const char* file) = 0;
    /// 1 when every write since the object was opened reached the file, else 0.
    virtual int Flush() = 0;
    virtual void SelectFile(const char* file) = 0;
    virtual void GetFileName(std::string* out) = 0;
    virtual int RawGetInt(const char* section, const char* key, int default_value) = 0;
    virtual void RawGetString(const char* section, const char* key, const char* default_value,
                              std::string* out) = 0;
    virtual int RawWriteInt(const char* section, const char* key, int value) = 0;
    /// A null key deletes the section; a null text deletes the key.
    virtual int RawWriteString(const char* section, const char* key, const char* text) = 0;
    virtual void SearchFile(const char* file, const char* search_path) = 0;
    virtual int FirstKeyValue(std::string* key, std::string* value) = 0;
    virtual int NextKeyValue(std::string* key, std::string* value) = 0;
    virtual void DeleteSection() = 0;
    virtual void GetFileVersion(std::string* out) = 0;
    virtual void UpgradeSessionFile(std::string file, std::string file_version, std::string host_version) = 0;

protected:
    ~IConfigReadWrite() = default;
};

}  // namespace keswin
