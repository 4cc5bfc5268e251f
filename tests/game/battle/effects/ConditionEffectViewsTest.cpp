/*
 * Tests the way a condition's visual effect goes from its behaviour to the unit's view and on to a
 * copy of the unit's body. Playing an effect starts a load, updates of the behaviour wait for it,
 * and the finished prefab is attached as a group to the effect set on the view. The display then
 * works on that set: it shows, hides and orders groups, and mirrors them onto a duplicate. Two
 * fixtures replace the load hook by one that finishes at once, while the third goes through the
 * real asset tables and queue. Each registers the battle's hooks first, because the replacement
 * has to come after that.
 */
#include "game/battle/effects/ConditionEffectViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleEffectEventTarget.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/UnitEffectSet.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour413.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

// A condition behaviour with nothing of its own: the base's effect handling alone.
class ShownCondition final : public game::IdBehaviourBase {};

// The running game's condition effects on a party member's view, with a load that hands over a fixture
// effect prefab (one track of a second on its root) at once, as the behaviours' asset loader will.
class ConditionEffectViewsTest : public EngineTest {
protected:
    ConditionEffectViewsTest() {
        game::BattleUnitAssembly::Register();
        // The catalog builds the prefab from this function. The track's length of one second is
        // what keeps an effect unfinished right after it is played.
        eng::PrefabCatalog::Register("battle/test/poison_cloud", [](eng::GameObject* root) {
            root->AddComponent<game::EffectTrack>()->settings.duration = 1.0f;
        });
        prefab = engine().assets().LoadPrefab("battle/test/poison_cloud");
        // Each call returns a new load that is already finished, so an effect is attached within
        // the play call and these tests need no update or polling. The prefab is shared by all
        // loads; unit and variation are ignored.
        game::ConditionEffectSeams::Current().load = [this](game::BattleUnit&, std::int32_t id,
                                                            std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(id);
            load->finished = true;
            load->prefab = prefab;
            return load;
        };
        eng::GameObject* object = eng::GameObject::Create("member");
        view = object->AddComponent<game::PartyUnitView>();
        // The effect set takes the body's renderer as its owner sprite, which the first test
        // checks, so the view needs one before an effect is played.
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(object)));
        // Column 1 is the condition id. 60 differs from the effect ids played in the tests, so a
        // group found under an effect id cannot have been filed under the record's condition by
        // mistake.
        record = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 60}});
    }

    eng::GameObject* prefab = nullptr;
    game::PartyUnitView* view = nullptr;
    game::OwnedCharacter character;
    game::PartyBattleUnit unit{&character};
    std::unique_ptr<game::ConditionRecord> record;
};

// Follows one effect through its life: nothing attached and counted as finished, then attached and
// playing, then removed and finished again. Finished therefore does not tell whether an effect was
// ever shown; the attached count is needed for that.
TEST_F(ConditionEffectViewsTest, AConditionsEffectSitsOnTheViewUntilTheConditionEnds) {
    ShownCondition condition;
    condition.Init(&unit, record.get());
    EXPECT_EQ(condition.AttachedEffectCount(), 0);
    EXPECT_TRUE(condition.IsConditionEffectFinished(5)) << "no effect shown yet";

    condition.PlayConditionEffect(5);
    // With false the call looks for an existing set and does not make one, so a result here proves
    // that playing the effect created it.
    game::AttachedEffectSet* set = game::ConditionEffectViews::SetOf(unit, false);
    ASSERT_NE(set, nullptr) << "the view holds the set";
    ASSERT_NE(set->FindGroup(5), nullptr) << "the effect is attached by its id";
    EXPECT_EQ(set->FindGroup(5)->transform()->parent(), view->transform());
    EXPECT_EQ(set->ownerSprite.get(), view->body.get());
    EXPECT_EQ(condition.AttachedEffectCount(), 1);
    EXPECT_FALSE(condition.IsConditionEffectFinished(5)) << "its track plays for a second";

    condition.StopConditionEffect();
    // The removal is checked after one frame has run, not directly after the stop.
    Frames(1);
    EXPECT_EQ(condition.AttachedEffectCount(), 0) << "the condition's end removed it";
    EXPECT_TRUE(condition.IsConditionEffectFinished(5));
}

