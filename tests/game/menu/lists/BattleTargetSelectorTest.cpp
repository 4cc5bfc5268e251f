/*
 * Drives the battle target selector from a command's kind and scope to the units and code it
 * reports through onDecided. Open builds a matching ability and command and starts the selector;
 * Step and Tap then advance frames and tick it by hand. The first tests cover the plain layout:
 * first state, remembered targets, grid moves, the random pick, refusals, markers and clicks.
 * TwoSidedSelectorTest repeats the work for open modes 4 and 5, where units stand on either side.
 * A requested state is entered on a later Tick, which is why the tests step before they read
 * CurrentState.
 */
#include "game/menu/lists/BattleTargetSelector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::CommonSe;
using game::lists::BattleTargetSelector;
using testing_support::Child;
using SelectorUnits = BattleTargetSelector::UnitList;

// Keeps the sound ids, which is how the tests tell a refused key from an ignored one: a refusal
// plays the cursor sound, an ignored key plays nothing.
class RecordingSelector : public BattleTargetSelector {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The states the tests name by number: 1 one ally, 2 all allies, 3 one enemy, 4 all enemies, 5
// everyone, 6 the random pick spinning and 7 stopping. Open mode 5 uses 8 to 11 and open mode 4
// uses 12 to 15, each in the order one ally, all allies of a side, one enemy, all enemies. State 0
// is a selector that is not running.
class BattleTargetSelectorTest : public battle_menu_test::BattleMenuFixture {
protected:
    BattleTargetSelectorTest() {
        selector = eng::GameObject::CreateUI("Selector")->AddComponent<RecordingSelector>();
        // The marker maker is set before Initialize runs, since the load makes its markers through
        // it.
        selector->markerMaker = [](eng::GameObject* parent) {
            return Child(parent, "Marker")->AddComponent<game::lists::TargetMarker>();
        };
        const eng::Coroutine load = selector->StartCoroutine(selector->Initialize(4, 4));
        EXPECT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        selector->onDecided = [this](const SelectorUnits& chosen, std::int32_t code) {
            reports.push_back({chosen, code});
        };
        // Condition row 1 makes a unit unselectable; the test of a refused side hangs it on its
        // members.
        conditions.Add({{0, 1}, {1, 80}, {6, 3}});
    }

    // The code tells the owner what was chosen, and it is not the state number: 1 one ally, 2 all
    // allies, 3 one enemy, 4 all enemies, 5 everyone, 8 all enemies of one side, 0 the random
    // pick. State 8 with one ally, for example, reports code 1.
    struct Report {
        SelectorUnits units;
        std::int32_t code;
    };

    // The units and characters are held by unique_ptr, so the returned pointers stay valid while
    // the vectors grow. Calling it twice for one slot makes a second unit and leaves the first
    // alive.
    TestUnit* Member(std::int32_t slot) {
        members.push_back(std::make_unique<game::OwnedCharacter>());
        members.back()->SetId(200 + slot);
        units.push_back(std::make_unique<TestUnit>(0, slot, members.back().get()));
        return units.back().get();
    }
    // Foes are built without a character, so Memory is meant for units from Member only.
    TestUnit* Foe(std::int32_t grid) {
        units.push_back(std::make_unique<TestUnit>(1, grid));
        return units.back().get();
    }
    // A command (id 100 + 10 kind + scope) linked to an ability of the kind and scope; the selector opened on
    // it.
    void Open(std::int32_t kind, std::int32_t scope, game::BattleUnit* actor, const SelectorUnits& party,
              const SelectorUnits& foes, std::int32_t openMode = 0) {
        // Kind 6 with scope 1 gives 161, the key under which the memory test stores its values.
        // Scopes stay below 10, so two pairs never share an id.
        const std::int32_t id = 100 + 10 * kind + scope;
        // Tests open the same pair more than once, and the rows must be added only the first time.
        if (abilities.Find(id) == nullptr) {
            abilities.Add({{0, id}, {18, kind}, {7, scope}});
            AddCommand(id, 1, id);
        }
        // The first call gives Begin the actor and open mode from which it picks the first state.
        // The second hands over the same lists once the command is known, so the tests see the
        // lists as they stand after both.
        selector->SetUnits(actor, party, foes, openMode);
        selector->Begin(commands.Find(id), nullptr);
        selector->SetUnits(actor, party, foes, openMode);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            selector->Tick();
        }
    }
    // The leading Step lets a requested state begin before the key arrives. The whole call takes
    // two frames, and the key is down in the second.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    game::CharacterCursorMemory& Memory(TestUnit* unit) { return unit->GetCharacter()->GetCursorMemory(); }

