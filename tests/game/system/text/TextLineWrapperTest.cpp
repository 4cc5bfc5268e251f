#include "game/system/text/TextLineWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/system/text/TextFilter.h"
#include "support/EngineTest.h"

namespace {

using game::TextLineWrapper;
using Lines = std::vector<std::string>;

const std::string kOpen = TextLineWrapper::kInsertOpen;
const std::string kClose = TextLineWrapper::kInsertClose;

// Size 10: letters 5 wide, spaces 2.5, wide characters 10; the box is tall enough to see a second line.
class TextLineWrapperTest : public EngineTest {
protected:
    eng::Text& Label(float width) {
        auto* label = eng::GameObject::CreateUI("Measure")->AddComponent<eng::Text>();
        label->set_fontSize(10);
        label->set_verticalOverflow(eng::VerticalWrapMode::Overflow);
        label->rectTransform()->set_sizeDelta({width, 100.0f});
        return *label;
    }
};

TEST_F(TextLineWrapperTest, WordsOfSpaceSeparatedLanguagesAreNeverSplit) {
    eng::Text& label = Label(60.0f);
    EXPECT_EQ(TextLineWrapper::WrapMessage("The lantern of Emberford has gone dark.", label, 2, {}),
              (Lines{"The lantern ", "of Emberford ", "has gone ", "dark."}));
    // A word wider than the line keeps a line of its own; German breaks after a hyphen.
    EXPECT_EQ(TextLineWrapper::WrapMessage("Go Supercalifragilistic now", label, 2, {}),
              (Lines{"Go ", "Supercalifragilistic ", "now"}));
    EXPECT_EQ(TextLineWrapper::WrapMessage("aa Laternen-Strasse", label, 5, {}),
              (Lines{"aa Laternen-", "Strasse"}));
}

TEST_F(TextLineWrapperTest, ANoLineStartTokenThatDoesNotFitEndsTheLineBefore) {
    eng::Text& label = Label(50.0f);
    // Five wide characters fill the line; the full stop stays with them, the next character moves on.
    EXPECT_EQ(
        TextLineWrapper::WrapMessage(
            "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x80\x82"
            "\xE3\x81\x8B",
            label, 1, {}),
        (Lines{"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x80\x82", "\xE3\x81\x8B"}));
    EXPECT_EQ(TextLineWrapper::Wrap("aaaaaaaaa \"", label), "aaaaaaaaa \"");
    // In a language without spaces a long run of letters is cut where the generator breaks it.
    EXPECT_EQ(TextLineWrapper::WrapMessage("abcdefghijkl", label, 1, {}), (Lines{"abcdefghij", "kl"}));
}

TEST_F(TextLineWrapperTest, InsertedTextsAndMarkersTakeNoRoomAndAreNeverCut) {
    const std::string span = kOpen + "bb cc" + kClose;
    // "aaaa bb cc" is exactly 45 wide: it fits only because the insert markers are not measured.
    EXPECT_EQ(TextLineWrapper::WrapMessage("aaaa " + span, Label(45.0f), 2, {"bb cc"}),
              (Lines{"aaaa " + span}));
    // Too narrow: the span moves whole, its inner space no place to break.
    EXPECT_EQ(TextLineWrapper::WrapMessage("aaaa " + span, Label(35.0f), 2, {"bb cc"}),
              (Lines{"aaaa ", span}));
    const std::string waits = std::string("aa") + TextLineWrapper::kKeyWaitMarker + "aa" +
                              TextLineWrapper::kTimedWaitMarker + " bb";
    EXPECT_EQ(TextLineWrapper::WrapMessage(waits, Label(32.5f), 2, {}), (Lines{waits}));
    // Markup that ends its segment unclosed keeps its text.
    EXPECT_EQ(TextLineWrapper::GetLanguageTokens(kOpen + "x y", 2), (Lines{kOpen + "x y"}));
}

TEST_F(TextLineWrapperTest, LineBreaksEndLinesAndTheSecondOfTwoIsALineOfItsOwn) {
    eng::Text& label = Label(100.0f);
    EXPECT_EQ(TextLineWrapper::WrapMessage("ab\n\ncd", label, 2, {}), (Lines{"ab", "\n", "cd"}));
    EXPECT_EQ(TextLineWrapper::Wrap("  ab  \n\n cd ", label), "ab\ncd");
    EXPECT_EQ(TextLineWrapper::SplitTokens(" +", "abc"), (Lines{"abc"}));
    EXPECT_EQ(TextLineWrapper::SplitRenderedLines("aaaa bbbb\ncc", Label(22.0f)),
              (Lines{"aaaa", "bbbb", "cc"}));
    EXPECT_EQ(TextLineWrapper::NoLineStartTokens().size(), 67u);
    EXPECT_TRUE(TextLineWrapper::IsNoLineStart("\""));
    EXPECT_TRUE(TextLineWrapper::IsSpaceSeparatedLanguage(12));
    EXPECT_FALSE(TextLineWrapper::IsSpaceSeparatedLanguage(7));
}

TEST_F(TextLineWrapperTest, LabelTextsAreCutIntoBreaksSpacesTagsWideCharactersAndWords) {
    EXPECT_EQ(TextLineWrapper::GetTokens("Go  <b>on</b>\n\xE3\x81\x82x<y"),
              (Lines{"Go", "  ", "<b>", "on", "</b>", "\n", "\xE3\x81\x82", "x<y"}));
    EXPECT_EQ(TextLineWrapper::GetTokens("word"), Lines{"word"});
    // Runs of any length are read in one pass (a regular expression would recurse once per character).
    const std::string run(40000, ' ');
    EXPECT_EQ(TextLineWrapper::GetTokens("a" + run + "b"), (Lines{"a", run, "b"}));
    EXPECT_EQ(TextLineWrapper::GetTokens("<" + std::string(40000, 'x')).size(), 1u);
    EXPECT_EQ(TextLineWrapper::Wrap("a" + run + "b", Label(60.0f)), "a\nb");
}

TEST(TextLineWrapperSplitTest, EachLanguageSplitsWhereItsPatternMatches) {
    // The language splits are matched by hand; they must cut where the patterns they are written as do
    // (SplitTokens runs the pattern as a regular expression). Without markers, line breaks or (in French)
    // the word joiner, each piece is a token, the empty ones between two matches included.
    const std::string hiragana = "\xE3\x81\x82", hangul = "\xEA\xB0\x80", fullStop = "\xEF\xBC\x8E";
    const std::string joiner = "\xE2\x81\xA0", emDash = "\xE2\x80\x94";
    const std::vector<std::string> texts = {
        "a b  c ",
        " lead-ing and trail-ing- ",
        hiragana + hiragana + "x" + hangul + " " + fullStop,
        "word" + emDash + "word" + joiner + "word",
        // Cut wide characters and lone lead bytes are no wide characters.
        "\xE3\x81" + std::string(" ") + "\xEA\x80\x80" + "\xED\xA0\x80" + "\xEF\xBB\xBF" + "\xE2\x81",
        std::string(300, ' ') + hiragana,
    };
    for (const std::int32_t language : {0, 3, 5, 6}) {
        const std::string& pattern = TextLineWrapper::LanguagePattern(language);
        for (const std::string& text : texts) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ": " << text);
            if (language == 3 && text.find(joiner) != std::string::npos)
                continue;
            const Lines pieces = TextLineWrapper::SplitTokens(pattern, text);
            Lines split = TextLineWrapper::GetLanguageTokens(text, language);
            std::erase(split, std::string());
            EXPECT_EQ(split, pieces);
        }
    }
    // French's own alternative, the word joiner, is a piece of its own too.
    EXPECT_EQ(TextLineWrapper::SplitTokens(TextLineWrapper::LanguagePattern(3), "a" + joiner + "b"),
              (Lines{"a", joiner, "b"}));
}

TEST(TextFilterTest, WidthsCountDoubleByteCharactersTwice) {
    using game::TextFilter;
    const std::string seven =
        "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D";
    EXPECT_EQ(TextFilter::Truncate("abc", 12), "abc");
    EXPECT_EQ(TextFilter::Truncate(seven, 12), seven.substr(0, 18));
    EXPECT_EQ(TextFilter::Truncate("abcdefghijk\xE3\x81\x82", 12), "abcdefghijk");
    EXPECT_EQ(TextFilter::GetByteLength("\xEF\xBD\xB1\xEF\xBD\xB2"), 2u)
        << "half-width katakana are one unit";
    EXPECT_EQ(TextFilter::TruncateIfLonger("abc", 2), "ab");
    EXPECT_EQ(TextFilter::DecodeBase64Utf8("QWRh"), "Ada");
}

}  // namespace