// The running game's load: conditions 18 (its asset row 9, whose group holds the effect), 11 (asset row 7,
// whose group lacks it); no record has condition 99.
class ConditionEffectLoadTest : public CopiedDataTest {
protected:
    void SetUp() override {
        const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        Append("condition",
               "90,18," + zeros + ",a,a.panel,0,0,9,0,0,0\n91,11," + zeros + ",b,b.panel,0,0,7,0,0,0\n");
        // Links the rows by number: condition 18 leads to asset row 9 and group condition_fx,
        // condition 11 to asset row 7 and group empty_fx. The second group exists but is empty,
        // which is a different failure from a missing record.
        Append("asset", "9,condition_fx,0,0,0,0,0\n7,empty_fx,0,0,0,0,0\n");
        std::string registry = master_test::ReadFile(copy.root() / "registry.json");
        // A replacement of length 0 right after the first bracket is an insertion at the head of
        // the array. The inserted text ends with a comma, so the registry must already hold at
        // least one entry for the result to stay valid JSON.
        registry.replace(registry.find("[") + 1, 0,
                         R"({"key": "condition_fx", "value": {"entries": [
                               {"key": "condition_effect", "value": "test/condition_effect"}]}},
                            {"key": "empty_fx", "value": {"entries": []}},)");
        // The changed text goes straight into the registry as its store; registry.json in the
        // copied data is not rewritten.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
        eng::PrefabCatalog::Register("test/condition_effect", [](eng::GameObject* root) {
            root->AddComponent<game::EffectTrack>()->settings.duration = 1.0f;
        });
        // Has to come after the rows are appended, as the tables are read from the copied files
        // here.
        ASSERT_TRUE(LoadAll());
        game::BattleUnitAssembly::Register();
        eng::GameObject* object = eng::GameObject::Create("member");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(object)));
        record = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 60}});
    }

    game::PartyUnitView* view = nullptr;
    game::OwnedCharacter character;
    game::PartyBattleUnit unit{&character};
    std::unique_ptr<game::ConditionRecord> record;
};

// Uses the real load, so playing the effect merely starts a request. The behaviour is waiting and
// nothing is loaded until the queue has run and an update has picked up the result.
TEST_F(ConditionEffectLoadTest, ABehavioursEffectLoadsThroughTheBattleAssetLoaderAndIsAttachedWhenDone) {
    ShownCondition condition;
    condition.Init(&unit, record.get());
    condition.PlayConditionEffect(18);
    EXPECT_TRUE(condition.IsWaitingForEffect());
    EXPECT_FALSE(condition.IsEffectLoaded()) << "the loader's request runs on the asset queue";
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // The update belongs inside the wait: it is the behaviour's own update that notices
            // the finished load and attaches the prefab. The limit keeps a load that never ends
            // from hanging the test.
            condition.Update();
            return condition.IsEffectLoaded();
        },
        10));
    game::AttachedEffectSet* set = game::ConditionEffectViews::SetOf(unit, false);
    ASSERT_NE(set, nullptr);
    EXPECT_NE(set->FindGroup(18), nullptr) << "the loaded prefab is attached under the effect's id";
    EXPECT_EQ(condition.AttachedEffectCount(), 1);
}

