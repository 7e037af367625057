/*
 * Splits a typed Kermit command into words, checks it against a table and runs the matching
 * member, which reaches the transfer only through `host_`. `ExecuteCommandLine` sets the words,
 * the raw rest of the line and the table entry that the handlers read, so they depend on it having
 * run first. The command folder belongs to the process, not to one interpreter, and resolves every
 * relative local name. A line returns 1, except that the server commands and `close` return 0.
 * `refused_` and `started_` record whether the last line was turned down or began a transfer.
 */
#include "transfer/kermit/command/kermit_command_interpreter.h"

#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/text.h"
#include "transfer/kermit/command/kermit_texts.h"

namespace keswin::kermit {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLineLimit = 255;
// The command word and up to five arguments, which is also the limit in `Send`.
constexpr int kMaxTokens = 6;
constexpr int kNamesPerHelpLine = 8;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: a negative `char` passed to `std::tolower` is undefined behaviour.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

// "*" runs over anything, dots included; "?" is one character; case counts, as in the names. A
// pattern ending in ".*" also takes names without an extension, so "*.*" takes every name.
bool MatchName(std::string_view pattern, std::string_view name) {
    if (text::WildcardMatch(pattern, name)) return true;
    // "read*.*" does not match "readme" as it stands, but without its last two characters it is
    // "read*", which does.
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
           text::WildcardMatch(pattern.substr(0, pattern.size() - 2), name);
}

// Applies to listings and sends alike, so a dot file can't be sent even by its exact name. Two
// dots anywhere exclude a name, "a..b" included.
bool Listable(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find("..") == std::string::npos;
}

std::string SlashesForward(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Splits a line as command mode does: blanks separate words, a word that starts with a double
// quote runs to the next one; at most six words.
std::vector<std::string> Tokens(std::string_view line, std::string* rest) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const auto skip = [&](bool quotes) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || (quotes && line[i] == '"'))) ++i;
    };
    skip(false);
    while (i < line.size() && static_cast<int>(tokens.size()) < kMaxTokens) {
        std::string token;
        bool quoted = false;
        if (line[i] == '"') {
            quoted = true;
            // An unclosed quote takes the rest of the line as one word. For `send "a b" c` the
            // words are send, a b and c.
            const std::size_t end = line.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            token = line.substr(i + 1, stop - i - 1);
            i = stop;
        } else {
            const std::size_t end = line.find_first_of(" \t", i);
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            token = line.substr(i, stop - i);
            i = stop;
        }
        tokens.push_back(std::move(token));
        // Keeps the text after the command word as typed, quotes and inner blanks included, which
        // the word list would lose; `login` passes it on whole.
        if (tokens.size() == 1) {
            std::size_t r = quoted && i < line.size() ? i + 1 : i;
            while (r < line.size() && line[r] == ' ') ++r;
            *rest = std::string(line.substr(std::min(r, line.size())));
        }
        // After a quoted word the position is on its closing quote, so quotes are skipped together
        // with the blanks.
        skip(quoted);
    }
    return tokens;
}

std::mutex folder_mutex;
// Hands out an unguarded reference, so a caller must hold `folder_mutex`. An empty path means that
// no folder has been chosen yet.
fs::path& FolderSlot() {
    static fs::path folder;
    return folder;
}

struct Parameter {
    const char* name;
    int kind;  // 0..4 text parameter index, 10 packet length, 11 timeout, 12 block check
};
// Kinds 10 to 12 have their own cases in `SetOrShow` and `ShowParameter`, and any other kind is
// used as a text parameter index. A new numeric kind therefore needs a case in both.
constexpr std::array<Parameter, 8> kParameters{{
    {"end-of-packet", static_cast<int>(KermitTextParameter::EndOfPacket)},
    {"pad-character", static_cast<int>(KermitTextParameter::PadCharacter)},
    {"padding", static_cast<int>(KermitTextParameter::Padding)},
    {"quote", static_cast<int>(KermitTextParameter::QuoteChar)},
    {"start-of-packet", static_cast<int>(KermitTextParameter::StartOfPacket)},
    {"packet-length", 10},
    {"timeout", 11},
    {"block-check", 12},
}};

