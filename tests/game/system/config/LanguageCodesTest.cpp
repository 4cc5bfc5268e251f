/*
 * Maps languages to numeric codes and codes to display names, and pins down the answer for input
 * that has no entry. The code for the system language is read straight from the engine setting,
 * with no start-up. Display names come from the message tables, so they exist only after Boot, and
 * they are in the language that was set before it.
 */
#include "game/system/config/LanguageCodes.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/app/BootTestSupport.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::LanguageCodes;

class LanguageCodesTest : public EngineTest {
protected:
    // The start-up chain on the sample until master data and the message tables are there.
    void Boot() {
        // A start-up that never gets its data ends at the limit of 900. ASSERT_TRUE then leaves
        // only Boot, so the calling test still runs its own checks.
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    }
};

TEST_F(LanguageCodesTest, TheSystemLanguageGivesItsCodeAndAnyOtherGivesTwo) {
    const struct {
        eng::SystemLanguage language;
        std::int32_t code;
    } cases[] = {
        {eng::SystemLanguage::English, 2},
        {eng::SystemLanguage::Dutch, 2},
        {eng::SystemLanguage::Japanese, 1},
        {eng::SystemLanguage::German, 5},
        {eng::SystemLanguage::ChineseTraditional, 8},
        {eng::SystemLanguage::Portuguese, 12},
    };
    for (const auto& c : cases) {
        eng::Application::set_systemLanguage(c.language);
        EXPECT_EQ(LanguageCodes::FromSystemLanguage(), c.code) << static_cast<int>(c.language);
    }
}

TEST_F(LanguageCodesTest, TheSamplesListNamesAndDisplayNamesAreGameData) {
    // Has to run before Boot: without a message table the lookup gives an empty string instead of
    // failing.
    EXPECT_EQ(LanguageCodes::GetDisplayName(5), "") << "no message table yet";
    Boot();
    EXPECT_EQ(LanguageCodes::FromName("de"), 5);
    EXPECT_EQ(LanguageCodes::FromName("zh-Hans"), 9);
    EXPECT_EQ(LanguageCodes::FromName("ja"), 1);
    // Matching is by exact case: "de" gives 5, but "DE" and "De" fall to 2, as do an unlisted name
    // and an empty one.
    for (const char* other : {"DE", "De", "nl", ""})
        EXPECT_EQ(LanguageCodes::FromName(other), 2) << other;

    EXPECT_EQ(LanguageCodes::GetDisplayName(5), "German");
    EXPECT_EQ(LanguageCodes::GetDisplayName(12), "Portuguese");
    EXPECT_EQ(LanguageCodes::GetDisplayName(0), "");
    EXPECT_EQ(LanguageCodes::GetDisplayName(13), "");
}

TEST_F(LanguageCodesTest, OnAGermanSystemTheDisplayNamesAreGerman) {
    // Must precede Boot, which brings in the message table whose language is checked below.
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    Boot();
    EXPECT_EQ(game::MessageTable::Instance()->GetLanguage(), 5);
    EXPECT_EQ(LanguageCodes::GetDisplayName(5), "Deutsch");
    EXPECT_EQ(LanguageCodes::GetDisplayName(2), "Englisch");
}

}  // namespace
