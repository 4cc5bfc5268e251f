/*
 * Checks how a battle action becomes a set of loaded effects and which of them reach the set's
 * player callback, in what order and whether mirrored. Control runs from Prepare or one of the
 * StartLoad calls, which choose and load effects by id, through AllLoaded to the Play methods,
 * which hand each effect to the callback; the tests put recorders there. The choice depends on
 * shared state that the tests edit: the master tables, the formation kind, the placements of the
 * units and the running action of the queue. Further tests follow effects through play requests,
 * the script bridge and a unit behaviour.
 */
#include "game/battle/core/BattleResourceSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleFormationKind.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::BattleResourceSet;
using SetActionPtr = std::shared_ptr<game::BattleAction>;

// Gives the constant as a plain int32, the type of the kind column in the direction table below,
// where it stands beside literal kinds.
constexpr std::int32_t BattleFormationKindNone() {
    return game::BattleFormationKind::kNone;
}

// The sample battle with effect records 901 and 902 (table44), command types without effects, and Ada holding
// a weapon of effect 901 in her first hand and one of effect 903 (no record) in her second.
class BattleResourceSetTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: the lines below edit the master tables and the party
        // right away.
        TimeSystemTest::SetUp();
        // The lookup hands the table out as const, so the cast is needed to add rows. The edit is
        // made in the shared table itself, which is why code under test finds the rows by id.
        auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
            game::RecordLookup::All<game::Table44Record>());
        ASSERT_NE(effects, nullptr);
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, 901}}));
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, 902}}));
        // The sample's command types name their kind and tail effects; here the tests name their own.
        auto* types = const_cast<game::RecordDictionary<game::Table87Record>*>(
            game::RecordLookup::All<game::Table87Record>());
        ASSERT_NE(types, nullptr);
        // The rows are copied into plain integers first, so that the table is not changed by Put
        // while it is being iterated.
        std::vector<std::array<std::int32_t, 3>> rows;
        for (const game::Table87Record& type : *types)
            rows.push_back({type.GetId(), type.GetInt(1), type.GetInt(2)});
        // The new rows carry only the id, the kind and the category. Ints 3 and 23, which name the
        // kind and tail effects, stay unset until a test fills them.
        for (const auto& [id, kind, category] : rows)
            types->Put(master_test::MakeRecord<game::Table87Record>({{0, id}, {1, kind}, {2, category}}));
        weaponItem = master_test::MakeRecord<game::ContentRecord>({{0, 880}, {2, 2}});
        // Int 35 of an equipment record names the weapon's effect: 901 here and 903 below come
        // back as the main and second ids of Ada's attack.
        firstWeapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 880}, {35, 901}});
        secondWeapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 881}, {35, 903}});
        auto& equipment = party[0]->GetCharacter()->Equipment();
        // Key 1 is the first hand and key 2 the second; the effect of key 1 becomes the main
        // effect and that of key 2 the second.
        equipment[1] = Weapon(*firstWeapon);
        equipment[2] = Weapon(*secondWeapon);
    }
    // Both static_casts are unchecked, so the argument must really be an equipment record. The two
    // weapons share one content record and differ only in their equipment record.
    std::shared_ptr<game::OwnedItem> Weapon(const game::MasterRecord& record) {
        return std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(weaponItem.get()),
                                                 static_cast<const game::EquipmentRecord*>(&record), 1,
                                                 nullptr);
    }

    // The set's player writes the id of each effect it plays.
    static void RecordPlays(BattleResourceSet& set, std::vector<std::int32_t>& played) {
        // The list is captured by reference and must live as long as the set can still play. The
        // action and the mirrored flag are ignored here; tests that need them install their own
        // player.
        set.player = [&played](const game::BattleAction*, const BattleResourceSet::Effect& effect, bool) {
            played.push_back(effect.id);
        };
    }

    std::unique_ptr<game::MasterRecord> weaponItem;
    std::unique_ptr<game::MasterRecord> firstWeapon;
    std::unique_ptr<game::MasterRecord> secondWeapon;
};

// A battle-wide effect that hides the actions' effects while it runs, the only one the test's factory makes.
class HidingEffect final : public game::BattleWideEffect {
public:
    bool HidesActionEffects() const override { return true; }
};
class HidingFactory final : public game::BattleEffectFactoryProvider {
public:
    // Answers with whatever variant is running, so the factory fits the current one without a
    // fixed number.
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    std::unique_ptr<game::BattleWideEffect> Create(std::int32_t id) const override {
        // Id 7 is the one the hiding test adds; any other id gives null, meaning no effect.
        return id == 7 ? std::make_unique<HidingEffect>() : nullptr;
    }
};

