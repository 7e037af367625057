// The 3270 session's automation table: every member answers by its name, in the order that gives
// the dispatch identifiers, and the members that a 3270 session does not offer raise error 423.

#include <gtest/gtest.h>

#include "emulator3270/ui/automation_3270.h"
#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/personality.h"
#include "framework/textdisp/ui/text_disp_automation_ops.h"
#include "utility/dispatch_helpers.h"

namespace keswin::tn3270 {
namespace {

// The session's members, the emulator layer's, the text display's, then the 3270 ones, in table order.
constexpr const char* kMembers[] = {
    "Application",
    "Connected",
    "Caption",
    "Circuit",
    "Language",
    "Visible",
    "WindowState",
    "Close",
    "LockStep",
    "StringWait",
    "Collect",
    "KeyWait",
    "EventWait",
    "DoMenuFunction",
    "ConfigInfo",
    "Transfer",
    "Column",
    "Row",
    "Page",
    "TotalRows",
    "TotalColumns",
    "TotalPages",
    "Online",
    "CaptureFileHandling",
    "FontHeight",
    "FontWidth",
    "FontAutoSize",
    "MouseRow",
    "MouseCol",
    "InitialMouseRow",
    "InitialMouseCol",
    "TranslateText",
    "TranslateBinary",
    "ScreenText",
    "EmulationStatus",
    "Send",
    "ScreenToFile",
    "Echo",
    "Capture",
    "EndCapture",
    "SendLiteral",
    "SetFontSize",
    "SendKey",
    "TypeFile",
    "TransmitFile",
    "TransferProtocol",
    "LoadKeyboardMap",
    "EmulationInfo",
    "LoadVelkorButtons",
    "UnloadVelkorButtons",
    "Bold",
    "Blink",
    "Underline",
    "Inverse",
    "Concealed",
    "Normal",
    "ClearScreen",
    "InsertMode",
    "In3270",
    "KeyboardLocked",
    "FieldStartRow",
    "FieldStartCol",
    "FieldEndRow",
    "FieldEndCol",
    "FieldModified",
    "BufferFormatted",
    "BufferModified",
    "FieldText",
    "NativeScreenText",
    "IsFieldMark",
    "IsProtected",
    "IsNumeric",
};

// Calls the 3270 automation object as a script would: GetIDOfName turns a name into an identifier,
// Invoke uses it, and failures show in the result code and in TakeDispatchError. The first three
// tests share the one object made here, whose link has no document, and so see what a session that
// is gone answers. The fourth asks a C3270Doc without a screen for its automation operations, and
// the last looks up menu functions directly.
session::CSessionAutomation& Detached() {
    // A session object whose document has gone: the members still answer by name.
    static auto link = std::make_shared<session::ScriptDocumentLink>(nullptr, nullptr);
    // Built on the first call and kept for the later ones. The link comes first because the object
    // is constructed with it, together with the 3270 member table.
    static ComPtr<session::CSessionAutomation> object =
        MakeComObject<session::CSessionAutomation>(link, C3270Automation::Members());
    return *object;
}

TEST(C3270AutomationTest, EveryMemberAnswersByNameInTableOrder) {
    DispId last = 0;
    for (const char* name : kMembers) {
        DispId id = kDispIdUnknown;
        ASSERT_EQ(Detached().GetIDOfName(name, &id), S_OK) << name;
        // Must be strictly greater, so a swapped or repeated identifier fails while a gap is
        // allowed. Since `last` starts at 0, the first identifier has to be positive.
        EXPECT_GT(id, last) << name << " is out of order";
        last = id;
        // Names are found without regard to case.
        DispId lower = kDispIdUnknown;
        std::string folded(name);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(Detached().GetIDOfName(folded, &lower), S_OK);
        EXPECT_EQ(lower, id);
    }
    DispId none = 0;
    // A misspelt name must be refused, not matched to the nearest member.
    EXPECT_EQ(Detached().GetIDOfName("Sned", &none), DISP_E_UNKNOWNNAME);
}

TEST(C3270AutomationTest, MembersThatA3270SessionDoesNotOfferRaiseError423) {
    // These names still resolve to identifiers; the refusal comes when the member is invoked.
    for (const char* name : {"StringWait", "Collect", "Echo", "TypeFile", "TransmitFile"}) {
        DispId id = 0;
        ASSERT_EQ(Detached().GetIDOfName(name, &id), S_OK);
        std::vector<Variant> arguments{Variant("x")};
        Variant result;
        // Drops an error left by an earlier call, so the 423 read below belongs to this Invoke.
        TakeDispatchError();
        EXPECT_EQ(Detached().Invoke(id, DispatchKind::Method, arguments, &result), DISP_E_EXCEPTION) << name;
        EXPECT_EQ(TakeDispatchError(), std::optional<int>(423)) << name;
    }
}

TEST(C3270AutomationTest, ReadOnlyPropertiesRefuseASetAndAGoneSessionAnswersPlainValues) {
    struct Case {
        const char* name;
        Variant expected;
    };
    // Without a document the answers lean towards refusing input: the keyboard counts as locked
    // and a cell as protected. The row count is 1, not 0.
    const Case reads[] = {{"Connected", Variant(false)},
                          {"KeyboardLocked", Variant(true)},
                          {"IsProtected", Variant(true)},
                          {"TotalRows", Variant(std::int32_t{1})},
                          {"Caption", Variant(std::string())}};
    for (const auto& c : reads) {
        DispId id = 0;
        ASSERT_EQ(Detached().GetIDOfName(c.name, &id), S_OK);
        std::vector<Variant> arguments;
        // IsProtected is the one case that takes arguments, two numbers, and it is invoked as a
        // method where the others are read as properties.
        if (std::string_view(c.name) == "IsProtected")
            arguments = {Variant(std::int32_t{1}), Variant(std::int32_t{1})};
        const DispatchKind kind =
            std::string_view(c.name) == "IsProtected" ? DispatchKind::Method : DispatchKind::PropertyGet;
        Variant result;
        EXPECT_EQ(Detached().Invoke(id, kind, arguments, &result), S_OK) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
    }
    for (const char* read_only : {"Connected", "TotalRows", "KeyboardLocked", "Transfer", "In3270"}) {
        DispId id = 0;
        ASSERT_EQ(Detached().GetIDOfName(read_only, &id), S_OK);
        std::vector<Variant> value{Variant(std::int32_t{1})};
        // The name was found just before, so "member not found" here refuses the kind of access, a
        // set, and not the name. No result is asked for, hence the null pointer.
        EXPECT_EQ(Detached().Invoke(id, DispatchKind::PropertyPut, value, nullptr), DISP_E_MEMBERNOTFOUND)
            << read_only;
    }
}

TEST(C3270AutomationTest, TheDisplayMembersAreTheTextDisplayDocuments) {
    // Font sizes, the pointer's cell, the screen to a file and keyboard maps are the text
    // display's; without a screen yet they answer as a session without one.
    C3270Doc document(BrantixPersonality());
    // The cast succeeds only if the document's operations derive from the text display's, which is
    // what lets the 3270 session share those members.
    auto* ops = dynamic_cast<CTextDispAutomationOps*>(document.AutomationOps());
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->Origin(), document.CoordinateOrigin());
    EXPECT_EQ(ops->GetFontHeight(), 0);
    EXPECT_FALSE(ops->GetFontAutoSize());
    // Row -1 means that the pointer is over no cell, as row 0 could be a real one.
    EXPECT_EQ(ops->GetMousePosition().row, -1);
    EXPECT_FALSE(ops->LoadKeyboardMap("Default"));
    // No button palette is loaded (the program has none): both palette members answer FALSE.
    EXPECT_FALSE(ops->LoadButtons("tools"));
    EXPECT_FALSE(ops->LoadButtons(""));
    EXPECT_FALSE(ops->UnloadButtons());
}

TEST(C3270AutomationTest, MenuFunctionNamesMatchWithCase) {
    // Stops the test on a null entry, because the next lines read through the pointer.
    ASSERT_NE(session::FindMenuFunction("EditCopy"), nullptr);
    EXPECT_TRUE(session::FindMenuFunction("EditCopy")->send);
    EXPECT_FALSE(session::FindMenuFunction("EditPaste")->send);
    // Unlike member names, menu function names are matched with case, so the lower-case form finds
    // nothing.
    EXPECT_EQ(session::FindMenuFunction("editcopy"), nullptr);
    // Pins the command number behind the name; renumbering the menu command would fail here.
    EXPECT_EQ(session::FindMenuFunction("ConnectionDisconnect")->command, 3501u);
}

}  // namespace
}  // namespace keswin::tn3270
