#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/PatternBehaviour.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

// The Lantern Shade's Dim Glare hurts nobody: it blinds its target (the sample's blind, condition 681).
constexpr int kDimGlare = 21;
constexpr int kBlind = 681;

using FoeActionPtr = std::shared_ptr<game::BattleAction>;

// The sample's foes on their turns, build variant 6 with its formula rules and task factory: each foe of the
// formation holds its controller, the roster records what they post, and a posted action is played on its
// target as the queue would play it.
class SampleFoesBattleTest : public time_test::TimeSystemTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        formationId = GetParam();
        provider = std::make_shared<party_test::TestRules>();
        provider->base16 = 100;
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        // No effect assets here: a condition's effect (the Shade's blind) ends its load at once, failed.
        game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t effectId,
                                                        std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        battle_test::FillSampleRecordGroups();
        Battle().SetActive(true);
        game::BattleUnitRoster& roster = Battle().GetRoster();
        roster.SetActionHandler([this](FoeActionPtr action) { posted.push_back(std::move(action)); });
        for (auto& unit : foes) {
            auto controller = std::make_unique<game::EnemyAiController>();
            controller->Init(unit.get(), &roster);
            unit->SetController(std::move(controller));
        }
        Battle().GetConditionManager().StartBattleAsync();
        while (!Battle().GetConditionManager().StepBattleStart()) {
        }
    }

    // One turn of every foe, in slot order, each posted action played on its target. Answers, per action:
    // the actor's slot, the ability, the target's party place and the HP it lost.
    std::vector<std::tuple<int, int, int, int>> Round() {
        std::vector<std::tuple<int, int, int, int>> blows;
        for (auto& foe : foes) {
            const std::size_t before = posted.size();
            dynamic_cast<game::EnemyAiController&>(*foe->GetController()).Act();
            if (posted.size() == before)
                continue;
            EXPECT_EQ(posted.size(), before + 1) << "one action a turn";
            const FoeActionPtr& action = posted.back();
            EXPECT_EQ(action->actor, foe.get());
            EXPECT_EQ(action->kind, 0) << "an ordinary turn action";
            EXPECT_EQ(action->targets.size(), 1u) << "one party member";
            if (action->targets.size() != 1)
                continue;
            game::BattleUnit* target = action->targets.front();
            int place = -1;
            for (std::size_t i = 0; i < party.size(); ++i)
                if (party[i].get() == target)
                    place = static_cast<int>(i);
            EXPECT_GE(place, 0) << "the target is a party member";
            const int hp = target->GetParameters()->GetCurrentHp();
            game::ActionEffectPlayer player(*action);
            player.Start();
            Battle().GetConditionManager().UpdateUnit(target);
            blows.emplace_back(foe->GetSlotIndex(), action->GetFirstCommand()->GetId(), place,
                               hp - target->GetParameters()->GetCurrentHp());
        }
        return blows;
    }
    void HealParty() {
        for (auto& member : party) {
            member->GetParameters()->SetCurrentHp(member->GetParameters()->GetMaxHp());
            Battle().GetConditionManager().RemoveCondition(*member, kBlind);
        }
    }

    std::shared_ptr<party_test::TestRules> provider;
    std::vector<FoeActionPtr> posted;
};

// The abilities each foe's pattern group rolls (Mire Rat, Thornling, Ash Wisp, Stone Beetle, Lantern Shade);
// the Hollow Warden leaves its turns to its battle script.
const std::map<int, std::set<int>> kFoeAbilities = {
    {1, {10}}, {2, {10, 11}}, {3, {15}}, {4, {16}}, {5, {21}}};