TEST_F(ConditionEffectLoadTest, AnEffectWithoutARecordOrAssetEndsFailedWithOneWarning) {
    // 99 fails at the first step, as there is no condition record; 11 gets as far as its asset row
    // 7 and fails because the group lacks the effect. Both have to end the same way.
    for (const std::int32_t conditionId : {99, 11}) {
        SCOPED_TRACE(conditionId);
        // Counted afresh for each id, so the check below is for exactly one more warning, even
        // though the load may be polled many times.
        const std::size_t warnings = console().Count(eng::LogType::Warning);
        const auto load = game::ConditionEffectViews::StartLoad(conditionId);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                load->Poll();
                return load->finished;
            },
            10))
            << "the wait ends";
        // A load that fails is also finished. Code that waits on finished therefore has to look at
        // failed, or at the empty prefab, before using the result.
        EXPECT_TRUE(load->failed);
        EXPECT_EQ(load->prefab.get(), nullptr);
        EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1) << "one line names what is missing";
    }
    // The same failure seen from a behaviour: after an update it reports neither a loaded nor an
    // attached effect, and nothing is thrown.
    ShownCondition condition;
    condition.Init(&unit, record.get());
    condition.PlayConditionEffect(99);
    condition.Update();
    EXPECT_FALSE(condition.IsEffectLoaded());
    EXPECT_EQ(condition.AttachedEffectCount(), 0);
}

// A variation loads its own asset record in place of the condition's: condition 11's own asset lacks the
// effect, its variation 9 has it; condition 18's own has it, its variation 7 lacks it.
TEST_F(ConditionEffectLoadTest, AVariationLoadsItsAssetRecordInPlaceOfTheConditions) {
    struct Case {
        std::int32_t conditionId;
        std::int32_t variation;
        bool failed;
    };
    // Variation 9 rescues condition 11 and variation 7 spoils condition 18, so the variation's
    // asset row replaces the condition's and the two are not tried in turn. The value -1 stands
    // for no variation.
    for (const Case& c : std::vector<Case>{{11, 9, false}, {18, 7, true}, {18, -1, false}}) {
        SCOPED_TRACE(testing::Message() << "condition " << c.conditionId << ", variation " << c.variation);
        std::shared_ptr<game::ConditionEffectLoad> load;
        ASSERT_NO_THROW(load = game::ConditionEffectViews::StartLoad(c.conditionId, c.variation));
        EXPECT_EQ(load->variation, c.variation);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                load->Poll();
                return load->finished;
            },
            10));
        EXPECT_EQ(load->failed, c.failed);
        // Without a variation the row comes from the condition itself, which for 18 is 9;
        // otherwise the variation number is the row id.
        EXPECT_EQ(load->assetRecordId, c.variation == -1 ? 9 : c.variation);
    }
}

// A variation without an asset record (condition 413B's 1162, which no table here holds) ends failed with
// one warning naming it, and the behaviour that asked starts without an effect: the start does not throw,
// so the unit's later syncs do not start it again.
TEST_F(ConditionEffectLoadTest, AVariationWithoutAnAssetRecordEndsFailedWithOneWarning) {
    const std::size_t warnings = console().Count(eng::LogType::Warning);
    std::shared_ptr<game::ConditionEffectLoad> load;
    ASSERT_NO_THROW(
        load = game::ConditionEffectViews::StartLoad(10, game::ConditionBehaviour413B::kEffectVariationB));
    // Finished as soon as the call returns, without polling: with no asset record there is nothing
    // to request.
    EXPECT_TRUE(load->finished);
    EXPECT_TRUE(load->failed);
    EXPECT_EQ(load->prefab.get(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
    // The total above proves that there was one new warning, and the text proves that it names
    // both the condition and the variation.
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "condition effect 10: variation 1162 has no effect asset record"),
              1u);
    // The behaviour's start (its first update) loads its variation once; the next update starts nothing
    // again.
    game::ConditionBehaviour413B glimmer;
    glimmer.Init(&unit, record.get());
    EXPECT_NO_THROW(glimmer.Update());
    EXPECT_NO_THROW(glimmer.Update());
    EXPECT_FALSE(glimmer.IsEffectLoaded());
    // One of the two lines comes from the direct load above and one from the behaviour's first
    // update. A third would mean that the second update had started the load again.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "variation 1162 has no effect asset record"), 2u)
        << "one line for the behaviour's load";
}

