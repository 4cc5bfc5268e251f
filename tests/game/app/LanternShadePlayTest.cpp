// The road's clearing as the running game plays it (`battle_lantern_shade.txt`): a new game walks down from
// Mistwood Road's entrance past the ford into the clearing, whose encounters are the shrine's group, and
// meets the Lantern Shades (formation 5). Decide fights them; on its turn a Shade's Dim Glare blinds a
// member, whose view shows blind's mark and whose row on the battle menu's status panel names "Blind", and
// the battle is won and the field comes back; each blindness is logged as it starts and as it wears off with
// the battle's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/PlayTestProbes.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/StatusMarker.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/StatusLine.h"
#include "support/EngineTest.h"

namespace {

constexpr std::int32_t kClearingRoadMap = 2;
constexpr std::int32_t kClearingShadesFormation = 5;
// The sample's blind, which the Shade's Dim Glare inflicts.
constexpr std::int32_t kShadeBlind = 681;

class LanternShadePlayTest : public EngineTest {
protected:
    static game::MainSceneRoot* Root() { return eng::FindObjectOfType<game::MainSceneRoot>(); }
    static int MainState() { return boot_test::MainState(); }
    bool Running() const {
        auto* controller = eng::FindObjectOfType<game::BattleController>();
        return MainState() == 13 && controller != nullptr && controller->IsRunning();
    }
    static game::lists::PartyStatusRow* RowOf(const game::BattleUnit* unit) {
        return play_probe::StatusRowOf(unit);
    }
};

TEST_F(LanternShadePlayTest, TheClearingsShadesBlindAMemberWhoseMarkAndStatusLineShowItAndTheBattleIsWon) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/battle_lantern_shade.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    ASSERT_TRUE(warnings.empty()) << warnings.front();

    // The walk onto the road and down into the clearing, where the encounter comes.
    game::FieldMapController* map = nullptr;
    eng::Vector3 tile{};
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            if (MainState() == 3 && map != nullptr && map->GetCurrentMapId() == kClearingRoadMap &&
                map->GetPlayer() != nullptr)
                tile = map->WorldToTile(map->GetPlayer()->transform()->position());
            return Running();
        },
        1800))
        << "no battle came on the road";
    EXPECT_EQ(tile, (eng::Vector3{3, 9, 0})) << "the encounter came in the clearing, on its third row";
    EXPECT_EQ(Root()->GetStateParameters()->GetInt(game::BattleParameters::kFormationId, 0),
              kClearingShadesFormation)
        << "the clearing's group met the Lantern Shades";
    game::UserDataManager& user = game::UserDataManager::Instance();
    const std::int32_t victories = user.GetVictoryCount();

    // A Shade glares at a member on its turn; the condition manager gives the blind its behaviour, which
    // shows the mark on the member's view.
    game::BattleManager& battle = game::BattleManager::Instance();
    game::BattleUnit* member = nullptr;
    const auto marked = [&] {
        for (game::BattleUnit* unit : battle.GetPartyUnits()) {
            if (!game::BattleUtility::HasCondition(unit->GetParameters()->Conditions(), kShadeBlind))
                continue;
            for (const auto& behaviour : unit->GetConditionBehaviours())
                if (behaviour != nullptr && behaviour->GetConditionId() == kShadeBlind) {
                    member = unit;
                    return true;
                }
        }
        return false;
    };
    ASSERT_TRUE(host.RunUntil(marked, 3000)) << "no member was blinded";
    ASSERT_NE(member->GetCharacter(), nullptr);
    const std::string name = member->GetCharacter()->GetName();
    EXPECT_TRUE(console().Contains("Battle: " + name + " is blinded")) << "the blindness is logged";
    EXPECT_FALSE(console().Contains("Battle: " + name + "'s blindness ends")) << "while the battle runs";
    game::BattleUnitView* view = game::ConditionUnitParts::View(member);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->statusMarkerShown) << "blind's mark on the member's view";
    EXPECT_EQ(view->statusMarkerId, kShadeBlind);
    EXPECT_EQ(view->statusMarkerText, "Blind");
    ASSERT_NE(view->statusMarker.get(), nullptr);
    EXPECT_TRUE(view->statusMarker->gameObject()->activeSelf());

    // The battle hands the menu its lists again after an action: the member's row names the blind.
    game::StatusLine* line = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            game::lists::PartyStatusRow* row = RowOf(member);
            line = row != nullptr ? row->conditionLine.get() : nullptr;
            return line != nullptr && line->CurrentState() == 2 && line->label.text->text() == "Blind";
        },
        900))
        << "the member's status line never named the blind";
    EXPECT_TRUE(line->label.text->isActiveAndEnabled());

    // Decide fights on: the Shades fall, the result window closes and the field comes back.
    ASSERT_TRUE(host.RunUntil([&] { return !Running() && MainState() == 3; }, 6500))
        << "the battle did not end";
    EXPECT_EQ(user.GetVictoryCount(), victories + 1) << "the battle was won";
    // Blind holds for the battle only: its end, as the battle closes, takes it off the member again.
    EXPECT_TRUE(console().Contains("Battle: " + name + "'s blindness ends")) << "the blindness wore off";
    auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
    map = scene != nullptr ? scene->GetMapController() : nullptr;
    ASSERT_TRUE(map != nullptr && map->GetPlayer() != nullptr);
    EXPECT_EQ(map->GetCurrentMapId(), kClearingRoadMap);
    EXPECT_EQ(map->WorldToTile(map->GetPlayer()->transform()->position()), (eng::Vector3{3, 9, 0}))
        << "the field came back where the battle began";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    play_script::Clear(script);
}

}  // namespace
