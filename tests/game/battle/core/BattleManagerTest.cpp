/*
 * Drives the battle context singleton through set-up, roster changes and reset, and checks what
 * each leaves behind. Setup swaps the sub-managers for new objects, while Reset empties the
 * present ones and keeps a few values. Process-wide seams, which are replaceable functions, link
 * the parts: a test clears or replaces them before calling Setup and then watches which ones Setup
 * fills or calls. The later tests follow the data record from JSON text to the seams that read it,
 * and a played effect piece to the battle object.
 */
#include "game/battle/core/BattleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSceneObject.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitTables.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/EffectHoldPart.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using ManagerUnits = std::vector<game::BattleUnit*>;

class BattleManagerTest : public loop_test::LoopTest {
protected:
    // The roster keeps plain pointers in a context shared by the tests, so it is emptied before
    // the next one starts.
    void TearDown() override { Battle().GetRoster().Clear(); }
};

TEST_F(BattleManagerTest, SetupMakesANewSetOfSubManagersAndResetEmptiesThem) {
    // The old addresses are compared and never followed, since Setup replaces the objects behind
    // them.
    game::BattleActionQueue* oldQueue = &Queue();
    game::BattleOutcomeJudge* oldJudge = &Battle().GetOutcomeJudge();
    Battle().SetFormationKind(3);
    Battle().SetCostRecordId(5);
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_NE(&Queue(), oldQueue);
    EXPECT_NE(&Battle().GetOutcomeJudge(), oldJudge);
    EXPECT_EQ(Battle().GetFormationKind(), -1);
    EXPECT_EQ(Battle().GetCostRecordId(), 0);
    EXPECT_EQ(Battle().GetStageInfo().timeScale, 1.0f);
    ASSERT_NE(Battle().GetBattleSystem(), nullptr) << "made by the battle rules object";
    // A battle needs its scene object: a null one raises an error instead of being accepted.
    EXPECT_THROW(Battle().Setup(nullptr, nullptr), eng::NullReferenceException);

    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    Battle().StartEncounter(nullptr, true);
    EXPECT_TRUE(Battle().IsActive());
    EXPECT_TRUE(Battle().IsSpecialBattle());
    Queue().Enqueue(Action(&foe, 0, Command(1, 1)));
    // Gives the judge, the bridge and the flags something to lose before Reset. The judge goes
    // back to 0, while the bridge keeps its 5 and flag 7 stays, so the last result can still be
    // read after the judge has been emptied.
    Battle().GetOutcomeJudge().SetOutcome5();
    Battle().GetScriptBridge().SetRecordedOutcome(5);
    Battle().BattleFlags() = {7};
    Battle().Reset();
    EXPECT_FALSE(Battle().IsActive());
    EXPECT_TRUE(Battle().GetEnemyUnits().empty());
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 0);
    EXPECT_EQ(Battle().GetScriptBridge().GetRecordedOutcome(), 5) << "the recorded outcome survives a reset";
    EXPECT_TRUE(Battle().HasBattleFlag(7)) << "flags stay until the next encounter";
    EXPECT_TRUE(Battle().GetBattleSystem()->IsRunning());
}

TEST_F(BattleManagerTest, TheClockMarksAndVariantFlag) {
    // The clock takes 1.5, then ignores 2.0 while frozen. Freezing blocks additions but not
    // ResetBattleTime, and the clock counts again from 0 once it is released. These values are
    // exact in binary, so plain equality holds.
    Battle().AddBattleTime(1.5f, true);
    Battle().SetClockFrozen(true);
    Battle().AddBattleTime(2.0f, true);
    EXPECT_EQ(Battle().GetBattleClock(), 1.5f) << "frozen";
    Battle().ResetBattleTime();
    EXPECT_EQ(Battle().GetBattleClock(), 0.0f) << "zeroed while frozen too";
    Battle().SetClockFrozen(false);
    Battle().AddBattleTime(2.0f, false);
    EXPECT_EQ(Battle().GetBattleClock(), 2.0f);

    Battle().SetCommandMark(4);
    Battle().SetCommandMark(4);
    EXPECT_TRUE(Battle().GetCommandMark(4));
    EXPECT_FALSE(Battle().GetCommandMark(5));

    // Two conditions have to meet: build variant 6 and a cost record other than 0. The battle
    // starts here with no cost record, so the variant alone gives false.
    game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
    EXPECT_FALSE(Battle().IsVariant6Flagged()) << "no cost record";
    Battle().SetCostRecordId(3);
    EXPECT_TRUE(Battle().IsVariant6Flagged());
}

