#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/common/ByteArrays.h"
#include "game/core/common/CharacterShift.h"
#include "game/core/common/ComponentForwarder.h"
#include "game/core/common/ComponentLookup.h"
#include "game/core/common/ConditionCheck.h"
#include "game/core/common/Files.h"
#include "game/core/common/Preferences.h"
#include "game/core/common/RegexCache.h"
#include "game/core/common/StatusCodes.h"
#include "game/core/common/TimeFormat.h"
#include "game/core/common/ValueListStore.h"
#include "support/EngineTest.h"

namespace {

using Bytes = game::ByteArrays::Bytes;

std::shared_ptr<const Bytes> MakeBytes(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

TEST(ByteArraysTest, EqualTellsNoneApartFromEmpty) {
    const Bytes empty;
    const Bytes otherEmpty;
    const Bytes abc{1, 2, 3};
    const Bytes abd{1, 2, 4};
    const Bytes ab{1, 2};
    EXPECT_TRUE(game::ByteArrays::Equal(&empty, &otherEmpty));
    EXPECT_TRUE(game::ByteArrays::Equal(nullptr, nullptr)) << "the same (no) array";
    EXPECT_FALSE(game::ByteArrays::Equal(&empty, nullptr));
    EXPECT_FALSE(game::ByteArrays::Equal(nullptr, &abc));
    EXPECT_TRUE(game::ByteArrays::Equal(&abc, &abc));
    const Bytes sameBytes{1, 2, 3};
    EXPECT_TRUE(game::ByteArrays::Equal(&abc, &sameBytes));
    EXPECT_FALSE(game::ByteArrays::Equal(&abc, &abd));
    EXPECT_FALSE(game::ByteArrays::Equal(&abc, &ab));
}

TEST(ByteArraysTest, SliceCopiesAPartAndAnswersTheWholeArrayItself) {
    const auto bytes = MakeBytes({10, 11, 12, 13});
    EXPECT_EQ(game::ByteArrays::Slice(bytes, 0, 4), bytes) << "all of it is the same array";
    const auto middle = game::ByteArrays::Slice(bytes, 1, 2);
    EXPECT_NE(middle, bytes);
    EXPECT_EQ(*middle, (Bytes{11, 12}));
    EXPECT_EQ(*game::ByteArrays::Slice(bytes, 3, 0), Bytes{}) << "an empty part inside the array";
}

TEST(ByteArraysTest, SliceRefusesWhatIsNotInsideTheArrayNamingTheArgument) {
    const auto bytes = MakeBytes({1, 2, 3});
    EXPECT_THROW(game::ByteArrays::Slice(nullptr, 0, 0), eng::ArgumentNullException);
    const struct {
        std::shared_ptr<const Bytes> array;
        int offset, count;
        const char* named;
    } cases[] = {
        {MakeBytes({}), 0, 0, "offset 0"}, {bytes, 3, 0, "offset 3"},  {bytes, -1, 1, "offset -1"},
        {bytes, 1, 3, "count 3"},          {bytes, 0, -1, "count -1"},
    };
    for (const auto& c : cases) {
        try {
            game::ByteArrays::Slice(c.array, c.offset, c.count);
            ADD_FAILURE() << c.named << " was accepted";
        } catch (const eng::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(RegexCacheTest, APatternCompilesOnceAndOneThatDoesNotCompileRaisesEachTime) {
    const std::regex& first = game::RegexCache::Get(":[a-z]+:");
    EXPECT_EQ(&game::RegexCache::Get(":[a-z]+:"), &first);
    EXPECT_TRUE(std::regex_search(std::string("a :tag: b"), first));
    EXPECT_THROW(game::RegexCache::Get("(unclosed"), std::regex_error);
    EXPECT_THROW(game::RegexCache::Get("(unclosed"), std::regex_error);
}

TEST(StatusCodesTest, EveryListedCodeHasItsIndexAndAnyOtherIsSeven) {
    const struct {
        std::int32_t code, index;
    } cases[] = {{-12, 6}, {0, 0},     {4, 1},     {7, 3},     {8, 4}, {10, 2}, {16, 5},
                 {17, 7},  {12500, 7}, {12501, 5}, {12502, 6}, {1, 7}, {-1, 7}, {99999, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(game::StatusCodes::ToIndex(c.code), c.index) << c.code;
}

TEST(CharacterShiftTest, EachUnitMovesByTheOffsetAndWrapsAt65536) {
    EXPECT_FALSE(game::CharacterShift::Apply(u"").has_value()) << "none, not the empty text";
    const std::u16string text{u'a', static_cast<char16_t>(0xFFFF), static_cast<char16_t>(0xFFFA)};
    const std::optional<std::u16string> shifted = game::CharacterShift::Apply(text);
    ASSERT_TRUE(shifted.has_value());
    const auto offset = static_cast<char16_t>(game::CharacterShift::kOffset);
    EXPECT_EQ(*shifted,
              (std::u16string{static_cast<char16_t>(u'a' + offset), static_cast<char16_t>(offset - 1),
                              static_cast<char16_t>(0xFFFA + offset - 0x10000)}));
}

TEST(TimeFormatTest, SecondsShowWholeHoursAndTwoDigitMinutes) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {{0.0, "0:00"},    {3599.9, "0:59"},   {359940.0, "99:59"},
                 {7260.0, "2:01"}, {59.9, "0:00"},     {3600.0, "1:00"},
                 {-5.0, "-1:-01"}, {-3600.0, "-1:00"}, {360000.0 * 2, "200:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::TimeFormat::SplitSeconds(c.seconds), c.shown) << c.seconds;
}

TEST(TimeFormatTest, APairIsWrittenInTheSameFormat) {
    EXPECT_EQ(game::TimeFormat::FormatPair(2, 1), "2:01");
    EXPECT_EQ(game::TimeFormat::FormatPair(0, 0), "0:00");
    EXPECT_EQ(game::TimeFormat::FormatPair(12, 45), "12:45");
    EXPECT_EQ(game::TimeFormat::FormatPair(1, 123), "1:123");
    EXPECT_EQ(game::TimeFormat::FormatPair(-1, -3), "-1:-03");
}

enum class Shade : std::int8_t { Light = 0, Dark = 1 };

TEST(ConditionCheckTest, AnyNumberTheTypeCanHoldIsItsValue) {
    EXPECT_EQ(game::ConditionCheck::GetEnumValue<Shade>(1), Shade::Dark);
    EXPECT_EQ(static_cast<int>(game::ConditionCheck::GetEnumValue<Shade>(7)), 7) << "no member named 7";
    EXPECT_THROW(game::ConditionCheck::GetEnumValue<Shade>(300), eng::OverflowException);
}

TEST(ValueListStoreTest, AListIsReadBackAsItsTypeAndAMissingKeyIsNone) {
    game::ValueListStore store;
    store.SetList("numbers", {std::any(3), std::any(5)});
    store.SetList("empty", {});
    store.SetList("mixed", {std::any(3), std::any(std::string("x"))});
    EXPECT_EQ(store.GetList<int>("numbers"), (std::vector<int>{3, 5}));
    const auto empty = store.GetList<int>("empty");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(store.GetList<int>("missing").has_value());
    EXPECT_THROW(store.GetList<int>("mixed"), eng::InvalidCastException);
    EXPECT_THROW(game::ValueListStore(nullptr).GetList<int>("numbers"), eng::InvalidOperationException);
}

class EngineUtilitiesTest : public EngineTest {};

TEST_F(EngineUtilitiesTest, ThePreferenceIsOnUntilSwitchedOff) {
    EXPECT_TRUE(game::Preferences::IsEnabled()) << "nothing written yet";
    game::Preferences::SetEnabled(false);
    EXPECT_FALSE(game::Preferences::IsEnabled());
    EXPECT_EQ(eng::PlayerPrefs::GetInt(game::Preferences::kKey), game::Preferences::kOff);
    game::Preferences::SetEnabled(true);
    EXPECT_TRUE(game::Preferences::IsEnabled());
    EXPECT_EQ(eng::PlayerPrefs::GetInt(game::Preferences::kKey, -1), game::Preferences::kOn);
}

TEST_F(EngineUtilitiesTest, AComponentOfAMissingOrDestroyedObjectIsNone) {
    eng::GameObject* object = eng::GameObject::CreateUI("Holder");
    auto* image = object->AddComponent<eng::Image>();
    EXPECT_EQ(game::ComponentLookup::GetSafe<eng::Image>(object), image);
    EXPECT_EQ(game::ComponentLookup::GetSafe<eng::Image>(object->transform()), image);
    EXPECT_EQ(game::ComponentLookup::GetSafe<eng::Image>(static_cast<eng::GameObject*>(nullptr)), nullptr);
    eng::Object::DestroyImmediate(object);
    EXPECT_EQ(game::ComponentLookup::GetSafe<eng::Image>(object), nullptr);
    EXPECT_EQ(game::ComponentLookup::GetSafe<eng::Image>(image), nullptr);
}

TEST_F(EngineUtilitiesTest, TheForwarderHandsItsValueToTheLabelItFoundWhenItWoke) {
    eng::GameObject* labelled = eng::GameObject::CreateUI("Labelled");
    auto* label = labelled->AddComponent<eng::Text>();
    auto* forwarder = labelled->AddComponent<game::ComponentForwarder>();
    forwarder->Forward("12:05");
    EXPECT_EQ(label->text(), "12:05");

    eng::GameObject* bare = eng::GameObject::CreateUI("Bare");
    auto* alone = bare->AddComponent<game::ComponentForwarder>();
    bare->AddComponent<eng::Text>();
    EXPECT_NO_THROW(alone->Forward("x")) << "the label came after it woke: nothing to hand to";
    EXPECT_EQ(bare->GetComponent<eng::Text>()->text(), "");
}

struct StoredRecord {
    int count = 0;
    std::string label;
};
FIELDS(StoredRecord, count, label);

TEST_F(EngineUtilitiesTest, FilesReadWhatIsThereAndAnswerNoneForWhatIsNot) {
    const std::filesystem::path folder = eng::Application::persistentDataPath();
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    };
    EXPECT_FALSE(game::Files::ReadTextIfExists(folder / "absent.txt").has_value());
    EXPECT_EQ(game::Files::ReadTextIfExists(write("text.txt", "a\r\nb")), "a\r\nb");

    const auto loaded =
        game::Files::LoadObject<StoredRecord>(write("record.json", R"({"count":3,"label":"x"})"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->count, 3);
    EXPECT_EQ(loaded->label, "x");
    EXPECT_FALSE(game::Files::LoadObject<StoredRecord>(folder / "absent.json").has_value());
}

TEST_F(EngineUtilitiesTest, AFileThatDoesNotReadAsItsTypeGivesTheMappingsErrorAndNoObject) {
    const std::filesystem::path folder = eng::Application::persistentDataPath();
    const struct {
        const char* text;
        const char* named;
    } cases[] = {{"not json", "StoredRecord"}, {R"({"count":"three"})", "count"}, {"[1,2]", "StoredRecord"}};
    for (const auto& c : cases) {
        std::ofstream(folder / "bad.json", std::ios::binary) << c.text;
        std::optional<StoredRecord> loaded;
        try {
            loaded = game::Files::LoadObject<StoredRecord>(folder / "bad.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_FALSE(loaded.has_value());
    }
}

}  // namespace
