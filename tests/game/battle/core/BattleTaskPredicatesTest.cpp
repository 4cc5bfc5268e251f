/*
 * Checks the predicates that battle tasks use to pick actions, records, behaviours and units out
 * of lists. The command match is called as a factory that returns a test, tried against a table of
 * actions with and without a command, and its two marks are then set one after the other on one
 * shared action. The rest feeds in records, behaviours and units made on the spot, each with a
 * null or near-miss input beside the one that must match.
 */
#include "game/battle/core/BattleTaskPredicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/battle/core/IdBehaviourBase.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BattleAction;
using P = game::BattleTaskPredicates;

// A foe's unit with a status of its own.
class PredicateUnit final : public game::BattleUnit {
public:
    // The base class is built before the status exists, so it cannot receive the pointer in the
    // initialiser list; the body hands it over once the member is filled. The unit keeps
    // ownership.
    PredicateUnit() : BattleUnit(kEnemySide, nullptr), status_(std::make_unique<game::BattleUnitStatus>()) {
        SetParametersPointer(status_.get());
    }
    game::BattleUnitStatus& Status() { return *status_; }

private:
    std::unique_ptr<game::BattleUnitStatus> status_;
};

std::shared_ptr<BattleAction> ActionWith(const game::MasterRecord* command) {
    BattleAction::CommandList commands;
    // A null command leaves the list empty instead of holding a null entry, which gives the action
    // without a command that an absent id has to match.
    if (command != nullptr)
        commands.push_back(command);
    return std::make_shared<BattleAction>(nullptr, BattleAction::UnitList{}, nullptr, &commands, 0, 0, 0, 0,
                                          1, false);
}

TEST(BattleTaskPredicatesTest, ACommandMatchComparesOptionalIdsAndSkipsMarkedActions) {
    const auto five = master_test::MakeRecord<game::AbilityRecord>({{0, 5}});
    const auto withFive = ActionWith(five.get());
    const auto withNone = ActionWith(nullptr);
    struct Case {
        const BattleAction* action;
        std::optional<std::int32_t> id;
        bool matches;
    };
    // An absent id equals only an absent command: it matches the action without one, but neither
    // the action with command 5 nor a null action. A null action never counts as "no command".
    const Case cases[] = {
        {withNone.get(), std::nullopt, true},
        {withFive.get(), 5, true},
        {withFive.get(), std::nullopt, false},
        {withNone.get(), 5, false},
        {withFive.get(), 6, false},
        {nullptr, std::nullopt, false},
    };
    for (const Case& c : cases)
        for (const P::Mark mark : {P::Mark::Flag105, P::Mark::Flag107})
            EXPECT_EQ(P::SameCommandUnmarked(c.id, mark)(c.action), c.matches)
                << (c.id ? *c.id : -1) << " on " << (c.action == nullptr ? "nothing" : "an action");

    // The mark the caller sets keeps the action from matching again; the other mark does not.
    P::SetMark(*withNone, P::Mark::Flag107);
    // SetMark writes a plain field of the action, so the mark stays with the action whichever
    // predicate object looks at it next.
    EXPECT_TRUE(withNone->factoryMatched107);
    EXPECT_FALSE(P::SameCommandUnmarked(std::nullopt, P::Mark::Flag107)(withNone.get()));
    EXPECT_TRUE(P::SameCommandUnmarked(std::nullopt, P::Mark::Flag105)(withNone.get()));
    P::SetMark(*withNone, P::Mark::Flag105);
    EXPECT_TRUE(P::HasMark(*withNone, P::Mark::Flag105));
    EXPECT_FALSE(P::SameCommandUnmarked(std::nullopt, P::Mark::Flag105)(withNone.get()));
}

TEST(BattleTaskPredicatesTest, RecordsAndBehavioursAreTestedByTheirOwnColumnAndConditionId) {
    // Only column 6 decides; column 0 holds the id 9 throughout, so that the values 0 to 4 are the
    // sole difference between the records.
    for (const auto& [value, matches] : {std::pair{1, true}, {3, true}, {0, false}, {2, false}, {4, false}})
        EXPECT_EQ(P::IsColumn6OneOrThree(*master_test::MakeRecord<game::AbilityRecord>({{0, 9}, {6, value}})),
                  matches)
            << value;
    // Both behaviours are of the same base class, so the answer can come only from the condition
    // id, 612 against 613.
    auto guard = std::make_shared<game::IdBehaviourBase>();
    guard->SetConditionId(612);
    auto other = std::make_shared<game::IdBehaviourBase>();
    other->SetConditionId(613);
    EXPECT_TRUE(P::IsGuardBehaviour(guard));
    EXPECT_FALSE(P::IsGuardBehaviour(other));
    EXPECT_FALSE(P::IsGuardBehaviour(nullptr));
}

TEST(BattleTaskPredicatesTest, AUnitTurnedTowardsTheActorHoldsCondition515AndKeepsTheActor) {
    PredicateUnit actor;
    PredicateUnit turned;
    const auto condition = master_test::MakeRecord<game::ConditionRecord>({{0, 80}, {1, 515}});
    const auto test = P::TurnedTowards(&actor);
    turned.SetLinkedUnit(&actor);
    EXPECT_FALSE(test(&turned)) << "no condition 515";
    turned.Status().Conditions().push_back(condition.get());
    EXPECT_TRUE(test(&turned));
    // Condition 515 is still on the unit here, so the refusal comes from the linked unit alone.
    turned.SetLinkedUnit(&turned);
    EXPECT_FALSE(test(&turned)) << "keeps another unit";
    EXPECT_FALSE(test(nullptr));
}

}  // namespace