TEST_F(ConditionEffectViewsTest, TheInstalledDisplayShowsAndHidesOneConditionsEffectsAndRaisesTheSetsOrder) {
    game::ConditionEffectDisplay* display = game::ConditionEffectDisplay::Current();
    ASSERT_NE(display, nullptr) << "the battle's set-up installs the display";
    // An empty optional means that the view has no effect set, which callers must keep apart from
    // false, the answer for effects that are hidden.
    EXPECT_FALSE(display->IsShown(unit, 9).has_value()) << "no set yet";
    EXPECT_FALSE(display->GetOrder(unit).has_value());
    // Hiding has to be harmless while there is no set, since a condition can ask for it before an
    // effect was ever played.
    display->SetShown(unit, 9, false);

    ShownCondition nine;
    nine.Init(&unit, record.get());
    // Set after Init, because both behaviours share a record that carries 60. The effect ids 5 and
    // 6 differ from the condition ids 9 and 12, so the lookups by condition below cannot succeed
    // through the effect id.
    nine.SetConditionId(9);
    nine.PlayConditionEffect(5);
    ShownCondition twelve;
    twelve.Init(&unit, record.get());
    twelve.SetConditionId(12);
    twelve.PlayConditionEffect(6);
    game::AttachedEffectSet* set = game::ConditionEffectViews::SetOf(unit, false);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GroupsOfCondition(9).size(), 1u);
    ASSERT_EQ(set->GroupsOfCondition(12).size(), 1u);
    EXPECT_EQ(display->IsShown(unit, 9), std::optional<bool>(true));
    display->SetShown(unit, 9, false);
    EXPECT_EQ(display->IsShown(unit, 9), std::optional<bool>(false));
    EXPECT_EQ(display->IsShown(unit, 12), std::optional<bool>(true)) << "another condition's effect stays";
    display->SetShown(unit, 9, true);
    EXPECT_EQ(display->IsShown(unit, 9), std::optional<bool>(true));

    EXPECT_EQ(display->GetOrder(unit), std::optional<std::int32_t>(0));
    // The order is raised to a condition's number only if that condition is in force. The unit has
    // no 607, so the order stays 0; the call on the set further down passes a list that contains
    // 607, and the order becomes 607.
    display->UpdateOrder(unit, 607);
    EXPECT_EQ(display->GetOrder(unit), std::optional<std::int32_t>(0)) << "607 does not hold";
    auto held = master_test::MakeRecord<game::ConditionRecord>({{0, 2}, {1, 607}});
    set->UpdateOrder({held.get()}, 607);
    EXPECT_EQ(display->GetOrder(unit), std::optional<std::int32_t>(607)) << "607 holds";
    // Sets the order outright, with no condition asked for, and so replaces the 607.
    display->SetOrder(unit, 4);
    EXPECT_EQ(set->order, 4);
}

// A member's view (a sprite unit view) gets a unit effect set, whether its set-up or a first effect makes
// it; a new look hands the set the conditions, the look id and whether 621 or 684 is among them.
TEST_F(ConditionEffectViewsTest, ASpriteViewsSetIsAUnitEffectSetThatANewLookSetsUp) {
    // Passing true makes the set here, before the view's set-up has run. The set-up then has to
    // find this one and reuse it, or the view would hold two sets and effects could land in
    // either.
    auto* set = dynamic_cast<game::UnitEffectSet*>(game::ConditionEffectViews::SetOf(unit, true));
    ASSERT_NE(set, nullptr);
    game::UnitViewEffectSeams::SetUp(*view);
    EXPECT_EQ(view->GetComponent<game::AttachedEffectSet>(), set) << "the set-up keeps the one set";

    auto shown = master_test::MakeRecord<game::ConditionRecord>({{0, 2}, {1, 684}});
    auto other = master_test::MakeRecord<game::ConditionRecord>({{0, 3}, {1, 622}});
    // The matching 684 comes second, behind 622, so the flag is found only if the search goes past
    // the first condition.
    const std::vector<const game::ConditionRecord*> withEffect{other.get(), shown.get()};
    const std::vector<const game::ConditionRecord*> without{other.get()};
    EXPECT_TRUE(game::SpriteUnitView::EffectFlagOf(&withEffect));
    EXPECT_FALSE(game::SpriteUnitView::EffectFlagOf(&without));
    EXPECT_FALSE(game::SpriteUnitView::EffectFlagOf(nullptr));

    // The flag is handed in by the caller and not worked out from the list by this call; the set
    // stores the list, look id 7 and the flag as given.
    game::UnitViewEffectSeams::RefreshUnitLook(*view, &withEffect, 7, true);
    EXPECT_EQ(set->GetLookId(), 7);
    EXPECT_EQ(set->GetConditions(), withEffect);
    EXPECT_TRUE(set->effectFlag);
    // A null list has to empty the set's conditions, so that pointers to the earlier look's
    // records are not kept.
    game::UnitViewEffectSeams::RefreshUnitLook(*view, nullptr, 0, false);
    EXPECT_TRUE(set->GetConditions().empty());
    EXPECT_FALSE(set->effectFlag);
}