TEST_F(BattleResourceSetTest, AnActionLoadsTheEffectsItsRecordsNameAndPlaysThemThroughThePlayer) {
    auto action = Action(party[0].get(), Command(712, 4));
    BattleResourceSet set;
    std::vector<std::int32_t> played;
    RecordPlays(set, played);
    set.Prepare(*action);
    EXPECT_EQ(set.GetMainId(), 901);
    // The id is kept even though nothing can be loaded for it: GetSecondId() says 903 while
    // GetSecondEffect() is null. A non-zero id is therefore no promise of an effect.
    EXPECT_EQ(set.GetSecondId(), 903);
    ASSERT_NE(set.GetMainEffect(), nullptr);
    EXPECT_EQ(set.GetMainEffect()->record->GetId(), 901);
    EXPECT_EQ(set.GetSecondEffect(), nullptr) << "effect 903 has no record: nothing to load";
    EXPECT_TRUE(set.AllLoaded()) << "the registry names no object for 901: its load ends at once";
    EXPECT_EQ(set.GetMainEffect()->Object(), nullptr);
    set.PlayMainEffect();
    // Playing an effect that was not loaded must be harmless and must not reach the player, so 901
    // stays the only entry.
    set.PlaySecondEffect();
    EXPECT_EQ(played, std::vector<std::int32_t>{901});

    // The extra effect plays at its owner, and not once the owner is gone.
    eng::GameObject* owner = eng::GameObject::Create("owner");
    // Loading the extra effect adds to the prepared set; it does not need a new Prepare.
    set.StartLoad(owner, 902);
    EXPECT_TRUE(set.AllLoaded());
    set.PlayExtraEffect();
    EXPECT_EQ(played, (std::vector<std::int32_t>{901, 902}));
    // The owner is destroyed and a frame is run, so that the set's owner is gone by the next call.
    // The effect itself is still loaded, but the count stays at 2.
    eng::Object::Destroy(owner);
    Frames(1);
    set.PlayExtraEffect();
    EXPECT_EQ(played.size(), 2u);

    BattleResourceSet silent;
    silent.Prepare(*action);
    silent.PlayMainEffect();  // without a player nothing shows
    EXPECT_TRUE(silent.AllLoaded());
}

// A party member's action loads the effect its command's kind names in the command type row (int 3 of the
// `table87` row whose int 1 is the kind), every action the tail effect the table's first row names (int 23);
// the kind effect plays only for a party member, the tail only with targets, the actor's is none.
// The extra effect loaded at an action plays at that action (it becomes the set's action), mirrored as the
// action's main effect is, with no owner to outlive; a set without an action plays it nowhere.
TEST_F(BattleResourceSetTest, AnExtraEffectLoadedAtAnActionPlaysAtThatActionMirroredAsItsMainEffect) {
    // Keeps all three arguments of the player. The action is held as a bare pointer and serves
    // only for comparing identity.
    struct Play {
        const game::BattleAction* action;
        std::int32_t id;
        bool mirrored;
    };
    game::BattleFormationKind& formation = Battle().GetFormationKindHolder();
    auto action = Action(party[0].get(), Command(712, 4));
    BattleResourceSet set;
    std::vector<Play> plays;
    set.player = [&plays](const game::BattleAction* at, const BattleResourceSet::Effect& effect,
                          bool mirrored) {
        plays.push_back({at, effect.id, mirrored});
    };
    set.PlayExtraEffectAtAction();
    EXPECT_TRUE(plays.empty()) << "nothing loaded";
    // Kind 0 gives an unmirrored play and kind 2 a mirrored one for the same action. The set is
    // loaded again each round, so the second load also has to replace the first.
    for (const std::int32_t kind : {0, 2}) {
        formation.SetKind(kind);
        set.StartLoadAtAction(*action, 902);
        EXPECT_EQ(set.GetOwner(), nullptr);
        EXPECT_TRUE(set.AllLoaded());
        set.PlayExtraEffectAtAction();
        set.PlayExtraEffect();  // the owner form: no owner, nothing
        // The exact count matters: one play per round shows that the owner form just above added
        // nothing.
        ASSERT_EQ(plays.size(), kind == 0 ? 1u : 2u);
        EXPECT_EQ(plays.back().action, action.get());
        EXPECT_EQ(plays.back().id, 902);
        EXPECT_EQ(plays.back().mirrored, kind == 2) << "kind " << kind;
    }
    formation.SetKind(0);
    BattleResourceSet unset;
    // The copied player captures the same list by reference, so a play from either set would raise
    // the count above 2.
    unset.player = set.player;
    eng::GameObject* owner = eng::GameObject::Create("owner");
    unset.StartLoad(owner, 902);
    unset.PlayExtraEffectAtAction();
    EXPECT_EQ(plays.size(), 2u) << "loaded at an owner, the set has no action to play it at";
}

