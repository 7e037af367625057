#include "framework/emulator/view_messages.h"

#include <gtest/gtest.h>

namespace keswin {
namespace {

class Target : public ViewMessageTarget {
public:
    bool HasDocument() override { return document; }
    bool IsOnline() override { return online; }
    void SendString(const std::string& text) override { sent.push_back(text); }
    void ProcessReceivedData(const std::string& bytes) override { shown.push_back(bytes); }
    void SetStatusText(const std::string& text) override { status = text; }
    bool document = true, online = true;
    std::vector<std::string> sent, shown;
    std::string status = "unset";
};

TEST(ViewMessages, SendStringOnlineOfflineAndWithoutDocument) {
    Target target;
    ViewMessages messages(target);
    EXPECT_EQ(messages.SendString(std::string(600, 'x')), 1);
    ASSERT_EQ(target.sent.size(), 1u);
    EXPECT_EQ(target.sent[0].size(), 511u);
    target.online = false;
    EXPECT_EQ(messages.SendString("ls<CR>"), 1);
    EXPECT_EQ(target.shown, std::vector<std::string>{"ls\r"});
    target.document = false;
    EXPECT_EQ(messages.SendString("x"), 0);
    EXPECT_EQ(messages.LoadButtons("palette"), 0);  // no button palette
    EXPECT_EQ(messages.SetStatusText(false, nullptr), 1);
    EXPECT_EQ(target.status, "");
    EXPECT_EQ(messages.SetStatusText(false, "Sending"), 1);
    EXPECT_EQ(target.status, "Sending");
}

}  // namespace
}  // namespace keswin
