#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "transfer/framework/engine_base/file_engine.h"

namespace keswin::transfer {

/// The file engine over the local file system. The transfer method resolves its folder once, when
/// the transfer starts: received names without a folder land there, whatever the process's current
/// directory does meanwhile. An existing file is replaced only when overwriting is allowed;
/// otherwise the received file gets the first free name "name.~N~".
class LocalFileEngine final : public FileEngine {
public:
    LocalFileEngine(std::filesystem::path folder, bool overwrite);
    ~LocalFileEngine() override;

    void SetSendList(std::vector<std::filesystem::path> files) override;
    std::optional<std::filesystem::path> NextFile() override;
    bool OpenForRead(const std::filesystem::path& path, std::int64_t* size) override;
    std::optional<std::filesystem::path> OpenForWrite(const std::filesystem::path& name) override;
    void SetDate(std::int64_t seconds) override { date_ = seconds; }
    bool Close() override;
    bool IsOpen() const override { return file_ != nullptr; }

    const std::filesystem::path& Folder() const { return folder_; }

protected:
    FileRead DoRead(std::span<std::uint8_t> buffer) override;
    bool DoWrite(std::span<const std::uint8_t> buffer) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path Resolve(const std::filesystem::path& name) const;

    std::filesystem::path folder_;
    bool overwrite_;
    std::vector<std::filesystem::path> send_list_;
    std::size_t next_ = 0;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::filesystem::path open_path_;
    bool writing_ = false;
    std::optional<std::int64_t> date_;
};

}  // namespace keswin::transfer
