/*
 * Drives the damage floor, condition and share step handlers, and the controller that holds them,
 * against a small party standing on a hand-made floor. A step runs in two stages: Check decides
 * whether the handler fires and charges the party through a PartyEffectSink, then Apply plays the
 * sound and flash that Check left pending and tells whether the handlers after it may go on. The
 * sink here turns those requests into text lines, so a test compares both what was asked and in
 * which order. The fixture supplies the master data rows, the walking actor and the party. The
 * tests clear the party and the log between steps, because both carry over from one Check to the
 * next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/hooks/FieldStepRule.h"
#include "game/data/hooks/FieldStepRuleProvider.h"
#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ShareStepRule.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/ConditionStepHandler.h"
#include "game/field/view/DamageAreaValues.h"
#include "game/field/view/DamageFloorHandler.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/ShareStepHandler.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using game::ConditionStepHandler;
using game::DamageFloorHandler;
using game::ShareStepHandler;

// Adds nothing to FieldActor. It serves both as the walking player and as the object that covers
// floor tiles.
class StepEffectActor : public game::FieldActor {};

// Writes down what the handlers ask of the party.
class RecordingSink final : public game::PartyEffectSink {
public:
    // Log lines read "kind member:number", so "record 1:2" is record 2 given to member 1. The
    // expected vectors depend on this exact format.
    void ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) override {
        log.push_back("record " + std::to_string(memberId) + ":" + std::to_string(recordId));
    }
    void ApplyMemberLoss(std::int32_t memberId, std::int32_t amount) override {
        log.push_back("loss " + std::to_string(memberId) + ":" + std::to_string(amount));
    }
    void ApplyMemberValue(std::int32_t memberId, std::int32_t amount) override {
        log.push_back("value " + std::to_string(memberId) + ":" + std::to_string(amount));
    }
    void PlaySound(std::int32_t soundId) override { log.push_back("sound " + std::to_string(soundId)); }
    game::FieldEventRunner* GetEventRunner() const override { return nullptr; }
    const std::vector<std::shared_ptr<game::OwnedCharacter>>& GetParty() override { return party; }

    // Handed out by reference, so members added or cleared between two Checks are what the next
    // Check sees.
    std::vector<std::shared_ptr<game::OwnedCharacter>> party;
    std::vector<std::string> log;
};

// The sample's master data with floor effect 7 (floor value 0, the poison record 2, the hit sound 200) and 8
// (floor value 5, no condition, no sound row), and three conditions of their own: 40 protects (id 409), 41
// costs 3 a step with step effect 200, 42 costs 2 with no effect, 43 is of the computed kind costing 6.
class StepEffectHandlersTest : public MasterDataTestBase {
protected:
    // The rows put here refer to condition 2 and effect 200, which come from the sample data, so
    // LoadAll has to succeed for them to resolve.
    StepEffectHandlersTest() {
        EXPECT_TRUE(LoadAll());
        // Column 0 is the floor effect's id, 1 its value, 2 its condition and 3 its linked effect.
        // A 0 in column 2 or 3 stands for none and resolves to a null pointer.
        master_test::PutRecord<game::Table64Record>({{0, 7}, {1, 0}, {2, 2}, {3, 200}});
        master_test::PutRecord<game::Table64Record>({{0, 8}, {1, 5}, {2, 0}, {3, 0}});
        // Column 0 is the id, 25 the loss per step and 26 the step effect. Column 1 sets the
        // behaviour: 409 protects from damage floors and 10 has its loss computed by the rules.
        for (const auto& columns :
             std::vector<std::map<int, std::int32_t>>{{{0, 40}, {1, 409}},
                                                      {{0, 41}, {1, 51}, {25, 3}, {26, 200}},
                                                      {{0, 42}, {1, 52}, {25, 2}},
                                                      {{0, 43}, {1, 10}, {25, 6}}})
            master_test::PutRecord<game::ConditionRecord>(columns);
        actor = eng::GameObject::Create("Player")->AddComponent<StepEffectActor>();
        // Gives the flash something to colour: the damage floor test expects exactly one material
        // from it.
        actor->gameObject()->AddComponent<eng::SpriteRenderer>();
        // Depth 349 lies on the first floor, the one LoadFloor fills. The tests use 249 for the
        // second floor and 350 for a depth that belongs to none.
        actor->transform()->set_position({0.0f, 0.0f, 349.0f});
    }
    // The hub is a singleton, so a provider left in place would still answer in the tests that run
    // afterwards.
    ~StepEffectHandlersTest() override { UseRules(nullptr); }

    // One provider object serves both hooks, and null takes it away from both.
    static void UseRules(const std::shared_ptr<game::RuleProvider>& rules) {
        game::ServiceHub::Instance().GetSideHook<game::FieldStepRule>().SetProvider(rules);
        game::ServiceHub::Instance().GetSideHook<game::ShareStepRule>().SetProvider(rules);
    }

    // Builds a member, appends it to the sink's party and returns it for further setup. Party
    // order is creation order, which is also the order of the logged lines.
    std::shared_ptr<game::OwnedCharacter> Member(std::int32_t id,
                                                 const std::vector<std::int32_t>& conditions) {
        game::CharacterSaveBlock block;
        block.Id = id;
        auto member = std::make_shared<game::OwnedCharacter>(block);
        // The conditions live in the parameters, so these have to be set before any condition is
        // pushed.
        member->SetParameters(game::PartyMemberStatus(member.get(), {}));
        for (std::int32_t record : conditions)
            member->GetParameters()->Conditions().push_back(
                game::RecordLookup::Find<game::ConditionRecord>(record));
        sink.party.push_back(member);
        return member;
    }
    // A 3 x 2 ground floor: row 0 is 7 8 0, row 1 is 0 7 0.
    void LoadFloor(DamageFloorHandler& handler) {
        auto layer = std::make_shared<game::MapCellLayer>();
        layer->name = "ground";
        layer->width = 3;
        layer->height = 2;
        // Cells are stored row by row: (1, 1) is index 1 * 3 + 1 = 4, which holds floor effect 7.
        layer->cells = {7, 8, 0, 0, 7, 0};
        // The copy has the same cells, so only its name can keep it from becoming a floor grid of
        // its own.
        auto unnamed = std::make_shared<game::MapCellLayer>(*layer);
        unnamed->name = "collision";
        handler.Load({layer, unnamed}, 3, 2);
    }

    RecordingSink sink;
    // Owned by its game object; the fixture only points at it.
    StepEffectActor* actor = nullptr;
};

TEST_F(StepEffectHandlersTest, ADamageFloorCostsTheUnprotectedMembersEvenNothingAndGivesItsCondition) {
    Member(1, {});
    Member(2, {40});
    // Condition 42 costs steps of its own but does not protect, so member 3 pays for the floor
    // like member 1.
    Member(3, {42});
    DamageFloorHandler floor;
    game::ColorFlashPlayer flash;
    floor.SetFlashPlayer(&flash);
    LoadFloor(floor);

    ASSERT_TRUE(floor.Check(sink, *actor, 0, 0));
    // The losses of the whole party come first and the conditions follow, rather than both being
    // applied member by member.
    EXPECT_EQ(sink.log, (std::vector<std::string>{"loss 1:0", "loss 3:0", "record 1:2", "record 3:2"}))
        << "a floor value of 0 still costs its loss; member 2 carries the protecting condition";
    // Cleared so that the next comparison holds only what Apply asks for.
    sink.log.clear();
    EXPECT_TRUE(floor.Apply(sink, *actor));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"sound 200"}));
    EXPECT_FALSE(flash.IsIdle()) << "the player flashes";
    EXPECT_EQ(flash.GetMaterials().size(), 1u);

    sink.log.clear();
    ASSERT_TRUE(floor.Check(sink, *actor, 1, 0));
    EXPECT_TRUE(floor.Apply(sink, *actor));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"loss 1:5", "loss 3:5"})) << "no condition, no sound row";
}

TEST_F(StepEffectHandlersTest, NoFloorFiresOffTheGridOffTheFloorDepthsUnderACoverOrForAProtectedParty) {
    Member(1, {});
    DamageFloorHandler floor;
    LoadFloor(floor);
    struct Case {
        const char* what;
        std::int32_t x, y;
        float z;
    };
    for (const Case& c :
         {Case{"a column past the width, whose index is the next row's 7", 3, 0, 349.0f},
          Case{"a negative column", -1, 1, 349.0f}, Case{"a row past the height", 0, 2, 349.0f},
          Case{"a cell without a floor effect", 2, 0, 349.0f},
          Case{"the second floor's depth, which has no grid", 0, 0, 249.0f},
          Case{"a depth of no floor", 0, 0, 350.0f}}) {
        actor->transform()->set_position({0.0f, 0.0f, c.z});
        EXPECT_FALSE(floor.Check(sink, *actor, c.x, c.y)) << c.what;
        // With nothing pending Apply plays nothing and still returns true, so a floor that did not
        // fire does not stop the handlers after it.
        EXPECT_TRUE(floor.Apply(sink, *actor)) << c.what;
    }
    EXPECT_TRUE(sink.log.empty());
    // The last case left the actor at depth 350, where the cover checks below would fail for the
    // wrong reason.
    actor->transform()->set_position({0.0f, 0.0f, 349.0f});

    // A cover over (1, 1) turns the cell into id 0.
    auto* cover = eng::GameObject::Create("Cover")->AddComponent<StepEffectActor>();
    // The cover and the test share this object, so setting switchedOff below reaches the cover
    // without another SetEntityData.
    auto covered = std::make_shared<game::CoveredTilesData>();
    covered->tiles = {{1.0f, 1.0f}};
    cover->SetEntityData(covered);
    floor.SetCoverObjects({eng::Ref<game::FieldActor>(cover)});
    EXPECT_FALSE(floor.Check(sink, *actor, 1, 1));
    EXPECT_TRUE(floor.Check(sink, *actor, 0, 0)) << "the cover hides only its own cells";
    // A cover switched off is passed over only while its object is active and enabled.
    struct CoverCase {
        const char* what;
        bool switchedOff, active, enabled, covers;
    };
    for (const CoverCase& c : {CoverCase{"a live cover", false, true, true, true},
                               CoverCase{"a hidden cover", false, false, true, true},
                               CoverCase{"a live cover switched off", true, true, true, false},
                               CoverCase{"a hidden cover switched off", true, false, true, true},
                               CoverCase{"a disabled cover switched off", true, true, false, true}}) {
        covered->switchedOff = c.switchedOff;
        cover->gameObject()->SetActive(c.active);
        cover->set_enabled(c.enabled);
        // Check fires exactly when the cover is passed over, hence the negation. A cover that is
        // switched off but also hidden or disabled still hides its cell.
        EXPECT_EQ(floor.Check(sink, *actor, 1, 1), !c.covers) << c.what;
    }
    cover->gameObject()->SetActive(true);
    cover->set_enabled(true);
    covered->switchedOff = false;

    // A party whose every member is protected takes nothing and hears nothing.
    sink.party.clear();
    sink.log.clear();
    Member(4, {40});
    // The protecting condition comes second here, so a look at the first condition alone would
    // miss it.
    Member(5, {42, 40});
    game::ColorFlashPlayer flash;
    floor.SetFlashPlayer(&flash);
    EXPECT_FALSE(floor.Check(sink, *actor, 0, 0));
    // Checks that fired above were never applied. The silence here shows that a failed Check
    // leaves no earlier floor pending.
    EXPECT_TRUE(floor.Apply(sink, *actor));
    EXPECT_TRUE(sink.log.empty());
    EXPECT_TRUE(flash.IsIdle()) << "nothing flashed";
}

TEST_F(StepEffectHandlersTest, AFloorIdResolvesToItsRecordsAndOnlyAnIdWithoutARowGivesNoValue) {
    struct Case {
        std::int32_t id;
        bool present;
        std::int32_t value;
        const game::ConditionRecord* condition;
        const game::Table42Record* effect;
    };
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* hit = game::RecordLookup::Find<game::Table42Record>(200);
    // Without these two assertions a missing sample record would make null equal null below, and
    // row 7 would pass without resolving anything.
    ASSERT_NE(poison, nullptr);
    ASSERT_NE(hit, nullptr);
    // Id 8 has a row but no links, so it gives a value with null pointers. Id 99 has no row and
    // gives no value at all.
    for (const Case& c : {Case{7, true, 0, poison, hit}, Case{8, true, 5, nullptr, nullptr},
                          Case{99, false, 0, nullptr, nullptr}}) {
        const std::optional<game::view::DamageInfo> info = DamageFloorHandler::BuildInfo(c.id);
        ASSERT_EQ(info.has_value(), c.present) << c.id;
        if (!info.has_value())
            continue;
        EXPECT_EQ(info->GetId(), c.id);
        EXPECT_EQ(info->GetValue(), c.value);
        EXPECT_EQ(info->GetConditionData(), c.condition) << c.id;
        EXPECT_EQ(info->GetLinkedData(), c.effect) << c.id;
    }

    // Dereferencing is sound here: the loop's ASSERT ends the test if id 7 does not resolve.
    game::view::DamageInfo info = *DamageFloorHandler::BuildInfo(7);
    info.Clear();
    EXPECT_EQ(info.GetId(), 7);
    EXPECT_EQ(info.GetValue(), 0);
    EXPECT_EQ(info.GetConditionData(), nullptr);
    EXPECT_EQ(info.GetLinkedData(), nullptr);
    game::view::DamageAreaGrid grid({7, 8, 0, 0, 7, 0}, 3, 2);
    // Clearing drops the cells but keeps the size, so width and height alone do not tell whether a
    // grid has cells to read.
    grid.Clear();
    EXPECT_TRUE(grid.GetCells().empty());
    EXPECT_EQ(grid.GetWidth(), 3);
    EXPECT_EQ(grid.GetHeight(), 2);

    // Released, the floors hold no grid and no data: a step on them fires nothing.
    Member(1, {});
    DamageFloorHandler floor;
    LoadFloor(floor);
    ASSERT_TRUE(floor.HasGrid(0));
    floor.Dispose();
    EXPECT_FALSE(floor.HasGrid(0));
    EXPECT_FALSE(floor.Check(sink, *actor, 0, 0));
    EXPECT_TRUE(sink.log.empty());
}

// The rules of a game whose computed condition kind costs twice its value and whose share step applies.
class StepTestRules final : public game::FieldStepRuleProvider, public game::GameRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Receives the condition's own step loss: the 6 of condition 43 becomes 12.
    std::int32_t GetComputedStepLoss(const game::OwnedCharacter&, std::int32_t value) const override {
        return value * 2;
    }
    // This answer becomes the result of ConditionStepHandler::Apply once a step effect has fired.
    bool ContinuesAfterConditionDamage() const override { return false; }
    std::optional<bool> SharesOnStep(const Party&) const override { return true; }
};

TEST_F(StepEffectHandlersTest, ConditionsCostTheirStepLossesAndOnlyAStepEffectMakesTheHandlerFire) {
    // The losses of one member are summed into a single request: 3 from condition 41 and 2 from 42
    // give 5. Effect 200 comes from 41 alone.
    Member(1, {41, 42});
    Member(2, {40});
    Member(3, {42});
    ConditionStepHandler conditions;
    game::ColorFlashPlayer flash;
    conditions.SetFlashPlayer(&flash);
    ASSERT_TRUE(conditions.Check(sink, *actor, 0, 0));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"loss 1:5", "loss 3:2"})) << "no loss line for a loss of 0";
    EXPECT_EQ(conditions.GetPendingEffect(), 200);
    sink.log.clear();
    EXPECT_TRUE(conditions.Apply(sink, *actor));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"sound 200"}));
    EXPECT_FALSE(flash.IsIdle());

    // Losses without any step effect: paid, but the handler reports nothing fired.
    sink.party.clear();
    sink.log.clear();
    Member(4, {42});
    EXPECT_FALSE(conditions.Check(sink, *actor, 0, 0));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"loss 4:2"}));
    EXPECT_TRUE(conditions.Apply(sink, *actor));

    // The computed kind asks the rules, and the rules may stop the handlers after the condition damage.
    UseRules(std::make_shared<StepTestRules>());
    sink.party.clear();
    sink.log.clear();
    // The loss is 6 * 2 + 3 = 15. Condition 41 is needed beside 43 because its step effect is what
    // makes Check return true.
    Member(5, {43, 41});
    ASSERT_TRUE(conditions.Check(sink, *actor, 0, 0));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"loss 5:15"}));
    EXPECT_FALSE(conditions.Apply(sink, *actor));
}

TEST_F(StepEffectHandlersTest, TheShareIsAQuarterRoundedDownForHoldersOfTheSharedItemOnly) {
    // Items of kind 1 with their detail rows.
    auto shareRecord =
        master_test::MakeRecord<game::ContentRecord>({{0, ShareStepHandler::kSharedItemId}, {2, 1}});
    auto otherRecord = master_test::MakeRecord<game::ContentRecord>({{0, 12}, {2, 1}});
    auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 1}});
    // Adds a party member with the given value in parameter 5, from which the share is taken, and
    // the item in equipment slot 0.
    const auto holder = [&](std::int32_t id, std::int32_t value, const game::ContentRecord* item,
                            const std::vector<std::int32_t>& conditions) {
        auto member = Member(id, conditions);
        member->GetParameters()->SetBaseValue(static_cast<game::ParameterKind>(5), value);
        member->Equipment()[0] = std::make_shared<game::OwnedItem>(item, detail.get(), 1);
    };
    holder(1, 3, shareRecord.get(), {});
    holder(2, 4, shareRecord.get(), {});
    holder(3, 40, otherRecord.get(), {});
    // Carries an ordinary condition and still shares 40 / 4 = 10, so having a condition does not
    // by itself rule a member out.
    holder(4, 40, shareRecord.get(), {42});
    // The 34 in column 1 is what excludes the holder; 44 is just the row's id.
    master_test::PutRecord<game::ConditionRecord>({{0, 44}, {1, 34}});
    holder(5, 40, shareRecord.get(), {44});
    ShareStepHandler share;
    share.Initialize();
    EXPECT_FALSE(share.Check(sink, *actor, 0, 0)) << "without the rule there is no share";
    EXPECT_TRUE(sink.log.empty());

    UseRules(std::make_shared<StepTestRules>());
    // The share is paid by Check itself, so the log is complete without an Apply.
    EXPECT_TRUE(share.Check(sink, *actor, 0, 0));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"value 2:1", "value 4:10"}))
        << "3 shares nothing, 4 shares 1; another item and condition 34 share nothing";
}

TEST_F(StepEffectHandlersTest, TheStepControllerKeepsItsOwnHandlersOnceAndFlashesThroughTheMapsFloor) {
    game::FieldStepController controller;
    DamageFloorHandler floor;
    // The controller keeps a plain pointer to the floor, which stays owned by the test.
    controller.AddHandler(&floor);
    controller.Initialize();
    // The second call must add nothing. The floor keeps the first place because it was added
    // before the controller's own two handlers.
    controller.Initialize();
    ASSERT_EQ(controller.GetHandlers().size(), 3u);
    EXPECT_EQ(controller.GetHandlers()[0], &floor);
    EXPECT_EQ(controller.GetHandlers()[1], &controller.GetConditionHandler());
    EXPECT_EQ(controller.GetHandlers()[2], &controller.GetShareHandler());

    LoadFloor(floor);
    Member(1, {});
    ASSERT_TRUE(floor.Check(sink, *actor, 0, 0));
    // The test never gives the floor a flash player, so the one that starts here was passed on by
    // the controller.
    floor.Apply(sink, *actor);
    EXPECT_FALSE(controller.GetFlashPlayer().IsIdle()) << "the floor flashes with the controller's player";
    // UpdateFlash advances by this time: 0.02 s at 1000 degrees a second is 20 degrees a call, so
    // four calls reach 80 and the fifth passes 90.
    engine().time().deltaTime = 0.02;
    for (int frame = 0; frame < 4; ++frame)
        controller.UpdateFlash();
    EXPECT_FALSE(controller.GetFlashPlayer().IsIdle()) << "80 of the 90 degrees";
    controller.UpdateFlash();
    EXPECT_TRUE(controller.GetFlashPlayer().IsIdle()) << "90 degrees at 1000 a second end in 0.09 s";
    controller.RemoveHandler(&floor);
    EXPECT_EQ(controller.GetHandlers().size(), 2u);
}

}  // namespace
