// The herbalist's basket and its battle items (`herb_basket_battle.txt`): a new game walks to the basket in
// Emberford's far north-west corner, whose event gives a Hedge Balm, a Morning Dew and an Ember Tea, takes
// the elder's blessing and meets a Thornling and a Mire Rat on Mistwood Road (formation 2). The Thornling's
// Venom Thorn poisons Ada; Brann's Hedge Balm (the group cure of poison and blindness) takes the poison off
// her while the battle runs, his Morning Dew (a fixed recovery under the drain applier, whose drain leaves an
// item's use alone) raises her HP and his Ember Tea (a parameter change whose modifier group adds to attack)
// raises her attack. The battle is won and a Herb Tonic
// from the field menu ends the play. Played through the host (its log, line by line) and in-process (what the
// game holds).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostRun.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/PlayTestProbes.h"
#include "game/app/Playthrough.h"
#include "game/app/PlaythroughStage.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

constexpr std::int32_t kHerbBasketFormation = 2;
constexpr std::int32_t kHerbBasketPoison = 407;
constexpr std::int32_t kHedgeBalm = 100;
constexpr std::int32_t kMorningDew = 101;
constexpr std::int32_t kEmberTea = 102;

TEST(HerbBasketHostTest, TheLogShowsTheBasketAndEachItemsResultInTheThornlingBattle) {
    testing_support::TempFolder temp{"kestrel-herb-basket"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("herb_basket_battle.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"[General] Event 'herb_basket' started",
          "[General] Message field.side.herb_basket: A herbalist left her basket here: ",
          "kestrel: stage 5 of 12, the elder: ", "kestrel: stage 6 of 12, Mistwood Road: ",
          "[General] Field: battle mode with formation 2", "[General] Battle: Ada is poisoned",
          "[General] Battle: Brann orders command 10 on 1 target",
          "[General] Battle: the caption \"Hedge Balm\" shows", "[General] Battle: the poison leaves Ada",
          "[General] Battle: Brann orders command 10 on 1 target", " (healing) over Ada at ",
          "[General] Battle: the caption \"Morning Dew\" shows",
          "[General] Battle: Brann orders command 10 on 1 target",
          "[General] Battle: the caption \"Ember Tea\" shows",
          "[General] Rewards: ", "kestrel: stage 7 of 12, battle: ", "kestrel: stage 8 of 12, Herb Tonic: ",
          "played as far as the input script goes (stage 8, tonic)"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The balm's cure comes while the battle runs, before the battle's end drops every member's condition.
    EXPECT_LT(printed.find("[General] Battle: the poison leaves Ada"), printed.find("[General] Rewards: "));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

class HerbBasketPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    bool RunUntil(const std::function<bool()>& test, int frames) {
        return play_probe::RunUntil(host, *playthrough, test, frames);
    }
    static std::int32_t Count(std::int32_t itemId) { return play_probe::OwnedItemCount(itemId); }
    static game::BattleUnit* Member(const std::string& name) { return play_probe::PartyUnitNamed(name); }
    static bool Poisoned(const game::BattleUnit& unit) {
        return game::BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kHerbBasketPoison);
    }
    // The battle's own stock of the item: how many are left and how many were used.
    static void ExpectUsedOnce(std::int32_t itemId) {
        game::BattleCounterTable& counters = game::BattleManager::Instance().GetCounterTable();
        const auto stock = counters.FindStockItem(itemId);
        ASSERT_NE(stock, nullptr) << "item " << itemId;
        EXPECT_EQ(stock->GetCount(), 0) << "item " << itemId;
        EXPECT_EQ(counters.GetUseCount(itemId), 1) << "item " << itemId;
    }

    std::unique_ptr<game::Playthrough> playthrough;
};

TEST_F(HerbBasketPlayTest, TheBasketsItemsCureAdaRaiseHerHpAndRaiseHerAttackInTheThornlingBattle) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/herb_basket_battle.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    const std::optional<std::size_t> tonicStage = game::PlaythroughStage::Find("tonic");
    ASSERT_TRUE(tonicStage.has_value());
    playthrough = std::make_unique<game::Playthrough>(
        *tonicStage, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; });
    console().set_listener([this](const eng::LogEntry& entry) { playthrough->OnGameLine(entry.text); });

    // The basket gives one of each of its three items.
    ASSERT_TRUE(RunUntil([this] { return Logged("Event 'herb_basket' ended"); }, 2000)) << "no basket";
    EXPECT_EQ(Count(kHedgeBalm), 1);
    EXPECT_EQ(Count(kMorningDew), 1);
    EXPECT_EQ(Count(kEmberTea), 1);

    // The road's first encounter: the Thornling's formation.
    ASSERT_TRUE(RunUntil(
        [] {
            auto* controller = eng::FindObjectOfType<game::BattleController>();
            return boot_test::MainState() == 13 && controller != nullptr && controller->IsRunning();
        },
        6000))
        << "no battle came on the road";
    auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetStateParameters()->GetInt(game::BattleParameters::kFormationId, 0),
              kHerbBasketFormation);

    // Venom Thorn poisons Ada; the Hedge Balm takes the poison off her while the battle runs.
    ASSERT_TRUE(RunUntil([] { return Member("Ada") != nullptr && Poisoned(*Member("Ada")); }, 1500))
        << "Venom Thorn poisoned nobody";
    game::BattleUnit* ada = Member("Ada");
    ASSERT_TRUE(RunUntil([&] { return Logged("Battle: the caption \"Hedge Balm\" shows"); }, 1500));
    ASSERT_TRUE(RunUntil([&] { return !Poisoned(*ada); }, 300)) << "the Hedge Balm did not cure her";
    EXPECT_TRUE(RunUntil([&] { return Logged("Battle: the poison leaves Ada"); }, 300));
    ExpectUsedOnce(kHedgeBalm);

    // The Morning Dew raises her HP: watched frame by frame from the balm to its caption and a moment after.
    std::int32_t last = ada->GetParameters()->GetCurrentHp();
    bool raised = false;
    int afterCaption = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::int32_t hp = ada->GetParameters()->GetCurrentHp();
            raised = raised || hp > last;
            last = hp;
            if (Logged("Battle: the caption \"Morning Dew\" shows"))
                ++afterCaption;
            return afterCaption > 60;
        },
        2000))
        << "no Morning Dew";
    EXPECT_TRUE(raised) << "the Morning Dew raised nobody's HP";
    ExpectUsedOnce(kMorningDew);

    // The Ember Tea raises her attack through her modifier tables, for the rest of the battle.
    const std::int32_t attackBefore = ada->GetParameters()->GetAttack();
    ASSERT_TRUE(RunUntil([&] { return Logged("Battle: the caption \"Ember Tea\" shows"); }, 1500))
        << "no Ember Tea";
    ASSERT_TRUE(RunUntil([&] { return ada->GetParameters()->GetAttack() > attackBefore; }, 120))
        << "the Ember Tea did not raise her attack (" << attackBefore << ")";
    EXPECT_GT(ada->GetParameters()->GetBattleModifier(game::ParameterKind::Attack), 0);
    ExpectUsedOnce(kEmberTea);
    auto* controller = eng::FindObjectOfType<game::BattleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsRunning());

    // The battle is won and charges the three items it used; the field menu's Herb Tonic ends the play.
    ASSERT_TRUE(RunUntil([] { return game::UserDataManager::Instance().GetVictoryCount() > 0; }, 4500))
        << "the battle was not won";
    EXPECT_EQ(Count(kHedgeBalm), 0);
    EXPECT_EQ(Count(kMorningDew), 0);
    EXPECT_EQ(Count(kEmberTea), 0);
    ASSERT_TRUE(RunUntil([&] { return playthrough->state() == game::Playthrough::State::Finished; }, 1500))
        << "the play did not end";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    play_script::Clear(script);
}

}  // namespace
