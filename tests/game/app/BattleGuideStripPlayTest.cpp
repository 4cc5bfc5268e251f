// The battle's guide strip in the running game: the road's encounter started from the field and fought by
// keys (as in BattleFromFieldTest). The battle menu host's pause panel is the guide strip; with the default
// rules, which name no guide list, its items stay hidden and its extra item shows the OK text with the pause
// key. Space (the pause key) shows the strip over the battle, and a second press hides it again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/app/RoadBattlePlay.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/BattleKeyGuideStrip.h"
#include "game/system/input/InputAction.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

class BattleGuideStripPlayTest : public road_battle::RoadBattlePlay {
protected:
    void TapSpaceIn(int frames) {
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse("tap Space " + std::to_string(eng::Time::frameCount() + frames) + "\n"));
    }
};

TEST_F(BattleGuideStripPlayTest, ThePausePanelIsTheGuideStripAndThePauseKeyShowsIt) {
    StartRoadBattle();
    ASSERT_TRUE(game::MenuWindowHost::HasInstance());
    game::MenuWindowHost& menu = *game::MenuWindowHost::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return menu.IsReady(); }, 120)) << Log();
    auto* strip = dynamic_cast<game::lists::BattleKeyGuideStrip*>(menu.GetPausePanel());
    ASSERT_NE(strip, nullptr) << "the pause panel is the guide strip";
    EXPECT_EQ(dynamic_cast<game::lists::BattleKeyGuideStrip*>(menu.GetHoldPanel()), nullptr)
        << "the hold panel stays the bare panel";
    ASSERT_NE(strip->extraEntry.get(), nullptr);
    ASSERT_EQ(strip->entries.size(), 7u);

    TapSpaceIn(2);
    ASSERT_TRUE(host.RunUntil([&] { return strip->IsShowing(); }, 30)) << Log();
    EXPECT_EQ(strip->extraEntry->textKey(), game::MessageKeys::At(game::MessageKeys::ResultOk));
    ASSERT_EQ(strip->extraEntry->keys().size(), 1u);
    EXPECT_EQ(strip->extraEntry->keys().front()->Id(), 12);
    for (const auto& entry : strip->entries)
        EXPECT_EQ(entry->textKey(), "") << "the default rules name no guide list";

    TapSpaceIn(2);
    ASSERT_TRUE(host.RunUntil([&] { return !strip->IsShowing(); }, 30)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
