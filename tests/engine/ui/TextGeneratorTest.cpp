#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "support/EngineTest.h"

namespace {

using eng::TextGenerationSettings;
using eng::TextGenerator;

// Size 10: a Latin letter is 5 wide, a space 2.5, a wide character 10, a line 12 high.
TextGenerationSettings TextBox(float width, float height) {
    TextGenerationSettings settings;
    settings.fontSize = 10;
    settings.generationExtents = {width, height};
    return settings;
}

std::vector<int> Starts(const TextGenerator& generator) {
    std::vector<int> starts;
    for (const eng::UILineInfo& line : generator.lines())
        starts.push_back(line.startCharIdx);
    return starts;
}

TEST(TextGeneratorTest, LinesBreakAfterSpacesAndAroundWideCharactersOnly) {
    TextGenerator generator;
    const struct {
        const char* text;
        float width;
        std::vector<int> starts;
    } cases[] = {
        // "aaaa " fits 20 + a hanging space; "bbbb" moves whole.
        {"aaaa bbbb", 22.0f, {0, 5}},
        // Trailing spaces hang: the space after the first word never breaks the line by itself.
        {"aaaa     b", 20.0f, {0, 9}},
        // A word wider than the line breaks between its characters.
        {"aaaaaaa", 20.0f, {0, 4}},
        // Wide characters break before and after themselves.
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 20.0f, {0, 2}},
        {"ab\xE3\x81\x82", 15.0f, {0, 2}},
        // A line feed always ends the line and belongs to it.
        {"ab\ncd", 100.0f, {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        generator.Populate(c.text, TextBox(c.width, 1000.0f));
        EXPECT_EQ(Starts(generator), c.starts);
    }
}

TEST(TextGeneratorTest, RichTextTagsTakeNoRoomButKeepTheirIndices) {
    TextGenerator generator;
    const std::string text = "<color=#ff0000>aaaa</color> bbbb";
    generator.Populate(text, TextBox(22.0f, 1000.0f));
    EXPECT_EQ(Starts(generator), (std::vector<int>{0, 28}));
    EXPECT_EQ(generator.characterCount(), static_cast<int>(text.size()) + 1);

    TextGenerationSettings plain = TextBox(1000.0f, 1000.0f);
    plain.richText = false;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("<b>ab</b>", plain), 45.0f);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("<b>ab</b>", TextBox(1000.0f, 1000.0f)), 10.0f);
    // Not a tag: a lone bracket and an unknown name are characters.
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("<x>", TextBox(1000.0f, 1000.0f)), 15.0f);
}

TEST(TextGeneratorTest, IndicesCountUtf16UnitsAndTruncationCountsKeptCharactersOnly) {
    TextGenerator generator;
    // U+1F600 takes two UTF-16 units; at 0.5 em it is as wide as a letter.
    const std::string text =
        "\xF0\x9F\x98\x80"
        "a b";
    generator.Populate(text, TextBox(12.0f, 1000.0f));
    EXPECT_EQ(Starts(generator), (std::vector<int>{0, 4}));
    EXPECT_EQ(generator.characterCount(), 6);
    EXPECT_EQ(eng::Utf8::ByteOffset(text, 4), 6u);

    // Two lines fit 24 high; the third and its characters are dropped.
    generator.Populate("aaaa\nbbbb\ncccc", TextBox(100.0f, 24.0f));
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.characterCount(), 10);
    EXPECT_FLOAT_EQ(generator.lines()[1].topY, -12.0f);

    TextGenerationSettings overflow = TextBox(100.0f, 24.0f);
    overflow.verticalOverflow = eng::VerticalWrapMode::Overflow;
    generator.Populate("aaaa\nbbbb\ncccc", overflow);
    EXPECT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.characterCount(), 15);
}

class TextLabelTest : public EngineTest {};

// The one-line question answered incrementally must agree with a full layout for every text, whether it
// extends the one asked before or not: tags completed by a later piece, characters split between pieces,
// hanging spaces, line feeds, rich text off, no wrapping and a box lower than a line.
TEST(TextGeneratorTest, OneLineFitAgreesWithAFullLayoutAsALineGrows) {
    const std::vector<std::string> pieces{"aa",
                                          " ",
                                          "   ",
                                          "bbbb",
                                          "\n",
                                          "<b>",
                                          "</b>",
                                          "<color=",
                                          "red>",
                                          "<",
                                          ">",
                                          "<size=12>",
                                          "<quad",
                                          " name=x>",
                                          "\xE3\x81",
                                          "\x82",
                                          "\xE3\x81\x82",
                                          "\xE3\x80\x80",
                                          "-",
                                          "\xF0\x9F\x98\x80",
                                          "x"};
    std::vector<TextGenerationSettings> settings{TextBox(40.0f, 1000.0f), TextBox(12.0f, 1000.0f),
                                                 TextBox(40.0f, 5.0f)};
    settings.push_back(TextBox(40.0f, 1000.0f));
    settings.back().richText = false;
    settings.push_back(TextBox(40.0f, 1000.0f));
    settings.back().horizontalOverflow = eng::HorizontalWrapMode::Overflow;
    settings.push_back(TextBox(40.0f, 5.0f));
    settings.back().verticalOverflow = eng::VerticalWrapMode::Overflow;
    std::uint32_t seed = 12345u;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (std::size_t s = 0; s < settings.size(); ++s) {
        eng::OneLineFit fit(settings[s]);
        TextGenerator generator;
        std::string line;
        for (int step = 0; step < 4000; ++step) {
            const std::string& piece = pieces[next(static_cast<std::uint32_t>(pieces.size()))];
            // Mostly the line grows; now and then it starts again, or a text unrelated to it is asked.
            const std::uint32_t roll = next(10);
            if (roll == 0)
                line = piece;
            else if (roll == 1)
                line = "zz" + piece;
            else
                line += piece;
            generator.Populate(line, settings[s]);
            ASSERT_EQ(fit.Fits(line), generator.lineCount() == 1)
                << "settings " << s << ", text \"" << line << "\"";
            if (line.size() > 60)
                line.clear();
        }
    }
}

TEST_F(TextLabelTest, ALabelMeasuresWithItsOwnFontAndRectangle) {
    eng::GameObject* go = eng::GameObject::CreateUI("Label");
    auto* label = go->AddComponent<eng::Text>();
    auto* rect = label->rectTransform();
    ASSERT_NE(rect, nullptr);
    rect->set_sizeDelta({40.0f, 100.0f});
    eng::Font* font = eng::Font::Create("Test", 32, 1.0f);
    font->SetAdvance(U'w', U'w', 1.0f);
    label->set_font(font);
    label->set_fontSize(10);
    label->set_text("ww aa");
    EXPECT_FLOAT_EQ(label->preferredWidth(), 32.5f);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 10.0f);
    rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 25.0f);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, 25.0f);
    EXPECT_FLOAT_EQ(rect->rect().x, -12.5f);

    eng::GameObject* child = eng::GameObject::CreateUI("Child");
    child->transform()->SetParent(go->transform(), false);
    auto* childRect = static_cast<eng::RectTransform*>(child->transform());
    childRect->set_anchorMin({0.0f, 0.0f});
    childRect->set_anchorMax({1.0f, 1.0f});
    childRect->set_sizeDelta({-5.0f, 0.0f});
    EXPECT_FLOAT_EQ(childRect->rect().width, 20.0f);
    EXPECT_FLOAT_EQ(childRect->rect().height, 100.0f);
}

}  // namespace