    RecordingSelector* selector = nullptr;
    std::vector<std::unique_ptr<game::OwnedCharacter>> members;
    std::vector<std::unique_ptr<TestUnit>> units;
    std::vector<Report> reports;
};

TEST_F(BattleTargetSelectorTest, TheKindAndScopeChooseTheFirstState) {
    EXPECT_EQ(selector->enemyMarkers().size(), 9u);
    EXPECT_EQ(selector->partyMarkers().size(), 5u);
    TestUnit* actor = Member(0);
    struct Case {
        std::int32_t kind, scope, openMode, state;
    };
    // Scope 1 starts on the allies and scope 3 on the enemies for kind 6, while kinds 9 and 15 go
    // to their own states. Kind 9 keeps state 5 even in open mode 4, but kind 6 moves from state 3
    // to state 10 in open mode 5.
    for (const Case& c :
         {Case{9, 1, 0, 5}, Case{9, 3, 4, 5}, Case{6, 1, 0, 1}, Case{6, 3, 0, 3}, Case{20, 1, 0, 2},
          Case{21, 3, 0, 4}, Case{1, 2, 0, 1}, Case{15, 3, 0, 6}, Case{6, 3, 5, 10},
          // The sample's pairs, which the button-driven target window reads alike: Attack and Slash (kind
          // 1 on the foes' side) open on all foes, Ember on one, Flee (kind 3 on side 2) on the whole party.
          Case{1, 0, 0, 4}, Case{3, 0, 0, 3}, Case{3, 2, 0, 2}}) {
        // Reads the requested state straight after Open; no Tick has entered it yet.
        Open(c.kind, c.scope, actor, {actor}, {Foe(0)}, c.openMode);
        EXPECT_EQ(selector->requestedState(), c.state) << "kind " << c.kind << " scope " << c.scope;
    }
}

TEST_F(BattleTargetSelectorTest, TheRememberedStateIsUsedWhereTheKindAllowsIt) {
    TestUnit* actor = Member(0);
    // Without this switch the remembered values would not be consulted.
    memoryOn = true;
    // The first Open creates the command; the memory is then written under its id, and the second
    // Open is the one that reads it.
    Open(6, 1, actor, {actor}, {Foe(0)});
    Memory(actor).SetRememberedState(161, 2);
    Open(6, 1, actor, {actor}, {Foe(0)});
    EXPECT_EQ(selector->requestedState(), 2) << "a remembered state 2 for kind 6";
    EXPECT_EQ(selector->allyIndex(), 0);

    Open(1, 1, actor, {actor}, {Foe(0)});
    // Kind 1 cannot use state 3, so the selector falls back to the state its scope gives. The
    // remembered ally 7 and enemy 4 are reset to 0 along with it, so no index from the dropped
    // choice survives.
    Memory(actor).SetRememberedState(111, 3);
    Memory(actor).SetRememberedAlly(111, 7);
    Memory(actor).SetRememberedEnemy(111, 4);
    Open(1, 1, actor, {actor}, {Foe(0)});
    EXPECT_EQ(selector->requestedState(), 1) << "a remembered 3 is dropped for kind 1";
    EXPECT_EQ(Memory(actor).TargetAllies()[111], 0);
    EXPECT_EQ(Memory(actor).TargetEnemies()[111], 0);
}