const Parameter* FindParameter(std::string_view name) {
    for (const auto& p : kParameters)
        if (Lower(name) == p.name) return &p;
    return nullptr;
}

// Besides the minimum, only whole multiples of 1024 up to the maximum pass: 2048 leaves no
// remainder, 1500 leaves 476.
bool ValidPacketLength(long value) {
    return value == KermitSettings::kMinPacketLength ||
           (value >= 1024 && value <= KermitSettings::kMaxPacketLength && value % 1024 == 0);
}

// The whole text must be a number: for "12x" the parse stops at the x and the result is false,
// though `out` already holds 12. An overflowing number is clamped by `strtol` and then fails the
// callers' range checks.
bool ParseNumber(const std::string& text, long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    *out = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

// The two counts are the least and most words allowed, the command word included. A bare "send",
// "set" or "show" passes them and is turned down by its handler. The letter tells the commands
// that share `Server` apart.
const CKermitCommandInterpreter::Command CKermitCommandInterpreter::kCommands[15] = {
    {"abort", &CKermitCommandInterpreter::Abort, 0, 1, 1},
    {"bye", &CKermitCommandInterpreter::Server, 'L', 1, 1},
    {"close", &CKermitCommandInterpreter::Close, 0, 1, 1},
    {"cwd", &CKermitCommandInterpreter::Cwd, 0, 2, 2},
    {"dir", &CKermitCommandInterpreter::Dir, 0, 1, 2},
    {"finish", &CKermitCommandInterpreter::Server, 'F', 1, 1},
    {"get", &CKermitCommandInterpreter::Get, 0, 2, 2},
    {"help", &CKermitCommandInterpreter::Help, 0, 1, 2},
    {"login", &CKermitCommandInterpreter::Server, 'I', 1, 4},
    {"logout", &CKermitCommandInterpreter::Server, 'L', 1, 1},
    {"pwd", &CKermitCommandInterpreter::Pwd, 0, 1, 1},
    {"receive", &CKermitCommandInterpreter::Receive, 0, 1, 2},
    {"send", &CKermitCommandInterpreter::Send, 0, 1, 6},
    {"set", &CKermitCommandInterpreter::Set, 0, 1, 4},
    {"show", &CKermitCommandInterpreter::Show, 0, 1, 4},
};

CKermitCommandInterpreter::CKermitCommandInterpreter(KermitCommandHost& host, Output output)
    : host_(host), output_(std::move(output)) {}

// The first use takes the process's working folder; later changes of that folder no longer affect
// command mode. The path is returned by value, so callers use it without the lock.
fs::path CKermitCommandInterpreter::CommandFolder() {
    std::lock_guard lock(folder_mutex);
    if (FolderSlot().empty()) {
        std::error_code ec;
        FolderSlot() = fs::current_path(ec);
    }
    return FolderSlot();
}

void CKermitCommandInterpreter::SetCommandFolder(fs::path folder) {
    std::lock_guard lock(folder_mutex);
    FolderSlot() = std::move(folder);
}

void CKermitCommandInterpreter::StartCommandFolder(fs::path folder) {
    std::lock_guard lock(folder_mutex);
    // Only fills an empty slot, so a folder chosen earlier with `cwd` survives.
    if (FolderSlot().empty()) FolderSlot() = std::move(folder);
}

fs::path CKermitCommandInterpreter::Local(std::string_view text) const {
    const fs::path path(SlashesForward(text));
    // Relative names start from the command folder, not from the process's working folder. In
    // /data/in, "..\out" becomes /data/out; the ".." is resolved on the text alone, without
    // looking at the disk.
    return (path.is_absolute() ? path : CommandFolder() / path).lexically_normal();
}

// The list decides which texts count as a refusal, so a new refusal text has to be added here or
// `refused_` stays false for it.
void CKermitCommandInterpreter::Say(unsigned id, const std::string& more) {
    constexpr unsigned kRefusals[] = {
        kTextUnknownCommand, kTextInvalidArguments, kTextCannotChangeFolder, kTextNoFilesFound,
        kTextBadArgument,    kTextNeedArguments,    kTextTransferInProgress, kTextNoTransferInProgress};
    if (std::find(std::begin(kRefusals), std::end(kRefusals), id) != std::end(kRefusals)) refused_ = true;
    output_(host_.Text(id) + more);
}

std::string CKermitCommandInterpreter::MacroLine(std::string_view line) {
    // Cut at the same length as in `ExecuteCommandLine`, so the macro holds no more than what was
    // run.
    line = line.substr(0, std::min(line.size(), kLineLimit));
    std::string rest;
    const auto tokens = Tokens(line, &rest);
    std::string recorded(line);
    // The password (and the account behind it) never goes into a macro.
    if (!tokens.empty() && Lower(tokens[0]) == "login")
        recorded = tokens.size() > 1 ? "login " + tokens[1] : "login";
    std::string out = "Transfer.Command \"";
    // Quotes are doubled inside the macro's string: `send "a b.txt"` is recorded as
    // `Transfer.Command "send ""a b.txt"""`.
    for (const char c : recorded) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"\r\n";
}

int CKermitCommandInterpreter::ExecuteCommandLine(std::string_view line) {
    line = line.substr(0, std::min(line.size(), kLineLimit));
    // Both flags describe one line only, so they are reset before any check can return.
    refused_ = started_ = false;
    rest_.clear();
    tokens_ = Tokens(line, &rest_);
    if (tokens_.empty()) return 1;
    command_ = nullptr;
    for (const auto& c : kCommands)
        if (Lower(tokens_[0]) == c.name) command_ = &c;
    if (!command_) {
        Say(kTextUnknownCommand);
        return 1;
    }
    // Abort is the one command that needs a running transfer; every other command, even `help`, is
    // refused while one runs.
    const bool is_abort = command_->handler == &CKermitCommandInterpreter::Abort;
    if (host_.TransferRunning() && !is_abort) {
        Say(kTextTransferInProgress);
        return 1;
    }
    if (is_abort && !host_.TransferRunning()) {
        Say(kTextNoTransferInProgress);
        return 1;
    }
    const int count = static_cast<int>(tokens_.size());
    if (count < command_->minTokens || count > command_->maxTokens) {
        Say(kTextInvalidArguments);
        return 1;
    }
    // Recorded once the general checks have passed but before the handler runs, so a line that its
    // handler then refuses is in the macro too.
    host_.RecordCommand(MacroLine(line));
    return (this->*command_->handler)();
}

int CKermitCommandInterpreter::Abort() {
    host_.AbortTransfer();
    Say(kTextAborting);
    return 1;
}

int CKermitCommandInterpreter::Server() {
    Say(kTextExitingServerMode);
    const char letter = command_->letter;
    started_ = true;
    // Only `login` sends text along, and only it passes false as the last argument.
    host_.StartServerCommand(letter, letter == 'I' ? rest_ : std::string(), letter != 'I');
    return 0;
}

int CKermitCommandInterpreter::Close() {
    host_.CloseCommandMode();
    return 0;
}

int CKermitCommandInterpreter::Pwd() {
    output_(CommandFolder().string());
    return 1;
}

int CKermitCommandInterpreter::Cwd() {
    const fs::path target = Local(Arg(1));
    std::error_code ec;
    // Tested before anything is stored, so a failed `cwd` leaves the old folder in place.
    if (!fs::is_directory(target, ec)) {
        Say(kTextCannotChangeFolder);
        return 1;
    }
    const fs::path canonical = fs::weakly_canonical(target, ec);
    // The resolved path is preferred; if resolving fails, the plain one, already known to be a
    // folder, is used.
    SetCommandFolder(ec ? target : canonical);
    return Pwd();
}

// Date and time are in UTC. A 1234-byte file of 5 March 2024, 14:07, gives "    1234  03-05-24
// 14:07 " and the name; the head is 25 columns wide until the size passes eight digits.
std::string CKermitCommandInterpreter::DirFileLine(std::int64_t size, std::int64_t utcSeconds,
                                                   std::string_view name) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm when{};
    gmtime_r(&t, &when);
    char date[32], time[16];
    std::snprintf(date, sizeof date, "%02i-%02i-%02i", when.tm_mon + 1, when.tm_mday, when.tm_year % 100);
    std::snprintf(time, sizeof time, "%02i:%02i", when.tm_hour, when.tm_min);
    // Size (at most 20 digits), date and time: the head of the line always fits.
    char head[64];
    std::snprintf(head, sizeof head, "%8lli%10s%6s ", static_cast<long long>(size), date, time);
    const std::string line = head;
    return line + std::string(name);
}

