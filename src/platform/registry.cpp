#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <mutex>

#include "platform/files.h"
#include "platform/text.h"

namespace keswin {

namespace {

constexpr std::array<const char*, 3> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE",
                                                   "HKEY_CURRENT_USER"};
constexpr std::string_view kFileHeader = "KESWIN-REGISTRY 1";

struct Node {
    std::string name;
    bool is_volatile = false;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::pair<std::string, RegistryValue>> values;

    Node* Child(std::string_view child_name) {
        for (auto& child : children) {
            if (text::EqualsNoCase(child->name, child_name)) return child.get();
        }
        return nullptr;
    }
    RegistryValue* Value(std::string_view value_name) {
        for (auto& [n, v] : values) {
            if (text::EqualsNoCase(n, value_name)) return &v;
        }
        return nullptr;
    }
};

/// Keys nest at most this deep below their root, as in the Windows registry. A file that nests them
/// deeper is damaged: reading, saving and freeing the keys recurse once per level.
constexpr std::size_t kMaxKeyDepth = 512;

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('\\');
        const auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// ---- file format ------------------------------------------------------------------------------
// Line based: "K <depth> <name>" opens a key below the last key of depth-1; "V <name> <type> <hex>"
// adds a value to the last key. Names are percent-encoded; data is hex. Roots are keys of depth 0.

std::string Encode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == '%' || b >= 0x7F) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out.empty() ? "%" : out;  // a lone "%" stands for the empty name
}

std::optional<std::string> Decode(std::string_view s) {
    if (s == "%") return std::string();
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = hex[i + k];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= c - '0';
            else if (c >= 'a' && c <= 'f')
                value |= c - 'a' + 10;
            else
                return std::nullopt;
        }
        out += static_cast<char>(value);
    }
    return out;
}

void WriteNode(const Node& node, int depth, std::string& out) {
    if (node.is_volatile) return;
    out += "K " + std::to_string(depth) + " " + Encode(node.name) + "\n";
    for (const auto& [name, value] : node.values) {
        out += "V " + Encode(name) + " " + std::to_string(static_cast<std::uint32_t>(value.type)) + " " +
               (value.data.empty() ? "-" : ToHex(value.data)) + "\n";
    }
    for (const auto& child : node.children) WriteNode(*child, depth + 1, out);
}

/// Parses a whole file; nullopt for anything damaged (the caller then starts empty).
std::optional<std::array<std::unique_ptr<Node>, 3>> Parse(std::string_view content) {
    std::array<std::unique_ptr<Node>, 3> roots;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i] = std::make_unique<Node>();
        roots[i]->name = kRootNames[i];
    }
    std::vector<Node*> stack;
    bool header_seen = false;
    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // a cut-off last line
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        if (!header_seen) {
            if (line != kFileHeader) return std::nullopt;
            header_seen = true;
            continue;
        }
        std::vector<std::string_view> fields;
        for (std::size_t p = 0; p <= line.size();) {
            auto sp = line.find(' ', p);
            if (sp == std::string_view::npos) sp = line.size();
            fields.push_back(line.substr(p, sp - p));
            p = sp + 1;
        }
        if (fields.size() == 3 && fields[0] == "K") {
            const int depth = text::ParseLeadingInt(fields[1]);
            auto name = Decode(fields[2]);
            if (!name || depth < 0 || depth > static_cast<int>(stack.size()) ||
                depth > static_cast<int>(kMaxKeyDepth))
                return std::nullopt;
            stack.resize(static_cast<std::size_t>(depth));
            Node* node = nullptr;
            if (depth == 0) {
                for (auto& root : roots) {
                    if (text::EqualsNoCase(root->name, *name)) node = root.get();
                }
                if (!node) return std::nullopt;
            } else {
                auto child = std::make_unique<Node>();
                child->name = *name;
                node = child.get();
                stack.back()->children.push_back(std::move(child));
            }
            stack.push_back(node);
        } else if (fields.size() == 4 && fields[0] == "V" && !stack.empty()) {
            auto name = Decode(fields[1]);
            auto data = fields[3] == "-" ? std::optional<std::string>(std::string()) : FromHex(fields[3]);
            const int type = text::ParseLeadingInt(fields[2]);
            if (!name || !data || (type != 1 && type != 3 && type != 4)) return std::nullopt;
            stack.back()->values.emplace_back(*name,
                                              RegistryValue{static_cast<RegistryValueType>(type), *data});
        } else {
            return std::nullopt;
        }
    }
    if (!header_seen && !content.empty()) return std::nullopt;
    return roots;
}

