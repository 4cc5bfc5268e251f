/*
 * Checks the way from a text with icon tags to a label: the first tag is found, its copies are
 * stripped, its sprite is looked up, and text and icon are written to the view. The sprite look-up
 * goes through an installed source that first maps the tag to a sprite name and then loads that
 * sprite; TextMarkup caches the answer per tag. Source and cache are shared static state, so the
 * sprite tests install a fresh fake each time, and the last test relies on starting with none. The
 * fakes record what they are asked, which is how the tests see caching and icon calls.
 */
#include "game/system/messages/TextMarkup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

using game::TextMarkup;

// Tags with sprite names, and the sprites the "atlas" holds; counts every atlas look-up.
class FakeSource final : public game::ITagSpriteSource {
public:
    std::map<std::string, std::string> names;
    std::map<std::string, eng::Sprite*> atlas;
    // Mutable because LoadSprite is const in the interface but still has to record its call.
    mutable std::vector<std::string> loads;

    // Separates two kinds of miss: nullopt means the tag is not listed, while a listed tag may
    // still get a null sprite from LoadSprite. Only the second kind is cached.
    std::optional<std::string> SpriteNameOf(const std::string& tag) const override {
        const auto found = names.find(tag);
        return found != names.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    eng::Sprite* LoadSprite(const std::string& spriteName) const override {
        // Recorded before the search, so a look-up that finds nothing is counted as well.
        loads.push_back(spriteName);
        const auto found = atlas.find(spriteName);
        return found != atlas.end() ? found->second : nullptr;
    }
};

// Records what SetTextStripped writes.
class FakeLabel final : public game::ITagLabel {
public:
    // Starts with a text of its own, so a missing write shows up as "old".
    std::string text = "old";
    // Keeps null sprites too, which tells a call with null apart from no call at all.
    std::vector<eng::Sprite*> icons;
    int hides = 0;
    void SetLabelText(const std::string& value) override { text = value; }
    void SetIcon(eng::Sprite* sprite) override { icons.push_back(sprite); }
    void HideIcon() override { ++hides; }
};

TEST(TextMarkupTagTest, OnlyEveryCopyOfTheFirstIconTagIsRemoved) {
    struct Case {
        const char* text;
        const char* tag;
        const char* stripped;
    };
    // An empty tag stands for no match, and then the stripped text equals the input. The cases
    // mark the limits of the pattern: digits are accepted after a name, as in :blade_2:, but :30:
    // in a clock time is not a tag, and neither is an empty pair of colons.
    for (const Case& c : {
             Case{"Herb Tonic", "", "Herb Tonic"},
             Case{"", "", ""},
             Case{":tonic:Herb :tonic:Tonic", ":tonic:", "Herb Tonic"},
             // The second kind of tag stays: only the first match decides.
             Case{":tonic:Herb:blade:", ":tonic:", "Herb:blade:"},
             Case{"x:blade_2:y", ":blade_2:", "xy"},
             // Rich text, clock times and capitals are not tags.
             Case{"<color=#ff0000>Ada</color>", "", "<color=#ff0000>Ada</color>"},
             Case{"At 10:30: go", "", "At 10:30: go"},
             Case{"a:Blade:b", "", "a:Blade:b"},
             Case{"a::b", "", "a::b"},
         }) {
        EXPECT_EQ(TextMarkup::FindTag(c.text), c.tag) << c.text;
        EXPECT_EQ(TextMarkup::StripTags(c.text), c.stripped) << c.text;
    }
}

TEST(TextMarkupTagTest, MatchPatternGivesTheFirstMatchAndRefusesABadPattern) {
    // The index counts from zero: "ab" takes places 0 and 1, so :charm: starts at 2, and the later
    // :tonic: is ignored.
    const TextMarkup::Match match = TextMarkup::MatchPattern(TextMarkup::GetPattern(), "ab:charm:c:tonic:");
    EXPECT_TRUE(match.success);
    EXPECT_EQ(match.value, ":charm:");
    EXPECT_EQ(match.index, 2u);
    // A pattern that does not occur is an ordinary result with success false; only a malformed
    // one, here an unclosed group, throws.
    EXPECT_FALSE(TextMarkup::MatchPattern("z", "abc").success);
    EXPECT_THROW(TextMarkup::MatchPattern("(", "abc"), eng::ArgumentException);
}

class TextMarkupSpriteTest : public EngineTest {
protected:
    TextMarkupSpriteTest() {
        auto made = std::make_unique<FakeSource>();
        // Keeps a raw pointer before ownership moves into TextMarkup, so the tests can still read
        // the recorded loads. It is valid only while this source stays installed.
        source = made.get();
        tonic = eng::Sprite::Create("tag_icon_1");
        // :blade: has a name here but no sprite in the atlas below, which sets up the remembered
        // miss.
        source->names = {{":tonic:", "tag_icon_1"}, {":blade:", "tag_icon_2"}};
        source->atlas = {{"tag_icon_1", tonic}};
        TextMarkup::InstallSpriteSource(std::move(made));
    }

