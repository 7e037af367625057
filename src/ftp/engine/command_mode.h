#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ftp/listing/ftp_listing.h"

namespace keswin::ftp {

/// Texts that command mode writes.
enum CommandModeText : int {
    kTextFile = 530,
    kTextFiles = 531,
    kTextFolder = 532,
    kTextDirectories = 533,
    kTextArgumentsExpected = 534,
    kTextNoMatchingFiles = 535,
    kTextInvalidCommand = 536,
    kTextCommandFailed = 537,
    kTextCommandCompleted = 538,
    kTextNoConnection = 602,
    kTextCommandLineError = 603,
};

std::string_view CommandModeTextOf(int id);

/// What command mode asks of the session manager. Host commands become the manager's jobs; each
/// operation returns whether it started one (the manager then ends the line when the job ends).
class ICommandModeHost {
public:
    virtual ~ICommandModeHost() = default;

    virtual bool IsReady() = 0;
    virtual void WriteOutput(const std::string& line) = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    /// A line that started no operation has ended, well or not (the macro's Command returns it).
    virtual void LineEnded(bool ok) = 0;
    virtual void RecordCommand(const std::string& command) = 0;

    virtual void ShowHelp(const std::string& keyword) = 0;
    virtual bool AbortOperation() = 0;
    virtual void SetXferMode(int mode) = 0;
    virtual void CloseSession() = 0;
    virtual bool ResetSession() = 0;
    virtual bool StartLogon() = 0;
    virtual bool ChangeHostFolder(const std::string& path) = 0;
    virtual std::string HostFolder() = 0;
    virtual bool StartRawCommand(const std::string& line, bool with_data) = 0;
    /// Receives host files into the local folder: under `target` when given (a name or full path
    /// chosen by the user), else under names derived from the host names.
    virtual bool ReceiveFiles(const std::vector<std::string>& names, const std::string& target,
                              bool view) = 0;
    virtual bool SendFiles(const std::vector<std::filesystem::path>& files, const std::string& target) = 0;
    virtual bool DeleteHostFiles(const std::vector<std::string>& names, bool single) = 0;
    virtual bool MakeHostFolder(const std::string& name) = 0;
    virtual bool RemoveHostFolder(const std::string& name) = 0;
    virtual bool RenameHostFile(const std::string& old_name, const std::string& new_name) = 0;

    /// The host listing that wildcard commands select from.
    virtual const CFTPListing& HostListing() = 0;
    /// Lists `folder` (empty: the current one) with `pattern`, then runs `line` again.
    virtual bool RefreshHostListingThen(const std::string& line, const std::string& folder,
                                        const std::string& pattern) = 0;
    /// Shows the pattern in the host file-name edit.
    virtual void SetHostPattern(const std::string& pattern) = 0;
    /// Changes back to the host and local folders remembered by a wildcard command.
    virtual void RestoreFolders() = 0;

    /// The session's own local folder (absolute); local names are relative to it.
    virtual std::filesystem::path LocalFolder() = 0;
    virtual bool ChangeLocalFolder(const std::filesystem::path& folder, bool remember) = 0;
    virtual void RefreshLocal() = 0;
    /// Asks the local delete (or remove-folder) confirmation; true to go on.
    virtual bool ConfirmLocal(bool folder, const std::string& name) = 0;
    virtual void ViewLocalFile(const std::filesystem::path& file) = 0;
};

/// Command mode of an FTP session: a typed line (or a macro's Command) is echoed, split into a
/// command word and up to two arguments, looked up in the table of 57 names and run. Local commands
/// act on the session's local folder at once; host commands start the manager's jobs. Every line ends
/// exactly once: at once when it starts no operation, otherwise when its job ends.
class CFTPCommandLine {
public:
    explicit CFTPCommandLine(ICommandModeHost& host) : host_(host) {}

    void RunCommandLine(const std::string& line);

    /// The host listing that a wildcard command waits for failed, was aborted or the session was
    /// reset: its stored line is dropped.
    void OnListingFailed();

    /// Words of a line, as command mode splits them (quotes group a word and are removed).
    struct Words {
        std::string command;
        std::string first;
        std::string second;
    };
    static Words Split(std::string_view line);

    bool FirstPass() const { return first_pass_; }
    bool SelectAll() const { return select_all_; }

private:
    using Handler = bool (CFTPCommandLine::*)();
    struct Row {
        std::string_view name;
        Handler handler;
        bool needs_connection;
    };
    static const Row kRows[57];

    void Output(int id);
    bool Fail(int id);
    bool NeedArguments(int n);
    bool NoWildcards(const std::string& argument);

    bool Help();
    bool Abort();
    bool Ascii();
    bool Auto();
    bool Binary();
    bool Type();
    bool Bye();
    bool Close();
    bool Logon();
    bool Cd();
    bool Cdup();
    bool Pwd();
    bool Dir();
    bool Ls();
    bool Quote();
    bool Syst();
    bool Get();
    bool View();
    bool MGet();
    bool MView();
    bool MDelete();
    bool Put();
    bool MPut();
    bool Delete();
    bool MakeFolder();
    bool RemoveFolder();
    bool Rename();
    bool Drive();
    bool Lcd();
    bool Lpwd();
    bool Ldir();
    bool Ldelete();
    bool Lmkdir();
    bool Lrmdir();
    bool Lrename();
    bool Lview();

    bool DataCommand(const std::string& verb);
    bool WildcardReceive(bool view);
    std::vector<std::string> SelectHostFiles(const std::string& pattern);
    std::filesystem::path Local(const std::string& name);

    ICommandModeHost& host_;
    std::string line_;
    Words words_;
    bool first_pass_ = true;
    bool select_all_ = false;
    bool ok_ = true;
};

}  // namespace keswin::ftp