/// Moves the volatile keys of `from` into `to`, creating their parents there when missing.
void GraftVolatile(Node& from, Node& to) {
    for (auto& child : from.children) {
        if (child->is_volatile) {
            if (Node* existing = to.Child(child->name)) {
                (void)existing;  // a persistent key of that name appeared meanwhile; it wins
                continue;
            }
            to.children.push_back(std::move(child));
            continue;
        }
        if (!child) continue;
        Node* target = to.Child(child->name);
        if (!target) {
            // Keep a process-only parent for the volatile keys below it.
            bool has_volatile = false;
            std::function<void(const Node&)> scan = [&](const Node& n) {
                for (const auto& c : n.children) {
                    if (!c) continue;
                    if (c->is_volatile)
                        has_volatile = true;
                    else
                        scan(*c);
                }
            };
            scan(*child);
            if (!has_volatile) continue;
            auto parent = std::make_unique<Node>();
            parent->name = child->name;
            parent->is_volatile = true;
            target = parent.get();
            to.children.push_back(std::move(parent));
        }
        GraftVolatile(*child, *target);
    }
}

class Store {
public:
    template <class F>
    auto Read(F&& f) {
        std::lock_guard lock(mutex_);
        // While a batch holds the file lock no other program can change the file: what is held is
        // the newest, and the scan of a first start reads it hundreds of times.
        if (batch_depth_ == 0 || !loaded_) Refresh();
        return f(roots_);
    }

    /// Runs a change under the file lock on the newest content and saves it; false when the change
    /// refused or the save failed (the change is then undone: the next access reads the file again).
    /// During a batch the change is only made here: the batch already holds the file lock, and saves
    /// once when it ends.
    template <class F>
    bool Change(F&& f, bool persistent = true) {
        std::lock_guard lock(mutex_);
        if (batch_depth_ > 0) {
            const bool ok = f(roots_);
            if (ok && persistent) batch_dirty_ = true;
            return ok;
        }
        const int lock_fd = LockFile();
        Refresh();
        bool ok = f(roots_);
        if (ok && persistent) ok = Save();
        UnlockFile(lock_fd);
        return ok;
    }

    /// Starts a batch, or joins the one running: takes the file lock and reads the newest content.
    void BeginBatch() {
        std::lock_guard lock(mutex_);
        if (batch_depth_++ > 0) return;
        batch_lock_fd_ = LockFile();
        Refresh();
        batch_dirty_ = false;
    }

    /// Ends a batch; the last one to end saves what changed meanwhile and lets the file lock go.
    /// False when that save failed (the changes are then undone, as a failed single change is).
    bool EndBatch() {
        std::lock_guard lock(mutex_);
        if (batch_depth_ == 0 || --batch_depth_ > 0) return true;
        const bool ok = !batch_dirty_ || Save();
        batch_dirty_ = false;
        UnlockFile(batch_lock_fd_);
        batch_lock_fd_ = -1;
        return ok;
    }

    void Reset() {
        std::lock_guard lock(mutex_);
        // A batch is forgotten too (its changes with it): a forked child must not save its parent's.
        if (batch_lock_fd_ >= 0) ::close(batch_lock_fd_);
        batch_lock_fd_ = -1;
        batch_depth_ = 0;
        batch_dirty_ = false;
        loaded_ = false;
        stale_ = false;
        stamp_ = {};
        loaded_from_.clear();
    }

private:
    static std::filesystem::path Path() { return files::UserDataDir() / "registry"; }

