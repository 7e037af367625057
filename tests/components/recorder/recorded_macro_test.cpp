// What the recorder writes for what an operator does.

#include <gtest/gtest.h>

#include "components/recorder/recorded_macro.h"

namespace keswin::recorder {
namespace {

TEST(RecordedMacroTest, TextKeysAndHiddenFieldsBecomeStatements) {
    RecordedMacro macro;
    macro.Typed("al", false);
    macro.Typed("i\"ce", false);
    macro.Key("FTAB");
    // Each hidden character comes on its own; the run becomes one prompt and no character.
    for (const char* c : {"s", "e", "c"}) macro.Typed(c, true);
    macro.Key("ENTER");
    macro.NewScreen();
    macro.NewScreen();  // a second write for the same key adds no second wait
    const std::string body = macro.Body();
    EXPECT_EQ(body,
              "    Session.Send \"ali\"\"ce\"\n"
              "    Session.SendKey \"FTAB\"\n"
              "    Session.Send PasswordBox(\"Password:\")\n"
              "    Session.SendKey \"ENTER\"\n"
              "    Set RecordedWait = Session.EventWait\n"
              "    Do While Session.KeyboardLocked\n"
              "        RecordedWait.EventType = 1\n"
              "        RecordedWait.Timeout = 30\n"
              "        If RecordedWait.Start <> 1 Then Exit Sub\n"
              "    Loop\n");
    EXPECT_EQ(body.find("sec"), std::string::npos);
}

TEST(RecordedMacroTest, AScreenWithoutAKeyBeforeItNeedsNoWait) {
    RecordedMacro macro;
    macro.NewScreen();
    macro.Typed("x", false);
    macro.NewScreen();
    EXPECT_EQ(macro.Body(), "    Session.Send \"x\"\n");
}

}  // namespace
}  // namespace keswin::recorder
