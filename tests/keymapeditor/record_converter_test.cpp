// Conversion of older key actions: which lists stay, the lines generated for each kind, the names
// of the generated macros, and blocks passed through the converter before they are appended.

#include <gtest/gtest.h>

#include "keymapeditor/record_converter.h"
#include "test_maps.h"

namespace keswin::testing {
namespace {

using kbmed::ConvertKeyRecordToMacro;

kbmed::ConversionContext Context(int kind) {
    kbmed::ConversionContext context;
    context.terminal_kind = kind;
    return context;
}

std::string Convert(const std::vector<std::uint8_t>& action, int kind = kbmed::kVt,
                    std::vector<std::uint8_t>* out = nullptr, std::uint16_t vk = 112,
                    std::uint32_t state = 0) {
    std::string text;
    auto result = ConvertKeyRecordToMacro(Record(vk, state, action), text, Context(kind));
    if (out) *out = result;
    return text;
}

TEST(RecordConverter, PlainListsAreKeptByteForByte) {
    const std::vector<std::vector<std::uint8_t>> kept = {
        {4, 'a', 'b', 0, 0}, {2, 0, 0, 0, 0, 3, 0, 0}, {5, 1, 0, 0}, {9, 4, 'M', 0, 0, 0}, {0, 0}, {}};
    for (const auto& action : kept) {
        std::vector<std::uint8_t> out;
        EXPECT_EQ(Convert(action, kbmed::kVt, &out), "");
        EXPECT_EQ(out, action);
    }
}

TEST(RecordConverter, GeneratedLinesForEachKind) {
    struct Case {
        std::vector<std::uint8_t> action;
        int kind;
        std::string line;
    };
    const Case cases[] = {
        {{1, 'A', 0}, kbmed::kVt, "send \"<41H>\"\r\n"},
        {{3, 0x7E, 0, 0}, kbmed::kVt, "send \"<7EH>\"\r\n"},
        {{3, 0x41, 0, 0}, kbmed::kVt, "send \"A\"\r\n"},
        {{3, 27, 0, 0}, kbmed::kVt, "send \"<ESC>\"\r\n"},
        {{3, '<', 0, 0}, kbmed::kVt, "send \"<3CH>\"\r\n"},
        {{3, '"', 0, 0}, kbmed::kVt, "send \"<22H>\"\r\n"},
        {{1, 'x', 2, 0x20, 0, 0, 0, 25, 0, 0}, kbmed::kVt, "send \"E\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 25, 0, 0}, kbmed::kVt, "send \"e\"\r\n"},
        // The IBM terminals name their own keys.
        {{1, 'x', 2, 0, 0, 0, 0, 119, 0, 0}, kbmed::kIbm3270, "send \"<ENTER>\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 25, 0, 0}, kbmed::kIbm3270, "send \"<ATTN>\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 15, 0, 0}, kbmed::kIbm5250, "send \"<PF15>\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 0xFF, 0, 0}, kbmed::kIbm3270, "send \"\"\r\n"},
        // Their modifier flags choose what the key does: Shift with PA1 is Dup; a letter key
        // types its letter.
        {{1, 'x', 2, 0x04, 0, 0, 0, 35, 0, 0}, kbmed::kIbm3270, "send \"<DUP>\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 64, 0, 0}, kbmed::kIbm3270, "send \"<61H>\"\r\n"},
        {{1, 'x', 2, 0x04, 0, 0, 0, 64, 0, 0}, kbmed::kIbm5250, "send \"<41H>\"\r\n"},
        {{1, 'x', 2, 0, 0, 0, 0, 119, 0, 0}, kbmed::kIbm5250, "send \"<ENTER>\"\r\n"},
        {{1, 'x', 4, 'a', '"', 'b', '\n', 0, 0}, kbmed::kVt, "send \"a<22H>b<0AH>\"\r\n"},
        {{1, 'x', 5, 4, 'm', 'a', 'p', 0, 0, 0}, kbmed::kVt, "auxkeyboardmap(2, \"map\")\r\n"},
        {{1, 'x', 7, 'b', 'e', 'e', 'p', 0, 1, 'y', 0}, kbmed::kVt, "beep\r\nsend \"<79H>\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::uint8_t> out;
        const std::string text = Convert(c.action, c.kind, &out);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_NE(text.find("::Sub PCKey_F1\n"), std::string::npos) << text;
        EXPECT_EQ(out, kbmed::RunMacroAction("PCKey_F1"));
    }
}

TEST(RecordConverter, TwoStringsBecomeOneMacroWithTwoSendLines) {
    const std::string text = Convert({4, 'a', 0, 4, 'b', 0, 0}, kbmed::kVt, nullptr, 112, 0x20);
    EXPECT_NE(text.find("::Sub PCKey_Shift_F1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("send \"a\"\r\nsend \"b\"\r\n\n::End Sub\n"), std::string::npos) << text;
}

TEST(RecordConverter, ScriptsPalettesAndNestedTexts) {
    // Command text: a second tilde after the first quote-tilde-quote only.
    std::string text = Convert({7, '"', '~', '"', '"', '~', '"', 0, 0});
    EXPECT_NE(text.find("\"~~\"\"~\"\n::End Sub"), std::string::npos) << text;
    // A button palette names its palette from the nested item's text, not its item byte.
    text = Convert({8, 4, 'p', 'a', 'l', 0, 0, 0});
    // The session member that loads a palette, so that the macro runs.
    EXPECT_NE(text.find("::  Session.LoadVelkorButtons \"pal\"\n"), std::string::npos) << text;
    // A script file that is not there is reported inside the macro.
    text = Convert({6, 4, 'o', 'l', 'd', '.', 'v', 's', 'l', 0, 0, 0});
    EXPECT_NE(text.find("::'VSLFILE=old.vsl\n::Sub PCKey_F1"), std::string::npos) << text;
    EXPECT_NE(text.find("::'! ERROR -- Unable to locate VSL file:"), std::string::npos) << text;
    // A Run Macro item in a complex list gives no line.
    text = Convert({9, 4, 'M', 0, 0, 1, 'q', 0});
    EXPECT_NE(text.find("send \"<71H>\"\r\n\n::End Sub"), std::string::npos) << text;
}

TEST(RecordConverter, KeysThatShareANameGetNumberedMacros) {
    std::string text;
    const auto context = Context(kbmed::kVt);
    // Grey and keypad Insert have different records but one key name.
    auto grey = ConvertKeyRecordToMacro(Record(45, 0x10000, {1, 'a', 0}), text, context);
    auto second = ConvertKeyRecordToMacro(Record(45, 0x10000, {1, 'b', 0}), text, context);
    EXPECT_EQ(grey, kbmed::RunMacroAction("PCKey_Insert"));
    EXPECT_EQ(second, kbmed::RunMacroAction("PCKey_Insert2"));
    EXPECT_TRUE(kbmed::DefinesMacro(text, "pckey_insert2"));
    EXPECT_FALSE(kbmed::DefinesMacro(text, "PCKey_Insert3"));
}

TEST(RecordConverter, EachBlockGoesThroughTheConverterBeforeItIsAppended) {
    auto context = Context(kbmed::kVt);
    std::vector<std::string> seen;
    context.convert = [&seen](const std::string& block) {
        seen.push_back(block);
        return std::optional<std::string>("Sub Converted\nEnd Sub\n");
    };
    std::string text = "Sub Mine\nEnd Sub\n";
    ConvertKeyRecordToMacro(Record(112, 0, {1, 'A', 0}), text, context);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("::Sub PCKey_F1"), std::string::npos);
    EXPECT_EQ(text, "Sub Mine\nEnd Sub\n\nSub Converted\nEnd Sub\n");
}

}  // namespace
}  // namespace keswin::testing
