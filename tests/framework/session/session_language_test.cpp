#include <gtest/gtest.h>

#include <QMdiArea>

#include "framework/session/base_frame.h"
#include "session_fixture.h"
#include "utility/languages.h"
#include "utility/options_profile.h"

namespace keswin::testing {
namespace {

// The user-interface language follows the session in front, and a language change of a session
// makes its language the current one, without touching the user's stored choice.
TEST_F(SessionTest, TheActiveSessionsLanguageIsTheUserInterfaceLanguage) {
    StoreUILanguage(kLanguageEnglish);
    TestDocument* german = NewSession();
    TestDocument* french = NewSession();
    ASSERT_NE(german, nullptr);
    ASSERT_NE(french, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FrameOf(german) && FrameOf(french); }));
    german->LangChangeCommand(kLanguageGerman);
    EXPECT_EQ(GetUILanguage(), kLanguageGerman);
    EXPECT_TRUE(german->IsModified());
    french->LangChangeCommand(kLanguageFrench);
    EXPECT_EQ(GetUILanguage(), kLanguageFrench);

    area_->setActiveSubWindow(FrameOf(german));
    ASSERT_TRUE(WaitFor([&] { return GetUILanguage() == kLanguageGerman; }, 2000));
    area_->setActiveSubWindow(FrameOf(french));
    ASSERT_TRUE(WaitFor([&] { return GetUILanguage() == kLanguageFrench; }, 2000));
    EXPECT_EQ(ReadOptionsString("International", "UILanguage", ""), "0x0409");
    StoreUILanguage(kLanguageEnglish);
}

}  // namespace
}  // namespace keswin::testing
