// The menu controllers' decision callbacks over a recording owner, and the member predicates.

#include "game/ui/managers/MenuDecisionCallbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using game::DecisionCallbacks;
using game::DecisionRows;

// Steps go into one list, which the sound hook shares, so the order between sounds and owner calls
// can be compared. The state is stored apart and has to be checked by itself.
class RecordingOwner final : public game::IDecisionOwner {
public:
    void Decide(DecisionRows&, std::int32_t index, eng::Object* context) override {
        // Context answers null and the cursor is a real object, so the last word tells which of
        // the two was passed on.
        calls.push_back("decide " + std::to_string(index) + (context == Cursor() ? " cursor" : " context"));
    }
    eng::Object* Context() const override { return nullptr; }
    eng::Object* Cursor() const override { return cursor; }
    std::int32_t CursorIndex() const override { return cursorIndex; }
    void RefreshList(DecisionRows&, std::int32_t index, bool keep) override {
        calls.push_back("refresh " + std::to_string(index) + (keep ? " kept" : ""));
    }
    void Select(DecisionRows&, std::int32_t index) override {
        calls.push_back("select " + std::to_string(index));
    }
    void Apply(std::int32_t index) override { calls.push_back("apply " + std::to_string(index)); }
    void SetDecided() override { calls.emplace_back("decided"); }
    void SetConfirmed() override { calls.emplace_back("confirmed"); }
    void SetViewState(std::int32_t value) override { calls.push_back("view " + std::to_string(value)); }
    void SetState(std::int32_t value) override { state = value; }
    std::int32_t Mode() const override { return mode; }

    std::vector<std::string> calls;
    std::int32_t state = 0;
    std::int32_t cursorIndex = 1;
    std::int32_t mode = 0;
    eng::Object* cursor = nullptr;
};

class MenuDecisionCallbacksTest : public EngineTest {
protected:
    // The callbacks take the rows while they are still empty and see the three rows assigned
    // below, because they work on this same object; replacing its contents is fine, but the object
    // must stay.
    MenuDecisionCallbacksTest() : callbacks(owner, rows) {
        callbacks.playSound = [this](std::int32_t id) {
            owner.calls.push_back("sound " + std::to_string(id));
        };
        rows = DecisionRows(3, game::DecisionRow{true, 0});
        owner.cursor = eng::GameObject::Create("Cursor");
    }
    static std::shared_ptr<game::OwnedCharacter> Character(std::int32_t id) {
        game::CharacterSaveBlock block;
        block.Id = id;
        return std::make_shared<game::OwnedCharacter>(std::move(block));
    }

    // Members are constructed in the order they are declared, so the owner and the rows exist
    // before the callbacks that are given both.
    RecordingOwner owner;
    DecisionRows rows;
    DecisionCallbacks callbacks;
};

TEST_F(MenuDecisionCallbacksTest, EachDecisionPlaysItsSoundThenRunsTheOwnersStepsAndSetsItsState) {
    using DecisionCalls = std::vector<std::string>;
    // The sound comes first in this and the following decisions, before the owner hears of
    // anything.
    callbacks.DecideAndMark(2);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "decided", "decide 2 context", "view 3"}));

    owner.calls.clear();
    callbacks.DecideAndRefresh(1);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "decide 1 context", "refresh 1 kept"}));
    EXPECT_EQ(owner.state, 4);
    for (const game::DecisionRow& row : rows)
        EXPECT_FALSE(row.marked) << "every row unmarked, the decided one too";

    owner.calls.clear();
    callbacks.DecideSelect(0);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "select 0"}));

    owner.calls.clear();
    // The cursor is on row 1. Deciding that row adds the confirmed step and sets state 3; deciding
    // row 2 leaves the step out and sets state 5. Both pass the cursor object to Decide in place
    // of the context.
    callbacks.DecideOrReturn(1);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "confirmed", "decide 1 cursor"}));
    EXPECT_EQ(owner.state, 3) << "on the cursor's row";
    owner.calls.clear();
    callbacks.DecideOrReturn(2);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "decide 2 cursor"}));
    EXPECT_EQ(owner.state, 5) << "elsewhere";

    owner.calls.clear();
    // Reset so that the 3 checked below must come from this decision.
    owner.state = 0;
    callbacks.DecideAndApply(2);
    EXPECT_EQ(owner.calls, (DecisionCalls{"sound 2", "apply 2"}));
    EXPECT_EQ(owner.state, 3);
}

