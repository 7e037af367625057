#include "framework/emulator/hot_links.h"

#include <gtest/gtest.h>

namespace keswin {
namespace {

std::vector<std::string> Texts(const std::vector<HotLink>& links) {
    std::vector<std::string> out;
    for (const auto& link : links) out.push_back(link.text);
    return out;
}

TEST(HotLinks, Finders) {
    struct Case {
        const char* row;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"See http://host.example/a.html.", {"http://host.example/a.html"}},
        {"://nothing here", {}},
        {"a :// b and x:// y", {}},
        {"mail ann@x.org, bob@@y.org", {"ann@x.org"}},
        {"ftp://user@host.org/f", {"ftp://user@host.org/f"}},
        {"(https://a.b/c) and mail me@home.net", {"https://a.b/c", "me@home.net"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(ScanHotLinks(c.row, true, true)), c.links) << c.row;
}

TEST(HotLinks, PositionsRowsAndAFullScreen) {
    const auto links = ScanHotLinks("first\r\n  go http://a.b now\r\nx", true, true);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], (HotLink{1, 5, 14, HotLinkKind::Url, "http://a.b"}));
    EXPECT_NE(HotLinkAt(links, HotLinkKind::Url, 1, 14), nullptr);
    EXPECT_EQ(HotLinkAt(links, HotLinkKind::Url, 1, 15), nullptr);
    // More links than a fixed table would hold: every one stays clickable.
    std::string screen;
    for (int row = 0; row < 24; ++row) {
        for (int i = 0; i < 4; ++i) screen += "h://a" + std::to_string(i) + " ";
        screen += "\r\n";
    }
    const auto many = ScanHotLinks(screen, true, false);
    EXPECT_EQ(many.size(), 96u);
    EXPECT_NE(HotLinkAt(many, HotLinkKind::Url, 23, 22), nullptr);
}

TEST(HotLinks, OnlyWellFormedUrlsReachTheDesktop) {
    EXPECT_EQ(SafeUrl("http://host/x?a=1"), "http://host/x?a=1");
    EXPECT_EQ(SafeUrl("tn3270://mainframe"), "tn3270://mainframe");
    EXPECT_EQ(SafeUrl("--x://y"), std::nullopt);
    EXPECT_EQ(SafeUrl("file:///bin/sh"), std::nullopt);
    EXPECT_EQ(SafeUrl("FILE://c/run.exe"), std::nullopt);
    EXPECT_EQ(SafeUrl("1ab://y"), std::nullopt);
    EXPECT_EQ(SafeUrl("http://"), std::nullopt);
    EXPECT_EQ(SafeUrl("ht tp://x"), std::nullopt);
    EXPECT_EQ(MailtoUrl("ann@x.org?attach=/etc/passwd"), "mailto:ann@x.org%3Fattach%3D%2Fetc%2Fpasswd");
}

}  // namespace
}  // namespace keswin