TEST_F(BattleTargetSelectorTest, KindFiveKeepsOnlyTheActor) {
    TestUnit* actor = Member(0);
    TestUnit* other = Member(1);
    // The actor stands second in the list, so a selector that merely took the first unit would
    // fail.
    Open(5, 1, actor, {other, actor}, {Foe(0)});
    EXPECT_EQ(selector->partyUnits, (SelectorUnits{actor}));
    Step();
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, (SelectorUnits{actor}));
    EXPECT_EQ(reports[0].code, 1);
}

TEST_F(BattleTargetSelectorTest, GridMovesStepByTheStrideThenSwitchToAllEnemies) {
    TestUnit* actor = Member(0);
    struct Case {
        std::vector<std::int32_t> grid;
        std::int32_t expected;  // the grid position reached, or -1 for state 4
    };
    // The stride is 3. From position 1 the left key looks at 4; with 4 empty it goes on to 7; with
    // only 1 and 2 there is nobody on 4 or 7, and the selector switches to all enemies.
    for (const Case& c : {Case{{1, 4, 7}, 4}, Case{{1, 7}, 7}, Case{{1, 2}, -1}}) {
        SelectorUnits foes;
        for (std::int32_t g : c.grid)
            foes.push_back(Foe(g));
        Open(6, 3, actor, {actor}, foes);
        Step();
        ASSERT_EQ(selector->CurrentState(), 3);
        Tap(KeyCode::LeftArrow);
        // The move between foes is done within the Tap, while the change of state needs one more
        // Tick.
        if (c.expected < 0) {
            Step();
            EXPECT_EQ(selector->CurrentState(), 4) << c.grid.size();
        } else {
            EXPECT_EQ(selector->GetEnemyTargets().front()->GetSlotIndex(), c.expected);
        }
        // Back to state 0, so the next case does not start from this one's state.
        selector->Reset();
    }
}

TEST_F(BattleTargetSelectorTest, EveryUnitWaitsAQuarterSecondAndReportsFoesThenParty) {
    TestUnit* actor = Member(0);
    TestUnit* foe = Foe(0);
    Open(9, 1, actor, {actor}, {foe});
    Step();
    ASSERT_EQ(selector->CurrentState(), 5);
    // This press falls inside the waiting time and is dropped, not kept: after the wait a second
    // Return is needed, and it gives exactly one report.
    script->Tap(KeyCode::Return, Next());
    Step(3);
    EXPECT_TRUE(reports.empty()) << "no input in the first 0.23 s";
    Step(15);
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, (SelectorUnits{foe, actor}));
    EXPECT_EQ(reports[0].code, 5);
}

TEST_F(BattleTargetSelectorTest, TheRandomPickSpinsStopsAndReportsOnce) {
    TestUnit* actor = Member(0);
    const SelectorUnits foes{Foe(0), Foe(1), Foe(2)};
    Open(15, 3, actor, {actor}, foes);
    Step();
    ASSERT_EQ(selector->CurrentState(), 6);
    const std::int32_t start = selector->cursor()->Index();
    // Four frames are enough for at least one step of the spin.
    Step(4);
    EXPECT_NE(selector->cursor()->Index(), start) << "a step every 0.05 s";
    Tap(KeyCode::Return);
    Step();
    ASSERT_EQ(selector->CurrentState(), 7);
    // Far more frames than the stop needs, to show that state 7 reports once and then rests.
    Step(200);
    ASSERT_EQ(reports.size(), 1u) << "one report however long the owner stays";
    EXPECT_EQ(reports[0].code, 0);
    EXPECT_EQ(reports[0].units.size(), 1u);

    // The stop drawn past a list that shrank is brought inside it.
    reports.clear();
    Open(15, 3, actor, {actor}, foes);
    Step();
    Tap(KeyCode::Return);
    Step();
    ASSERT_EQ(selector->CurrentState(), 7);
    // Entry 0 of `units` is the actor and 1 to 3 are the foes, in the order they were made. They
    // leave after the stop was drawn, so the drawn position no longer fits the list.
    for (TestUnit* foe : {units[1].get(), units[2].get(), units[3].get()})
        foe->SetRemoved(true);
    Step(100);
    EXPECT_EQ(reports.size(), 1u) << "the spin ends on the actor";
}