// A request plays its effect at its source; a request set up for a unit takes the views of the unit and of
// its units; an effect id without a record plays at once and is done on its first update; a fresh request
// names effect 0.
TEST_F(BattleResourceSetTest, AnEffectPlayRequestPlaysAtItsSourceAndWithoutARecordAtOnce) {
    game::EffectPlayRequest fresh;
    EXPECT_EQ(fresh.GetEffectId(), 0);

    eng::GameObject* source = eng::GameObject::Create("source");
    eng::GameObject* target = eng::GameObject::Create("target");
    game::EffectPlayRequest request;
    std::vector<std::int32_t> played;
    RecordPlays(request.GetEffects(), played);
    request.SetUp(902, source, {target});
    EXPECT_EQ(request.GetState(), game::EffectPlayRequest::kLoading);
    EXPECT_EQ(request.GetEffectId(), 902);
    EXPECT_EQ(request.GetSource(), source);
    ASSERT_EQ(request.GetTargetObjects().size(), 1u);
    EXPECT_EQ(request.GetTargetObjects().front().get(), target);
    EXPECT_EQ(request.GetAnchor(), nullptr);
    // One update is enough here to see the load finished, play the effect and find the playback
    // idle.
    request.Update();
    EXPECT_EQ(played, std::vector<std::int32_t>{902});
    EXPECT_TRUE(request.IsDone()) << "loaded, played, and the battle's playback is idle";

    game::EffectPlayRequest missing;
    RecordPlays(missing.GetEffects(), played);
    // Id 903 has no row, so the request skips the loading state and reports effect 0 instead of
    // the id it was given.
    missing.SetUp(903, source, {});
    EXPECT_EQ(missing.GetState(), game::EffectPlayRequest::kPlaying) << "no record: nothing to load";
    EXPECT_EQ(missing.GetEffectId(), 0);
    missing.Update();
    EXPECT_TRUE(missing.IsDone());
    // The one entry is the 902 of the first request, which writes to the same list.
    EXPECT_EQ(played.size(), 1u) << "no effect to hand to the player";

    game::BattleUnit* ada = party[0].get();
    ada->SetView(eng::Ref<eng::Object>(source));
    game::EffectPlayRequest forUnit;
    // The null target is treated differently by the two lists: GetTargetObjects() keeps an empty
    // place for it and has two entries, while GetTargets() leaves it out and holds just Ada.
    forUnit.SetUpForUnit(902, ada, {ada, nullptr});
    EXPECT_EQ(forUnit.GetSource(), source);
    ASSERT_EQ(forUnit.GetTargetObjects().size(), 2u);
    EXPECT_EQ(forUnit.GetTargetObjects()[0].get(), source);
    EXPECT_EQ(forUnit.GetTargetObjects()[1].get(), nullptr) << "a missing unit keeps its place as none";
    EXPECT_EQ(forUnit.GetAnchor(), ada);
    EXPECT_EQ(forUnit.GetTargets(), std::vector<game::BattleUnit*>{ada});
    game::EffectPlayRequest noUnit;
    // A missing unit is accepted and leaves the request without a source.
    noUnit.SetUpForUnit(902, nullptr, {});
    EXPECT_EQ(noUnit.GetSource(), nullptr);
}

TEST_F(BattleResourceSetTest, TheKindAndTailEffectsComeFromTheCommandTypeTable) {
    auto* types = const_cast<game::RecordDictionary<game::Table87Record>*>(
        game::RecordLookup::All<game::Table87Record>());
    ASSERT_NE(types, nullptr);
    ASSERT_NE(types->begin(), types->end());
    // The tail effect is read from whichever row the table yields first, so the test takes that
    // row's id from the iteration and does not assume a number.
    const std::int32_t firstRow = types->begin()->GetId();
    // Replaces the whole first row, since Put works by id: kind 1, category -1 and the given tail
    // in int 23. A tail of 0 stands for none.
    const auto tailOf = [&](std::int32_t tail) {
        types->Put(
            master_test::MakeRecord<game::Table87Record>({{0, firstRow}, {1, 1}, {2, -1}, {23, tail}}));
    };
    tailOf(901);
    // Three kinds for three outcomes: 640 names an effect that has a record, 641 names none, and
    // 642 names 903, which has no record. Kind 643 in the cases is left without a row.
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, 950}, {1, 640}, {2, -1}, {3, 902}}));
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, 951}, {1, 641}, {2, -1}, {3, 0}}));
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, 952}, {1, 642}, {2, -1}, {3, 903}}));
    // If a replaced row moved to the end, tailOf would be writing a row that is no longer first
    // and the tail checks below would mean nothing.
    ASSERT_EQ(types->begin()->GetId(), firstRow) << "a replaced row keeps its place";
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    struct Case {
        const char* what;
        game::BattleUnit* actor;
        const game::MasterRecord* command;
        bool targeted;
        std::int32_t kindId;
        std::vector<std::int32_t> played;  // kind, tail, actor, in that order
    };
    const std::vector<Case> cases{
        {"a party member's kind 640: its row names 902", ada, Command(730, 640), true, 902, {902, 901}},
        {"without targets the tail does not play", ada, Command(731, 640), false, 902, {902}},
        {"a foe's action loads no kind effect", rat, Command(732, 640), true, 0, {901}},
        {"a row that names no effect", ada, Command(733, 641), true, 0, {901}},
        {"a row whose effect has no record", ada, Command(734, 642), true, 0, {901}},
        {"a kind without a row", ada, Command(735, 643), true, 0, {901}},
        {"no command at all", ada, nullptr, true, 0, {901}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto action = Action(c.actor, c.command);
        // The target is taken from the side opposite to the actor, so that each targeted case is
        // an ordinary attack.
        if (c.targeted)
            action->targets.push_back(c.actor == ada ? rat : ada);
        BattleResourceSet set;
        std::vector<std::int32_t> played;
        RecordPlays(set, played);
        set.Prepare(*action);
        // A null effect is read as id 0. For kind 642 that gives 0 and not 903, because the effect
        // without a record was never loaded.
        EXPECT_EQ(set.GetKindEffect() == nullptr ? 0 : set.GetKindEffect()->id, c.kindId);
        // The tail is loaded in each case, also in the one without targets. Targets decide only
        // whether PlayTailEffect hands it to the player.
        ASSERT_NE(set.GetTailEffect(), nullptr);
        EXPECT_EQ(set.GetTailEffect()->id, 901);
        EXPECT_EQ(set.GetActorEffect(), nullptr);
        EXPECT_TRUE(set.AllLoaded());
        // The calls are made in the order the expected lists use: for kind 640 with a target the
        // player gets 902 from the kind effect, then 901 from the tail.
        set.PlayKindEffect();
        set.PlayTailEffect();
        set.PlayActorEffect();
        EXPECT_EQ(played, c.played);
    }

    // The next preparation replaces the loads: an action of another kind drops the kind effect, a first row
    // without a tail drops the tail.
    BattleResourceSet set;
    // The pointer returned by Action is a temporary that ends with this statement, so from here on
    // the set is asked only what it has loaded and is not told to play.
    set.Prepare(*Action(ada, Command(736, 640)));
    ASSERT_NE(set.GetKindEffect(), nullptr);
    // The changed row takes effect through the Prepare that follows, which looks the tail up
    // again.
    tailOf(0);
    set.Prepare(*Action(ada, Command(737, 641)));
    EXPECT_EQ(set.GetKindEffect(), nullptr);
    EXPECT_EQ(set.GetTailEffect(), nullptr);
}