int CKermitCommandInterpreter::Dir() {
    std::string spec = SlashesForward(Arg(1));
    if (spec.empty()) spec = "*.*";
    if (spec == "..") spec = "../*.*";
    if (spec.back() == '/' || spec.back() == ':') spec += "*.*";
    if (spec.back() == '*' && (spec.size() < 2 || spec[spec.size() - 2] != '.')) spec += ".*";
    fs::path path = Local(spec);
    std::error_code ec;
    // A plain name that is a folder lists its contents, not the folder itself.
    if (!HasWildcard(spec) && fs::is_directory(path, ec)) path /= "*.*";
    const std::string pattern = path.filename().string();
    const fs::path folder = path.parent_path();

    struct Entry {
        std::string name;
        bool folder;
        std::int64_t size;
        std::int64_t time;
    };
    std::vector<Entry> entries;
    // A folder that can't be opened ends the loop at once, so it is reported like one without
    // matches.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!Listable(name) || !MatchName(pattern, name)) continue;
        // A separate error code keeps a failure on one entry from ending the loop, which stops on
        // `ec`.
        std::error_code e;
        const bool is_folder = it->is_directory(e);
        const auto size = is_folder ? 0 : static_cast<std::int64_t>(it->file_size(e));
        struct stat info {};
        // A file whose time can't be read gets 0 and is listed as 01-01-70.
        const std::int64_t seconds = ::stat(it->path().c_str(), &info) == 0 ? info.st_mtime : 0;
        entries.push_back({name, is_folder, size, seconds});
    }
    if (entries.empty()) {
        Say(kTextNoFilesFound);
        return 1;
    }
    // The directory iterator gives no fixed order. The comparison is by bytes, so capitals sort
    // before small letters.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    std::string listing;
    for (const auto& e : entries) {
        listing += e.folder ? "<DIR>                    " + e.name : DirFileLine(e.size, e.time, e.name);
        listing += "\r\n";
    }
    output_(listing);
    return 1;
}