TEST_P(SampleFoesBattleTest, EachFoeStrikesAPartyMemberOnItsTurnTheSameWayUnderTheSameSeed) {
    ASSERT_FALSE(foes.empty());
    eng::Random::InitState(7);
    const auto first = Round();
    std::size_t acting = 0;
    for (auto& foe : foes)
        acting += kFoeAbilities.contains(foe->GetUnitRecord()->GetId()) ? 1 : 0;
    ASSERT_EQ(first.size(), acting) << "every foe with pattern rows acts, the others post nothing";
    for (const auto& [slot, ability, place, lost] : first) {
        game::BattleUnit* actor = nullptr;
        for (auto& foe : foes)
            if (foe->GetSlotIndex() == slot)
                actor = foe.get();
        ASSERT_NE(actor, nullptr);
        EXPECT_TRUE(kFoeAbilities.at(actor->GetUnitRecord()->GetId()).contains(ability))
            << "foe " << actor->GetUnitRecord()->GetId() << " used ability " << ability;
        if (ability == kDimGlare) {
            EXPECT_EQ(lost, 0);
            EXPECT_TRUE(
                game::BattleUtility::HasCondition(party[place]->GetParameters()->Conditions(), kBlind))
                << "slot " << slot << " blinded party member " << place;
        } else {
            EXPECT_GT(lost, 0) << "slot " << slot << " hurt party member " << place;
        }
    }
    for (auto& member : party)
        EXPECT_GT(member->GetParameters()->GetCurrentHp(), 0) << "one round fells nobody";

    HealParty();
    eng::Random::InitState(7);
    EXPECT_EQ(Round(), first) << "the same foe hits the same member for the same damage";
}

TEST_P(SampleFoesBattleTest, AFoeLeavesItsTurnWithoutAPatternGroupOrAMemberAbleToBeStruck) {
    ASSERT_FALSE(foes.empty());
    game::EnemyAiController& first = dynamic_cast<game::EnemyAiController&>(*foes[0]->GetController());
    // A foe like the first but of pattern group 0: its turn is its battle script's.
    const auto scripted = master_test::MakeRecord<game::EnemyRecord>(
        {{0, foes[0]->GetUnitRecord()->GetId()}, {10, 30}, {game::PatternBehaviour::kPatternGroupColumn, 0}});
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->InitFromMaster(*scripted);
    game::EnemyBattleUnit unit(scripted.get(), std::move(status));
    unit.SetSlotIndex(9);
    game::EnemyAiController controller;
    controller.Init(&unit, &Battle().GetRoster());
    controller.Act();
    EXPECT_TRUE(posted.empty()) << "group 0 chooses nothing";

    // Every member knocked out: nobody to strike.
    const game::ConditionRecord* knockedOut = data->Get<game::ConditionRecord>(1);
    ASSERT_EQ(knockedOut->GetConditionId(), 5);
    for (auto& member : party)
        member->GetParameters()->Conditions().push_back(knockedOut);
    first.Act();
    EXPECT_TRUE(posted.empty()) << "no member can be struck";
}

INSTANTIATE_TEST_SUITE_P(Formations, SampleFoesBattleTest, ::testing::Values(1, 2, 3, 4, 5, 6));

// The Thornling's Venom Thorn, as its slot script queues it (no targets given: the command's own targeting).
using VenomThornTest = SampleFoesBattleTest;

constexpr int kFoeVenomThorn = 17;
constexpr int kFoePoison = 407;

bool IsPoisoned(const game::BattleUnit& unit) {
    return game::BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kFoePoison);
}

TEST_P(VenomThornTest, ItPoisonsAMemberNotPoisonedYetUntilEveryoneIs) {
    game::BattleUnit* thornling = nullptr;
    for (auto& foe : foes)
        if (foe->GetUnitRecord()->GetId() == 2)
            thornling = foe.get();
    ASSERT_NE(thornling, nullptr);
    auto& controller = dynamic_cast<game::EnemyAiController&>(*thornling->GetController());
    auto& behaviour = dynamic_cast<game::EnemyBehaviour&>(*controller.GetBehaviour());
    eng::Random::InitState(7);
    std::set<game::BattleUnit*> poisoned;
    for (std::size_t turn = 0; turn < party.size(); ++turn) {
        const FoeActionPtr action = behaviour.BuildAction(kFoeVenomThorn, nullptr, 0);
        ASSERT_NE(action, nullptr);
        ASSERT_EQ(action->targets.size(), 1u);
        game::BattleUnit* target = action->targets.front();
        ASSERT_FALSE(game::BattleUtility::IsNotPartyUnit(target)) << "a party member";
        EXPECT_FALSE(IsPoisoned(*target)) << "turn " << turn << ": the target was poisoned already";
        game::ActionEffectPlayer::ApplyNow(*action);
        EXPECT_TRUE(IsPoisoned(*target)) << "turn " << turn << ": the poison landed";
        poisoned.insert(target);
    }
    EXPECT_EQ(poisoned.size(), party.size());

    // Everyone poisoned: it still aims at a member able to act.
    const FoeActionPtr again = behaviour.BuildAction(kFoeVenomThorn, nullptr, 0);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->targets.size(), 1u);
    EXPECT_FALSE(game::BattleUtility::IsNotPartyUnit(again->targets.front()));
}