// An attack whose weapon names no effect loads the default weapon effect (the sample's constant names effect
// 1, the physical hit); a command that names none loads nothing.
TEST_F(BattleResourceSetTest, AnAttackWithoutAWeaponEffectLoadsTheDefaultWeaponEffect) {
    game::BattleUnit* brann = party[1].get();
    // The test needs an actor with nothing in the first hand. The map may be empty or just lack
    // key 1, and either will do.
    ASSERT_TRUE(brann->GetCharacter()->Equipment().empty() ||
                brann->GetCharacter()->Equipment().find(1) == brann->GetCharacter()->Equipment().end());
    BattleResourceSet set;
    // A command of kind 4 makes an attack. With no weapon to name an effect, the main and the
    // second id both fall back to 1.
    set.Prepare(*Action(brann, Command(713, 4)));
    EXPECT_EQ(set.GetMainId(), 1);
    EXPECT_EQ(set.GetSecondId(), 1);
    ASSERT_NE(set.GetMainEffect(), nullptr);
    EXPECT_EQ(set.GetMainEffect()->record->GetId(), 1);

    // The set is reused on purpose: a command of kind 2 without an effect must also clear the
    // default effect loaded just before.
    set.Prepare(*Action(brann, Command(714, 2)));
    EXPECT_EQ(set.GetMainId(), 0);
    EXPECT_EQ(set.GetMainEffect(), nullptr);
}