int CKermitCommandInterpreter::Get() {
    started_ = true;
    // The argument is the host's name for the file, so it is passed as typed and not resolved
    // against the local folder.
    host_.StartReceive(CommandFolder(), Arg(1), translate_);
    Say(kTextTransferStarted);
    return 1;
}

int CKermitCommandInterpreter::Receive() {
    started_ = true;
    // With an argument the host object gets that local path, otherwise the bare command folder;
    // the remote name stays empty.
    host_.StartReceive(tokens_.size() > 1 ? Local(Arg(1)) : CommandFolder(), std::string(), translate_);
    Say(kTextTransferStarted);
    return 1;
}

int CKermitCommandInterpreter::Help() {
    std::string text = host_.Text(kTextCommandsSupported) + "\r\n";
    int on_line = 0;
    for (const auto& c : kCommands) {
        std::string name = Upper(c.name);
        // Pads to nine columns and keeps at least one blank: "ABORT" gets four. Eight names fill
        // 72 columns, so the fifteen commands take two lines.
        name.resize(std::max<std::size_t>(name.size() + 1, 9), ' ');
        text += name;
        if (++on_line == kNamesPerHelpLine) {
            text += "\r\n";
            on_line = 0;
        }
    }
    output_(text + "\r\n");
    return 1;
}