TEST_F(BattleManagerTest, TheRosterOrdersThePartyAndTakesFoesOffTheField) {
    game::PartyBattleUnit a(nullptr);
    game::PartyBattleUnit b(nullptr);
    game::PartyBattleUnit c(nullptr);
    // Added as slots 2, 0, 1, the party comes back as 0, 1, 2, which is b, c, a: the roster orders
    // by slot index and not by the order of adding.
    a.SetSlotIndex(2);
    b.SetSlotIndex(0);
    c.SetSlotIndex(1);
    game::BattleUnitRoster& roster = Battle().GetRoster();
    roster.AddPartyUnit(&a);
    roster.AddPartyUnit(&b);
    roster.AddPartyUnit(&c);
    EXPECT_EQ(Battle().GetPartyUnits(), (ManagerUnits{&b, &c, &a}));

    EXPECT_FALSE(Battle().AllPartyUnitsMatch()) << "members without a controller choose nothing";

    game::EnemyBattleUnit& one = Enemy(1);
    game::EnemyBattleUnit& two = Enemy(2);
    game::EnemyBattleUnit& three = Enemy(3);
    for (game::BattleUnit* foe : ManagerUnits{&one, &two, &three})
        roster.AddEnemyUnit(foe);
    EXPECT_EQ(Battle().GetAllUnits(), (ManagerUnits{&b, &c, &a, &one, &two, &three}));
    // An action waiting for one of the foes shows that leaving the field also takes a unit's
    // commands out of the queue.
    Queue().Enqueue(Action(&two, 0, Command(1, 1)));
    roster.RemoveAllEnemies();
    EXPECT_TRUE(Battle().GetEnemyUnits().empty());
    EXPECT_EQ(Battle().GetRemovedEnemies(), (ManagerUnits{&one, &two, &three}));
    EXPECT_TRUE(one.IsRemoved() && two.IsRemoved() && three.IsRemoved());
    EXPECT_TRUE(Queue().IsEmpty()) << "their actions cancelled";

    roster.Clear();
    // With no members there is nobody to fail the test, so the answer is true, whereas the three
    // members above gave false.
    EXPECT_TRUE(Battle().AllPartyUnitsMatch()) << "an empty party";
    game::EnemyBattleUnit& viewed = Enemy(4);
    auto* view = eng::GameObject::Create("foe view");
    viewed.SetView(eng::Ref<eng::Object>(view));
    roster.AddEnemyUnit(&viewed);
    roster.RemoveEnemyBySlot(9);
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 1u) << "no foe in slot 9";
    roster.RemoveEnemyBySlot(4);
    // The list names viewed alone, so Clear above also dropped the three foes removed earlier.
    EXPECT_EQ(Battle().GetRemovedEnemies(), ManagerUnits{&viewed});
    // The loss of the view is looked at after a frame has run, so the engine can finish destroying
    // the object.
    Frames(1);
    EXPECT_TRUE(viewed.HasLostView());
}

// What of the context is already new at a point of the set-up: each sub-manager compared with the one the
// context held before.
struct SetupSnapshot {
    bool unitManager = false;
    bool conditions = false;
    bool battleData = false;
    bool queue = false;
    bool sceneObjects = false;
    bool counters = false;
    bool dropTable = false;
    bool rewardTally = false;
    bool unitTables = false;
    bool judge = false;
    bool markers = false;
    bool bridge = false;
};

// A time system that tells when it is reset, and what the context still holds then.
class ResetWatchingSystem : public game::BattleSystemBase {
public:
    std::function<void()> onReset;
    // The callback runs before the base class resets, so it sees the context at the moment the
    // time system's turn comes.
    void Reset() override {
        if (onReset)
            onReset();
        BattleSystemBase::Reset();
    }
};