INSTANTIATE_TEST_SUITE_P(ThornlingFormations, VenomThornTest, ::testing::Values(2, 4));

// A headless battle on formation 2 (Thornling and Mire Rat): Venom Thorn poisons a member, the poison hurts
// it every interval of the battle clock (the first after 3 s, then every 6 s), each number in the battle log,
// and its cure ends it.
using PoisonBattleTest = SampleFoesBattleTest;
// The sample's Clearwater (content record 3) and the battle's item command.
constexpr int kClearwater = 3;
constexpr int kItemCommand = 10;

TEST_P(PoisonBattleTest, VenomThornPoisonsAMemberWhoLosesHpEveryIntervalUntilItIsCured) {
    game::BattleUnit* thornling = nullptr;
    for (auto& foe : foes)
        if (foe->GetUnitRecord()->GetId() == 2)
            thornling = foe.get();
    ASSERT_NE(thornling, nullptr);
    std::vector<std::string> log;
    Battle().SetLogView([&log](std::string_view line) { log.emplace_back(line); });
    auto& behaviour = dynamic_cast<game::EnemyBehaviour&>(
        *dynamic_cast<game::EnemyAiController&>(*thornling->GetController()).GetBehaviour());
    eng::Random::InitState(7);
    const FoeActionPtr thorn = behaviour.BuildAction(kFoeVenomThorn, nullptr, 0);
    ASSERT_NE(thorn, nullptr);
    game::BattleUnit& member = *thorn->targets.front();
    game::ActionEffectPlayer::ApplyNow(*thorn);
    Battle().GetConditionManager().UpdateUnit(&member);
    ASSERT_TRUE(IsPoisoned(member));
    game::ConditionBehaviour407* poison = nullptr;
    for (const auto& held : member.GetConditionBehaviours())
        if (auto* found = dynamic_cast<game::ConditionBehaviour407*>(held.get()))
            poison = found;
    ASSERT_NE(poison, nullptr) << "the poison row runs as condition 407";

    Frames(1);
    const float frame = eng::Time::deltaTime();
    ASSERT_GT(frame, 0.0f);
    std::vector<int> hurtFrames;
    std::vector<int> losses;
    for (int step = 1; step <= static_cast<int>(16.0f / frame); ++step) {
        const int hp = member.GetParameters()->GetCurrentHp();
        Battle().GetConditionManager().UpdateAllBehaviours();
        if (member.GetParameters()->GetCurrentHp() != hp) {
            hurtFrames.push_back(step);
            losses.push_back(hp - member.GetParameters()->GetCurrentHp());
        }
    }
    ASSERT_EQ(hurtFrames.size(), 3u) << "after 3, 9 and 15 seconds";
    EXPECT_NEAR(hurtFrames[0] * frame, 3.0f, 2 * frame);
    EXPECT_NEAR((hurtFrames[1] - hurtFrames[0]) * frame, 6.0f, 2 * frame);
    std::vector<std::string> poisonLines;
    for (const std::string& line : log)
        if (line.rfind("poison:", 0) == 0)
            poisonLines.push_back(line);
    ASSERT_EQ(poisonLines.size(), losses.size()) << "each number in the battle log";
    for (std::size_t i = 0; i < losses.size(); ++i) {
        EXPECT_GE(losses[i], 1);
        EXPECT_NE(poisonLines[i].find(std::to_string(losses[i]) + " damage"), std::string::npos)
            << poisonLines[i];
    }

    // Clearwater, used on the member through the battle's item command, takes the poison row off (its effect,
    // A 2, names it): the behaviour ends with it and no more damage comes.
    const std::shared_ptr<game::OwnedItem> clearwater = game::OwnedItem::FromStored({kClearwater, 1});
    ASSERT_NE(clearwater, nullptr);
    const game::BattleAction::ItemList items{clearwater};
    const FoeActionPtr use = game::BattleAction::InitFromItem(
        &member, {&member}, game::RecordLookup::Find<game::CommandRecord>(kItemCommand), &items, 0, 0, 0,
        false);
    game::ActionEffectPlayer::ApplyNow(*use);
    Battle().GetConditionManager().UpdateUnit(&member);
    EXPECT_FALSE(IsPoisoned(member));
    for (const auto& held : member.GetConditionBehaviours())
        EXPECT_EQ(dynamic_cast<game::ConditionBehaviour407*>(held.get()), nullptr);
    const int hp = member.GetParameters()->GetCurrentHp();
    for (int step = 0; step < static_cast<int>(7.0f / frame); ++step)
        Battle().GetConditionManager().UpdateAllBehaviours();
    EXPECT_EQ(member.GetParameters()->GetCurrentHp(), hp);
}

