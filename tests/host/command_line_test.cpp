/*
 * Checks how CommandLine::Parse sorts arguments into options and session paths, and which button
 * HostApplication::DefaultAnswer derives from a message box type. Both are static calls, so no
 * application object is set up.
 */
#include <gtest/gtest.h>

#include "host/command_line.h"
#include "host/host_application.h"

namespace keswin::host {
namespace {

TEST(CommandLine, OptionsAndSessions) {
    std::string error;
    auto line = CommandLine::Parse({"--no-prompt", "a.vlw", "--macro", "m.bas", "b.vlw"}, &error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->no_prompt);
    ASSERT_TRUE(line->macro);
    EXPECT_EQ(*line->macro, "m.bas");
    EXPECT_EQ(line->sessions, (std::vector<std::filesystem::path>{"a.vlw", "b.vlw"}));

    // After "--" an argument that starts with dashes is taken as a session path.
    line = CommandLine::Parse({"--", "--odd-name.vlw"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sessions, std::vector<std::filesystem::path>{"--odd-name.vlw"});

    // A failed parse leaves the argument at fault in error, here the option whose value is
    // missing.
    EXPECT_FALSE(CommandLine::Parse({"--macro"}, &error));
    EXPECT_EQ(error, "--macro");
    EXPECT_FALSE(CommandLine::Parse({"-x"}, &error));
    EXPECT_EQ(error, "-x");
}

TEST(HostApplication, MessageBoxesWithoutAPersonTakeTheirDefaultButton) {
    struct Case {
        unsigned type;
        int answer;
    } cases[] = {
        {mb::Ok, mb::IdOk},
        {mb::YesNo, mb::IdYes},
        {mb::YesNo | mb::DefButton2, mb::IdNo},
        {mb::YesNoCancel | mb::DefButton2 | mb::IconExclamation, mb::IdNo},
        {mb::YesNoCancel | mb::DefButton3, mb::IdCancel},
        {mb::OkCancel | mb::DefButton3, mb::IdOk},  // no third button: the first
    };
    // The type is printed because the rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(HostApplication::DefaultAnswer(c.type), c.answer) << c.type;
}

}  // namespace
}  // namespace keswin::host