TEST_F(BattleResourceSetTest, AMirroredActionPlaysTheMirroredAndDirectionalFormsOfItsMainEffect) {
    auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
        game::RecordLookup::All<game::Table44Record>());
    // Both forms need a record: 238 is what the action names and 173 its mirrored form. Without
    // the row for 173 the id would still resolve, but the main effect would be null.
    for (const int id : {173, 238})
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, id}}));
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    game::BattleFormationKind& formation = Battle().GetFormationKindHolder();
    game::BattleUnit* ada = party[0].get();
    auto action = Action(ada, Command(720, 2));
    action->effectId = 238;
    // IsMirrored() without an argument judges the running action of the queue, so one has to be
    // set; with none it answers false, as the end of this test checks.
    queue.SetCurrentAction(action);

    BattleResourceSet set;
    formation.SetKind(0);
    set.Prepare(*action);
    EXPECT_EQ(set.GetMainId(), 238) << "not mirrored";
    formation.SetKind(2);
    EXPECT_TRUE(BattleResourceSet::IsMirrored());
    // The id is resolved during Prepare. A change of the formation kind after it needs another
    // Prepare before the main effect changes from 238 to 173.
    set.Prepare(*action);
    EXPECT_EQ(set.GetMainId(), 173);
    ASSERT_NE(set.GetMainEffect(), nullptr);
    EXPECT_EQ(set.GetMainEffect()->record->GetId(), 173);

    // Placement decides under kinds 4 and 5; a foe's action is never mirrored; a kind-601 command that
    // strikes with the second hand swaps the answer.
    struct Mirror {
        const char* what;
        std::int32_t kind, placementA, placementB;
        bool party;
        std::int32_t commandKind, hand;
        bool mirrored;
    };
    // Kind 4 reads placement A, where 0 means mirrored; kind 5 reads placement B, where 1 does.
    // Kind 2 mirrors a party member by itself, so kind 601 with hand 2 turns that true into false
    // while hand 1 leaves it.
    const std::vector<Mirror> mirrors = {
        {"kind 4, placement A 0", 4, 0, 0, true, 2, 1, true},
        {"kind 4, placement A 1", 4, 1, 0, true, 2, 1, false},
        {"kind 5, placement B 1", 5, 1, 1, true, 2, 1, true},
        {"kind 5, placement B 0", 5, 0, 0, true, 2, 1, false},
        {"a foe under kind 2", 2, 0, 0, false, 2, 1, false},
        {"601 with the second hand swaps", 2, 0, 0, true, 601, 2, false},
        {"601 with the first hand keeps", 2, 0, 0, true, 601, 1, true},
    };
    for (const Mirror& m : mirrors) {
        game::BattleUnit* actor = m.party ? ada : foes[0].get();
        // The units are shared by the rows, so each row writes both placements and does not rely
        // on what the row before left.
        actor->placementA = m.placementA;
        actor->placementB = m.placementB;
        formation.SetKind(m.kind);
        auto tested = Action(actor, Command(721, m.commandKind));
        tested->attackHand = m.hand;
        EXPECT_EQ(BattleResourceSet::IsMirrored(*tested), m.mirrored) << m.what;
    }
    // The direction rows below depend on this: the kind 4 row expects a mirrored id, which needs
    // placement A to be 0.
    ada->placementA = 0;
    ada->placementB = 0;

    // The directional family: the running action aims at the back row (slot 4), the resolved action at the
    // front (slot 1, far) or the back (near).
    foes[0]->SetSlotIndex(1);
    foes[1]->SetSlotIndex(4);
    auto running = Action(ada, Command(722, 2));
    running->targets = {foes[1].get()};
    // Near and far are relative to the running action, so it has to be the current one before any
    // id is resolved. nearShot aims at the same back row as it does, farShot at the front row.
    queue.SetCurrentAction(running);
    auto nearShot = Action(ada, Command(723, 2));
    nearShot->targets = {foes[1].get()};
    auto farShot = Action(ada, Command(724, 2));
    farShot->targets = {foes[0].get()};
    auto secondHand = Action(ada, Command(725, 2));
    secondHand->attackHand = 2;
    struct Direction {
        const char* what;
        std::int32_t kind;
        // Points at one of the shared pointers above, so reaching the action takes two
        // dereferences.
        const SetActionPtr* shot;
        std::int32_t id, expected;
    };
    // Take id 1183: near and unmirrored it stays 1183, far it becomes 1194, mirrored 1206, and
    // mirrored and far 1203. Under kind 4 even farShot gives 1206, the mirrored near form. Id 121
    // changes to 1198 only when mirrored with the first hand, and an id outside the families
    // passes through unchanged.
    const std::vector<Direction> directions = {
        {"near", BattleFormationKindNone(), &nearShot, 1183, 1183},
        {"far", BattleFormationKindNone(), &farShot, 1183, 1194},
        {"mirrored", 2, &nearShot, 1183, 1206},
        {"mirrored far", 2, &farShot, 1183, 1203},
        {"the second family, far", BattleFormationKindNone(), &farShot, 1186, 1199},
        {"121 mirrored", 2, &nearShot, 121, 1198},
        {"121 mirrored with the second hand", 2, &secondHand, 121, 121},
        {"124 not mirrored", BattleFormationKindNone(), &nearShot, 124, 124},
        {"an id of neither family", 2, &farShot, 500, 500},
        {"kind 4 is never far", 4, &farShot, 1183, 1206},
    };
    for (const Direction& d : directions) {
        formation.SetKind(d.kind);
        EXPECT_EQ(set.ResolveEffectId(**d.shot, d.id), d.expected) << d.what;
    }
    // Clears the running action, which also sets up the last check: the formation is still a
    // mirroring one for Ada, yet without an action the answer is false.
    queue.SetCurrentAction(nullptr);
    EXPECT_FALSE(BattleResourceSet::IsMirrored()) << "no running action";
}

