/*
 * Checks that two key guide entries show and hide as one, by reading frame 0 of each after
 * ShowBoth and again after HideBoth.
 */
#include "game/menu/party/KeyGuidePair.h"

#include <gtest/gtest.h>

#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

class KeyGuidePairTest : public key_guide_test::KeyGuideFixture {};

TEST_F(KeyGuidePairTest, BothItemsShowTheMemberKeysAndHideTogether) {
    auto* pair = key_guide_test::Child(root, "Pair")->AddComponent<game::KeyGuidePair>();
    pair->Init();  // nothing to hide yet: no failure without entries
    pair->first = key_guide_test::MakeEntry(pair->gameObject(), "First");
    pair->second = key_guide_test::MakeEntry(pair->gameObject(), "Second");
    pair->ShowBoth();
    EXPECT_TRUE(key_guide_test::FrameShown(pair->first.get(), 0));
    EXPECT_TRUE(key_guide_test::FrameShown(pair->second.get(), 0));
    EXPECT_EQ(pair->first->textKey(), "") << "a key without a text";
    // Both frames were seen shown above, so false below has to come from this call.
    pair->HideBoth();
    EXPECT_FALSE(key_guide_test::FrameShown(pair->first.get(), 0));
    EXPECT_FALSE(key_guide_test::FrameShown(pair->second.get(), 0));
}

}  // namespace
