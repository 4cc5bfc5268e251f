/*
 * Checks how a language number, the build variant and the stored news values choose image codes,
 * logo suffixes, store addresses and the notice address. The calls take the language and the
 * settings as arguments, but read the variant from BuildVariantHolder and the news from
 * PrefsStore, so a test installs or stores those first. A stored language list only decides
 * whether the player's own code is used; otherwise the address takes language 1's code. The
 * fixture fills the settings with distinct texts, so each result shows which setting it came from.
 */
#include "game/menu/popups/TitleLanguageAssets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/web/PrefsStore.h"

namespace {

using game::PrefsStore;
using game::TitleLanguageAssets;

// Reports one fixed variant id. The holder takes ownership of it through a unique_ptr, and
// installing another one changes the answer.
class FixedKind : public game::BuildVariantSource {
public:
    explicit FixedKind(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The sample's language list names (rule texts: "ja", "en", ..., "de" for 5) and settings naming each part.
class TitleLanguageAssetsTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // The news tests use 5 as the number of "de"; if the sample's language list changed, this
        // stops them here with a clear cause.
        ASSERT_EQ(game::LanguageCodes::FromName("de"), 5);
        settings.noticePrefix = "https://news.example.org/";
        // The placeholders are numbered, not in order: {0} is the notice id and {1} the language
        // code, so the code comes first in the address.
        settings.noticeFormat = "{1}/notice/{0}";
        // Slot i belongs to variant i + 1, and its address ends in that variant number, so a
        // lookup that is off by one shows up.
        for (std::size_t i = 0; i < 6; ++i)
            settings.storeAddresses[i] = "https://store.example.org/" + std::to_string(i + 1);
        settings.sharedImageCode = "zh";
        settings.titleLogoSuffixFirst = "_ja";
        settings.titleLogoSuffixOther = "_intl";
        settings.subLogoSuffixFirst = "_a";
        settings.subLogoSuffixSecond = "_b";
    }
    static void Kind(std::int32_t kind) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<FixedKind>(kind));
    }
    // Writes the three stored values that the news checks read together: the flag, the
    // comma-separated codes and the notice id.
    static void StoreNews(std::int32_t flag, const std::string& languages, std::int32_t value = 42) {
        PrefsStore::SetInt(PrefsStore::keyNoticeIsNew, flag);
        PrefsStore::SetString(PrefsStore::keyNoticeLanguages, languages);
        PrefsStore::SetInt(PrefsStore::keyNoticeId, value);
    }
    std::string Address(std::int32_t language) const {
        return TitleLanguageAssets::BuildNoticeAddress(language, settings).value_or("<none>");
    }

    game::TitleLinkSettings settings;
};

TEST_F(TitleLanguageAssetsTest, ImagesFollowTheLanguage) {
    // Only language 1 takes the first title suffix. Languages 8 and 9 share one image code and the
    // second sub logo suffix, 1 and 13 have no sub logo suffix, and 10, 11 and 13 have neither a
    // code nor a link image.
    const struct {
        std::int32_t language;
        std::string code;
        bool linkImage;
        const char* titleSuffix;
        const char* subSuffix;
    } cases[] = {
        {1, "ja", true, "_ja", ""},     {2, "en", true, "_intl", "_a"},
        {5, "de", true, "_intl", "_a"}, {8, "zh", true, "_intl", "_b"},
        {9, "zh", true, "_intl", "_b"}, {10, "", false, "_intl", "_a"},
        {11, "", false, "_intl", "_a"}, {12, game::LanguageCodes::GetName(12), true, "_intl", "_a"},
        {13, "", false, "_intl", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleLanguageAssets::GetLanguageCode(c.language, settings), c.code) << c.language;
        EXPECT_EQ(TitleLanguageAssets::HasLinkImage(c.language), c.linkImage) << c.language;
        EXPECT_EQ(TitleLanguageAssets::GetTitleLogoSuffix(c.language, settings), c.titleSuffix) << c.language;
        EXPECT_EQ(TitleLanguageAssets::GetSubLogoSuffix(c.language, settings), c.subSuffix) << c.language;
    }
}