// The actor's mirror rule: a foe by its placement; a party member by placement A under kind 4, where aimed at
// its targets (targetSide) the first target of the other side decides by its own placement, and by its own
// placement test under the other kinds. The extra effect's play with the rule hands its answer on.
TEST_F(BattleResourceSetTest, TheActorsMirrorRuleFollowsThePlacementsAndUnderKind4TheTargetSide) {
    game::BattleFormationKind& formation = Battle().GetFormationKindHolder();
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* brann = party[1].get();
    game::BattleUnit* rat = foes[0].get();
    struct Case {
        const char* what;
        std::int32_t kind;
        bool partyActor;
        std::int32_t placementA, placementB;
        bool targetSide;
        game::BattleUnit* target;
        std::int32_t targetPlacementB;
        bool mirrored;
    };
    // Under kind 4 with placement A 1, a party member by itself is not mirrored. Aimed at a foe
    // with placement B 0 the foe decides and the answer becomes true; with targetSide false the
    // same foe has no say. A target from the actor's own side is passed over, so the actor's
    // placement decides again.
    const std::vector<Case> cases = {
        {"a foe under kind 5 with placement A 1", 5, false, 1, 1, false, nullptr, 0, true},
        {"a foe under kind 4 with placement B 0", 4, false, 0, 0, false, nullptr, 0, true},
        {"a foe under kind 4 with placement B 1", 4, false, 0, 1, false, nullptr, 0, false},
        {"a foe under kind 2", 2, false, 1, 0, false, nullptr, 0, false},
        {"kind 4, placement A 0", 4, true, 0, 0, false, nullptr, 0, true},
        {"kind 4, placement A 1", 4, true, 1, 0, false, nullptr, 0, false},
        {"kind 4, A 0, at a foe with B 1", 4, true, 0, 0, true, rat, 1, false},
        {"kind 4, A 1, at a foe with B 0", 4, true, 1, 0, true, rat, 0, true},
        {"kind 4, A 1, at a member: no foe decides", 4, true, 1, 0, true, brann, 0, false},
        {"kind 4, A 1, a foe's placement without targetSide", 4, true, 1, 0, false, rat, 0, false},
        {"kind 5, placement B 1", 5, true, 0, 1, true, rat, 0, true},
        {"kind 5, placement B 0", 5, true, 0, 0, true, rat, 0, false},
        {"kind 2: the placement test alone", 2, true, 0, 1, false, nullptr, 0, false},
    };
    eng::GameObject* owner = eng::GameObject::Create("owner");
    for (const Case& c : cases) {
        game::BattleUnit* actor = c.partyActor ? ada : rat;
        formation.SetKind(c.kind);
        auto action = Action(actor, Command(730, 2));
        if (c.target != nullptr) {
            action->targets = {c.target};
            // Only placement B of the target is written, because that is the value the rule reads
            // when a target decides.
            c.target->placementB = c.targetPlacementB;
        }
        actor->placementA = c.placementA;
        actor->placementB = c.placementB;
        // The rule is checked twice for each case: here on its own, and below as the flag that the
        // player receives.
        EXPECT_EQ(BattleResourceSet::IsActorMirrored(action.get(), c.targetSide), c.mirrored) << c.what;

        BattleResourceSet set;
        std::vector<bool> flags;
        set.player = [&flags](const game::BattleAction*, const BattleResourceSet::Effect&, bool mirrored) {
            flags.push_back(mirrored);
        };
        // Prepare gives the set the action that PlayExtraEffect(targetSide) judges; StartLoad then
        // supplies the effect and the owner.
        set.Prepare(*action);
        set.StartLoad(owner, 902);
        set.PlayExtraEffect(c.targetSide);
        // Comparing the whole list checks the count as well: exactly one play, with the expected
        // flag.
        EXPECT_EQ(flags, std::vector<bool>{c.mirrored}) << c.what;
    }
    // The placements and the kind are put back before the null checks, so those answers cannot
    // come from values the last case left.
    for (game::BattleUnit* unit : {ada, brann, rat})
        unit->placementA = unit->placementB = 0;
    formation.SetKind(0);
    EXPECT_FALSE(BattleResourceSet::IsActorMirrored(nullptr, true)) << "no action";
    EXPECT_FALSE(BattleResourceSet::IsActorMirrored(Action(nullptr, Command(731, 2)).get(), false))
        << "no actor";
}

TEST_F(BattleResourceSetTest, TheVariant6SpecialActionsAndTheSceneObjects) {
    // An action qualifies either by command id 8 or by effect id 348. The plain one has command 9
    // and no effect id of its own, so it shows that command 9 alone does not qualify.
    auto special = Action(party[0].get(), Command(8, 2));
    auto byEffect = Action(party[0].get(), Command(9, 2));
    byEffect->effectId = 348;
    auto plain = Action(party[0].get(), Command(9, 2));
    EXPECT_FALSE(BattleResourceSet::IsVariant6SpecialAction(*special)) << "another variant";
    // The same action objects are judged before and after the switch, so the changed answer comes
    // from the variant alone.
    RunAsVariant(6);
    EXPECT_TRUE(BattleResourceSet::IsVariant6SpecialAction(*special));
    EXPECT_TRUE(BattleResourceSet::IsVariant6SpecialAction(*byEffect));
    EXPECT_FALSE(BattleResourceSet::IsVariant6SpecialAction(*plain));
    EXPECT_TRUE(BattleResourceSet::HasSceneObjects());
    EXPECT_EQ(BattleResourceSet::GetSceneRoot(), scene);
}

