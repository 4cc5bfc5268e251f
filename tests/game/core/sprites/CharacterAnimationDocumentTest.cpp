#include "game/core/sprites/CharacterAnimationDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

using game::CharacterAnimationDocument;

std::vector<std::string> FrameNames(const game::SpriteClip& clip) {
    std::vector<std::string> names;
    for (const game::SpriteClipFrame& frame : clip.frames)
        names.push_back(frame.spriteName);
    return names;
}

// A document's motions become the clips of its table, in order: a looping motion plays looped, the others
// once and on to their next motion; each frame is the plain sprite.
TEST(CharacterAnimationDocumentTest, TheMotionsBecomeClipsInTheirOrder) {
    const auto table = CharacterAnimationDocument::ReadClips(
        R"({"clips":[{"name":"fixed","duration":0.6,"loop":true,"frames":["a","b","c"]},)"
        R"({"name":"bow","duration":0.25,"frames":["d"],"next":"fixed"}]})",
        "lantern");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->clips.size(), 2u);
    const game::SpriteClip* fixed = table->FindClip("fixed");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(FrameNames(*fixed), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(fixed->duration, 0.6f);
    EXPECT_EQ(fixed->mode, 1);
    EXPECT_EQ(fixed->frames[0].offsetX, 0);
    EXPECT_FLOAT_EQ(fixed->frames[0].alpha, 1.0f);
    EXPECT_FALSE(fixed->frames[0].flip);
    const game::SpriteClip& bow = table->clips[1];
    EXPECT_EQ(bow.name, "bow");
    EXPECT_EQ(bow.mode, 0);
    EXPECT_EQ(bow.nextName, "fixed");
    // No motions: an empty table.
    EXPECT_TRUE(CharacterAnimationDocument::ReadClips(R"({"clips":[]})", "empty")->clips.empty());
}

// A text that is no such document, and a motion without a name or frames, are refused naming the source.
TEST(CharacterAnimationDocumentTest, ABrokenDocumentIsRefusedNamingItsSource) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"", "The animation document of 'lantern' is empty"},
             Case{"{\"clips\":", "The animation document of 'lantern' does not read"},
             Case{"[1]", "The animation document of 'lantern' does not read"},
             Case{R"({"clips":[{"name":"a","frames":"b"}]})",
                  "The animation document of 'lantern' does not read"},
             Case{R"({"clips":[{"frames":["a"]}]})", "its motion 1 has no name"},
             Case{R"({"clips":[{"name":"a","frames":["a"]},{"name":"b"}]})", "its motion 2 has no frames"},
         }) {
        try {
            CharacterAnimationDocument::ReadClips(c.text, "lantern");
            ADD_FAILURE() << c.text << " was read";
        } catch (const eng::ArgumentException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

}  // namespace
