// The Thornling's poison and its cure (`thornling_poison.txt`): a new game buys two Clearwater at Emberford's
// shop, takes the elder's blessing and meets a Thornling and a Mire Rat on Mistwood Road (formation 2). The
// Thornling's Venom Thorn poisons Ada, whose row on the battle menu's status panel names it; Brann orders a
// Clearwater from the item command on her and the poison leaves her while the battle runs. The battle is won,
// Cela reaches level 2 and the result window's list names the ability she learns (Spark, learn record 3),
// and a Herb Tonic from the field menu ends the play. Played through the host (its log, line by line, and
// the same on a second run) and in-process beside the playthrough (what the game holds).
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/Text.h"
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
#include "game/battle/core/IdBehaviourBase.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/StatusLine.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

constexpr std::int32_t kThornlingFormation = 2;
constexpr std::int32_t kPoison = 407;
constexpr std::int32_t kClearwater = 3;
// Spark, which learn record 3 teaches Cela at level 2.
constexpr std::int32_t kSparkAbility = 9;

TEST(ThornlingPoisonHostTest, TheLogShowsThePoisonItsCureFromTheItemCommandAndTheLearnedAbility) {
    testing_support::TempFolder temp{"kestrel-thornling"};
    const auto play = [&](const char* folder, std::string& printed) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = play_script::Play("thornling_poison.txt", temp.Path() / folder, out, err);
        printed = out.str() + err.str();
        return status;
    };
    std::string printed;
    ASSERT_EQ(play("first", printed), game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"[General] Shop: bought 2 x Clearwater, money 150",
          "kestrel: stage 6 of 12, Mistwood Road: ", "[General] Field: battle mode with formation 2",
          "[General] Battle: Ada is poisoned", "[General] Battle: Brann orders command 10 on 1 target",
          "[General] Battle: the caption \"Clearwater\" shows", "[General] Battle: the poison leaves Ada",
          "[General] Rewards: Cela gains 4 experience: 20 -> 24, level 1 -> 2",
          "kestrel: stage 7 of 12, battle: ",
          "[General] Result: the gain page shows 16 experience and 32 money",
          "[General] Result: the list shows \"Cela learned Spark.\"",
          "[General] Result: Cela's page shows Level 1 -> 2, Max HP 85 -> 91",
          "[General] Result: Dorn's page shows Level 1 -> 2, Max HP 80 -> 85",
          "kestrel: stage 8 of 12, Herb Tonic: ",
          "played as far as the input script goes (stage 8, tonic)"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The cure comes while the battle runs: Ada's poison leaves her before the rewards, where the battle's
    // end drops every member's condition.
    EXPECT_LT(printed.find("[General] Battle: the poison leaves Ada"), printed.find("[General] Rewards: "));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;

    // A second run in a fresh folder writes the same lines, the folder's name aside.
    std::string again;
    ASSERT_EQ(play("second", again), game::HostRun::kSucceeded) << again;
    const auto body = [&](std::string text, const char* folder) {
        const std::string named = (temp.Path() / folder).string();
        for (std::size_t at = text.find(named); at != std::string::npos; at = text.find(named, at))
            text.replace(at, named.size(), "SAVES");
        return text;
    };
    EXPECT_EQ(body(again, "second"), body(printed, "first"));
}

class ThornlingPoisonPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    bool RunUntil(const std::function<bool()>& test, int frames) {
        return play_probe::RunUntil(host, *playthrough, test, frames);
    }
    static std::int32_t Count(std::int32_t itemId) { return play_probe::OwnedItemCount(itemId); }
    static game::BattleUnit* Member(const std::string& name) { return play_probe::PartyUnitNamed(name); }
    static bool Poisoned(const game::BattleUnit& unit) {
        return game::BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kPoison);
    }
    static bool HasPoisonBehaviour(const game::BattleUnit& unit) {
        const auto& behaviours = unit.GetConditionBehaviours();
        return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
            return behaviour != nullptr && behaviour->GetConditionId() == kPoison;
        });
    }
    // The condition line of the battle menu's status row bound to the unit.
    static game::StatusLine* LineOf(const game::BattleUnit* unit) {
        game::lists::PartyStatusRow* row = play_probe::StatusRowOf(unit);
        return row != nullptr ? row->conditionLine.get() : nullptr;
    }

    std::unique_ptr<game::Playthrough> playthrough;
};

