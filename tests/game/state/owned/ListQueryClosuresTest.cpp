// The list queries' small closures: what each answers for its element and its captured values.

#include "game/state/owned/ListQueryClosures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::ListQueryClosures;

class ListQueryClosuresTest : public EngineTest {};

TEST_F(ListQueryClosuresTest, TheComparerPutsTheLargerFirstAndAnUnmatchedElementReadsZero) {
    struct Row {
        int key;
        int value;
    };
    // Key 2 appears twice, to show which row wins, and key 7 is left out to test the missing case.
    const std::vector<Row> rows{{1, 10}, {2, 30}, {3, 20}, {2, 99}};
    // The comparer gets the rows, a test that matches a row to a key, and a reader for the value
    // to compare. It orders keys by the values of their rows, not by the keys themselves.
    const auto compare = ListQueryClosures::LargerFirst<int, Row>(
        &rows, [](const Row& row, const int& key) { return row.key == key; },
        [](const Row& row) { return row.value; });
    EXPECT_EQ(compare(1, 2), 1) << "x's 10 is smaller";
    EXPECT_EQ(compare(2, 3), -1);
    EXPECT_EQ(compare(2, 2), 0);
    EXPECT_EQ(compare(7, 1), 1) << "no row: 0";
    std::vector<int> keys{1, 3, 7, 2};
    // std::sort needs a strict "comes before" test, so only a negative result counts and equal
    // values give false.
    std::sort(keys.begin(), keys.end(), [&](int a, int b) { return compare(a, b) < 0; });
    // The values behind the keys are 30, 20, 10 and, for the missing 7, 0.
    EXPECT_EQ(keys, (std::vector<int>{2, 3, 1, 7})) << "the first matching row counts (30, not 99)";
}

TEST_F(ListQueryClosuresTest, ThePredicatesAnswerFromTheirElementAndCapture) {
    game::CharacterSaveBlock block;
    // The id is set first because the block is moved into the character on the next line.
    block.CharacterId = 328;
    const game::OwnedCharacter character(std::move(block));
    // The first call captures the value to compare with, and the second passes the element to
    // test.
    EXPECT_TRUE(ListQueryClosures::CharacterHasMasterId(328)(character));
    EXPECT_FALSE(ListQueryClosures::CharacterHasMasterId(1)(character));
    EXPECT_TRUE(ListQueryClosures::CharacterMasterIdDiffers(1)(character));
    EXPECT_FALSE(ListQueryClosures::IdOfRecord(nullptr)(0)) << "a missing capture answers false";
    EXPECT_TRUE(ListQueryClosures::Differs(3)(4));
    EXPECT_FALSE(ListQueryClosures::Equals(3)(4));
    EXPECT_FLOAT_EQ(ListQueryClosures::DistanceTo(2.5f)(1.0f), 1.5f);
    // The distance from 2.5 to 1.0 is 1.5, so a limit of 1.5 still accepts it and the limit is
    // included; a limit of 1.0 does not.
    EXPECT_TRUE(ListQueryClosures::Within(2.5f, 1.5f)(1.0f));
    EXPECT_FALSE(ListQueryClosures::Within(2.5f, 1.0f)(1.0f));

    eng::GameObject* object = eng::GameObject::Create("Entry");
    EXPECT_FALSE(ListQueryClosures::IsMissing(object));
    EXPECT_TRUE(ListQueryClosures::IsMissing(nullptr));
    const game::IdValuePair pair = ListQueryClosures::MakePair(object, 7);
    EXPECT_EQ(pair.id, 7);
    EXPECT_EQ(pair.value, object);
    // The local pointer keeps its non-null value after this, so IsMissing has to recognise a
    // destroyed object and not just compare with null.
    eng::Object::DestroyImmediate(object);
    EXPECT_TRUE(ListQueryClosures::IsMissing(object)) << "a destroyed object counts as missing";
}

TEST_F(ListQueryClosuresTest, TheTextTestsKindTestAndFirstPositionLookUp) {
    EXPECT_TRUE(ListQueryClosures::TextIs("Lamp")("Lamp"));
    EXPECT_FALSE(ListQueryClosures::TextIs("Lamp")("lamp")) << "byte for byte";
    EXPECT_TRUE(ListQueryClosures::TextContains("am")("Lamp"));
    EXPECT_FALSE(ListQueryClosures::TextContains("AM")("Lamp"));
    std::vector<std::string> page{"Off", "On"};
    // The closure holds the reader and position 1, not the text found there, so it follows the
    // later change from "On" to "Auto".
    const auto onPage = ListQueryClosures::TextIsPageText([&page](std::int32_t i) { return page.at(i); }, 1);
    EXPECT_TRUE(onPage("On"));
    page[1] = "Auto";
    EXPECT_TRUE(onPage("Auto")) << "the page is read at each test";
    // Without a reader there is no text to compare, and the answer is false.
    EXPECT_FALSE(ListQueryClosures::TextIsPageText(nullptr, 0)("On"));

    const std::int32_t kind25 = 25;
    const std::int32_t kind24 = 24;
    EXPECT_TRUE(ListQueryClosures::HoldsKind25(&kind25));
    EXPECT_FALSE(ListQueryClosures::HoldsKind25(&kind24));
    EXPECT_FALSE(ListQueryClosures::HoldsKind25(nullptr));

    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B");
    // The second object is listed twice, so a search from the end would give 2 and not 1.
    const std::vector<eng::GameObject*> entries{a, b, b};
    const auto named = [](const char* name) {
        // The null check comes first so that a missing entry counts as no match and its name is
        // not read.
        return std::function<bool(const eng::GameObject*)>(
            [name](const eng::GameObject* o) { return o != nullptr && o->name() == name; });
    };
    EXPECT_EQ(ListQueryClosures::FirstPosition(entries, named("B")), 1) << "the first match";
    EXPECT_EQ(ListQueryClosures::FirstPosition(entries, named("C")), -1) << "none";
    EXPECT_EQ(ListQueryClosures::PairIndex(ListQueryClosures::MakePair(a, 4)), 4);
}

}  // namespace