TEST_F(BattleManagerTest, SetupMakesItsSubManagersInOrderAndResetClearsThemInOrder) {
    game::BattleManager& battle = Battle();
    const auto* unitManager = &battle.GetUnitManager();
    const auto* conditions = &battle.GetConditionManager();
    const auto* battleData = &battle.GetBattleData();
    const auto* queue = &battle.GetActionQueue();
    const auto* sceneObjects = &battle.GetSceneObjects();
    const auto* counters = &battle.GetCounterTable();
    const auto* dropTable = &battle.GetDropTable();
    const auto* rewardTally = &battle.GetRewardTally();
    const auto* unitTables = &battle.GetUnitTables();
    const auto* judge = &battle.GetOutcomeJudge();
    const auto* markers = &battle.GetMarkers();
    const auto* bridge = &battle.GetScriptBridge();
    const auto snapshot = [&] {
        // The values fill SetupSnapshot by position, and as each is a bool the compiler cannot
        // notice a swap: a field added or moved there needs the same change here.
        return SetupSnapshot{
            &battle.GetUnitManager() != unitManager,   &battle.GetConditionManager() != conditions,
            &battle.GetBattleData() != battleData,     &battle.GetActionQueue() != queue,
            &battle.GetSceneObjects() != sceneObjects, &battle.GetCounterTable() != counters,
            &battle.GetDropTable() != dropTable,       &battle.GetRewardTally() != rewardTally,
            &battle.GetUnitTables() != unitTables,     &battle.GetOutcomeJudge() != judge,
            &battle.GetMarkers() != markers,           &battle.GetScriptBridge() != bridge};
    };
    std::vector<std::string> steps;
    SetupSnapshot atTimeSystem;
    SetupSnapshot atLogPanel;
    // How often the scene object had been prepared (its two holders made or emptied) when a step ran; the
    // fixture's own set-up prepared it once.
    std::int32_t preparedAtTimeSystem = 0;
    std::int32_t preparedAtLogPanel = 0;
    const auto prepared = [&] {
        // Counts as 0 unless the scene object has the component and both of its holders, so a
        // half-prepared scene cannot pass for a prepared one.
        const auto* holders = scene->GetComponent<game::BattleSceneObject>();
        return holders != nullptr && holders->GetBackgroundHolder() != nullptr &&
                       holders->GetEffectHolder() != nullptr
                   ? holders->GetPreparations()
                   : 0;
    };
    // Kept by the test as well as handed to the context, so onReset can be set later, after Setup
    // has finished.
    auto watching = std::make_shared<ResetWatchingSystem>();
    // Setup calls this in the middle of its work, which lets the test look at the context at that
    // point; the log panel hook below does the same near the end.
    game::BattleLoopSeams::Current().createTimeSystem = [&] {
        steps.push_back("time system");
        atTimeSystem = snapshot();
        preparedAtTimeSystem = prepared();
        return watching;
    };
    game::BattleStageSeams& stage = game::BattleStageSeams::Current();
    std::vector<std::string> logged;
    stage.handToLogPanel = [&](game::BattleManager& context) {
        steps.push_back("log panel");
        atLogPanel = snapshot();
        preparedAtLogPanel = prepared();
        EXPECT_EQ(context.GetCostRecordId(), 0);
        context.SetLogView([&logged](std::string_view line) { logged.emplace_back(line); });
    };
    // The 8 gives the check in the log panel hook its meaning: by then Setup has put the cost
    // record back to 0.
    battle.SetCostRecordId(8);
    battle.Setup(eng::Ref<eng::Object>(scene), nullptr);

    EXPECT_EQ(steps, (std::vector<std::string>{"time system", "log panel"}));
    // Step 5: the unit manager is made, the condition manager not yet.
    EXPECT_TRUE(atTimeSystem.unitManager);
    EXPECT_FALSE(atTimeSystem.conditions);
    // Step 10: the scene object is prepared (its two holders made under it) after the time system.
    EXPECT_EQ(preparedAtTimeSystem, 1);
    EXPECT_EQ(preparedAtLogPanel, 2);
    // Step 19: everything is made.
    EXPECT_TRUE(atLogPanel.sceneObjects && atLogPanel.counters && atLogPanel.dropTable &&
                atLogPanel.rewardTally && atLogPanel.unitTables && atLogPanel.judge && atLogPanel.markers &&
                atLogPanel.bridge);
    EXPECT_EQ(battle.GetSceneObjects().GetSceneObject().get(), scene);
    EXPECT_FALSE(battle.GetBattleData().HasRecord());
    battle.AddLogLine("first line");
    EXPECT_EQ(logged, std::vector<std::string>{"first line"}) << "the registered log view hears the lines";

    // Reset: the time system is reset after the formation kind and before the roster and the tables.
    game::PartyBattleUnit member(nullptr);
    battle.GetRoster().AddPartyUnit(&member);
    battle.SetFormationKind(2);
    game::EnemyRecord monster;
    battle.GetDropTable().AddDefeated(&monster);
    battle.GetRewardTally().AddDefeated(&monster, 10, 3);
    battle.GetRewardTally().AddLostMoney(-40);
    battle.GetUnitTables().First()[1] = 2;
    bool sawOrder = false;
    // The kind is already -1 here, while the member, the defeated foe, the unit table and the
    // scene objects are untouched. As sawOrder starts false, the test also fails when the time
    // system is not reset at all.
    watching->onReset = [&] {
        sawOrder = battle.GetFormationKind() == -1 && battle.GetPartyUnits().size() == 1 &&
                   battle.GetDropTable().GetDefeated().size() == 1 && !battle.GetUnitTables().IsEmpty() &&
                   !battle.GetSceneObjects().WasReset();
    };
    battle.Reset();
    EXPECT_TRUE(sawOrder);
    EXPECT_TRUE(battle.GetPartyUnits().empty());
    EXPECT_TRUE(battle.GetDropTable().GetDefeated().empty());
    EXPECT_TRUE(battle.GetRewardTally().GetDefeated().empty());
    EXPECT_EQ(battle.GetRewardTally().GetLostMoney(), 0);
    EXPECT_EQ(battle.GetRewardTally().GetExtraMoney(), 0);
    EXPECT_EQ(battle.GetRewardTally().GetStolenMoney(), 0);
    EXPECT_TRUE(battle.GetUnitTables().IsEmpty());
    EXPECT_TRUE(battle.GetSceneObjects().WasReset());
}

