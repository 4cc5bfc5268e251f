/*
 * Feeds texts with double-bracket tags to the reader and checks the list of payload objects it
 * returns. The list has one entry per tag in text order, and a tag that yields no payload leaves a
 * null entry, so positions still match the text. The word in the tag picks the concrete class
 * (move gives PayloadTagA, sound PayloadTagB, wait PayloadTagC), which the tests find out by
 * dynamic_cast, and the braces fill its fields.
 */
#include "game/system/messages/PayloadTags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "game/system/messages/PayloadTagA.h"
#include "game/system/messages/PayloadTagB.h"
#include "game/system/messages/PayloadTagC.h"
#include "support/EngineTest.h"

namespace {

using game::PayloadTags;

class PayloadTagsTest : public EngineTest {};

TEST_F(PayloadTagsTest, TagsComeOutInTextOrderWithTheirPayloadsAndTheTextBetweenIsDropped) {
    EXPECT_TRUE(PayloadTags::Read("plain words, no tags").empty());

    const PayloadTags::TagList tags = PayloadTags::Read(
        R"(Hark [[sound {"text": "bell", "value": 2}]] then [[move {"textA": "gate", "textB": "well", "valueA": 3, "valueB": 4}]])"
        R"( and [[wait {"value": 30}]].)");
    // Stops the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(tags.size(), 3u);
    const auto* sound = dynamic_cast<const game::PayloadTagB*>(tags[0].get());
    ASSERT_NE(sound, nullptr) << "the kind-2 tag written first comes first";
    EXPECT_EQ(sound->GetKind(), 2);
    EXPECT_EQ(sound->text, "bell");
    EXPECT_EQ(sound->value, 2);
    const auto* move = dynamic_cast<const game::PayloadTagA*>(tags[1].get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetKind(), 1);
    EXPECT_EQ(move->textA + ">" + move->textB, "gate>well");
    // Folds both numbers into one check: 3 * 10 + 4 = 34, while swapped values would give 43.
    EXPECT_EQ(move->valueA * 10 + move->valueB, 34);
    const auto* wait = dynamic_cast<const game::PayloadTagC*>(tags[2].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->GetKind(), 0);
    EXPECT_EQ(wait->text, "") << "an absent key keeps its default";
    EXPECT_EQ(wait->value, 30);
}

TEST_F(PayloadTagsTest, TheFirstKindWordWinsAndANullPayloadKeepsTheDefaults) {
    const PayloadTags::TagList tags =
        PayloadTags::Read(R"([[sound then move {"textA": "a"}]][[wait null {}]][[sound null]])");
    ASSERT_EQ(tags.size(), 3u);
    // The word sound stands first inside this tag, yet the entry is a PayloadTagA: position in the
    // tag does not decide the kind.
    EXPECT_NE(dynamic_cast<const game::PayloadTagA*>(tags[0].get()), nullptr) << "both words: kind 1";
    EXPECT_NE(dynamic_cast<const game::PayloadTagC*>(tags[1].get()), nullptr);
    EXPECT_EQ(tags[2], nullptr) << "no braces: no payload";
}

TEST_F(PayloadTagsTest, ATagOfNoKindOrWithoutAReadablePayloadIsAnAbsentEntryAndTheOthersAreRead) {
    // Empties the console so the warning counts below cover this one Read.
    console().Clear();
    const PayloadTags::TagList tags = PayloadTags::Read(
        R"([[shout {"text": "x"}]][[sound]][[sound {"value": "loud"}]][[sound {"text": "horn", "value": 1}]])");
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[0], nullptr) << "no kind word";
    EXPECT_EQ(tags[1], nullptr);
    // Here the braces are present, but a word stands where a number belongs, so the whole payload
    // is refused and not just that field.
    EXPECT_EQ(tags[2], nullptr);
    ASSERT_NE(tags[3], nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the tag [[sound]] holds no payload"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, R"(the tag [[sound {"value": "loud"}]] has a payload)"),
              1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "shout"), 0u) << "a tag of no kind is no fault";
}

}  // namespace