// The view's set-up hands the set's tracks the battle's effect playback (the launcher's event target) when
// the battle has one, and nobody when it has none.
TEST_F(ConditionEffectViewsTest, AViewsSetAsksTheBattlesEffectPlaybackWhenTheBattleHasOne) {
    game::BattleManager& battle = game::BattleManager::Instance();
    // The battle manager is a singleton, so the launcher is cleared first to start from a battle
    // without effect playback, whatever ran before.
    battle.SetEffectLauncher(nullptr);
    game::UnitViewEffectSeams::SetUp(*view);
    auto* set = view->GetComponent<game::AttachedEffectSet>();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetContext(), nullptr);

    eng::GameObject* scene = eng::GameObject::Create("battle scene");
    auto launcher = game::BattleEffectLauncher::CreateOn(*scene);
    ASSERT_NE(launcher, nullptr);
    battle.SetEffectLauncher(launcher);
    // The set-up is run again to hand over the new launcher's event target; it updates the context
    // of the existing set and does not replace the set.
    game::UnitViewEffectSeams::SetUp(*view);
    EXPECT_EQ(view->GetComponent<game::AttachedEffectSet>(), set);
    EXPECT_EQ(set->GetContext(), &launcher->GetEventTarget());
    // Taken out again because the manager outlives this test and the launcher was made for this
    // test's scene.
    battle.SetEffectLauncher(nullptr);
}

// Condition 14's copy of a member's body: conditions 20 and 9 show their effects on a duplicate (column 24 is
// 1), 21 and 404 do not (0), yet 404's effect stays on it.
class DuplicateEffectsTest : public CopiedDataTest {
protected:
    void SetUp() override {
        const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        std::string rows;
        // Each triple is row id, condition id and the duplicate flag. The row ids 90 to 94 differ
        // from the condition ids, so a lookup by row id would not find the conditions asked for
        // below.
        for (const auto& [id, condition, duplicated] : std::vector<std::tuple<int, int, int>>{
                 {90, 20, 1}, {91, 21, 0}, {92, 404, 0}, {93, 9, 1}, {94, 22, 1}})
            rows += std::to_string(id) + "," + std::to_string(condition) + "," + zeros + ",a,a.panel,0,0,0," +
                    std::to_string(duplicated) + ",0,0\n";
        Append("condition", rows);
        ASSERT_TRUE(LoadAll());
        game::BattleUnitAssembly::Register();
        eng::PrefabCatalog::Register("battle/test/duplicated_fx", [](eng::GameObject* root) {
            root->AddComponent<game::EffectTrack>()->settings.duration = 1.0f;
        });
        prefab = engine().assets().LoadPrefab("battle/test/duplicated_fx");
        // Installed after the registration above, so that this immediate load is the one in use
        // when an effect is played.
        game::ConditionEffectSeams::Current().load = [this](game::BattleUnit&, std::int32_t id,
                                                            std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(id);
            load->finished = true;
            load->prefab = prefab;
            return load;
        };
        eng::GameObject* object = eng::GameObject::Create("member");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(object)));
        record = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 60}});
    }

    // Plays an effect whose id equals its condition's id, so one number names both in the checks.
    // The behaviour is kept in the list, as it has to outlive this call for its effect to stay.
    void Show(std::int32_t conditionId) {
        auto& condition = conditions.emplace_back(std::make_unique<ShownCondition>());
        condition->Init(&unit, record.get());
        condition->SetConditionId(conditionId);
        condition->PlayConditionEffect(conditionId);
    }

    eng::GameObject* prefab = nullptr;
    game::PartyUnitView* view = nullptr;
    game::OwnedCharacter character;
    game::PartyBattleUnit unit{&character};
    std::unique_ptr<game::ConditionRecord> record;
    // Declared last and so destroyed first, while the unit and the record the behaviours were
    // started with still exist.
    std::vector<std::unique_ptr<ShownCondition>> conditions;
};