TEST_F(MenuDecisionCallbacksTest, ARuleRefusedMemberPlaysTheRefusalAndStopsAndAnOrderedListGivesItsPosition) {
    const auto ada = Character(11);
    const auto bo = Character(12);
    const auto cy = Character(13);
    std::vector<DecisionCallbacks::RuleResult> results;
    DecisionCallbacks::Rules rules;
    // Refuses everyone, and stays in force for the whole test; the later calls get through because
    // of the mode alone.
    rules.acceptsMember = [](std::int32_t, std::int32_t) { return false; };
    rules.onResult = [&results](const DecisionCallbacks::RuleResult& result) { results.push_back(result); };
    // A refusal ends the decision after sound 4: no decide, no refresh and no result reported.
    callbacks.DecideWithRules(2, *cy, rules);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"sound 4"});
    EXPECT_TRUE(results.empty());

    owner.mode = 3;  // the rule is not asked in mode 3
    owner.calls.clear();
    callbacks.DecideWithRules(2, *cy, rules);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"sound 2", "decide 2 context", "refresh 2 kept"}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].position, 2) << "without the ordering rule: the decided index";
    EXPECT_EQ(results[0].character, cy.get());

    rules.ordersByList = [] { return true; };
    // The list holds plain pointers, so the three characters above must outlive the calls that use
    // it.
    rules.characters = [&] {
        return std::vector<const game::OwnedCharacter*>{ada.get(), bo.get(), cy.get()};
    };
    // Drops id 12, which leaves 11 and 13. The decided character is at index 2 of the full list
    // but at index 1 of what remains, and the latter is the position reported.
    rules.firstTest = [](const game::OwnedCharacter& c) { return c.GetId() != 12; };
    callbacks.DecideWithRules(2, *cy, rules);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].position, 1) << "its place among the entries passing the tests";
}

TEST_F(MenuDecisionCallbacksTest, ThePredicatesAnswerAsTheirRowsSayAndAMissingCaptureIsFalse) {
    const auto ada = Character(11);
    // A second object with the same id matches, so ids are compared and not addresses. A null
    // capture answers false without being read.
    EXPECT_TRUE(game::MemberPredicates::SameCharacterId(Character(11))(*ada));
    EXPECT_FALSE(game::MemberPredicates::SameCharacterId(Character(12))(*ada));
    EXPECT_FALSE(game::MemberPredicates::SameCharacterId(nullptr)(*ada));
    EXPECT_TRUE(game::MemberPredicates::OwnerCharacterMatches(11)(11));
    EXPECT_FALSE(game::MemberPredicates::OwnerCharacterMatches(11)(12));
    EXPECT_TRUE(game::MemberPredicates::NameKeyEquals(game::MemberPredicates::kNameKey));
    EXPECT_FALSE(game::MemberPredicates::NameKeyEquals("name.other"));
}

}  // namespace

namespace {

TEST(OwnedListClickCallbackTest, AClickedEntryTakesTheCursorThenPlaysTheDecideSound) {
    // Panel and sound write to one list, so their order can be checked together.
    struct Panel final : game::IOwnedListCursorOwner {
        void SetCursorIndex(std::int32_t index) override {
            calls.push_back("index " + std::to_string(index));
        }
        void ApplyCursor() override { calls.emplace_back("apply"); }
        std::vector<std::string> calls;
    } panel;
    game::OwnedListClickCallback click(panel);
    click.playSound = [&panel](std::int32_t id) { panel.calls.push_back("sound " + std::to_string(id)); };
    // The index is set before the cursor is applied, so that applying already sees row 4. Here the
    // sound comes last, unlike in the decisions above, where it leads.
    click(4);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"index 4", "apply", "sound 2"}));
}

}  // namespace
