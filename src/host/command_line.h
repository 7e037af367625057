#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace keswin::host {

/// The program's command line: keswin [--no-prompt] [--single-window] [--macro FILE] [SESSION.vlw ...]
struct CommandLine {
    bool no_prompt = false;
    /// Sessions whose personality offers a window of their own open in one, outside the main window.
    bool single_window = false;
    std::optional<std::filesystem::path> macro;
    std::vector<std::filesystem::path> sessions;

    /// Parses the arguments after the program name; nullopt with `error` set for a bad line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string* error);
};

}  // namespace keswin::host
