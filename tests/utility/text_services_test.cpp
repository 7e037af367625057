/*
 * Covers the text side of the program: decoding the host string notation, loading localised
 * strings, editing comma-separated fields, answering message boxes and raising numbered dispatch
 * errors. Strings are looked up by key, number and language in a table the fixture registers, with
 * a hook standing in for translations. Message boxes take their text from the same table and go to
 * a hook, or to standard error with the default answer. The hooks and the table are process-wide,
 * so the fixture removes them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "utility/convert_sequence.h"
#include "utility/dispatch_helpers.h"
#include "utility/host_services.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"
#include "utility/string_tables.h"

namespace keswin {
namespace {

TEST(ConvertSequence, ReadsTheHostStringNotation) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A tilde escapes only a following < or tilde and otherwise stands for itself, and a bracketed
    // name that is not recognised is copied unchanged. The NUL case gives its length of 3 because
    // a plain C string would end at the zero byte.
    const Case cases[] = {
        {"logon<CR>", "logon\r"},
        {"<1BH>[2J", "\x1B[2J"},
        {"<0dH><0AH>", "\r\n"},
        {"<ESC><NUL>x", std::string("\x1B\0x", 3)},
        {"~<CR>", "<CR>"},
        {"a~~b", "a~b"},
        {"~x", "~x"},
        {"<cr>", "<cr>"},      // names are upper case
        {"<1GH>", "<1GH>"},    // not hex
        {"<1BH", "<1BH"},      // not closed
        {"<CRLF>", "<CRLF>"},  // no such name
        {"<", "<"},
        {"~", "~"},
        {"", ""},
        {"caf\xE9<DEL>", "caf\xE9\x7F"},
    };
    for (const Case& c : cases) {
        const std::string converted = ConvertSequence(c.in);
        EXPECT_EQ(converted, c.out) << c.in;
        // Decoding may shorten the text but never lengthen it: <1BH> is five characters and
        // becomes one.
        EXPECT_LE(converted.size(), c.in.size());
    }
}

constexpr StringEntry kStrings[] = {
    {319, "%s is still connected.  Do you want to disconnect it?"},
    {400, "Session Options"},
    {500, "%1 of %1 files"},
};

class LocalisedTexts : public ::testing::Test {
protected:
    void SetUp() override { RegisterStringTable("Personality\\Brantix", kStrings); }
    // Runs even after a failed ASSERT, so no hook or table leaks into the next test.
    void TearDown() override {
        SetTranslationHook({});
        SetMessageBoxHook({});
        UnregisterStringTable("Personality\\Brantix", kStrings);
    }
};

TEST_F(LocalisedTexts, LoadsByKeyAndLanguageAndFallsBackToEnglish) {
    CLocString holder;
    ASSERT_TRUE(LoadString(holder, 400, "personality\\BRANTIX", kLanguageEnglish));
    EXPECT_EQ(holder.Text(), "Session Options");

    SetTranslationHook([](std::string_view key, unsigned id, LanguageId language,
                          std::string_view english) -> std::optional<std::string> {
        if (language == kLanguageGerman && id == 400) return "Sitzungsoptionen";
        return std::nullopt;
    });
    ASSERT_TRUE(LoadString(holder, 400, "Personality\\Brantix", kLanguageGerman));
    EXPECT_EQ(holder.Text(), "Sitzungsoptionen");
    ASSERT_TRUE(LoadString(holder, 319, "Personality\\Brantix", kLanguageGerman));  // untranslated
    // The hook has no German for 319, so the English entry is used and the load still succeeds.
    EXPECT_EQ(holder.Text(), kStrings[0].text);
    ASSERT_TRUE(
        LoadString(holder, 400, "Personality\\Brantix", kLanguageEnglish));  // English is never translated
    EXPECT_EQ(holder.Text(), "Session Options");

    EXPECT_FALSE(LoadString(holder, 401, "Personality\\Brantix", kLanguageEnglish));
    // A failed load empties the holder; the text of the previous load must not remain.
    EXPECT_TRUE(holder.Empty());
    EXPECT_EQ(holder.Load(400, "CommMethod\\Telnet", kLanguageEnglish), -1);
    // Both %1 marks take the same argument, and the result is the length of the finished text: "3
    // of 3 files" has 12 characters.
    EXPECT_EQ(holder.LoadFormatted(500, "Personality\\Brantix", kLanguageEnglish, 3), 12);
    EXPECT_EQ(holder.Text(), "3 of 3 files");
}

TEST_F(LocalisedTexts, FieldsAndTokensOfAHolder) {
    CLocString mouse("1,0,0,0, C:\\SCRIPTS\\CLICK.VSL,9");
    // Fields count from 0 here. Field 4 begins after the fourth comma, which is at offset 7, so
    // the answer is 8: the blank before the path.
    int at = FindField(mouse, ',', 4);
    EXPECT_EQ(at, 8);
    // Steps over the leading blank, from 8 to 9, so that the blank survives the replacement below.
    at = AdjustField(mouse, at);
    EXPECT_EQ(at, 9);
    const int length = FieldLength(mouse, at, ',');
    EXPECT_EQ(mouse.Text().substr(at, length), "C:\\SCRIPTS\\CLICK.VSL");
    // Removing and inserting at the same offset swaps the field's text and leaves the commas
    // around it alone.
    RemoveField(mouse, at, length);
    InsertText(mouse, at, "Session_Mouse_LeftDoubleClick");
    EXPECT_EQ(mouse.Text(), "1,0,0,0, Session_Mouse_LeftDoubleClick,9");
    // Five commas make fields 0 to 5, so there is no field 6.
    EXPECT_EQ(FindField(mouse, ',', 6), -1);
    EXPECT_EQ(FindField(mouse, ',', 0), 0);

    // Tokens count from 1, unlike the fields above, and keep their blanks. An empty token and one
    // past the end both give an empty string, so the result alone does not tell them apart.
    CLocString config("host=a, port = 23,,echo");
    EXPECT_EQ(config.GetToken(',', 1), "host=a");
    EXPECT_EQ(config.GetToken(',', 2), " port = 23");
    EXPECT_EQ(config.GetToken(',', 3), "");
    EXPECT_EQ(config.GetToken(',', 4), "echo");
    EXPECT_EQ(config.GetToken(',', 5), "");
}

TEST_F(LocalisedTexts, MessageBoxesGoToTheHookOrToStandardErrorWithTheirDefault) {
    EXPECT_EQ(DefaultAnswer(MB_OK), IDOK);
    EXPECT_EQ(DefaultAnswer(MB_YESNO), IDYES);
    EXPECT_EQ(DefaultAnswer(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(DefaultAnswer(MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(DefaultAnswer(MB_OKCANCEL | MB_DEFBUTTON3), IDOK);  // no third button: the first
    EXPECT_EQ(DefaultAnswer(MB_ABORTRETRYIGNORE | MB_DEFBUTTON2), IDRETRY);

    ::testing::internal::CaptureStderr();
    // No hook is installed yet, so the box is not shown: its text goes to standard error with the
    // default button in brackets, and that button is the answer.
    EXPECT_EQ(MessageBoxById(319, "Personality\\Brantix", kLanguageEnglish, MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "%s is still connected.  Do you want to disconnect it? [No]"),
              std::string::npos);

    MessageBoxRequest seen;
    // Gives IDYES to every request. The MB_OK box below returns it too, so the hook's answer is
    // passed on without being matched to the buttons.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        seen = request;
        return IDYES;
    });
    EXPECT_EQ(MessageBoxById(400, "Personality\\Brantix", kLanguageEnglish, MB_YESNO, 77), IDYES);
    EXPECT_EQ(seen.text, "Session Options");
    EXPECT_EQ(seen.help_id, 77);
    EXPECT_EQ(seen.owner, 0u);
    // A box for a dialog names the dialog as its owner.
    EXPECT_EQ(LocalMessageBox(4242, 400, "Personality\\Brantix", kLanguageEnglish, MB_OK), IDYES);
    EXPECT_EQ(seen.owner, 4242u);
    EXPECT_EQ(seen.text, "Session Options");

    struct NoPrompt final : HostServices {
        bool IsNoPromptMode() override { return true; }
    } no_prompt;
    InstallHostServices(&no_prompt);
    ::testing::internal::CaptureStderr();
    // The hook from above is still installed and would say IDYES. IDCANCEL, the default second
    // button, shows that no-prompt mode comes before the hook.
    EXPECT_EQ(ShowMessageBox({"Really?", "Keswin", MB_OKCANCEL | MB_DEFBUTTON2}), IDCANCEL);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Keswin: Really? [Cancel]"), std::string::npos);
    // The services object is local to this test, so it is uninstalled before it goes out of scope.
    InstallHostServices(nullptr);
}

/// An automation object whose member raises a numbered error.
class Scripted final : public ComObject<IDispatch> {
public:
    HRESULT GetIDOfName(std::string_view, DispId* out) override {
        *out = 1;
        return S_OK;
    }
    HRESULT Invoke(DispId, DispatchKind, std::vector<Variant>&, Variant*) override {
        // The number is kept for TakeDispatchError, while the returned HRESULT only says that an
        // exception occurred.
        return RaiseDispatchError(423);
    }
};

TEST(DispatchHelpers, HandOutDispatchAndRaiseNumberedErrors) {
    auto object = MakeComObject<Scripted>();
    auto dispatch = GetInterfaceDispatch(object.Get());
    ASSERT_TRUE(dispatch);
    // One reference is held by object and one by dispatch.
    EXPECT_EQ(object->RefCount(), 2u);
    EXPECT_FALSE(GetTargetDispatch(nullptr));
    std::vector<Variant> arguments;
    EXPECT_EQ(dispatch->Invoke(1, DispatchKind::Method, arguments, nullptr), DISP_E_EXCEPTION);
    EXPECT_EQ(TakeDispatchError(), 423);
    // Taking the error also clears it, so a second call finds none.
    EXPECT_EQ(TakeDispatchError(), std::nullopt);
}

}  // namespace
}  // namespace keswin