TEST_F(ThornlingPoisonPlayTest, VenomThornPoisonsAdaTheStatusRowShowsItAndBrannsClearwaterCuresHer) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/thornling_poison.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    ASSERT_TRUE(warnings.empty()) << warnings.front();
    const std::optional<std::size_t> tonicStage = game::PlaythroughStage::Find("tonic");
    ASSERT_TRUE(tonicStage.has_value());
    playthrough = std::make_unique<game::Playthrough>(
        *tonicStage, [](const std::string&) {}, [](const std::string& line) { ADD_FAILURE() << line; });
    console().set_listener([this](const eng::LogEntry& entry) { playthrough->OnGameLine(entry.text); });

    // The shop's two Clearwater, then the road's first encounter: the Thornling's formation.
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
              kThornlingFormation);
    EXPECT_EQ(Count(kClearwater), 2);

    // Venom Thorn poisons Ada: the condition, its behaviour, and her status row names it.
    // (The condition list takes the poison when the thorn hits; the behaviour, which hurts her and writes
    // the line, comes once the action has played.)
    ASSERT_TRUE(RunUntil([] { return Member("Ada") != nullptr && HasPoisonBehaviour(*Member("Ada")); }, 1500))
        << "Venom Thorn poisoned nobody";
    game::BattleUnit* ada = Member("Ada");
    EXPECT_TRUE(Poisoned(*ada));
    EXPECT_TRUE(Logged("Battle: Ada is poisoned"));
    game::StatusLine* line = nullptr;
    const bool named = RunUntil(
        [&] {
            line = LineOf(ada);
            return line != nullptr && line->CurrentState() == 2 && line->label.text->text() == "Poison";
        },
        900);
    ASSERT_TRUE(named) << "Ada's status row never named the poison: "
                       << (line == nullptr ? std::string("no row")
                                           : std::to_string(line->CurrentState()) + " \"" +
                                                 line->label.text->text() + "\"");

    // Brann's Clearwater from the item command: used up, and the poison and its behaviour leave Ada while
    // the battle still runs.
    ASSERT_TRUE(RunUntil([&] { return !HasPoisonBehaviour(*ada); }, 1500))
        << "the Clearwater did not cure her";
    EXPECT_TRUE(Logged("Battle: Brann orders command 10 on 1 target"));
    EXPECT_TRUE(Logged("Battle: the poison leaves Ada"));
    EXPECT_FALSE(Poisoned(*ada));
    // The battle fights with its own stock of the party's items and charges the uses when it ends.
    game::BattleCounterTable& counters = game::BattleManager::Instance().GetCounterTable();
    const auto stock = counters.FindStockItem(kClearwater);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetCount(), 1) << "one Clearwater of the battle's stock used up";
    EXPECT_EQ(counters.GetUseCount(kClearwater), 1);
    EXPECT_EQ(Count(kClearwater), 2) << "charged at the battle's end";
    auto* controller = eng::FindObjectOfType<game::BattleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsRunning());

    // The battle is won; Cela, at level 2, knows Spark and the result window's list names it.
    const std::int32_t victories = game::UserDataManager::Instance().GetVictoryCount();
    ASSERT_TRUE(RunUntil([] { return game::UserDataManager::Instance().GetVictoryCount() > 0; }, 4500))
        << "the battle was not won";
    EXPECT_EQ(victories, 0);
    EXPECT_EQ(Count(kClearwater), 1) << "the battle charged the Clearwater it used";
    ASSERT_TRUE(RunUntil([&] { return Logged("Result: the list shows \"Cela learned Spark.\""); }, 300));
    bool knowsSpark = false;
    for (const auto& character : game::UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr && character->GetName() == "Cela")
            for (const auto& entry : character->Pairs())
                knowsSpark = knowsSpark || (entry != nullptr && entry->GetFirst() != nullptr &&
                                            entry->GetFirst()->GetId() == kSparkAbility);
    EXPECT_TRUE(knowsSpark) << "Cela learned Spark";

    // The field menu's Herb Tonic ends the play.
    ASSERT_TRUE(RunUntil([&] { return playthrough->state() == game::Playthrough::State::Finished; }, 1500))
        << "the play did not end";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    play_script::Clear(script);
}

}  // namespace