TEST_F(DuplicateEffectsTest, TheCopyHoldsTheViewsEffectsThatShowOnADuplicateAndFollowsTheViewsSet) {
    EXPECT_TRUE(game::AttachedEffectSet::ShowsOnDuplicate(20));
    EXPECT_FALSE(game::AttachedEffectSet::ShowsOnDuplicate(21));
    // A condition without a record counts as not shown on a duplicate; the question does not
    // throw.
    EXPECT_FALSE(game::AttachedEffectSet::ShowsOnDuplicate(99)) << "no record";
    for (const std::int32_t id : {20, 21, 404, 9})
        Show(id);
    game::ConditionEffectDisplay* display = game::ConditionEffectDisplay::Current();
    ASSERT_NE(display, nullptr);
    auto* copy = eng::GameObject::Create("copy")->AddComponent<game::BattleSpriteRenderer>();
    // Copies what the view shows at this moment. Effects played later do not reach the copy by
    // themselves, which the last check relies on.
    display->AttachDuplicate(unit, *copy);
    Frames(1);
    auto* copySet = copy->GetComponent<game::AttachedEffectSet>();
    ASSERT_NE(copySet, nullptr);
    EXPECT_EQ(copySet->ownerSprite.get(), copy);
    EXPECT_EQ(copySet->GetContext(), nullptr) << "the battle has no effect playback";
    struct Case {
        std::int32_t condition;
        std::size_t groups;
    };
    // 20 and 9 are copied because of their flag and 21 is left out because of it. 404 has the flag
    // 0 as well but still gets its group, so the flag alone does not decide what the copy holds.
    for (const Case& c : {Case{20, 1}, Case{21, 0}, Case{404, 1}, Case{9, 1}})
        EXPECT_EQ(copySet->GroupsOfCondition(c.condition).size(), c.groups) << "condition " << c.condition;
    // The view has four groups and the copy three, and they still match: the comparison leaves out
    // effects that do not belong on a duplicate, here 21.
    EXPECT_TRUE(display->DuplicateMatches(unit, *copy));

    // Hides by scaling to zero and keeps the group in place, so it can still be found by its
    // condition and brought back to full size.
    display->ScaleDuplicateEffect(*copy, 9, false);
    EXPECT_EQ(copySet->GroupsOfCondition(9).front()->transform()->localScale(),
              eng::Vector3(0.0f, 0.0f, 0.0f));
    display->ScaleDuplicateEffect(*copy, 9, true);
    EXPECT_EQ(copySet->GroupsOfCondition(9).front()->transform()->localScale(),
              eng::Vector3(1.0f, 1.0f, 1.0f));

    game::AttachedEffectSet* viewSet = game::ConditionEffectViews::SetOf(unit, false);
    ASSERT_NE(viewSet, nullptr);
    viewSet->order = 607;
    viewSet->layerFlag = true;
    // Order and layer flag were changed on the view's set after the copy was made; the sync
    // carries both over to the copy's set.
    display->SyncDuplicate(unit, *copy);
    EXPECT_EQ(copySet->order, 607);
    EXPECT_TRUE(copySet->layerFlag);

    // Adds an effect that belongs on a duplicate to the view but not to the copy, which makes them
    // differ. This is the sign that the copy needs its effects attached anew.
    Show(22);
    EXPECT_FALSE(display->DuplicateMatches(unit, *copy)) << "22 does";
}

}  // namespace