TEST_F(BattleResourceSetTest, ThePartyEffectRunsAsOneTaskAndTheBehaviourWaitsForItsTaskAndItsActor) {
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    game::BattleUnit* ada = party[0].get();
    const std::int32_t adaId = ada->GetCharacter()->GetCharacterId();
    // The bridge is addressed by character ids, not by units; it has to find Ada itself and make
    // her the anchor of the task.
    bridge.PlayEffectOnParty({adaId}, 902);
    ASSERT_EQ(bridge.GetEffectTasks().size(), 1u);
    game::EffectPlayRequest* task = bridge.FindEffectTask(902);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetAnchor(), ada);
    EXPECT_EQ(task->GetTargets(), std::vector<game::BattleUnit*>{ada});
    EXPECT_EQ(bridge.FindEffectTask(901), nullptr);
    bridge.Update();
    EXPECT_TRUE(bridge.GetEffectTasks().empty()) << "loaded, played and finished: the task leaves the list";

    // Ada's view with its actor; the behaviour plays the character effect while her body is away.
    eng::GameObject* object = eng::GameObject::Create("ada");
    auto* view = object->AddComponent<game::PartyUnitView>();
    eng::GameObject* body = eng::GameObject::Create("body");
    // The body is a child of the view's object with its own transform, whose position is what gets
    // compared with the actor's reference position.
    body->transform()->SetParent(object->transform());
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    // The controller is a local to which the view keeps a bare pointer, so Ada's view is taken
    // away again at the end of the test.
    game::UnitMotionController motion(true);
    auto actor = std::make_shared<game::ActorStateMachineBase>();
    motion.SetActorStateMachine(actor);
    view->motion = &motion;
    ada->SetView(eng::Ref<eng::Object>(object));

    game::IdBehaviourBase behaviour;
    behaviour.Init(ada, nullptr);
    actor->SetHoldA(false);
    // With the reference set to the body's own position the distance is zero, so the body does not
    // count as away and no effect starts.
    actor->SetReferencePosition(body->transform()->position());
    EXPECT_FALSE(behaviour.PlayPartyCharacterEffect()) << "the body is at its reference position";
    // Moving the reference 5 units along x makes the body count as away without touching the body
    // itself.
    actor->SetReferencePosition({5.0f, 0.0f, 0.0f});
    // The sample may or may not have a row for this effect. One is added only if it is missing, so
    // an existing record is not overwritten.
    const auto* record = game::RecordLookup::Find<game::Table44Record>(game::IdBehaviourBase::kSceneEffectId);
    if (record == nullptr) {
        auto* table = const_cast<game::RecordDictionary<game::Table44Record>*>(
            game::RecordLookup::All<game::Table44Record>());
        table->Put(
            master_test::MakeRecord<game::Table44Record>({{0, game::IdBehaviourBase::kSceneEffectId}}));
    }
    EXPECT_TRUE(behaviour.PlayPartyCharacterEffect());
    EXPECT_TRUE(actor->characterEffectPlayed);
    ASSERT_NE(bridge.FindEffectTask(game::IdBehaviourBase::kSceneEffectId), nullptr);
    EXPECT_EQ(bridge.GetEffectTasks().front()->GetAnchor(), ada);
    // Neither the body nor the reference has moved, so the refusal comes from the first task still
    // being in the bridge's list.
    EXPECT_FALSE(behaviour.PlayPartyCharacterEffect()) << "its task still runs";
    bridge.Update();
    EXPECT_TRUE(behaviour.PlayPartyCharacterEffect()) << "the task has finished";

    game::IdBehaviourBase onFoe;
    onFoe.Init(foes[0].get(), nullptr);
    EXPECT_FALSE(onFoe.PlayPartyCharacterEffect()) << "only for a party unit";
    // The view is cleared while its controller still exists. The update after it deals with the
    // task that the last successful call started.
    ada->SetView(eng::Ref<eng::Object>());
    bridge.Update();
}

