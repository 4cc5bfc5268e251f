/*
 * Checks what reversing, copying and moving do to a clip, and how a table finds one by name.
 * Reverse turns the frame order and flips the forward flag, so the two change together. A copy
 * takes the frames as they stand and counts that order as forward, while a move keeps the flag.
 */
#include "game/core/sprites/SpriteClip.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Names(const game::SpriteClip& clip) {
    std::vector<std::string> names;
    for (const game::SpriteClipFrame& frame : clip.frames)
        names.push_back(frame.spriteName);
    return names;
}

// Fills the clip's fields with recognisable values, so a copy that drops one of them is noticed.
game::SpriteClip Clip() {
    game::SpriteClip clip;
    clip.name = "walk";
    clip.nextName = "stand";
    clip.duration = 0.5f;
    clip.mode = 2;
    clip.flip = true;
    for (const char* sprite : {"a", "b", "c"})
        clip.frames.push_back({sprite, 1, 2, 0.5f, eng::Color::white(), false});
    return clip;
}

TEST(SpriteClipTest, ReversingTwiceRestoresTheOrderAndTheFlag) {
    game::SpriteClip clip = Clip();
    clip.Reverse();
    EXPECT_EQ(Names(clip), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_FALSE(clip.forward);
    clip.Reverse();
    EXPECT_EQ(Names(clip), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(clip.forward);
}

TEST(SpriteClipTest, ACopyOfAReversedClipKeepsItsFramesButCountsAsForward) {
    game::SpriteClip reversed = Clip();
    reversed.Reverse();
    // The source runs c, b, a with forward false; the copy has the same order with forward true,
    // so reversing the copy would mark it as turned although it then runs a, b, c.
    const game::SpriteClip copy(reversed);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(copy.forward);
    EXPECT_EQ(copy.name, "walk");
    EXPECT_EQ(copy.nextName, "stand");
    EXPECT_EQ(copy.duration, 0.5f);
    EXPECT_EQ(copy.mode, 2);
    EXPECT_TRUE(copy.flip);
    EXPECT_EQ(copy.frames[0].offsetY, 2);

    game::SpriteClip assigned;
    assigned = reversed;
    EXPECT_TRUE(assigned.forward) << "an assignment copies the same way";
    // The move comes last because reversed may not be relied on afterwards.
    game::SpriteClip moved(std::move(reversed));
    EXPECT_FALSE(moved.forward) << "a move is the same clip";
}

TEST(SpriteClipTest, FindClipAnswersTheFirstOfTheName) {
    game::SpriteClipTable table;
    table.clips = {Clip(), Clip()};
    table.clips[1].mode = 3;
    // Both clips are named "walk", so the address tells which was found. The next check shows that
    // case matters.
    EXPECT_EQ(table.FindClip("walk"), &table.clips[0]);
    EXPECT_EQ(table.FindClip("Walk"), nullptr);
}

}  // namespace