    FakeSource* source = nullptr;
    eng::Sprite* tonic = nullptr;
};

TEST_F(TextMarkupSpriteTest, ATagsSpriteIsLookedUpOnceEvenWhenTheAtlasHasNone) {
    EXPECT_EQ(TextMarkup::GetTagSprite(":tonic:"), tonic);
    EXPECT_EQ(TextMarkup::GetTagSprite(":tonic:"), tonic);
    // Listed, but the atlas has no such sprite: the miss is remembered too.
    EXPECT_EQ(TextMarkup::GetTagSprite(":blade:"), nullptr);
    EXPECT_EQ(TextMarkup::GetTagSprite(":blade:"), nullptr);
    // Four look-ups led to two loads, one per tag, in the order of first use.
    EXPECT_EQ(source->loads, (std::vector<std::string>{"tag_icon_1", "tag_icon_2"}));
    // A tag the table does not list is neither looked up nor remembered.
    EXPECT_EQ(TextMarkup::GetTagSprite(":nothing:"), nullptr);
    EXPECT_EQ(TextMarkup::GetTagSprite(""), nullptr);
    EXPECT_EQ(TextMarkup::CachedTagCount(), 2u);
    EXPECT_EQ(source->loads.size(), 2u);
}

TEST_F(TextMarkupSpriteTest, SetTextStrippedWritesTheCleanTextAndTheIcon) {
    struct Case {
        const char* text;
        bool hide;
        const char* shown;
        eng::Sprite* icon;
        int hides;
    };
    // A hide is expected only when the flag is set and no sprite was found. :gem: is not listed by
    // the source, yet it is removed from the text, so stripping does not depend on having a
    // sprite.
    for (const Case& c : {
             Case{"Herb Tonic", true, "Herb Tonic", nullptr, 1},
             Case{"Herb Tonic", false, "Herb Tonic", nullptr, 0},
             Case{":tonic:Herb :tonic:Tonic", true, "Herb Tonic", tonic, 0},
             Case{":gem:Opal", true, "Opal", nullptr, 1},
         }) {
        FakeLabel label;
        TextMarkup::SetTextStripped(&label, c.text, c.hide);
        EXPECT_EQ(label.text, c.shown) << c.text;
        // A list of one element: SetIcon has to be called exactly once per text, with null when
        // there is no sprite.
        EXPECT_EQ(label.icons, std::vector<eng::Sprite*>{c.icon}) << c.text;
        EXPECT_EQ(label.hides, c.hides) << c.text;
    }
    // Without a view only the sprite is looked up.
    TextMarkup::SetTextStripped(nullptr, ":blade:Sword", false);
    // The new load entry is the only trace this call leaves, so it proves that the look-up ran
    // without a label.
    EXPECT_EQ(source->loads.back(), "tag_icon_2");
}

TEST_F(EngineTest, WithoutASpriteSourceNoTagHasASprite) {
    EXPECT_EQ(TextMarkup::SpriteSource(), nullptr);
    EXPECT_EQ(TextMarkup::GetTagSprite(":tonic:"), nullptr);
    FakeLabel label;
    // The tag is stripped even with no source to ask, and the missing sprite leads to the hide
    // that the flag requests.
    TextMarkup::SetTextStripped(&label, ":tonic:Herb Tonic", true);
    EXPECT_EQ(label.text, "Herb Tonic");
    EXPECT_EQ(label.hides, 1);
}

}  // namespace