TEST_F(BattleTargetSelectorTest, AWholeSideOfUnselectableUnitsIsRefused) {
    TestUnit* actor = Member(0);
    TestUnit* other = Member(1);
    // With both members carrying the condition the side has no selectable unit left. Taking it
    // from one is enough for the confirmation further down.
    for (TestUnit* unit : {actor, other})
        unit->status.Conditions().push_back(conditions.Find(1));
    Open(2, 1, actor, {actor, other}, {Foe(0)});
    Step();
    ASSERT_EQ(selector->CurrentState(), 2);
    // Opening may have played sounds of its own, so the list is emptied to hold only what the
    // refused key plays.
    selector->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(selector->played, (std::vector<std::int32_t>{CommonSe::Cursor}));
    other->status.Conditions().clear();
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 2);
}

TEST_F(BattleTargetSelectorTest, MarkersStopAtTheirListEnds) {
    SelectorUnits foes;
    // Eleven foes meet nine markers, and seven party members meet five. RefreshUnits has to stop
    // at the end of the markers and not at the end of the units.
    for (std::int32_t g = 0; g < 11; ++g)
        foes.push_back(Foe(g));
    TestUnit* actor = Member(0);
    SelectorUnits party{actor};
    for (std::int32_t s = 1; s < 7; ++s)
        party.push_back(Member(s));
    selector->partyUnits = party;
    selector->enemyUnits = foes;
    selector->RefreshUnits(party, foes, foes);
    std::size_t shown = 0;
    for (const auto& marker : selector->enemyMarkers())
        shown += marker->gameObject()->activeSelf() ? 1u : 0u;
    EXPECT_EQ(shown, 9u) << "the two extra foes get no marker";
    // The last marker belongs to the ninth foe, so its index is 8.
    EXPECT_EQ(selector->enemyMarkers().back()->index, 8);
}

TEST_F(BattleTargetSelectorTest, AMarkerStandsOverItsUnitAsTheCamerasShowItAndOnItsObjectWithoutThem) {
    TestUnit* foe = Foe(0);
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->set_position({80.0f, 45.0f, 0.0f});
    foe->SetView(body);
    const SelectorUnits foes{foe};
    const auto markerAt = [this] { return selector->enemyMarkers()[0]->transform()->position(); };
    selector->RefreshUnits({}, foes, foes);
    EXPECT_FLOAT_EQ(markerAt().x, 80.0f) << "no cameras: on the unit's object";
    EXPECT_FLOAT_EQ(markerAt().y, 45.0f);

    // The unit stands three quarters across and up the screen.
    battle_menu_test::MakeBattleCameras();
    // The markers are placed by RefreshUnits, so it has to run again once the cameras exist. The
    // result is the same place the menu's pointer takes for a unit at (80, 45).
    selector->RefreshUnits({}, foes, foes);
    EXPECT_FLOAT_EQ(markerAt().x, 1480.0f);
    EXPECT_FLOAT_EQ(markerAt().y, 270.0f);
}

}  // namespace

namespace {

TEST_F(BattleTargetSelectorTest, ACommandNamingAMissingAbilityIsReportedAndStartsNothing) {
    TestUnit* actor = Member(0);
    // The command links to ability 999, which no table holds.
    AddCommand(90, 1, 999);
    selector->SetUnits(actor, {actor}, {Foe(0)}, 0);
    // Emptied right before Begin, so the single error counted afterwards comes from Begin itself.
    console().Clear();
    selector->Begin(commands.Find(90), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "999"), 1u);
    EXPECT_EQ(selector->requestedState(), 0);
    // A few frames show that no state was left waiting to start.
    Step(3);
    EXPECT_EQ(selector->CurrentState(), 0);
}

}  // namespace