INSTANTIATE_TEST_SUITE_P(ThornlingAndRat, PoisonBattleTest, ::testing::Values(2));

// The sample's Mana Draught (content record 2) used on a member through the battle's item command: its battle
// use (ability 23, effect set 2) gives 30 MP back, never past the maximum, and nothing to a fallen member.
using ManaDraughtBattleTest = SampleFoesBattleTest;
constexpr int kManaDraught = 2;

TEST_P(ManaDraughtBattleTest, ItGivesThirtyMpBackUpToTheMaximumAndNothingToTheFallen) {
    game::BattleUnit& member = *party.front();
    game::CharacterParameter& parameters = *member.GetParameters();
    const int max = parameters.GetMaxMp();
    ASSERT_GT(max, 0);
    struct Case {
        const char* name;
        int mpBefore;
        bool fallen;
        int mpAfter;
    };
    const std::vector<Case> cases{
        {"empty", 0, false, std::min(30, max)},
        {"near the maximum", std::max(0, max - 5), false, max},
        {"fallen", 0, true, 0},
    };
    const game::ConditionRecord* knockedOut = data->Get<game::ConditionRecord>(1);
    ASSERT_NE(knockedOut, nullptr);
    for (const Case& c : cases) {
        parameters.SetCurrentMp(c.mpBefore);
        const int hp = parameters.GetCurrentHp();
        if (c.fallen)
            parameters.Conditions().push_back(knockedOut);
        const std::shared_ptr<game::OwnedItem> draught = game::OwnedItem::FromStored({kManaDraught, 1});
        ASSERT_NE(draught, nullptr);
        const game::BattleAction::ItemList items{draught};
        const FoeActionPtr use = game::BattleAction::InitFromItem(
            &member, {&member}, game::RecordLookup::Find<game::CommandRecord>(kItemCommand), &items, 0, 0, 0,
            false);
        game::ActionEffectPlayer::ApplyNow(*use);
        EXPECT_EQ(parameters.GetCurrentMp(), c.mpAfter) << c.name;
        EXPECT_EQ(parameters.GetCurrentHp(), hp) << c.name << ": the HP stays";
        if (c.fallen)
            std::erase(parameters.Conditions(), knockedOut);
    }
}

INSTANTIATE_TEST_SUITE_P(Formation1, ManaDraughtBattleTest, ::testing::Values(1));