TEST_F(BattleResourceSetTest, TheAlternativeIdleFollowsAPartyMembersFirstSavedValueAndNeverAFoes) {
    // Owns the controller and shares the actor, so each Stage must stay alive for as long as a
    // unit has the view that points at them.
    struct Stage {
        eng::GameObject* object;
        std::unique_ptr<game::UnitMotionController> motion;
        std::shared_ptr<game::ActorStateMachineBase> actor;
    };
    const auto stage = [](game::BattleUnit& unit, bool isParty) {
        Stage made{eng::GameObject::Create("unit"), std::make_unique<game::UnitMotionController>(isParty),
                   std::make_shared<game::ActorStateMachineBase>()};
        // The two branches make different view types, so one is cast to the common base to give
        // the conditional a single type.
        game::BattleUnitView* view =
            isParty ? static_cast<game::BattleUnitView*>(made.object->AddComponent<game::PartyUnitView>())
                    : made.object->AddComponent<game::EnemyUnitView>();
        eng::GameObject* body = eng::GameObject::Create("body");
        body->transform()->SetParent(made.object->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        made.motion->SetActorStateMachine(made.actor);
        // The view gets the bare pointer. Returning the Stage moves the unique_ptr but not the
        // controller it owns, so the pointer stays good.
        view->motion = made.motion.get();
        unit.SetView(eng::Ref<eng::Object>(made.object));
        return made;
    };
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    Stage adaStage = stage(*ada, true);
    Stage ratStage = stage(*rat, false);
    game::IdBehaviourBase onAda;
    onAda.Init(ada, nullptr);
    game::IdBehaviourBase onRat;
    onRat.Init(rat, nullptr);

    // Value 1 switches the alternative idle on and value 2 below switches it off again.
    // RefreshMotionRow has to run after each change to carry the value to the actor.
    ada->GetCharacter()->SetSavedIntA(1);
    onAda.RefreshMotionRow();
    onRat.RefreshMotionRow();
    EXPECT_TRUE(adaStage.actor->alternativeIdle);
    EXPECT_FALSE(ratStage.actor->alternativeIdle) << "a foe has no saved value";
    // The idle goes by the motion controller's counter and side flag, not by the actor's flag.
    adaStage.motion->PlayIdle();
    // The actor's flag is true at this point and the idle still ends in state 0, which shows that
    // PlayIdle does not read it.
    EXPECT_EQ(adaStage.actor->GetCurrentState(), 0);

    ada->GetCharacter()->SetSavedIntA(2);
    onAda.RefreshMotionRow();
    EXPECT_FALSE(adaStage.actor->alternativeIdle);
    // Both views point at controllers owned by the local stages, so they are detached before those
    // go out of scope.
    ada->SetView(eng::Ref<eng::Object>());
    rat->SetView(eng::Ref<eng::Object>());
}

// While a battle-wide effect hides the actions' effects, the main effect (and a second one) does not play but
// the kind, tail and extra effects do; once it ends the main effect plays again.
TEST_F(BattleResourceSetTest, WhileABattleWideEffectHidesActionEffectsOnlyTheMainAndSecondAreSkipped) {
    // The order matters: the factory is registered first, Init then sets up the registry, and only
    // after that can the battle add effect 7.
    game::VariantTypes<game::BattleEffectFactoryProvider>::Register(
        [] { return std::make_unique<HidingFactory>(); });
    game::BattleEffectFactoryRegistry::Instance().Init();
    auto* types = const_cast<game::RecordDictionary<game::Table87Record>*>(
        game::RecordLookup::All<game::Table87Record>());
    ASSERT_NE(types->begin(), types->end());
    // This comes before the search for a kind 4 row. The replacement sets no kind, so a first row
    // that was of kind 4 stops answering for it and the search goes on to another row.
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, types->begin()->GetId()}, {23, 902}}));
    // The first row of kind 4 answers for the kind: a sample row of that kind takes the test's values.
    std::int32_t kindRow = 950;
    for (const game::Table87Record& type : *types)
        if (type.GetInt(1) == 4) {
            kindRow = type.GetId();
            break;
        }
    // Put replaces the row that was found or, if the sample has none of kind 4, adds row 950.
    // Either way kind 4 now names effect 902.
    types->Put(master_test::MakeRecord<game::Table87Record>({{0, kindRow}, {1, 4}, {2, -1}, {3, 902}}));
    auto action = Action(party[0].get(), Command(712, 4));
    // The tail effect plays only for an action with targets, so without this line one 902 would be
    // missing from both lists.
    action->targets.push_back(foes[0].get());
    BattleResourceSet set;
    std::vector<std::int32_t> played;
    RecordPlays(set, played);
    set.Prepare(*action);
    eng::GameObject* owner = eng::GameObject::Create("owner");
    set.StartLoad(owner, 902);
    // Everything is loaded before the hiding starts, so a skipped play cannot be put down to an
    // unfinished load.
    ASSERT_TRUE(set.AllLoaded());
    const auto playAll = [&set] {
        set.PlayMainEffect();
        set.PlaySecondEffect();
        set.PlayKindEffect();
        set.PlayTailEffect();
        set.PlayExtraEffect();
    };

    ASSERT_TRUE(Battle().GetEffectRegistry().Add(7, nullptr));
    // Confirms that the effect is running and hides; otherwise the main effect would play and the
    // failure would seem to lie in the set.
    ASSERT_TRUE(Battle().GetEffectRegistry().AnyHidesActionEffects());
    playAll();
    // The three effects share the id 902, so it is the count of three and the absence of 901 that
    // tell what was skipped.
    EXPECT_EQ(played, (std::vector<std::int32_t>{902, 902, 902})) << "the kind, tail and extra effects";

    // There is no new Prepare after the removal: hiding skips the play but leaves the loads in
    // place, so 901 plays from the same set.
    Battle().GetEffectRegistry().Remove(7);
    played.clear();
    playAll();
    EXPECT_EQ(played, (std::vector<std::int32_t>{901, 902, 902, 902}))
        << "the second effect, 903, has no record";
}

}  // namespace