    /// Takes the lock that orders the saves of all running programs; -1 when it cannot be had.
    static int LockFile() {
        const int fd = ::open((Path().string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) ::flock(fd, LOCK_EX);
        return fd;
    }
    static void UnlockFile(int fd) {
        if (fd < 0) return;
        ::flock(fd, LOCK_UN);
        ::close(fd);
    }

    /// Writes what is held, whole, in place of the file.
    bool Save() {
        const auto path = Path();
        std::string out(kFileHeader);
        out += "\n";
        for (const auto& root : roots_) WriteNode(*root, 0, out);
        const bool ok = !files::WriteFileAtomically(path, out, files::FileMode::Private);
        if (ok)
            Remember(path);
        else
            stale_ = true;
        return ok;
    }

    struct Stamp {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        std::int64_t mtime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };

    static std::optional<Stamp> StampOf(const std::filesystem::path& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return std::nullopt;
        return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000ll + st.st_mtim.tv_nsec};
    }

    void Remember(const std::filesystem::path& path) {
        stamp_ = StampOf(path).value_or(Stamp{});
        loaded_from_ = path;
    }

    /// Reads the file when it changed since this process last read or wrote it.
    void Refresh() {
        const auto path = Path();
        const auto stamp = StampOf(path);
        const bool current = loaded_ && !stale_ && path == loaded_from_;
        if (current && stamp && *stamp == stamp_) return;
        if (current && !stamp && stamp_ == Stamp{}) return;

        std::array<std::unique_ptr<Node>, 3> fresh;
        std::optional<std::string> content = stamp ? files::ReadFile(path) : std::nullopt;
        auto parsed = content ? Parse(*content) : std::nullopt;
        if (parsed) {
            fresh = std::move(*parsed);
        } else {
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                fresh[i] = std::make_unique<Node>();
                fresh[i]->name = kRootNames[i];
            }
        }
        if (loaded_ && path == loaded_from_) {
            for (std::size_t i = 0; i < fresh.size(); ++i) GraftVolatile(*roots_[i], *fresh[i]);
        }
        roots_ = std::move(fresh);
        loaded_ = true;
        stale_ = false;
        loaded_from_ = path;
        stamp_ = stamp.value_or(Stamp{});
    }

    std::mutex mutex_;
    int batch_depth_ = 0;
    int batch_lock_fd_ = -1;
    bool batch_dirty_ = false;  // a change made during the batch waits for its end to be saved
    bool loaded_ = false;
    bool stale_ = false;  // what is held has a change that could not be saved
    std::filesystem::path loaded_from_;
    Stamp stamp_;
    std::array<std::unique_ptr<Node>, 3> roots_;
};

Store& S() {
    static Store store;
    return store;
}

using Roots = std::array<std::unique_ptr<Node>, 3>;

Node* Find(Roots& roots, RegistryRoot root, std::string_view path) {
    Node* node = roots[static_cast<std::size_t>(root)].get();
    for (auto part : SplitPath(path)) {
        node = node->Child(part);
        if (!node) return nullptr;
    }
    return node;
}

bool IsVolatileBranch(Roots& roots, RegistryRoot root, std::string_view path) {
    Node* node = roots[static_cast<std::size_t>(root)].get();
    for (auto part : SplitPath(path)) {
        node = node->Child(part);
        if (!node) return false;
        if (node->is_volatile) return true;
    }
    return false;
}

}  // namespace

RegistryValue RegistryValue::Dword(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return {RegistryValueType::Dword, bytes};
}

std::uint32_t RegistryValue::AsDword() const {
    if (type == RegistryValueType::Dword && data.size() >= 4) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[i]);
        return value;
    }
    return static_cast<std::uint32_t>(text::ParseLeadingInt(data));
}

bool Registry::CreateKey(RegistryRoot root, std::string_view path, bool is_volatile) {
    if (SplitPath(path).size() > kMaxKeyDepth) return false;
    const bool persistent = !is_volatile;
    return S().Change(
        [&](Roots& roots) {
            Node* node = roots[static_cast<std::size_t>(root)].get();
            bool under_volatile = false;
            for (auto part : SplitPath(path)) {
                Node* child = node->Child(part);
                if (!child) {
                    auto made = std::make_unique<Node>();
                    made->name = std::string(part);
                    made->is_volatile = is_volatile && !under_volatile;
                    child = made.get();
                    node->children.push_back(std::move(made));
                }
                under_volatile = under_volatile || child->is_volatile;
                node = child;
            }
            return true;
        },
        persistent);
}