namespace {

TEST_F(BattleTargetSelectorTest, MarkersNumberTheCandidatesAndClicksMoveOrConfirm) {
    TestUnit* actor = Member(0);
    TestUnit* out = Member(1);
    TestUnit* third = Member(2);
    // The middle member is out, which separates the two ways of counting: markers sit at the
    // member's place in the party, while `index` counts only those shown, so the third marker has
    // index 1.
    out->SetRemoved(true);
    const SelectorUnits foes{Foe(0), Foe(1)};
    const SelectorUnits party{actor, out, third};
    Open(6, 3, actor, party, foes);
    selector->RefreshUnits(party, foes, foes);
    const auto& markers = selector->partyMarkers();
    EXPECT_TRUE(markers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(markers[1]->gameObject()->activeSelf()) << "a member out of the fight gets no marker";
    EXPECT_TRUE(markers[2]->gameObject()->activeSelf());
    EXPECT_EQ(markers[2]->index, 1) << "numbered among the shown markers";

    Step();
    ASSERT_EQ(selector->CurrentState(), 3);
    selector->played.clear();
    // The cursor stands on foe 0, so the first click on marker 1 only moves it. The second click
    // finds the cursor already there and decides.
    selector->enemyMarkers()[1]->Click();
    EXPECT_EQ(selector->cursor()->Index(), 1);
    EXPECT_EQ(selector->played, (std::vector<std::int32_t>{CommonSe::Confirm}));
    selector->enemyMarkers()[1]->Click();
    ASSERT_EQ(reports.size(), 1u) << "the marker under the cursor confirms";
    EXPECT_EQ(reports[0].units, (SelectorUnits{foes[1]}));
    EXPECT_EQ(reports[0].code, 3);

    selector->partyMarkers()[2]->Click();
    Step();
    EXPECT_EQ(selector->CurrentState(), 1) << "a party marker in state 3 switches to the one-ally state";
}

TEST_F(BattleTargetSelectorTest, TheMirroredLayoutSwapsTheSideKeys) {
    TestUnit* actor = Member(0);
    struct Case {
        std::int32_t openMode;
        KeyCode key;
        std::int32_t state;
    };
    // Open mode 0 reaches the enemies with left and all allies with X; open mode 2 needs right and
    // Z for the same. The last case shows that left, away from the enemies in the mirrored layout,
    // also selects all allies.
    for (const Case& c :
         {Case{0, KeyCode::LeftArrow, 3}, Case{0, KeyCode::X, 2}, Case{2, KeyCode::RightArrow, 3},
          Case{2, KeyCode::Z, 2}, Case{2, KeyCode::LeftArrow, 2}}) {
        Open(6, 1, actor, {actor}, {Foe(0)}, c.openMode);
        Step();
        ASSERT_EQ(selector->CurrentState(), 1);
        // Waits out the input delay of the new state; a key pressed earlier would be ignored.
        Step(15);
        Tap(c.key);
        Step();
        EXPECT_EQ(selector->CurrentState(), c.state) << "open mode " << c.openMode;
        selector->Reset();
    }
}

}  // namespace

namespace {

TEST_F(BattleTargetSelectorTest, AnItemCommandTakesTheItemsTargetsUnlessItsAbilityGivesThem) {
    battle_menu_test::Table<game::ContentRecord> contents;
    contents.Add({{0, 1}, {2, 1}});
    battle_menu_test::Table<game::ItemRecord> details;
    details.Add({{0, 1}});
    game::OwnedItem item(contents.Find(1), details.Find(1), 1);
    // These two values are the item's target kind and scope, which replace the ability's where the
    // command takes its targets from the item.
    item.SetStatA(15);
    item.SetStatC(1);
    TestUnit* actor = Member(0);
    selector->SetUnits(actor, {actor}, {Foe(0)}, 0);
    abilities.Add({{0, 70}, {4, 609}, {18, 4}, {7, 3}});
    abilities.Add({{0, 71}, {4, 1}, {18, 4}, {7, 3}});
    AddCommand(80, 1);
    AddCommand(81, 1, 70);
    AddCommand(82, 1, 71);
    struct Case {
        std::int32_t command, kind, state;
    };
    // Kind 15 from the item is no random pick here: scope 1 gives the all-allies mode.
    for (const Case& c : {Case{80, 15, 2}, Case{81, 15, 2}, Case{82, 4, 4}}) {
        selector->BeginWithItem(commands.Find(c.command), &item);
        EXPECT_EQ(selector->targetKind(), c.kind) << c.command;
        EXPECT_EQ(selector->requestedState(), c.state) << c.command;
    }
}

}  // namespace

namespace {

TEST_F(BattleTargetSelectorTest, TheRandomPickOverNoCandidateRefusesTheDecide) {
    TestUnit* actor = Member(0);
    TestUnit* foe = Foe(0);
    // Actor and foe are both out of the fight, so no unit is left on either side.
    actor->SetRemoved(true);
    foe->SetRemoved(true);
    Open(15, 3, actor, {actor}, {foe});
    Step(3);
    ASSERT_EQ(selector->CurrentState(), 6);
    selector->played.clear();
    Tap(KeyCode::Return);
    // Forty more frames show that no delayed stop follows the refused key; the cursor sound is its
    // only effect.
    Step(40);
    EXPECT_EQ(selector->CurrentState(), 6) << "nothing to draw from: no stop";
    EXPECT_EQ(selector->played, (std::vector<std::int32_t>{CommonSe::Cursor}));
    EXPECT_TRUE(reports.empty());
}

}  // namespace

namespace {

// The two-sided layouts: each unit stands on side 0 or side 1, as the battle's layout places it.
class TwoSidedSelectorTest : public BattleTargetSelectorTest {
protected:
    // Returns the unit so that it can be placed inside an initialiser list.
    TestUnit* OnSide(TestUnit* unit, std::int32_t side) {
        unit->placedSide = side;
        return unit;
    }
    std::size_t Shown(const std::vector<eng::Ref<game::MenuCursor>>& cursors) const {
        // An empty reference counts as not shown; it is tested first, before its object is asked.
        return static_cast<std::size_t>(std::count_if(cursors.begin(), cursors.end(), [](const auto& c) {
            return c && c->gameObject()->activeSelf();
        }));
    }
};

TEST_F(TwoSidedSelectorTest, ThePartyMembersSideDecidesWhichButtonLeadsToTheEnemies) {
    struct Case {
        std::int32_t side;
        KeyCode key;
        std::int32_t state;
    };
    // Kind 6 reaches one enemy and all allies; the reference member's side swaps left and right.
    for (const Case& c :
         {Case{1, KeyCode::RightArrow, 10}, Case{1, KeyCode::LeftArrow, 9}, Case{0, KeyCode::LeftArrow, 10},
          Case{0, KeyCode::RightArrow, 9}, Case{1, KeyCode::X, 9}}) {
        TestUnit* actor = OnSide(Member(0), c.side);
        // The foe stays on side 0 in each case, so the side of the actor alone decides the
        // outcome.
        Open(6, 1, actor, {actor}, {OnSide(Foe(0), 0)}, 5);
        Step();
        ASSERT_EQ(selector->CurrentState(), 8);
        Step(15);
        Tap(c.key);
        Step();
        EXPECT_EQ(selector->CurrentState(), c.state) << "side " << c.side;
        selector->Reset();
    }
}

TEST_F(TwoSidedSelectorTest, TheSideIsWhereTheLayoutStoodTheMemberNotTheTeamItFightsFor) {
    // The sides layout stands the first two members on side 1 and the later ones on side 0; every member
    // stays of the party's team.
    const SelectorUnits party{OnSide(Member(0), 1), OnSide(Member(1), 1), OnSide(Member(2), 0),
                              OnSide(Member(3), 0)};
    // The team is the same for all four, so the choices below can only come from `placedSide`.
    for (const game::BattleUnit* unit : party)
        ASSERT_EQ(unit->GetSideKind(), game::BattleUnit::kPartySide);
    const SelectorUnits foes{Foe(0), Foe(1)};
    Open(6, 1, party[0], party, foes, 5);
    Step();
    ASSERT_EQ(selector->CurrentState(), 8);
    Step(15);
    // On side 1 the key away from the foes is left: the whole side, the two members standing on it.
    Tap(KeyCode::LeftArrow);
    Step();
    ASSERT_EQ(selector->CurrentState(), 9);
    EXPECT_EQ(selector->GetPartyTargets(), (SelectorUnits{party[0], party[1]}));
    // X works both ways: from one ally it selects the whole side, from the whole side it leads
    // back to one ally.
    Tap(KeyCode::X);
    Step();
    ASSERT_EQ(selector->CurrentState(), 8);
    // Toward the foes is right, and from all the foes right crosses to side 0's first member.
    Tap(KeyCode::RightArrow);
    Step();
    ASSERT_EQ(selector->CurrentState(), 10);
    // Z does for the enemies what X does for the allies and widens one foe to all of them.
    Tap(KeyCode::Z);
    Step();
    ASSERT_EQ(selector->CurrentState(), 11);
    Tap(KeyCode::RightArrow);
    Step();
    ASSERT_EQ(selector->CurrentState(), 8);
    EXPECT_EQ(selector->GetPartyTargets(), (SelectorUnits{party[2]}));
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, (SelectorUnits{party[2]}));
    EXPECT_EQ(reports[0].code, 1);
}

TEST_F(TwoSidedSelectorTest, FromThePartyLeftAndRightLeadToTheEnemiesOfSideOneAndSideZero) {
    TestUnit* actor = OnSide(Member(0), 0);
    const SelectorUnits foes{OnSide(Foe(0), 0), OnSide(Foe(1), 0)};
    Open(6, 1, actor, {actor}, foes, 4);
    Step();
    ASSERT_EQ(selector->CurrentState(), 12);
    Step(15);
    selector->played.clear();
    // Left looks for enemies on side 1. Both foes stand on side 0, so the key changes nothing and
    // makes no sound, while right finds them.
    Tap(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(selector->CurrentState(), 12) << "no enemy stands on side 1";
    EXPECT_TRUE(selector->played.empty());
    Tap(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(selector->CurrentState(), 14);
    EXPECT_EQ(selector->GetEnemyTargets(), (SelectorUnits{foes[0]}));
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 3);
}

TEST_F(TwoSidedSelectorTest, AllEnemiesCoverOneSideWithTheEnemiesOnBothSidesAndReportCodeEight) {
    TestUnit* actor = OnSide(Member(0), 0);
    const SelectorUnits foes{OnSide(Foe(0), 0), OnSide(Foe(1), 1), OnSide(Foe(2), 0)};
    // Kind 14: one enemy or all enemies of a side, never the party.
    Open(14, 3, actor, {actor}, foes, 4);
    Step();
    ASSERT_EQ(selector->CurrentState(), 14);
    Tap(KeyCode::Z);
    Step();
    ASSERT_EQ(selector->CurrentState(), 15);
    EXPECT_EQ(Shown(selector->enemyCursors()), 2u) << "side 0 only";
    EXPECT_EQ(selector->GetEnemyTargets(), (SelectorUnits{foes[0], foes[2]}));
    // The state stays 15; only the side it covers changes, from foes 0 and 2 on side 0 to foe 1 on
    // side 1.
    Tap(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(selector->CurrentState(), 15);
    EXPECT_EQ(Shown(selector->enemyCursors()), 1u) << "now side 1";
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, (SelectorUnits{foes[1]}));
    EXPECT_EQ(reports[0].code, 8);

    // The same choice with the party on both sides is the plain all-enemies code.
    reports.clear();
    selector->Reset();
    // Same foes in the same places, but open mode 5 does not split the enemies by side: the report
    // holds all three, with code 4 in place of 8.
    Open(14, 3, actor, {actor}, foes, 5);
    Step();
    ASSERT_EQ(selector->CurrentState(), 10);
    Tap(KeyCode::Z);
    Step();
    ASSERT_EQ(selector->CurrentState(), 11);
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, foes);
    EXPECT_EQ(reports[0].code, 4);
}

TEST_F(TwoSidedSelectorTest, AllAlliesWithTheEnemiesOnBothSidesCoverTheReferenceMembersSide) {
    TestUnit* first = OnSide(Member(0), 1);
    TestUnit* second = OnSide(Member(1), 0);
    TestUnit* third = OnSide(Member(2), 1);
    // The first member is the reference and stands on side 1, so the third is chosen with it and
    // the second, on side 0, is left out.
    Open(2, 1, first, {first, second, third}, {OnSide(Foe(0), 0)}, 4);
    Step();
    ASSERT_EQ(selector->CurrentState(), 13);
    Step();
    EXPECT_EQ(Shown(selector->partyCursors()), 2u);
    Tap(KeyCode::Return);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].units, (SelectorUnits{first, third}));
    EXPECT_EQ(reports[0].code, 2);
}