TEST_F(BattleManagerTest, TheUnitListsAreCopiesAndTheActingPartyLeavesOutDisabledMembers) {
    // Stand-in units with parameters; the roster's party list takes units of either class.
    game::EnemyBattleUnit& able = Enemy(0);
    game::EnemyBattleUnit& down = Enemy(1);
    game::PartyBattleUnit bare(nullptr);
    bare.SetSlotIndex(2);
    // The condition list takes a plain pointer, so the test keeps the record alive through this
    // variable while the list is read.
    auto disabling = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 5}, {19, 1}});
    down.GetParameters()->Conditions().push_back(disabling.get());
    for (game::BattleUnit* unit : ManagerUnits{&able, &down, &bare})
        Battle().GetRoster().AddPartyUnit(unit);

    std::vector<game::BattleUnit*> copy = Battle().GetPartyUnits();
    copy.clear();
    EXPECT_EQ(Battle().GetPartyUnits().size(), 3u) << "changing a copy leaves the roster alone";
    // down is dropped for its condition. bare has no parameters and so no conditions that could
    // disable it, and the order of the rest is kept.
    EXPECT_EQ(Battle().GetRoster().GetActingPartyUnits(), (ManagerUnits{&able, &bare}))
        << "a disabled member stays out; one without parameters acts";
}

}  // namespace