// The sample's Herb Tonic (content record 1) and Smelling Salts (4) used on a member through the battle's
// item command, on a wounded, a nearly whole and a fallen member (knocked out through the condition manager,
// so the knock-out's behaviour holds it): the tonic's battle use (ability 24, effect set 15: effect kind 8
// with A 50) heals 50 HP as outside battle, never past the maximum and nothing to the fallen; the salts'
// (ability 25, effect set 4: the reviving kind with A 25) bring the fallen back with a quarter of the maximum
// HP and take the knock-out off through the condition system (its behaviour ends, the busy count it raised
// goes, the unit leaves its collapsed state), and do nothing to a member still standing. The MP never moves.
using RestoringItemsBattleTest = SampleFoesBattleTest;
constexpr int kHerbTonic = 1;
constexpr int kSmellingSalts = 4;
constexpr int kKnockOut = 5;

TEST_P(RestoringItemsBattleTest, TheTonicHealsFiftyAndTheSaltsReviveTheFallenWithAQuarter) {
    game::BattleUnit& member = *party.front();
    game::CharacterParameter& parameters = *member.GetParameters();
    const int max = parameters.GetMaxHp();
    ASSERT_GT(max, 60);
    game::BattleConditionManager& conditions = Battle().GetConditionManager();
    auto ownedMotion = std::make_unique<condition_test::MotionLog>();
    const condition_test::MotionLog& motion = *ownedMotion;
    member.SetMotionControl(std::move(ownedMotion));
    struct Case {
        const char* name;
        int item;
        int hpBefore;  // -1: knocked out
        int hpAfter;
        bool fallenAfter;
    };
    const std::vector<Case> cases{
        {"tonic, wounded", kHerbTonic, max - 60, max - 10, false},
        {"tonic, nearly whole", kHerbTonic, max - 5, max, false},
        {"tonic, fallen", kHerbTonic, -1, 0, true},
        {"salts, fallen", kSmellingSalts, -1, std::max(1, max / 4), false},
        {"salts, standing", kSmellingSalts, max - 60, max - 60, false},
    };
    for (const Case& c : cases) {
        parameters.SetCurrentHp(c.hpBefore < 0 ? max : c.hpBefore);
        if (c.hpBefore < 0) {
            conditions.AddCondition(member, kKnockOut);
            conditions.UpdateUnit(&member);
            ASSERT_EQ(parameters.GetCurrentHp(), 0) << c.name << ": the knock-out took hold";
            ASSERT_TRUE(member.IsBusy()) << c.name;
            ASSERT_TRUE(motion.collapsed) << c.name;
        }
        const int mp = parameters.GetCurrentMp();
        const std::shared_ptr<game::OwnedItem> item = game::OwnedItem::FromStored({c.item, 1});
        ASSERT_NE(item, nullptr) << c.name;
        const game::BattleAction::ItemList items{item};
        const FoeActionPtr use = game::BattleAction::InitFromItem(
            &member, {&member}, game::RecordLookup::Find<game::CommandRecord>(kItemCommand), &items, 0, 0, 0,
            false);
        game::ActionEffectPlayer::ApplyNow(*use);
        conditions.UpdateUnit(&member);
        EXPECT_EQ(parameters.GetCurrentHp(), c.hpAfter) << c.name;
        EXPECT_EQ(parameters.GetCurrentMp(), mp) << c.name << ": the MP stays";
        EXPECT_EQ(game::BattleUtility::HasCondition(parameters.Conditions(), kKnockOut), c.fallenAfter)
            << c.name;
        const bool behaviourHeld =
            std::any_of(member.GetConditionBehaviours().begin(), member.GetConditionBehaviours().end(),
                        [](const auto& held) { return held->GetConditionId() == kKnockOut; });
        EXPECT_EQ(behaviourHeld, c.fallenAfter) << c.name << ": the knock-out's behaviour";
        EXPECT_EQ(member.IsBusy(), c.fallenAfter) << c.name;
        EXPECT_EQ(motion.collapsed, c.fallenAfter) << c.name << ": the collapsed state";
        if (c.fallenAfter) {
            conditions.RemoveCondition(member, kKnockOut);
            conditions.UpdateUnit(&member);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formation1, RestoringItemsBattleTest, ::testing::Values(1));

}  // namespace