TEST_F(TwoSidedSelectorTest, OneTargetStatesWithNoCandidateTakeOnlyCancel) {
    TestUnit* actor = OnSide(Member(0), 0);
    struct Case {
        std::int32_t kind, scope, openMode, state;
        bool noParty;
    };
    // Each case empties the side the selector opens on but keeps a unit on the other, so even the
    // keys that would lead across are shown to do nothing.
    for (const Case& c : {Case{6, 1, 5, 8, true}, Case{6, 3, 4, 14, false}}) {
        const SelectorUnits party = c.noParty ? SelectorUnits{} : SelectorUnits{actor};
        const SelectorUnits foes = c.noParty ? SelectorUnits{OnSide(Foe(0), 0)} : SelectorUnits{};
        int cancelled = 0;
        // The callback refers to this turn's counter, so it is set anew in each turn before the
        // selector is opened.
        selector->onCancel = [&cancelled] { ++cancelled; };
        Open(c.kind, c.scope, actor, party, foes, c.openMode);
        Step();
        ASSERT_EQ(selector->CurrentState(), c.state);
        Step(15);
        for (KeyCode key :
             {KeyCode::Return, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Z, KeyCode::X}) {
            Tap(key);
            Step();
            EXPECT_EQ(selector->CurrentState(), c.state);
        }
        EXPECT_TRUE(reports.empty()) << "state " << c.state;
        selector->played.clear();
        // Cancel still works with nothing to choose: one callback, one sound, and the selector is
        // back in state 0.
        Tap(KeyCode::Backspace);
        Step();
        EXPECT_EQ(selector->CurrentState(), 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(selector->played, (std::vector<std::int32_t>{CommonSe::Cancel}));
        selector->Reset();
    }
}

TEST_F(TwoSidedSelectorTest, OneEnemyStatesMoveOnlyUpAndDown) {
    TestUnit* actor = OnSide(Member(0), 0);
    // Foes a grid stride apart: a grid move would step to the next one.
    const SelectorUnits foes{OnSide(Foe(0), 0), OnSide(Foe(3), 0), OnSide(Foe(6), 0)};
    // Both two-sided modes are tried, since each has its own state for one enemy, 10 and 14.
    for (std::int32_t openMode : {5, 4}) {
        Open(3, 3, actor, {actor}, foes, openMode);
        Step();
        const std::int32_t state = openMode == 5 ? 10 : 14;
        ASSERT_EQ(selector->CurrentState(), state);
        Step(15);
        for (KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow}) {
            Tap(key);
            Step();
            EXPECT_EQ(selector->CurrentState(), state);
            EXPECT_EQ(selector->cursor()->Index(), 0) << "open mode " << openMode;
        }
        // The down key moves from foe 0 to foe 1, which proves that the cursor could move and that
        // left and right were really ignored.
        Tap(KeyCode::S);
        EXPECT_EQ(selector->cursor()->Index(), 1) << "open mode " << openMode;
        selector->Reset();
    }
}

}  // namespace
