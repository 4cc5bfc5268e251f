// Emberford's notice board as the running game plays it: the player steps up to it and decides; the board,
// an interactive map object, flashes over frames, then its own trigger starts its event, and the user
// record's capped counter (the field's step count) rises by one (the sample's rules count interactions). The
// posted notice is centred in the message window, with a half-second pause before the quoted text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/message/MessageWindow.h"
#include "support/EngineTest.h"

namespace {

class NoticeBoardPlayTest : public EngineTest {};

TEST_F(NoticeBoardPlayTest, DecidingInFrontOfTheBoardFlashesItThenStartsItsEventAndCountsOnce) {
    // New Game as the host's input script chooses it, then one step up from (12, 14) and decide.
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        "tap Return 130\ntap Space 300\nhold UpArrow 330 400\ntap DownArrow 420\ntap Return 440\n"
        "hold UpArrow 950 953\ntap Return 980\n",
        1100, warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr;
        },
        1200))
        << "the new game never entered Emberford";
    eng::GameObject* board = static_cast<game::IEventObjectProvider*>(map)->GetObject(28);
    ASSERT_NE(board, nullptr);
    auto* interaction = board->GetComponent<game::MapObjectInteraction>();
    ASSERT_NE(interaction, nullptr) << "the board's record names a trigger kind";
    EXPECT_EQ(interaction->view, static_cast<game::IMapObjectInteractionView*>(map));
    // The step up is counted as a step; the count is read once the player stands before the board.
    game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            return map->WorldToTile(player->transform()->position()) == eng::Vector3{12, 13, 0} &&
                   !player->IsMoving();
        },
        1200))
        << "the player never stood before the board";
    const std::int32_t before = game::UserDataManager::Instance().GetCappedCounter();

    bool flashed = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            flashed = flashed || interaction->IsFlashing();
            return game::EventManager::HasInstance() && game::EventManager::Instance()->IsRunning() &&
                   game::EventManager::Instance()->GetCurrentEventName() == "emberford_notice";
        },
        1200))
        << "deciding in front of the board never started its event";
    EXPECT_TRUE(flashed) << "the board flashes before its event";
    EXPECT_FALSE(interaction->IsFlashing());
    EXPECT_EQ(game::UserDataManager::Instance().GetCappedCounter(), before + 1);
    ASSERT_TRUE(host.RunUntil([&] { return !interaction->IsRunning(); }, 60));
    EXPECT_EQ(interaction->noticeCount, 1);

    ASSERT_TRUE(host.RunUntil(
        [] { return game::MessageWindow::HasInstance() && game::MessageWindow::Instance()->IsOpen(); }, 120))
        << "the notice never showed";
    const game::MessageWindow& window = *game::MessageWindow::Instance();
    EXPECT_EQ(window.GetTextAlignment(), 4) << "the notice's centre tag centres its text";
    ASSERT_EQ(window.GetTimedWaits().size(), 1u) << "the notice's wait tag pauses it once";
    EXPECT_FLOAT_EQ(window.GetTimedWaits()[0].duration, 0.5f);
    EXPECT_EQ(window.GetLabelText().find('['), std::string::npos)
        << "no tag shows: " << window.GetLabelText();
}

}  // namespace
