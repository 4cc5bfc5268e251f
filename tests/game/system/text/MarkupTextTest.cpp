/*
 * Feeds tagged strings to the markup parser and checks the segments it returns, the plain text
 * rebuilt from them and the text a label ends up with. Parse gives a list of shared segment
 * pointers in which kind 0 is plain text and the other kinds are tokens, so most tests compare a
 * list of kinds first and then look into single tokens through casts. Plain text and stripped text
 * come from the same input strings and show which tags vanish, which are replaced and which are
 * left as typed. The tempo tag also depends on the variant rules held by the service hub, which
 * that test swaps as it goes.
 */
#include "game/system/text/MarkupText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/text/ParticleToken.h"
#include "game/system/text/ScaleToken.h"
#include "game/system/text/SoundTextToken.h"
#include "game/system/text/TextCleaner.h"
#include "support/EngineTest.h"

namespace {

using game::MarkupSegmentPtr;
using game::MarkupText;

// Reduces a parse to its kinds so that order, number and type of the segments can be compared in
// one step. Every pointer is dereferenced, so the list must hold no null segment.
std::vector<int> Kinds(const std::vector<MarkupSegmentPtr>& segments) {
    std::vector<int> kinds;
    for (const MarkupSegmentPtr& s : segments)
        kinds.push_back(s->Kind());
    return kinds;
}

class VariantSix final : public game::VariantRules {
public:
    // Variant 6 is the one in which the tempo tag turns into a token.
    std::int32_t VariantId() const override { return 6; }
};

class MarkupTextTest : public EngineTest {};

TEST_F(MarkupTextTest, TagsBecomeTokensInTextOrder) {
    // Expected order: text 0, wait 1, text 0, key 8, text 0, em 7, text 0, center 5, auto 4. No
    // empty text segment appears between two adjacent tags or after the last one.
    const auto segments = MarkupText::Parse(
        "Light it[wait=0.5] again.[key] The [em=gold chime|Lantern Shrine] waits.[center][auto]");
    EXPECT_EQ(Kinds(segments), (std::vector<int>{0, 1, 0, 8, 0, 7, 0, 5, 4}));
    // The casts are unchecked, so the indexes must agree with the kinds above: 1 is the wait token
    // and 5 the em span.
    EXPECT_FLOAT_EQ(static_cast<const game::ScaleToken&>(*segments[1]).scale, 0.5f);
    const auto& span = static_cast<const game::SoundTextToken&>(*segments[5]);
    EXPECT_EQ(span.text, "Lantern Shrine");
    EXPECT_EQ(span.choice, game::SoundTextToken::kChoiceA);
    EXPECT_EQ(span.soundId, game::CommonSe::Notice);
    // Spaces next to a tag belong to the text around it and are kept.
    EXPECT_EQ(segments[4]->text, " The ");

    // The words before the bar pick the choice and the sound: "gold chime" gives kChoiceA with a
    // sound, "blue" alone gives kChoiceB with sound id 0, and nothing before the bar gives an
    // empty choice.
    const auto blue = MarkupText::Parse("[em=blue|mist]");
    const auto& quiet = static_cast<const game::SoundTextToken&>(*blue[0]);
    EXPECT_EQ(quiet.choice, game::SoundTextToken::kChoiceB);
    EXPECT_EQ(quiet.soundId, 0);
    // The list from Parse is a temporary here, so the token must be read within this one
    // expression; blue above is a named variable because its token is read on later lines.
    EXPECT_EQ(static_cast<const game::SoundTextToken&>(*MarkupText::Parse("[em=|plain]")[0]).choice, "");

    // The default keyword and unknown keywords scale by 1.
    EXPECT_FLOAT_EQ(static_cast<const game::ScaleToken&>(*MarkupText::Parse("[wait]")[0]).scale, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<const game::ScaleToken&>(*MarkupText::Parse("[wait=63.75]")[0]).scale,
                    63.75f);
    EXPECT_FLOAT_EQ(static_cast<const game::ScaleToken&>(*MarkupText::Parse("[wait=soon]")[0]).scale, 1.0f);
    // Pins the size of the keyword table, so adding or removing an entry means changing this
    // number too.
    EXPECT_EQ(game::ScaleToken::Table().size(), 35u);
}

// A page break, kind 3, needs something after it to survive. An empty input still gives one text
// segment rather than an empty list.
TEST_F(MarkupTextTest, AFinalPageBreakIsDroppedAndOneInsideStays) {
    EXPECT_EQ(Kinds(MarkupText::Parse("one[page]")), (std::vector<int>{0}));
    EXPECT_EQ(Kinds(MarkupText::Parse("one[page]two")), (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(Kinds(MarkupText::Parse("")), (std::vector<int>{0}));
}

TEST_F(MarkupTextTest, UnknownOrUnclosedTagsStayPlainText) {
    // Each text must come back unchanged, except the one with a doubled bracket: there the first
    // bracket stays text and the rest is a valid key tag.
    for (const char* text : {"a [wobble] b", "a [wait b", "a [em=gold] b", "[[key]", "]["}) {
        SCOPED_TRACE(text);
        std::vector<MarkupSegmentPtr> segments;
        ASSERT_NO_THROW(segments = MarkupText::Parse(text));
        std::string plain;
        for (const auto& s : segments)
            if (s->Kind() == 0)
                plain += s->text;
        if (std::string(text) == "[[key]")
            EXPECT_EQ(plain, "[");
        else
            EXPECT_EQ(plain, text);
    }
    // The words inside an em span are dropped along with its tag, which is why the name is missing
    // from the result.
    EXPECT_EQ(MarkupText::ToPlainText("Ada[wait] & [em=gold|Brann][key]!"), "Ada & !");
    EXPECT_EQ(MarkupText::CreateToken({0, 9, "[x]"}), nullptr) << "a kind outside 1-8 makes no token";
}

TEST_F(MarkupTextTest, LinesOfAnyLengthAreReadInOnePass) {
    // Runs of tens of thousands of characters inside an opened tag (once a stack overflow).
    const std::string run(40000, 'a');
    for (const std::string open : {"[em=", "[em=gold|", "[wait=", "[particle=final|", "[tempo="}) {
        SCOPED_TRACE(open);
        EXPECT_EQ(MarkupText::ToPlainText(open + run), open + run);
        EXPECT_EQ(MarkupText::StripTags(open + run), open + run);
    }
    // Once closed, the same long run is a single span whose text is complete.
    const auto span = MarkupText::Parse("[em=gold|" + run + "]");
    ASSERT_EQ(span.size(), 1u);
    EXPECT_EQ(span[0]->text, run);
    EXPECT_EQ(MarkupText::StripTags("a[key]" + run + "[page]b"), "a" + run + "b");
    // A carriage return with line feed is reduced to a line feed.
    EXPECT_EQ(MarkupText::Parse("a\r\nb")[0]->text, "a\nb");
}

// The escaped bytes and the word FIRST sit in separate literals because F is a hex digit and would
// otherwise be read as part of the escape before it.
TEST_F(MarkupTextTest, ParticlesFollowTheFinalLetterBeforeThem) {
    // In Unicode a Hangul syllable's final consonant is (code point - 0xAC00) % 28: 가 gives 0
    // (none), 각 gives 1 and 갈 gives 8. The first form only asks whether there is one; the second
    // treats 8 like 0. Other input gives a negative remainder, which counts as some other final
    // consonant.
    const std::string mode1 = "[particle=final|FIRST|SECOND]";
    const std::string mode2 = "[particle=rieul|FIRST|SECOND]";
    const struct {
        const char* preceding;
        const char* mode1;
        const char* mode2;
    } cases[] = {
        {"", "FIRST", "SECOND"},                          // nothing before: remainder -16
        {"\xEA\xB0\x80", "SECOND", "FIRST"},              // 가: no final consonant
        {"\xEA\xB0\x88", "FIRST", "FIRST"},               // 갈: the final ㄹ
        {"\xEA\xB0\x81", "FIRST", "SECOND"},              // 각: another final consonant
        {"A", "FIRST", "SECOND"},                         // a Latin letter: remainder -7
        {"\xEA\xB0\x80\xE2\x80\x8B", "SECOND", "FIRST"},  // the ignorable text is skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preceding);
        // The preceding text must come back byte for byte, including the zero-width space that is
        // passed over when looking for the last letter.
        EXPECT_EQ(MarkupText::ToPlainText(std::string(c.preceding) + mode1),
                  std::string(c.preceding) + c.mode1);
        EXPECT_EQ(MarkupText::ToPlainText(std::string(c.preceding) + mode2),
                  std::string(c.preceding) + c.mode2);
    }
    // The second particle reads the text the first one became.
    EXPECT_EQ(MarkupText::ToPlainText("[particle=final|\xEA\xB0\x81|\xEA\xB0\x80]" + mode1),
              "\xEA\xB0\x81"
              "FIRST");
    // An unknown particle name yields neither of its two texts.
    EXPECT_EQ(MarkupText::ToPlainText("x[particle=other|a|b]y"), "xy");
}

TEST_F(MarkupTextTest, TheTempoTagIsATokenOnlyInVariantSix) {
    // This part has to come first: parsing the tag without variant 6 drops it lastingly, after
    // which the token form can no longer be seen.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<VariantSix>());
    const auto six = MarkupText::Parse("a[tempo=2]b");
    EXPECT_EQ(Kinds(six), (std::vector<int>{0, 1, 0}));
    EXPECT_FLOAT_EQ(static_cast<const game::ScaleToken&>(*six[1]).scale, 2.0f);

    game::ServiceHub::Instance().SetVariantRules(nullptr);
    EXPECT_EQ(MarkupText::ToPlainText("a[tempo=2]b"), "a[tempo=2]b");
    // Dropped for the rest of the run, also when variant 6 comes back.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<VariantSix>());
    EXPECT_EQ(MarkupText::ToPlainText("a[tempo=2]b"), "a[tempo=2]b");
}

TEST_F(MarkupTextTest, LabelsShowTextWithoutTagsAndCaptionsLoseFixedTexts) {
    auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    MarkupText::SetLabelText(label, "Go[key] on[wait=2]");
    EXPECT_EQ(label->text(), "Go on");
    // With rich text off, the label gets the string as it is, tags included.
    label->set_supportRichText(false);
    MarkupText::SetLabelText(label, "Go[key]");
    EXPECT_EQ(label->text(), "Go[key]");

    EXPECT_EQ(game::TextCleaner::RemoveMarks("\xE2\x80\xA0Herb\xE2\x80\xA1 Tonic"), "Herb Tonic");
    // Three things go without leaving a gap: the zero-width space, the written-out entity and the
    // soft hyphen character itself.
    EXPECT_EQ(game::TextCleaner::RemoveFixedTexts("Mist\xE2\x80\x8Bwood&shy;Road\xC2\xAD"), "MistwoodRoad");
}

}  // namespace