int CKermitCommandInterpreter::Send() {
    KermitSendRequest request;
    request.translate = translate_;
    const int args = static_cast<int>(tokens_.size()) - 1;
    for (int i = 1; i <= std::min(args, 5); ++i) {
        const fs::path spec = Local(Arg(i));
        std::error_code ec;
        std::vector<fs::path> matched;
        if (!HasWildcard(Arg(i))) {
            // A missing file or a folder is passed over silently; the command fails only if no
            // argument yields a file.
            if (fs::is_regular_file(spec, ec) && Listable(spec.filename().string())) matched.push_back(spec);
        } else {
            const std::string pattern = spec.filename().string();
            for (fs::directory_iterator it(spec.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                std::error_code e;
                if (Listable(name) && MatchName(pattern, name) && it->is_regular_file(e))
                    matched.push_back(it->path());
            }
            // Sorted within one argument only, so the arguments keep their typed order. A file
            // matched by two arguments is queued twice.
            std::sort(matched.begin(), matched.end());
        }
        for (auto& m : matched) {
            std::error_code e;
            const auto size = fs::file_size(m, e);
            // A file whose size can't be read is still sent but adds nothing to the total.
            request.totalBytes += e ? 0 : static_cast<std::int64_t>(size);
            request.files.push_back(std::move(m));
        }
    }
    // "send a.txt host.txt": when only the first names a file, the second is the name it goes under.
    if (args == 2 && !HasWildcard(Arg(1)) && !HasWildcard(Arg(2)) && request.files.size() == 1 &&
        request.files[0] == Local(Arg(1))) {
        // If both names are local files, two are queued and no host name is set. The comparison
        // above also excludes "send missing.txt a.txt", where the single match comes from the
        // second word.
        request.asName = Arg(2);
    }
    if (request.files.empty()) {
        Say(kTextNoFilesFound);
        return 1;
    }
    Say(kTextTransferStarted);
    started_ = true;
    host_.StartSend(std::move(request));
    return 1;
}

int CKermitCommandInterpreter::Set() {
    return SetOrShow(true);
}

int CKermitCommandInterpreter::Show() {
    return SetOrShow(false);
}

// An optional "send" or "receive" only shifts the position of the name: "set timeout 10" needs
// three words, "set send timeout 10" four.
int CKermitCommandInterpreter::SetOrShow(bool set) {
    int at = 1;
    const std::string first = Lower(Arg(1));
    if (first == "send" || first == "receive") at = 2;  // both records change anyway
    const int needed = at + (set ? 2 : 1);
    if (static_cast<int>(tokens_.size()) < needed) {
        Say(kTextNeedArguments);
        return 1;
    }
    const Parameter* parameter = FindParameter(Arg(at));
    if (!parameter) {
        Say(kTextBadArgument);
        return 1;
    }
    if (set) {
        const std::string value = Lower(Arg(at + 1));
        long number = 0;
        const bool numeric = ParseNumber(value, &number);
        switch (parameter->kind) {
            case 10:
                if (numeric && ValidPacketLength(number)) {
                    // Both records get the same value, which is why `ShowParameter` can read the
                    // send record alone.
                    host_.SendRecord().maxPacketLength = host_.ReceiveRecord().maxPacketLength =
                        static_cast<std::int32_t>(number);
                } else {
                    Say(kTextBadArgument);
                }
                break;
            case 11:
                // The range is checked before the narrowing cast, which would turn 300 into 44.
                if (numeric && number >= 0 && number <= 94) {
                    host_.SendRecord().time = host_.ReceiveRecord().time = static_cast<std::uint8_t>(number);
                } else {
                    Say(kTextBadArgument);
                }
                break;
            case 12:
                if (numeric && number >= 1 && number <= 3) {
                    // The check type is stored as a digit character, so 2 becomes '2' and is shown
                    // without conversion.
                    host_.SendRecord().checkType = host_.ReceiveRecord().checkType =
                        static_cast<char>('0' + number);
                } else {
                    Say(kTextBadArgument);
                }
                break;
            default:
                host_.TextParameter(static_cast<KermitTextParameter>(parameter->kind)) = value;
                break;
        }
    }
    // Also runs after a refused value, so the user sees the setting that remains in force.
    ShowParameter(parameter->name);
    return 1;
}

void CKermitCommandInterpreter::ShowParameter(std::string_view name) {
    // The name must be one from the table, as it is when `SetOrShow` passes it; the lookup result
    // is used without a null test.
    const Parameter* parameter = FindParameter(name);
    std::string value;
    switch (parameter->kind) {
        case 10:
            value = std::to_string(host_.SendRecord().maxPacketLength);
            break;
        case 11:
            value = std::to_string(host_.SendRecord().time);
            break;
        case 12:
            value = std::string(1, host_.SendRecord().checkType);
            break;
        default:
            value = host_.TextParameter(static_cast<KermitTextParameter>(parameter->kind));
            break;
    }
    output_(Upper(name) + " " + value);
}

}  // namespace keswin::kermit