TEST_F(TitleLanguageAssetsTest, PlatformKindsOneToSixGiveTheirTextAndStore) {
    // Kinds 0 and 7 lie just outside the known range and must give text id 0 and an empty address.
    // Inside it the text id is 483 + kind, so 484 for kind 1 and 489 for kind 6.
    for (std::int32_t kind = 0; kind <= 7; ++kind) {
        Kind(kind);
        const bool known = kind >= 1 && kind <= 6;
        EXPECT_EQ(TitleLanguageAssets::GetPlatformTextId(), known ? 483 + kind : 0) << kind;
        EXPECT_EQ(TitleLanguageAssets::GetStoreAddress(settings),
                  known ? "https://store.example.org/" + std::to_string(kind) : "")
            << kind;
    }
}

TEST_F(TitleLanguageAssetsTest, NewsNeedsTheFlagAndThePlayersCodeInTheList) {
    StoreNews(1, "ja,de,fr,");
    EXPECT_TRUE(TitleLanguageAssets::HasNewsForLanguage(5));
    EXPECT_FALSE(TitleLanguageAssets::HasNewsForLanguage(2));
    // The prefix is followed by the format with {1} = de and {0} = 42.
    EXPECT_EQ(Address(5), "https://news.example.org/de/notice/42");
    StoreNews(0, "ja,de,fr,");
    EXPECT_FALSE(TitleLanguageAssets::HasNewsForLanguage(5));
    // The flag counts only when it is exactly 1; another nonzero value such as 2 means no news.
    StoreNews(2, "ja,de,fr,");
    EXPECT_FALSE(TitleLanguageAssets::HasNewsForLanguage(5));
}

// The stored list ends with a comma, and a name that is none of the codes would read as language 2: neither
// makes language 2 have news or puts an empty code into the address.
TEST_F(TitleLanguageAssetsTest, EmptyPiecesAndUnknownNamesAreNoLanguage) {
    // None of these lists holds "en". The third has no "ja" either, so the "ja" in the address
    // comes from the fallback and not from the list.
    for (const char* list : {"ja,de,", ",,", "xx,DE,", "ja,,de"}) {
        StoreNews(1, list);
        EXPECT_FALSE(TitleLanguageAssets::HasNewsForLanguage(2)) << list;
        EXPECT_EQ(Address(2), "https://news.example.org/ja/notice/42") << list;
    }
}

TEST_F(TitleLanguageAssetsTest, AnEmptyListOrOneWithoutThePlayerGivesLanguageOnesCode) {
    StoreNews(1, "");
    EXPECT_EQ(Address(5), "https://news.example.org/ja/notice/42");
    StoreNews(1, "fr,");
    EXPECT_EQ(Address(5), "https://news.example.org/ja/notice/42");
}

TEST_F(TitleLanguageAssetsTest, AStoredEntryOrValueNeverShapesTheAddress) {
    // The first entry starts with "en", but entries are compared whole, so it does not match
    // language 2, and none of its characters reach the address.
    StoreNews(1, "en/../x?y,de,");
    EXPECT_FALSE(TitleLanguageAssets::HasNewsForLanguage(2));
    const std::string address = Address(2);
    EXPECT_EQ(address, "https://news.example.org/ja/notice/42");
    EXPECT_EQ(address.find(".."), std::string::npos);
    EXPECT_EQ(address.find('?'), std::string::npos);
    // A stored value that is no number reads as 0.
    PrefsStore::SetString(PrefsStore::keyNoticeId, "7/../x");
    // "de" is still in the list, so only the id changes: the code stays and the number becomes 0.
    EXPECT_EQ(Address(5), "https://news.example.org/de/notice/0");
}

TEST_F(TitleLanguageAssetsTest, AFormatThatDoesNotTakeTheTwoValuesOpensNothing) {
    StoreNews(1, "de,");
    // Only {0} and {1} have values, and the last brace is never closed. The result is nullopt, not
    // an exception or a half-filled address, although language 5 is in the list.
    settings.noticeFormat = "{2}/{";
    EXPECT_EQ(TitleLanguageAssets::BuildNoticeAddress(5, settings), std::nullopt);
}

}  // namespace