namespace {

// The battle's data record read from its JSON text: the designated member reaches the outcome judge through
// the loop's seam once the battle is set up; bad text keeps the record held before.
TEST_F(BattleManagerTest, TheBattleDataRecordNamesTheDesignatedMemberAndBadTextKeepsTheOldRecord) {
    // Emptied first, so an answer from the seam after Setup shows that Setup has connected it.
    // Without a record it answers 0.
    game::BattleLoopSeams::Current().designatedCharacterId = nullptr;
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    game::BattleDataHolder& data = Battle().GetBattleData();
    EXPECT_FALSE(data.HasRecord());
    EXPECT_EQ(game::BattleLoopSeams::DesignatedCharacterId(), 0);
    // One record fills several tables at once, and each is read back through its own lookup:
    // command 40 gives 41, formation 2 gives 1.5, sprite id 6 gives the shade's veil.
    data.LoadRecord(
        R"({"designatedCharacterId": 3, "commandReplacements": [{"commandId": 40, "replacementId": 41}],
                        "formationOffsets": [{"formationId": 2, "offsetX": 1.5}],
                        "weaponFollowUps": [{"weaponId": 13, "commandId": 14, "chance": 30}],
                        "spriteReplacements": [{"id": 6, "assetGroup": "battle_enemy_shade", "assetName": "veil",
                                                "offsetX": 4, "offsetY": -2, "secondOffsetX": 1,
                                                "secondOffsetY": 3}]})",
        "battle_data");
    EXPECT_TRUE(data.HasRecord());
    ASSERT_NE(data.GetWeaponFollowUps(), nullptr);
    ASSERT_EQ(data.GetWeaponFollowUps()->size(), 1u);
    EXPECT_EQ(data.GetWeaponFollowUps()->front().weaponId, 13);
    EXPECT_EQ(data.GetWeaponFollowUps()->front().commandId, 14);
    EXPECT_EQ(data.GetWeaponFollowUps()->front().chance, 30);
    EXPECT_EQ(game::BattleLoopSeams::DesignatedCharacterId(), 3);
    EXPECT_EQ(data.FindReplacement(40), 41);
    EXPECT_EQ(data.GetFormationOffset(2), 1.5f);
    const game::BattleDataHolder::SpriteReplacement* replacement = data.FindSpriteReplacement(6);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->assetGroup, "battle_enemy_shade");
    EXPECT_EQ(replacement->assetName, "veil");
    EXPECT_EQ(replacement->offsetX, 4);
    EXPECT_EQ(replacement->offsetY, -2);
    EXPECT_EQ(replacement->secondOffsetX, 1);
    EXPECT_EQ(replacement->secondOffsetY, 3);
    EXPECT_EQ(data.FindSpriteReplacement(5), nullptr);

    // The texts break at different depths: an array as the root, an object cut off, a wrong type
    // for a field, a wrong type for a list entry, and at last a good id beside a number for the
    // group.
    const std::vector<std::string_view> bad = {"[1, 2]",
                                               "{",
                                               R"({"designatedCharacterId": "Ada"})",
                                               R"({"commandReplacements": 4})",
                                               R"({"formationOffsets": [3]})",
                                               R"({"weaponFollowUps": [5]})",
                                               R"({"spriteReplacements": [6]})",
                                               R"({"spriteReplacements": [{"id": 6, "assetGroup": 7}]})"};
    for (std::string_view text : bad) {
        // Caught by hand because the message matters too: it has to name the source given as the
        // second argument, so a reader can find the bad table.
        try {
            data.LoadRecord(text, "battle_data");
            ADD_FAILURE() << text << " was taken";
        } catch (const eng::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("'battle_data'"), std::string::npos) << error.what();
        }
        // Loading is all or nothing: after each bad text the values of the first record are still
        // there.
        EXPECT_EQ(data.GetDesignatedCharacterId(), 3) << text;
        EXPECT_EQ(data.FindReplacement(40), 41) << text;
        EXPECT_NE(data.GetWeaponFollowUps(), nullptr) << text;
        EXPECT_NE(data.FindSpriteReplacement(6), nullptr) << text;
    }
    // An empty object is a valid record and takes the place of the old one whole; nothing is
    // merged. The missing table reads as null, not as an empty list, so callers have to check the
    // pointer.
    data.LoadRecord("{}", "battle_data");
    EXPECT_EQ(data.GetDesignatedCharacterId(), 0) << "a later record replaces the one before";
    EXPECT_EQ(data.GetWeaponFollowUps(), nullptr) << "a record without the table has none";
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_FALSE(Battle().GetBattleData().HasRecord()) << "each set-up starts without one";
}

}  // namespace

