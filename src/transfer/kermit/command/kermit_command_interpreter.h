#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/kermit/engine/kermit_settings.h"

namespace keswin::kermit {

/// The text parameters of the Kermit settings, in their stored order.
enum class KermitTextParameter : int {
    EndOfPacket,
    PadCharacter,
    Padding,
    QuoteChar,
    StartOfPacket,
    DelayOn1st,
    Timeout,
};
inline constexpr int kTextParameterCount = 7;

/// A send that command mode asks for: the files in order, their total size, the name to send under.
struct KermitSendRequest {
    std::vector<std::filesystem::path> files;
    std::int64_t totalBytes = 0;
    std::string asName;
    bool translate = false;
};

/// What command mode asks of the Kermit method. Called on the UI thread.
class KermitCommandHost {
public:
    virtual ~KermitCommandHost() = default;
    /// Whether a transfer or a server command runs.
    virtual bool TransferRunning() const = 0;
    virtual void AbortTransfer() = 0;
    virtual void CloseCommandMode() = 0;
    virtual void StartSend(KermitSendRequest request) = 0;
    /// A receive into `target` (a folder, or a file for the first file); with `remoteName` a server
    /// is first asked for that file.
    virtual void StartReceive(std::filesystem::path target, std::string remoteName, bool translate) = 0;
    /// A generic server command; `closeFirst`: switch the line and close command mode before it runs.
    virtual void StartServerCommand(char letter, std::string text, bool closeFirst) = 0;
    virtual KermitSettings& SendRecord() = 0;
    virtual KermitSettings& ReceiveRecord() = 0;
    virtual std::string& TextParameter(KermitTextParameter which) = 0;
    /// Hands a macro line to the recorder ("RecordRawCommandEvent").
    virtual void RecordCommand(const std::string& macroLine) = 0;
    /// A text of the module in the method's language.
    virtual std::string Text(unsigned id) const = 0;
};

/// Runs the lines typed in Kermit command mode (or given to the `Command` automation method): local
/// folder commands, sends and receives, requests to a Kermit server, and the protocol parameters.
/// Every accepted command is recorded as a `Transfer.Command` line. Refusals and results are
/// written to the history through `Output`. Local paths are taken relative to the command-mode
/// folder, whatever the process's current directory is; they keep their case.
class CKermitCommandInterpreter {
public:
    /// Appends a text (and an empty line) to the window's history.
    using Output = std::function<void(const std::string& text)>;

    CKermitCommandInterpreter(KermitCommandHost& host, Output output);

    /// Runs one line; 1 when the window should show a new prompt, 0 otherwise.
    int ExecuteCommandLine(std::string_view line);
    /// Whether the last line was refused (a message in the history says why).
    bool Refused() const { return refused_; }
    /// Whether the last line started a transfer or a server command.
    bool Started() const { return started_; }
    /// The window's "Convert international characters" box.
    void SetTranslate(bool translate) { translate_ = translate; }

    /// The folder shared by every command window of the module.
    static std::filesystem::path CommandFolder();
    static void SetCommandFolder(std::filesystem::path folder);
    /// Sets the folder only when none is set yet (command mode starts in the program's default folder).
    static void StartCommandFolder(std::filesystem::path folder);

    /// The macro line that records `line`: `Transfer.Command "..."` with quotes doubled, and a
    /// login without its password and account.
    static std::string MacroLine(std::string_view line);

    /// A "dir" line of a file: size, date of the last write (month, day, year modulo 100) and
    /// time in coordinated universal time, and the name.
    static std::string DirFileLine(std::int64_t size, std::int64_t utcSeconds, std::string_view name);

private:
    struct Command;
    using Handler = int (CKermitCommandInterpreter::*)();
    struct Command {
        const char* name;
        Handler handler;
        char letter;
        int minTokens;
        int maxTokens;
    };
    static const Command kCommands[15];

    int Abort();
    int Server();
    int Close();
    int Cwd();
    int Dir();
    int Get();
    int Help();
    int Pwd();
    int Receive();
    int Send();
    int Set();
    int Show();

    int SetOrShow(bool set);
    void ShowParameter(std::string_view name);
    void Say(unsigned id, const std::string& more = {});
    std::filesystem::path Local(std::string_view text) const;
    std::string Arg(int n) const { return n < static_cast<int>(tokens_.size()) ? tokens_[n] : std::string(); }

    KermitCommandHost& host_;
    Output output_;
    bool translate_ = false;
    std::vector<std::string> tokens_;  ///< as typed; the command word first
    std::string rest_;                 ///< the line after the command word, as typed
    const Command* command_ = nullptr;
    bool refused_ = false;
    bool started_ = false;
};

}  // namespace keswin::kermit
