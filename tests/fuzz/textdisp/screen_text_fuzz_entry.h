#pragma once

// Host text on the screen: a session in line mode writing the host's bytes to a display, and the
// scan of screen text for links that a click hands to the desktop. Shared by the libFuzzer target
// and the seed replay test.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "display_fixture.h"
#include "framework/emulator/hot_links.h"
#include "framework/textdisp/line_mode_handler.h"
#include "platform/key.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {

/// Checks every link found in a screen's text against the row it came from, and what a click on
/// it would hand to the desktop.
inline void CheckLinks(std::string_view screen, bool urls, bool email) {
    std::vector<std::string_view> rows;
    for (std::size_t pos = 0; pos <= screen.size();) {
        const std::size_t cr = screen.find('\r', pos);
        rows.push_back(screen.substr(pos, cr == std::string_view::npos ? std::string_view::npos : cr - pos));
        if (cr == std::string_view::npos) break;
        pos = cr + 2;
    }
    const auto links = ScanHotLinks(screen, urls, email);
    for (const auto& link : links) {
        Check(link.row >= 0 && static_cast<std::size_t>(link.row) < rows.size());
        const std::string_view row = rows[static_cast<std::size_t>(link.row)];
        Check(link.first >= 0 && link.first <= link.last && static_cast<std::size_t>(link.last) < row.size());
        Check(row.substr(static_cast<std::size_t>(link.first), link.text.size()) == link.text);
        Check(link.text.size() == static_cast<std::size_t>(link.last - link.first + 1));
        Check(HotLinkAt(links, link.kind, link.row, link.first) != nullptr);
        if (link.kind == HotLinkKind::Url) {
            Check(urls && link.text.find("://") != std::string::npos);
            if (const auto url = SafeUrl(link.text)) {
                Check(std::isalpha(static_cast<unsigned char>(url->front())));
                Check(std::none_of(url->begin(), url->end(), [](char c) {
                    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
                }));
                std::string scheme = url->substr(0, url->find("://"));
                std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
                    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                });
                Check(scheme != "file");
            }
        } else {
            Check(email && std::count(link.text.begin(), link.text.end(), '@') == 1);
            const std::string mailto = MailtoUrl(link.text);
            // The address cannot add fields or break out of the URL.
            Check(std::all_of(mailto.begin() + 7, mailto.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) ||
                       std::string_view("-._~@+%").find(c) != std::string_view::npos;
            }));
        }
    }
}

/// The line-mode engine's owner: a display without a window, and what was sent to the host. The
/// translation tables take long to build and hold no state of a run: they are built once.
struct LineModeSession final : LineModeHost {
    explicit LineModeSession(int model) : buffer(&surface, &output, &Tables(), &site) {
        buffer.SetTerminalModel(FindTerminalModel(model));
        buffer.LayoutPage();
    }
    static CTranslationTables& Tables() {
        static CTranslationTables tables;
        return tables;
    }
    void SendData(const std::uint8_t*, int length) override { sent += static_cast<std::size_t>(length); }
    CTextDispBuffer* display() override { return &buffer; }
    test::RecordingSurface surface;
    CDisplayOutput output{nullptr};
    test::RecordingSite site;
    CTextDispBuffer buffer;
    std::size_t sent = 0;
};

/// The first byte chooses the terminal model and which links are looked for; the rest is a mix of
/// host bytes and typed text for a session in line mode. The screen it leaves, and the input itself
/// as a screen's text, are scanned for links.
inline void FuzzScreenText(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    constexpr int kModels[] = {21, 22, 23, 24, 50, 37, 49, 7};
    const std::uint8_t choice = data[0];
    LineModeSession session(kModels[choice & 7]);
    CLineModeHandler engine(session);
    engine.Reset();
    CTextDispBuffer& buffer = session.buffer;
    for (std::size_t i = 1; i < size;) {
        const std::uint8_t op = data[i++];
        const std::size_t n = std::min<std::size_t>(op & 0x3F, size - i);
        if (op & 0x80) {
            engine.SendText(reinterpret_cast<const char*>(data + i), static_cast<int>(n), (op & 0x40) != 0);
        } else if (op & 0x40) {
            for (std::size_t k = 0; k < n; ++k) {
                CKey key = CKey::Make(wm::Char, data[i + k], 0, false);
                engine.KeyboardReceive(&key);
            }
        } else {
            engine.ReceiveHostData(data + i, static_cast<int>(n));
        }
        i += n;
        const CTextDispPos cursor = buffer.cursor();
        Check(cursor.row >= 0 && cursor.row < buffer.visible_rows());
        Check(cursor.column >= 0 && cursor.column < buffer.visible_columns());
    }
    std::string screen;
    for (int row = 0; row < buffer.visible_rows(); ++row) {
        if (row) screen += "\r\n";
        screen += test::RowText(session.buffer, row);
    }
    CheckLinks(screen, true, true);
    CheckLinks(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), choice & 0x08,
               choice & 0x10);
}

}  // namespace keswin::fuzzing
