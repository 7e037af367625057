/*
 * Runs one typed command line: splits it into words, finds the command in a table and calls a
 * handler that either finishes at once or has the host interface start a job. Handlers read their
 * arguments from words_ and report failure through ok_, so both are set before a handler runs. A
 * handler returns true when a job has started and the host will end the line, false when the line
 * is over. MGET, MVIEW and MDELETE take two passes, a host listing and then the handler, with
 * first_pass_ and select_all_ carrying the state between them.
 */
#include "ftp/engine/command_mode.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "ftp/engine/ftp_engine.h"
#include "ftp/engine/local_entry_line.h"
#include "ftp/engine/local_names.h"
#include "ftp/engine/macro_lines.h"
#include "ftp/engine/wildcard.h"
#include "platform/text.h"

namespace keswin::ftp {

namespace fs = std::filesystem;

namespace {

struct Text {
    int id;
    std::string_view english;
};

// Looked up by id, so the order is free, but the size in the type must match the number of rows.
constexpr std::array<Text, 11> kTexts{{
    {kTextFile, "file"},
    {kTextFiles, "files"},
    {kTextFolder, "folder"},
    {kTextDirectories, "directories"},
    {kTextArgumentsExpected, "*** Error: arguments expected."},
    {kTextNoMatchingFiles, "*** Error: no matching files found."},
    {kTextInvalidCommand, "*** Error: Invalid command."},
    {kTextCommandFailed, "*** Error: command failed."},
    {kTextCommandCompleted, "--- Command completed."},
    {kTextNoConnection,
     "There is no active connection.\nChoose Actions-Connect to Another Host... from the menu."},
    {kTextCommandLineError, "Command line error"},
}};

// One word: a quoted word runs to the same quote, any other to the next blank.
std::string NextWord(std::string_view line, std::size_t& i) {
    while (i < line.size() && line[i] == ' ') ++i;
    // Nothing but blanks was left, so the word is empty.
    if (i >= line.size()) return {};
    std::string word;
    if (line[i] == '"' || line[i] == '\'') {
        const char quote = line[i++];
        auto end = line.find(quote, i);
        // A quote that is never closed runs to the end of the line. The min below then keeps i
        // from passing the end.
        if (end == std::string_view::npos) end = line.size();
        word = std::string(line.substr(i, end - i));
        // Steps over the closing quote. For "a b" c the word is a b and i goes from 1 to 5, and
        // the blank skip below moves it to 6, where c starts.
        i = std::min(line.size(), end + 1);
    } else {
        auto end = line.find(' ', i);
        if (end == std::string_view::npos) end = line.size();
        word = std::string(line.substr(i, end - i));
        i = end;
    }
    while (i < line.size() && line[i] == ' ') ++i;
    // Blanks after the word are already skipped, so i below the line size tells the caller that
    // another word follows.
    return word;
}

std::string LocalListingLine(const fs::directory_entry& entry) {
    std::error_code ec;
    // Zeroed first, so that an entry stat cannot read, such as a dangling link, is still listed,
    // with size 0 and time 0.
    struct stat st {};
    ::stat(entry.path().c_str(), &st);
    return FormatLocalEntry(entry.path().filename().string(), entry.is_directory(ec), st.st_size,
                            st.st_mtime);
}

}  // namespace

// An unknown id gives an empty view. The views point at string literals, so they stay valid for
// the whole run.
std::string_view CommandModeTextOf(int id) {
    for (const auto& t : kTexts)
        if (t.id == id) return t.english;
    return {};
}

// Synonyms share a handler, and the last column marks the commands refused while the session is
// not ready. Names are compared whole, without abbreviations. The wildcard, GET and QUOTE rules
// elsewhere test the typed name and not the handler, so a new synonym for one of those must be
// added there too.
const CFTPCommandLine::Row CFTPCommandLine::kRows[57] = {
    {"?", &CFTPCommandLine::Help, false},
    {"HELP", &CFTPCommandLine::Help, false},
    {"ABORT", &CFTPCommandLine::Abort, true},
    {"ASCII", &CFTPCommandLine::Ascii, true},
    {"TEXT", &CFTPCommandLine::Ascii, false},
    {"AUTO", &CFTPCommandLine::Auto, false},
    {"AUTOTYPE", &CFTPCommandLine::Auto, false},
    {"BIN", &CFTPCommandLine::Binary, false},
    {"BINARY", &CFTPCommandLine::Binary, false},
    {"IMAGE", &CFTPCommandLine::Binary, true},
    {"TYPE", &CFTPCommandLine::Type, false},
    {"BYE", &CFTPCommandLine::Bye, false},
    {"EXIT", &CFTPCommandLine::Bye, false},
    {"QUIT", &CFTPCommandLine::Bye, false},
    {"CLOSE", &CFTPCommandLine::Close, true},
    {"DISCONNECT", &CFTPCommandLine::Close, true},
    {"LOGOUT", &CFTPCommandLine::Close, true},
    {"LOGON", &CFTPCommandLine::Logon, false},
    {"CD", &CFTPCommandLine::Cd, true},
    {"CHDIR", &CFTPCommandLine::Cd, true},
    {"CDUP", &CFTPCommandLine::Cdup, true},
    {"PARENT", &CFTPCommandLine::Cdup, true},
    {"PWD", &CFTPCommandLine::Pwd, true},
    {"DIR", &CFTPCommandLine::Dir, true},
    {"LIST", &CFTPCommandLine::Dir, true},
    {"LS", &CFTPCommandLine::Ls, true},
    {"NLST", &CFTPCommandLine::Ls, true},
    {"QUOTE", &CFTPCommandLine::Quote, true},
    {"SERVER", &CFTPCommandLine::Quote, true},
    {"SYST", &CFTPCommandLine::Syst, true},
    {"GET", &CFTPCommandLine::Get, true},
    {"VIEW", &CFTPCommandLine::View, true},
    {"MGET", &CFTPCommandLine::MGet, true},
    {"MVIEW", &CFTPCommandLine::MView, true},
    {"MDELETE", &CFTPCommandLine::MDelete, true},
    {"PUT", &CFTPCommandLine::Put, true},
    {"MPUT", &CFTPCommandLine::MPut, true},
    {"DEL", &CFTPCommandLine::Delete, true},
    {"DELETE", &CFTPCommandLine::Delete, true},
    {"ERASE", &CFTPCommandLine::Delete, true},
    {"RM", &CFTPCommandLine::Delete, true},
    {"MD", &CFTPCommandLine::MakeFolder, true},
    {"MKDIR", &CFTPCommandLine::MakeFolder, true},
    {"RD", &CFTPCommandLine::RemoveFolder, true},
    {"RMDIR", &CFTPCommandLine::RemoveFolder, true},
    {"RENAME", &CFTPCommandLine::Rename, true},
    {"DRIVE", &CFTPCommandLine::Drive, false},
    {"LCD", &CFTPCommandLine::Lcd, false},
    {"LPWD", &CFTPCommandLine::Lpwd, false},
    {"LDIR", &CFTPCommandLine::Ldir, false},
    {"LDELETE", &CFTPCommandLine::Ldelete, false},
    {"LMD", &CFTPCommandLine::Lmkdir, false},
    {"LMKDIR", &CFTPCommandLine::Lmkdir, false},
    {"LRD", &CFTPCommandLine::Lrmdir, false},
    {"LRMDIR", &CFTPCommandLine::Lrmdir, false},
    {"LRENAME", &CFTPCommandLine::Lrename, false},
    {"LVIEW", &CFTPCommandLine::Lview, false},
};

// The command comes back in upper case, which the exact comparisons with "GET", "MGET" and others
// rely on. For example, get a.txt my file.txt gives GET, a.txt and my file.txt, while put "a
// b.txt" c.txt gives PUT, a b.txt and c.txt.
CFTPCommandLine::Words CFTPCommandLine::Split(std::string_view line) {
    Words words;
    std::size_t i = 0;
    words.command = text::ToUpper(NextWord(line, i));
    if (i < line.size()) words.first = NextWord(line, i);
    if (i < line.size()) {
        if (words.command == "GET")
            words.second = std::string(line.substr(i));  // a local name may hold blanks
        else
            words.second = NextWord(line, i);
    }
    return words;
}

void CFTPCommandLine::RunCommandLine(const std::string& line) {
    line_ = line;
    words_ = Split(line);
    // A password or account sent with QUOTE never reaches the output window.
    if ((words_.command == "QUOTE" || words_.command == "SERVER") && IsSecretCommand(words_.first))
        host_.WriteOutput("FTP> " + words_.command + " " + text::ToUpper(words_.first) + " " +
                          std::string(words_.second.size(), '*'));
    else
        host_.WriteOutput("FTP> " + line);
    // Assumes success: a handler that returns false without clearing this has finished its line
    // well.
    ok_ = true;
    const Row* row = nullptr;
    for (const auto& r : kRows)
        if (!words_.command.empty() && text::EqualsNoCase(r.name, words_.command)) {
            row = &r;
            break;
        }
    // An empty line also ends here, because the loop matches no row to an empty command.
    if (!row) {
        Output(kTextInvalidCommand);
        first_pass_ = true;
        host_.LineEnded(false);
        return;
    }
    if (row->needs_connection && !host_.IsReady()) {
        host_.ShowMessage(std::string(CommandModeTextOf(kTextNoConnection)),
                          std::string(CommandModeTextOf(kTextCommandLineError)));
        host_.LineEnded(false);
        return;
    }
    // MPUT is absent because it selects from the local folder and needs no host listing.
    const bool wildcard =
        words_.command == "MDELETE" || words_.command == "MGET" || words_.command == "MVIEW";
    // Without an argument there is nothing to list, so the line goes straight to its handler,
    // which reports the missing argument.
    if (wildcard && first_pass_ && !words_.first.empty()) {
        // List the host folder with the pattern first; the manager runs the line again after it.
        std::string folder;
        std::string pattern = words_.first;
        if (auto cut = pattern.find_last_of("/\\:"); cut != std::string::npos) {
            folder = pattern.substr(0, cut + 1);
            if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
            pattern = pattern.substr(cut + 1);
        }
        // The second run gets the bare pattern, since the listing has already dealt with the
        // folder part. CommandWord is applied to each argument because the line will be split
        // again.
        std::string rebuilt = words_.command + " " + CommandWord(pattern);
        if (!words_.second.empty()) rebuilt += " " + CommandWord(words_.second);
        host_.SetHostPattern(pattern);
        // Both flags are set before the request, so whenever the line is run again it goes to its
        // handler and does not ask for another listing.
        select_all_ = true;
        first_pass_ = false;
        // If no listing starts, there will be no second run, so the flags are put back and the
        // line ends here. On success it stays open and LineEnded is not called.
        if (!host_.RefreshHostListingThen(rebuilt, folder, pattern)) {
            OnListingFailed();
            Output(kTextCommandFailed);
            host_.LineEnded(false);
        }
        return;
    }
    // True means the host now owns the end of the line, so calling LineEnded here as well would
    // end it twice.
    const bool started = (this->*(row->handler))();
    // The next wildcard command must start with its own listing again.
    first_pass_ = true;
    if (!started) host_.LineEnded(ok_);
}

// Puts both flags back to their resting values. If they stayed set, the next wildcard command
// would skip its listing and take every file of whatever listing the host holds.
void CFTPCommandLine::OnListingFailed() {
    first_pass_ = true;
    select_all_ = false;
}

void CFTPCommandLine::Output(int id) {
    host_.WriteOutput(std::string(CommandModeTextOf(id)));
}

// Its false result lets a handler write return start() || Fail(id): a started job gives true, and
// a refused one prints the text, clears ok_ and ends the line as failed.
bool CFTPCommandLine::Fail(int id) {
    Output(id);
    ok_ = false;
    return false;
}

// Takes n as 1 or 2. With two arguments the second is a new name, so wildcards in it are refused;
// the first is not checked for them here.
bool CFTPCommandLine::NeedArguments(int n) {
    if (words_.first.empty() || (n == 2 && words_.second.empty())) return Fail(kTextArgumentsExpected);
    if (n == 2 && HasWildcard(words_.second)) return Fail(kTextCommandFailed);
    return true;
}

bool CFTPCommandLine::NoWildcards(const std::string& argument) {
    if (HasWildcard(argument)) return Fail(kTextCommandFailed);
    return true;
}

fs::path CFTPCommandLine::Local(const std::string& name) {
    return ResolveLocalTarget(host_.LocalFolder(), name);
}

bool CFTPCommandLine::Help() {
    host_.ShowHelp(words_.first);
    return false;
}

bool CFTPCommandLine::Abort() {
    host_.AbortOperation();
    return false;
}

bool CFTPCommandLine::Ascii() {
    host_.SetXferMode(kModeText);
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Auto() {
    host_.SetXferMode(kModeAutoSense);
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Binary() {
    host_.SetXferMode(kModeBinary);
    Output(kTextCommandCompleted);
    return false;
}

// Only the first letter counts: TYPE image selects binary and TYPE text selects ASCII. The
// argument check comes first because it ensures there is a letter to read.
bool CFTPCommandLine::Type() {
    if (!NeedArguments(1)) return false;
    const char c = text::ToUpper1252(words_.first[0]);
    if (c == 'A' || c == 'T') return Ascii();
    if (c == 'B' || c == 'I') return Binary();
    return Fail(kTextCommandFailed);
}

// RunCommandLine still sets first_pass_ and calls LineEnded after this returns, so the host must
// not destroy this object inside CloseSession.
bool CFTPCommandLine::Bye() {
    host_.CloseSession();
    return false;
}

// A false result is not passed to Fail: ok_ stays true and the line simply ends at once.
bool CFTPCommandLine::Close() {
    return host_.ResetSession();
}

bool CFTPCommandLine::Logon() {
    return host_.StartLogon();
}

bool CFTPCommandLine::Cd() {
    if (!NeedArguments(1)) return false;
    if (host_.ChangeHostFolder(words_.first)) return true;
    return Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Cdup() {
    if (host_.ChangeHostFolder("..")) return true;
    return Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Pwd() {
    host_.WriteOutput(host_.HostFolder());
    return false;
}

// Builds the line again from the split words, so quotes are gone and single blanks separate the
// parts. The true argument asks for a data connection, over which the listing arrives.
bool CFTPCommandLine::DataCommand(const std::string& verb) {
    std::string line = verb;
    if (!words_.first.empty()) line += " " + words_.first;
    if (!words_.second.empty()) line += " " + words_.second;
    if (!CFTPEngine::IsSendable(line)) return Fail(kTextCommandFailed);
    return host_.StartRawCommand(line, true) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Dir() {
    return DataCommand("LIST");
}
bool CFTPCommandLine::Ls() {
    return DataCommand("NLST");
}

bool CFTPCommandLine::Quote() {
    // With nothing to send the line ends at once, and not as an error.
    if (words_.first.empty() && words_.second.empty()) return false;
    std::string line = words_.first;
    if (!words_.second.empty()) line += " " + words_.second;
    if (!CFTPEngine::IsSendable(line)) return Fail(kTextCommandFailed);
    return host_.StartRawCommand(line, false) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Syst() {
    return host_.StartRawCommand("SYST", false) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Get() {
    if (!NeedArguments(1)) return false;
    // Without a local name the file is named after the host file, so a host name that yields no
    // usable local name is refused before any transfer starts.
    if (words_.second.empty() && !LocalNameFromHost(words_.first)) return Fail(kTextCommandFailed);
    return host_.ReceiveFiles({words_.first}, words_.second, false) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::View() {
    if (!NeedArguments(1)) return false;
    return host_.ReceiveFiles({words_.first}, "", true) || Fail(kTextCommandFailed);
}

// Folders are left out. When select_all_ is set every file is taken, because the host listing was
// already requested with the pattern and matching again here could drop names the host accepted.
std::vector<std::string> CFTPCommandLine::SelectHostFiles(const std::string& pattern) {
    std::vector<std::string> names;
    const std::string patterns = NormalizePatternList(pattern);
    for (const auto& entry : host_.HostListing().Entries())
        if (!entry.folder && (select_all_ || MatchPatternList(patterns, entry.name)))
            names.push_back(entry.name);
    // Good for one selection only, so a later call matches by pattern again.
    select_all_ = false;
    return names;
}

bool CFTPCommandLine::WildcardReceive(bool view) {
    if (!NeedArguments(1)) return false;
    auto names = SelectHostFiles(words_.first);
    if (names.empty()) {
        // The listing pass may have moved the host to the folder part of the pattern, so the
        // session goes back when there is nothing to receive.
        host_.RestoreFolders();
        return Fail(kTextNoMatchingFiles);
    }
    // Viewing ignores a second argument, while MGET passes it on as the target.
    return host_.ReceiveFiles(names, view ? "" : words_.second, view) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::MGet() {
    return WildcardReceive(false);
}
bool CFTPCommandLine::MView() {
    return WildcardReceive(true);
}

bool CFTPCommandLine::MDelete() {
    if (!NeedArguments(1)) return false;
    auto names = SelectHostFiles(words_.first);
    if (names.empty()) {
        // As with MGET, an empty selection undoes the folder change made for the listing.
        host_.RestoreFolders();
        return Fail(kTextNoMatchingFiles);
    }
    return host_.DeleteHostFiles(names, false) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Put() {
    if (!NeedArguments(1) || !NoWildcards(words_.first)) return false;
    fs::path file = Local(words_.first);
    std::string target = words_.second.empty() ? file.filename().string() : words_.second;
    return host_.SendFiles({file}, target) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::MPut() {
    if (!NeedArguments(1)) return false;
    std::string pattern = words_.first;
    fs::path folder = host_.LocalFolder();
    if (auto cut = pattern.find_last_of('/'); cut != std::string::npos) {
        folder = Local(pattern.substr(0, cut + 1));
        pattern = pattern.substr(cut + 1);
        if (!host_.ChangeLocalFolder(folder, true)) return Fail(kTextCommandFailed);
    }
    select_all_ = false;
    std::vector<fs::path> files;
    std::error_code ec;
    const std::string patterns = NormalizePatternList(pattern);
    // A folder that cannot be opened gives an end iterator, so it yields no files and is reported
    // as no match.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code ec2;
        if (entry.is_regular_file(ec2) && MatchPatternList(patterns, entry.path().filename().string()))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the sending order repeatable.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        host_.RestoreFolders();
        return Fail(kTextNoMatchingFiles);
    }
    return host_.SendFiles(files, words_.second) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Delete() {
    if (!NeedArguments(1)) return false;
    return host_.DeleteHostFiles({words_.first}, true) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::MakeFolder() {
    if (!NeedArguments(1)) return false;
    return host_.MakeHostFolder(words_.first) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::RemoveFolder() {
    if (!NeedArguments(1)) return false;
    return host_.RemoveHostFolder(words_.first) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Rename() {
    if (!NeedArguments(2)) return false;
    return host_.RenameHostFile(words_.first, words_.second) || Fail(kTextCommandFailed);
}

bool CFTPCommandLine::Drive() {
    if (!NeedArguments(1)) return false;
    return Lcd();
}

bool CFTPCommandLine::Lcd() {
    if (!NeedArguments(1)) return false;
    // The path is normalized as text, without a look at the disk: /a/b/../c becomes /a/c even if b
    // is a link to somewhere else.
    if (!host_.ChangeLocalFolder(Local(words_.first).lexically_normal(), false))
        return Fail(kTextCommandFailed);
    return Lpwd();
}

bool CFTPCommandLine::Lpwd() {
    host_.WriteOutput(host_.LocalFolder().string());
    return false;
}

bool CFTPCommandLine::Ldir() {
    fs::path folder = host_.LocalFolder();
    std::string pattern;
    const std::string& argument = words_.first;
    if (!argument.empty()) {
        if (argument.find('/') == std::string::npos && argument != "..") {
            pattern = argument;
        } else if (HasWildcard(argument) && argument != "..") {
            // A slash is certain to be found here, since the first branch took every argument
            // without one except "..".
            auto cut = argument.find_last_of('/');
            folder = Local(argument.substr(0, cut + 1));
            pattern = argument.substr(cut + 1);
        } else {
            folder = Local(argument);
        }
    } else {
        host_.RefreshLocal();
    }
    Lpwd();
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(folder, ec)) entries.push_back(entry);
    // When the folder cannot be opened the loop body never runs and the error is still in ec, so
    // this test tells a failure from an empty folder.
    if (ec) return Fail(kTextCommandFailed);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    int files = 0, folders = 0;
    const std::string patterns = NormalizePatternList(pattern);
    for (const auto& entry : entries) {
        std::error_code e2;
        const bool is_folder = entry.is_directory(e2);
        const std::string name = entry.path().filename().string();
        // The pattern filters files only; folders are listed and counted whatever their names.
        if (!is_folder && !pattern.empty() && !MatchPatternList(patterns, name)) continue;
        host_.WriteOutput(LocalListingLine(entry));
        ++(is_folder ? folders : files);
    }
    char summary[128];
    // One file and no folders gives "1 file, 0 directories". The views are copied into strings
    // because %s needs a terminating zero, and the copies live until the call is over.
    std::snprintf(summary, sizeof summary, "%d %s, %d %s", files,
                  std::string(CommandModeTextOf(files == 1 ? kTextFile : kTextFiles)).c_str(), folders,
                  std::string(CommandModeTextOf(folders == 1 ? kTextFolder : kTextDirectories)).c_str());
    host_.WriteOutput(summary);
    Output(kTextCommandCompleted);
    host_.RecordCommand("Ldir " + (argument.empty() ? std::string() : CommandWord(argument)));
    return false;
}

bool CFTPCommandLine::Ldelete() {
    if (!NeedArguments(1) || !NoWildcards(words_.first)) return false;
    // Declining ends the line as not done, but without an error text.
    if (!host_.ConfirmLocal(false, words_.first)) {
        ok_ = false;
        return false;
    }
    std::error_code ec;
    fs::path file = Local(words_.first);
    // remove would also delete an empty folder, so folders are turned away first. It returns false
    // for a missing file too, which therefore counts as a failure.
    if (fs::is_directory(file, ec) || !fs::remove(file, ec)) return Fail(kTextCommandFailed);
    host_.RecordCommand("Ldelete " + CommandWord(words_.first));
    host_.RefreshLocal();
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Lmkdir() {
    if (!NeedArguments(1)) return false;
    std::error_code ec;
    // Creates one level only, so the parent must exist. A folder that is already there gives false
    // and fails the command.
    if (!fs::create_directory(Local(words_.first), ec)) return Fail(kTextCommandFailed);
    host_.RecordCommand("Lmkdir " + CommandWord(words_.first));
    host_.RefreshLocal();
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Lrmdir() {
    if (!NeedArguments(1)) return false;
    if (!host_.ConfirmLocal(true, words_.first)) {
        ok_ = false;
        return false;
    }
    std::error_code ec;
    fs::path folder = Local(words_.first);
    // remove takes only an empty folder, so one with contents fails and keeps them. The folder
    // test keeps this command from deleting a plain file.
    if (!fs::is_directory(folder, ec) || !fs::remove(folder, ec)) return Fail(kTextCommandFailed);
    host_.RecordCommand("Lrmdir " + CommandWord(words_.first));
    host_.RefreshLocal();
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Lrename() {
    if (!NeedArguments(2)) return false;
    std::error_code ec;
    // The kernel checks the new name and renames in one step, so no file can appear in between. A
    // rename to another file system fails, as nothing is copied.
    fs::path from = Local(words_.first), to = Local(words_.second);
    // A local rename never replaces a file.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return Fail(kTextCommandFailed);
    host_.RecordCommand("Lrename " + CommandWord(words_.first) + " " + CommandWord(words_.second));
    host_.RefreshLocal();
    Output(kTextCommandCompleted);
    return false;
}

bool CFTPCommandLine::Lview() {
    if (!NeedArguments(1)) return false;
    host_.ViewLocalFile(Local(words_.first));
    return false;
}

}  // namespace keswin::ftp