bool Registry::KeyExists(RegistryRoot root, std::string_view path) {
    return S().Read([&](Roots& roots) { return Find(roots, root, path) != nullptr; });
}

bool Registry::SetValue(RegistryRoot root, std::string_view path, std::string_view name,
                        const RegistryValue& value) {
    bool persistent = true;
    S().Read([&](Roots& roots) {
        persistent = !IsVolatileBranch(roots, root, path);
        return 0;
    });
    return S().Change(
        [&](Roots& roots) {
            Node* node = Find(roots, root, path);
            if (!node) return false;
            if (RegistryValue* existing = node->Value(name)) {
                *existing = value;
            } else {
                node->values.emplace_back(std::string(name), value);
            }
            return true;
        },
        persistent);
}

std::optional<RegistryValue> Registry::GetValue(RegistryRoot root, std::string_view path,
                                                std::string_view name) {
    return S().Read([&](Roots& roots) -> std::optional<RegistryValue> {
        Node* node = Find(roots, root, path);
        if (!node) return std::nullopt;
        if (RegistryValue* value = node->Value(name)) return *value;
        return std::nullopt;
    });
}

std::optional<std::string> Registry::GetString(RegistryRoot root, std::string_view path,
                                               std::string_view name) {
    auto value = GetValue(root, path, name);
    if (!value) return std::nullopt;
    if (value->type == RegistryValueType::Dword) return std::to_string(value->AsDword());
    return value->data;
}

bool Registry::DeleteValue(RegistryRoot root, std::string_view path, std::string_view name) {
    bool persistent = true;
    S().Read([&](Roots& roots) {
        persistent = !IsVolatileBranch(roots, root, path);
        return 0;
    });
    return S().Change(
        [&](Roots& roots) {
            Node* node = Find(roots, root, path);
            if (!node) return false;
            auto& values = node->values;
            const auto it = std::find_if(values.begin(), values.end(),
                                         [&](const auto& v) { return text::EqualsNoCase(v.first, name); });
            if (it == values.end()) return false;
            values.erase(it);
            return true;
        },
        persistent);
}

namespace {

bool RemoveKey(Roots& roots, RegistryRoot root, std::string_view path, bool tree) {
    const auto parts = SplitPath(path);
    if (parts.empty()) return false;  // a root cannot be deleted
    Node* parent = roots[static_cast<std::size_t>(root)].get();
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        parent = parent->Child(parts[i]);
        if (!parent) return false;
    }
    auto& children = parent->children;
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&](const auto& c) { return text::EqualsNoCase(c->name, parts.back()); });
    if (it == children.end()) return false;
    if (!tree && !(*it)->children.empty()) return false;
    children.erase(it);
    return true;
}

}  // namespace

bool Registry::DeleteKey(RegistryRoot root, std::string_view path) {
    return S().Change([&](Roots& roots) { return RemoveKey(roots, root, path, false); });
}

bool Registry::DeleteKeyTree(RegistryRoot root, std::string_view path) {
    return S().Change([&](Roots& roots) { return RemoveKey(roots, root, path, true); });
}

std::vector<std::string> Registry::SubKeys(RegistryRoot root, std::string_view path) {
    return S().Read([&](Roots& roots) {
        std::vector<std::string> names;
        if (Node* node = Find(roots, root, path)) {
            for (const auto& child : node->children) names.push_back(child->name);
        }
        return names;
    });
}

std::vector<std::pair<std::string, RegistryValue>> Registry::Values(RegistryRoot root,
                                                                    std::string_view path) {
    return S().Read([&](Roots& roots) {
        std::vector<std::pair<std::string, RegistryValue>> values;
        if (Node* node = Find(roots, root, path)) values = node->values;
        return values;
    });
}

std::filesystem::path Registry::FilePath() {
    return files::UserDataDir() / "registry";
}

void Registry::ResetForTesting() {
    S().Reset();
}

RegistryBatch::RegistryBatch() {
    S().BeginBatch();
}

RegistryBatch::~RegistryBatch() {
    Finish();
}

bool RegistryBatch::Finish() {
    if (finished_) return saved_;
    finished_ = true;
    saved_ = S().EndBatch();
    return saved_;
}

}  // namespace keswin