namespace {

// The set-up installs the data record's flash colours, the asset path names and the hand tests as the
// battle's seams: a repeated strike alternates its hands, every other action keeps the class-kind hand.
TEST_F(BattleManagerTest, SetupInstallsTheFlashColoursAssetNamesAndHandTests) {
    // These seams are emptied so that finding them filled afterwards has to be Setup's work.
    game::BattleLoopSeams::Current().flashColours = nullptr;
    game::BattleLoopSeams::Current().assetPathName = nullptr;
    game::BattleSeams& seams = game::BattleSeams::Current();
    seams.handTestWithPrevious = nullptr;
    seams.handTestCommand = nullptr;
    seams.handTestDefault = nullptr;
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    // The seam asks the battle data at each call, so it is empty here and shows the record loaded
    // next without another Setup.
    EXPECT_TRUE(game::BattleLoopSeams::FlashColours().empty());
    Battle().GetBattleData().LoadRecord(
        R"({"flashColours": [{"marks": [4, 9], "first": [255, 0, 0], "second": [0, 0, 128]}]})",
        "battle_data");
    const auto flashes = game::BattleLoopSeams::FlashColours();
    ASSERT_EQ(flashes.size(), 1U);
    EXPECT_EQ(flashes[0].marks, (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(flashes[0].first, (std::array<std::int32_t, 3>{255, 0, 0}));
    EXPECT_EQ(flashes[0].second, (std::array<std::int32_t, 3>{0, 0, 128}));
    // 256 is one past the largest value of a colour part, so the whole record is refused.
    EXPECT_THROW(
        Battle().GetBattleData().LoadRecord(
            R"({"flashColours": [{"marks": [1], "first": [256, 0, 0], "second": [0, 0, 0]}]})", "bad"),
        eng::FormatException);
    EXPECT_EQ(game::BattleLoopSeams::FlashColours().size(), 1U) << "the bad record changed nothing";
    // The run's asset path table has no record of the pair.
    EXPECT_EQ(game::BattleLoopSeams::AssetPathName(3, 7), "");

    ASSERT_TRUE(seams.handTestWithPrevious && seams.handTestCommand && seams.handTestDefault);
    // In the calls below the second argument is the hand of the strike before, 0 for none, and
    // true means the class-kind hand: after hand 1 comes the other one, after hand 2 comes hand 1
    // again.
    game::BattleAction action;
    // Without a character the class-kind hand is hand 1.
    EXPECT_FALSE(seams.handTestWithPrevious(action, 1)) << "after a strike with it, the other hand";
    EXPECT_TRUE(seams.handTestWithPrevious(action, 2));
    EXPECT_TRUE(seams.handTestWithPrevious(action, 0)) << "the first strike";
    EXPECT_TRUE(seams.handTestCommand(action));
    EXPECT_TRUE(seams.handTestDefault(action));
}

// A rules object that keeps what the played pieces register.
class RecordingRules : public game::BattleRules {
public:
    void RegisterEffect(eng::Object* key, eng::Component* display) const override {
        registered.emplace_back(key, display);
    }
    // Mutable because RegisterEffect is const in the base class yet has to note the call.
    mutable std::vector<std::pair<eng::Object*, eng::Component*>> registered;
};

TEST_F(BattleManagerTest, APlayedPieceRegistersWithTheBattleObjectAndMayLetTheHoldObjectGo) {
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    RecordingRules rules;
    // The seam points at a local object, which is why it is set back to null at the end of the
    // test.
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };

    eng::GameObject* piece = eng::GameObject::Create("Piece");
    auto* info = piece->AddComponent<game::EffectObjectInfo>();
    eng::GameObject* key = eng::GameObject::Create("Key");
    info->registrationKey = key;
    eng::GameObject* look = eng::GameObject::Create("Look");
    // The renderer sits on a child and not on the piece itself, so the match on rules.registered
    // below shows that Setup searches the piece's children.
    look->transform()->SetParent(piece->transform(), false);
    auto* sprite = look->AddComponent<eng::SpriteRenderer>();

    eng::GameObject* hold = eng::GameObject::Create("Hold");
    // The locked part comes first, so a check that stopped at it would wrongly keep the object.
    for (const bool locked : {true, false, false}) {
        eng::GameObject* part = eng::GameObject::Create("Hold part");
        part->transform()->SetParent(hold->transform(), false);
        part->AddComponent<game::EffectHoldPart>()->locked = locked;
    }
    // This reference turns false once the engine has destroyed the object, so it serves as the
    // sign of life.
    eng::Ref<eng::GameObject> held = hold;
    Battle().holdObject = hold;

    // Kept pieces and pieces without the flag leave the hold alone.
    info->Setup({}, false, true);
    // The third argument marks a piece that is kept. The calls cover kept without the flag, kept
    // with it, and not kept without it; the hold goes when the piece is not kept and the flag is
    // set.
    info->removesHold = true;
    info->Setup({}, false, true);
    info->removesHold = false;
    info->Setup({}, false, false);
    Frames(1);
    EXPECT_TRUE(static_cast<bool>(held));
    ASSERT_EQ(rules.registered.size(), 3u) << "every set-up registers";
    EXPECT_EQ(rules.registered[0], (std::pair<eng::Object*, eng::Component*>{key, sprite}));

    info->removesHold = true;
    info->Setup({}, false, false);
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(held)) << "one unlocked part lets it go";

    // All locked: it stays.
    eng::GameObject* locked = eng::GameObject::Create("Locked hold");
    // No value is set for locked, so this relies on a new part being locked from the start.
    // removesHold is still true from above, which leaves the lock as the one thing that saves the
    // object.
    locked->AddComponent<game::EffectHoldPart>();
    eng::Ref<eng::GameObject> stays = locked;
    Battle().holdObject = locked;
    info->Setup({}, false, false);
    Frames(1);
    EXPECT_TRUE(static_cast<bool>(stays));
    game::BattleSeams::Current().battleObject = nullptr;
}

}  // namespace
