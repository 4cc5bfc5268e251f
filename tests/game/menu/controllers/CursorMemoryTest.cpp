/*
 * Covers two small menu helpers: a store of cursor positions that hands them out only when an
 * option or the caller asks for it, and a switcher that steps through the party members and marks
 * the current one. The option lives in a shared ConfigManager, so the first test sets it before
 * reading and turns it off again at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/menu/controllers/CursorPositionMemory.h"
#include "game/menu/controllers/MemberSwitcher.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/system/config/ConfigManager.h"

namespace {

class CursorPositionMemoryTest : public EntryPanelFixture {};

TEST_F(CursorPositionMemoryTest, PositionsAreStoredAlwaysButHandedOutOnlyWithTheOptionOrForced) {
    game::ConfigManager::Instance().SetSwitch2(false);
    game::CursorPositionMemory memory;
    memory.Remember(5, 3);
    // The sub key 5 is also the plain key used above. The forced reads return 3 and 4, so the two
    // kinds of entry do not overwrite each other.
    memory.RememberSub(7, 5, 4);
    EXPECT_EQ(memory.Get(5, false), 0) << "option off: 0";
    EXPECT_EQ(memory.GetSub(7, 5, false), 0);
    EXPECT_EQ(memory.Get(5, true), 3) << "forced: the stored position";
    EXPECT_EQ(memory.GetSub(7, 5, true), 4);
    game::ConfigManager::Instance().SetSwitch2(true);
    EXPECT_EQ(memory.Get(5, false), 3) << "option on";
    memory.Remember(5, 1);
    EXPECT_EQ(memory.Get(5, false), 1) << "a new position replaces the old";
    struct Miss {
        int key;
        int subKey;
    };
    // Each miss differs from the stored pair 7/5 in one key, so both keys have to match.
    for (const Miss& miss : {Miss{6, 5}, Miss{7, 6}})
        EXPECT_EQ(memory.GetSub(miss.key, miss.subKey, true), 0) << miss.key << "/" << miss.subKey;
    EXPECT_EQ(memory.Get(9, true), 0) << "a key never stored";
    // The setting outlives this test, so it is put back to off for those that follow.
    game::ConfigManager::Instance().SetSwitch2(false);
}

class MemberSwitcherTest : public EntryPanelFixture {};

TEST_F(MemberSwitcherTest, StepsWrapOverTheFormationAndTheIndicatorFollows) {
    auto* switcher = eng::GameObject::CreateUI("Switcher")->AddComponent<game::MemberSwitcher>();
    for (int i = 0; i < 4; ++i)
        switcher->indicators.emplace_back(eng::GameObject::CreateUI("Dot")->AddComponent<eng::Text>());
    std::vector<std::int32_t> reported;
    switcher->onMemberChanged = [&](std::int32_t member) { reported.push_back(member); };
    // Stepping starts from member 0, so the first step reports 1.
    switcher->NextMember();
    switcher->NextMember();
    switcher->PreviousMember();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{1, 0, 1})) << "two members: 1, wrapping to 0, back to 1";
    // Member 1 is current after the three steps, so its indicator gets the highlight colour and
    // indicator 0 the normal one. Indicators 2 and 3 have no member.
    switcher->RefreshIndicator();
    EXPECT_TRUE(switcher->indicators[1]->gameObject()->activeSelf());
    EXPECT_FALSE(switcher->indicators[2]->gameObject()->activeSelf()) << "one indicator per member";
    EXPECT_EQ(panel_test::Packed(switcher->indicators[1]->color()),
              game::UiColorTable::Get(game::UiColorTable::kHighlight));
    EXPECT_EQ(panel_test::Packed(switcher->indicators[0]->color()),
              game::UiColorTable::Get(game::UiColorTable::kNormalText));
}

}  // namespace
