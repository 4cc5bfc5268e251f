/*
 * Checks how a battle target window turns a target kind and a side code into a mode, moves its
 * cursors, and hands the chosen units with a scope to its owner. The fixture sets the window up
 * over the party and three foes and records sounds and submissions. A test opens the window,
 * clicks or forwards input, and ticks where a requested mode has to become the current one. It
 * then compares modes, cursors, submissions, sounds and the actor's cursor memory, which is keyed
 * by entry id.
 */
#include "game/battle/windows/BattleTargetWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/TargetTestSupport.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::BattleTargetWindow;
using game::TargetMode;
using TargetUnits = std::vector<game::BattleUnit*>;

// The window set up on its own object for Ada (party unit 0) with the sample party and three foes; sounds
// and submissions are recorded.
class BattleTargetWindowTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Tests below turn this switch on, and it sits in a shared instance, so each one starts
        // with it off. With it off, a window opens at index 0 instead of at a remembered target.
        game::ConfigManager::Instance().SetSwitch2(false);
        AddFoe(1, 0);
        AddFoe(2, 1);
        AddFoe(3, 2);
        window = eng::GameObject::CreateUI("TargetWindow")->AddComponent<BattleTargetWindow>();
        window->playSe = [this](std::int32_t id) { sounds.push_back(id); };
        window->onSubmit = [this](const TargetUnits& units, std::int32_t scope) {
            submitted.emplace_back(units, scope);
        };
        cursor_test::LoadCursors(host, loader);
        target_test::GiveWidgetFactories(*window);
        // Setup is a coroutine that needs the host to run it. A fatal failure here makes
        // googletest skip the test body, so no test works on a half-built window.
        const eng::Coroutine setup = window->StartCoroutine(window->SetupRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 40));
    }

    // Opens for a target record of the kind and side code, after the owner's first unit update.
    void Open(std::int32_t kind, std::int32_t side, std::int32_t layout = -1, std::int32_t entryId = 11) {
        const game::MasterRecord* target = records.Target(kind, side);
        // Units go in before the opening so that the window has candidates for its cursors, and
        // once more afterwards with the same lists.
        window->UpdateUnits(party[0].get(), Party(), Foes(), layout);
        window->Open(records.Entry(entryId, target->GetId()), target);
        window->UpdateUnits(party[0].get(), Party(), Foes(), layout);
    }
    // Plays the owner's part for each frame: fresh unit lists, then the window's step, then one
    // engine frame. It passes layout_ and not the layout given to Open, so a test with its own
    // layout must set both.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            window->UpdateUnits(party[0].get(), Party(), Foes(), layout_);
            window->Tick();
            Frames(1);
        }
    }
    game::CharacterCursorMemory& Memory() const { return party[0]->GetCharacter()->GetCursorMemory(); }

    target_test::Records records;
    BattleTargetWindow* window = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<std::pair<TargetUnits, std::int32_t>> submitted;
    std::int32_t layout_ = -1;
};

// GetDefaultMode is static, so no window is needed. Each row is multiplied out, 60 pairs in all. A
// kind alone does not fix the mode: kind 1 gives OnePartyMember on side 1 but AllEnemies on side
// 0, and kind 3 gives AllPartyMembers on side 1 but OneEnemy on side 0.
TEST(BattleTargetWindowModes, TheDefaultModeFollowsTheKindAndTheSide) {
    struct Case {
        std::vector<std::int32_t> kinds;
        std::vector<std::int32_t> sides;
        TargetMode mode;
    };
    const std::vector<Case> cases = {
        {{9}, {0, 1, 2, 3, 4, 7}, TargetMode::AllUnits},
        {{1, 5, 6, 7, 12}, {1, 2, 4}, TargetMode::OnePartyMember},
        {{2, 20, 8, 3}, {1, 2, 4}, TargetMode::AllPartyMembers},
        {{3, 6, 7, 14}, {0, 3, 5}, TargetMode::OneEnemy},
        {{4, 20, 21, 1, 13}, {0, 3, 5}, TargetMode::AllEnemies},
    };
    for (const Case& c : cases)
        for (std::int32_t kind : c.kinds)
            for (std::int32_t side : c.sides)
                EXPECT_EQ(BattleTargetWindow::GetDefaultMode(kind, side), c.mode)
                    << "kind " << kind << " side " << side;
}

TEST_F(BattleTargetWindowTest, OpensInTheDefaultModeAndARememberedModeTheKindNoLongerAllowsIsReset) {
    Open(6, 1);
    EXPECT_EQ(window->CurrentMode(), TargetMode::OnePartyMember);
    EXPECT_EQ(Memory().TargetStates().at(11), 1) << "entering a mode remembers it";
    EXPECT_EQ(window->groupEntry().text, Text("battle.target.group.party"));
    EXPECT_FALSE(window->groupEntry().text.empty());

    // State 3 stands for OneEnemy, a mode kind 4 does not have. The opening therefore falls back
    // to AllEnemies and sets both remembered targets of entry 12 from 2 to 0. The memory is filled
    // before Open because it is read while opening.
    game::ConfigManager::Instance().SetSwitch2(true);
    Memory().SetRememberedState(12, 3);
    Memory().SetRememberedAlly(12, 2);
    Memory().SetRememberedEnemy(12, 2);
    window->Reset();
    Open(4, 0, -1, 12);
    EXPECT_EQ(window->CurrentMode(), TargetMode::AllEnemies);
    EXPECT_EQ(Memory().TargetAllies().at(12), 0);
    EXPECT_EQ(Memory().TargetEnemies().at(12), 0);
    EXPECT_EQ(window->enemyCursorIndex(), 0);
}

TEST_F(BattleTargetWindowTest, ARememberedSingleTargetIsFoundAgainWhileMemoryIsOn) {
    game::ConfigManager::Instance().SetSwitch2(true);
    Memory().SetRememberedState(11, 3);
    Memory().SetRememberedEnemy(11, 2);  // the third foe's slot
    Open(6, 0);
    EXPECT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
    EXPECT_EQ(window->enemyCursorIndex(), 2);
    EXPECT_EQ(window->GetEnemyTargets(), TargetUnits{foes[2].get()});

    game::ConfigManager::Instance().SetSwitch2(false);
    window->Reset();
    Open(6, 0);
    EXPECT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
    EXPECT_EQ(window->enemyCursorIndex(), 0) << "memory off opens at index 0";
}

TEST_F(BattleTargetWindowTest, KindFifteenAsksForTheRouletteOnTheNextTickWithoutTouchingTheMemory) {
    Open(15, 0);
    EXPECT_EQ(window->CurrentMode(), TargetMode::Idle);
    EXPECT_EQ(window->RequestedMode(), TargetMode::RouletteRunning);
    // Opening with kind 6 has stored a state by this point, so an empty map shows that kind 15
    // skips that step.
    EXPECT_TRUE(Memory().TargetStates().empty());
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::RouletteRunning);
}

TEST_F(BattleTargetWindowTest, SetShownMovesThePanelAwayAndBack) {
    window->SetShown(false);
    EXPECT_EQ(window->transform()->localPosition(), (eng::Vector3{10000, 0, 0}));
    // Hiding is a move to x 10000, not a deactivation, so activeSelf does not tell whether the
    // panel is shown.
    EXPECT_TRUE(window->gameObject()->activeSelf());
    window->SetShown(true);
    EXPECT_EQ(window->transform()->localPosition(), (eng::Vector3{0, 0, 0}));
}

TEST_F(BattleTargetWindowTest, InModeOneTheFirstClickMovesTheCursorAndTheSecondSubmitsThatMember) {
    Open(1, 1);
    ASSERT_EQ(window->CurrentMode(), TargetMode::OnePartyMember);
    window->partyButtons()[2]->button->Click();
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(window->singleCursor().index, 2);
    EXPECT_EQ(window->GetPartyTargets(), TargetUnits{party[2].get()});
    window->partyButtons()[2]->button->Click();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].first, TargetUnits{party[2].get()});
    EXPECT_EQ(submitted[0].second, game::TargetScope::OnePartyMember);
    EXPECT_EQ(sounds.back(), 2);
    // An ally is remembered by character id, while an enemy is remembered by a slot number such as
    // the 2 used for the third foe above.
    EXPECT_EQ(Memory().TargetAllies().at(11), party[2]->GetCharacter()->GetId());
}

// The record's int 18 is the target kind and int 7 the side code, read as they stand (both target windows
// read them so): the sample's pairs, the mode each opens in, and what a tap on a unit button over the
// second foe or the third member does there. A party-only kind on the foes' side (the sample's Attack and
// Slash) opens on all foes and a foe's button does not take it; its member buttons do.
TEST_F(BattleTargetWindowTest, TheSidesAndKindsOfTheSamplesAbilitiesGiveTheModeAndTheButtonsThatTakeATap) {
    enum class Tap { Ignored, Moves, Submits };
    struct Case {
        const char* ability;
        std::int32_t side, kind;
        TargetMode mode;
        Tap foeButton, memberButton;
    };
    // Each row has the side before the kind. Kind 1 opens differently on sides 0 and 1, yet in
    // both the member's button moves the choice and the foe's does nothing.
    const Case cases[] = {
        {"Attack, Slash", 0, 1, TargetMode::AllEnemies, Tap::Ignored, Tap::Moves},
        {"Guard, Pilfer", 0, 2, TargetMode::AllEnemies, Tap::Ignored, Tap::Moves},
        {"Ember, Frost, Spark", 0, 3, TargetMode::OneEnemy, Tap::Moves, Tap::Ignored},
        {"Mend, Purify", 1, 1, TargetMode::OnePartyMember, Tap::Ignored, Tap::Moves},
        {"Flee", 2, 3, TargetMode::AllPartyMembers, Tap::Moves, Tap::Ignored},
        {"one or all foes", 0, 6, TargetMode::OneEnemy, Tap::Moves, Tap::Moves},
        {"all foes only", 0, 4, TargetMode::AllEnemies, Tap::Submits, Tap::Ignored},
    };
    // What the window shows of a choice: the mode it asks for and where its cursors stand.
    const auto choice = [this] {
        // The requested mode is compared, not the current one, because a click that changes the
        // mode only files a request until the next tick; the current mode would make such a click
        // look ignored.
        return std::make_tuple(window->RequestedMode(), window->singleCursor().index,
                               window->enemyCursorIndex());
    };
    for (const Case& c : cases) {
        for (const bool foe : {true, false}) {
            window->Reset();
            // Open takes the kind first, the reverse of the row's order. Both are 32-bit integers,
            // so the compiler would accept them swapped.
            Open(c.kind, c.side);
            ASSERT_EQ(window->CurrentMode(), c.mode) << c.ability;
            const std::size_t before = submitted.size();
            const auto shown = choice();
            if (foe)
                window->enemyButtons()[1]->button->Click();
            else
                window->partyButtons()[2]->button->Click();
            // A submission is tested first and outranks a moved cursor. With kind 4 the foe's
            // click adds one entry, which gives Submits; with kind 3 on side 0 only the choice
            // differs, which gives Moves.
            const Tap tap = submitted.size() > before ? Tap::Submits
                            : choice() != shown       ? Tap::Moves
                                                      : Tap::Ignored;
            EXPECT_EQ(tap, foe ? c.foeButton : c.memberButton)
                << c.ability << (foe ? ": the foe's button" : ": the member's button");
            Tick();
        }
    }
}

TEST_F(BattleTargetWindowTest, WithLayoutFourAndKindSixTheGroupEntrySubmitsTheCursorsRow) {
    layout_ = 4;
    // The first foe stands alone in row 0 and the other two share row 1. With the cursor on the
    // second foe the row value is 1, so the submission holds foes 1 and 2 and leaves out foe 0.
    foes[0]->rowValue = 0;
    foes[1]->rowValue = 1;
    foes[2]->rowValue = 1;
    Open(6, 0, 4);
    window->ForwardEnemyIndexClick(1);  // one enemy allowed: the cursor goes to the second foe
    Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
    // The first click on the group entry only asks for AllEnemies, which the tick enters. The
    // second, made in that mode, submits at once without a tick.
    window->ClickGroupEntry();
    Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::AllEnemies);
    window->ClickGroupEntry();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].first, (TargetUnits{foes[1].get(), foes[2].get()}));
    EXPECT_EQ(submitted[0].second, game::TargetScope::EnemyRow);
}

TEST_F(BattleTargetWindowTest, TheRouletteCyclesOverEveryUnitAndSubmitsItsStopOnce) {
    Open(15, 0);
    Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::RouletteRunning);
    EXPECT_TRUE(window->allTargetsMarkShown());
    std::vector<std::int32_t> seen;
    // Four members and three foes give indexes 0 to 6. Nine recorded values cover one full round
    // and the wrap to 0 and 1; the limit of 120 frames ends the loop if the index stops moving.
    for (int frame = 0; frame < 120 && seen.size() < 9; ++frame) {
        const std::int32_t before = window->rouletteIndex();
        Tick();
        // Adding 7 before the remainder keeps the step positive over the wrap: 6 to 0 gives (0 - 6
        // + 7) % 7 = 1. No move gives 0, while a skip from 2 to 4 gives 2 and fails.
        EXPECT_LE((window->rouletteIndex() - before + 7) % 7, 1) << "one index a frame at most";
        if (seen.empty() || seen.back() != window->rouletteIndex())
            seen.push_back(window->rouletteIndex());
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 0, 1}));

    window->ForwardConfirm();
    Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::RouletteStopping);
    EXPECT_FALSE(window->HasInputCallbacks());
    Tick(600);
    ASSERT_EQ(submitted.size(), 1u) << "the stop is submitted once, however long the owner waits";
    EXPECT_EQ(submitted[0].second, game::TargetScope::Roulette);
    // The stop index counts the party first and then the foes, so index 4 is the first foe. This
    // is the opposite of the AllUnits submission, which lists the foes first.
    TargetUnits all = Party();
    for (game::BattleUnit* foe : Foes())
        all.push_back(foe);
    EXPECT_EQ(submitted[0].first, TargetUnits{all[static_cast<std::size_t>(window->rouletteStopIndex())]});
}

TEST_F(BattleTargetWindowTest, ARouletteWithNobodyToDrawFromIsRefused) {
    // Calls the window directly, since the fixture's Open and Tick would hand it the sample units
    // again.
    window->UpdateUnits(party[0].get(), {}, {}, -1);
    window->Open(records.Entry(11, records.Target(15, 0)->GetId()), records.Target(15, 0));
    window->Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::RouletteRunning);
    window->ForwardConfirm();
    window->Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::RouletteRunning);
    EXPECT_EQ(sounds.back(), 4);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleTargetWindowTest, ModeFiveSubmitsTheEnemiesThenThePartyAndIgnoresUnitClicks) {
    Open(9, 1);
    ASSERT_EQ(window->CurrentMode(), TargetMode::AllUnits);
    window->ForwardPartyIndexClick(0);
    window->ForwardEnemyIndexClick(0);
    EXPECT_TRUE(submitted.empty());
    window->ForwardConfirm();
    ASSERT_EQ(submitted.size(), 1u);
    TargetUnits expected = Foes();
    for (game::BattleUnit* member : Party())
        expected.push_back(member);
    EXPECT_EQ(submitted[0].first, expected);
    EXPECT_EQ(submitted[0].second, game::TargetScope::AllUnits);
}

TEST_F(BattleTargetWindowTest, AnEmptiedEnemyListInModeThreeLeavesTheCursorOnZeroAndNoUnit) {
    Open(3, 0);
    window->ForwardEnemyIndexClick(1);
    AddConditions(foes[1].get(), {5});
    window->UpdateUnits(party[0].get(), Party(), {}, -1);
    EXPECT_EQ(window->enemyCursorIndex(), 0);
    // The result is a list with one null entry, not an empty list. Code that uses it must test the
    // entry as well as the size; the confirm below is refused in this state.
    EXPECT_EQ(window->GetEnemyTargets(), TargetUnits{nullptr});
    window->ForwardConfirm();
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(sounds.back(), 4);
}

TEST_F(BattleTargetWindowTest, UntargetableUnitsRefuseASingleChoiceAndAGroupOnlyWhenAllAre) {
    const game::ConditionRecord* hidden = records.Untargetable();
    window_test::WindowTest::StatusOf(foes[0].get()).Conditions().push_back(hidden);
    Open(6, 0);
    window->ForwardConfirm();  // the first foe
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(sounds.back(), 4);
    window->PressEnemyToggle();
    Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::AllEnemies);
    window->ForwardConfirm();
    ASSERT_EQ(submitted.size(), 1u) << "one targetable foe carries the whole group";
    EXPECT_EQ(submitted[0].first, Foes());

    // The first foe already carries the condition and is skipped. No tick or unit update follows,
    // so the refusal rests on the conditions as they stand at the confirm.
    for (const auto& foe : foes)
        if (foe.get() != foes[0].get())
            window_test::WindowTest::StatusOf(foe.get()).Conditions().push_back(hidden);
    window->ForwardConfirm();
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_EQ(sounds.back(), 4);
}

TEST_F(BattleTargetWindowTest, ClicksOnTheWrongSideOfTheKindAreIgnoredAndTheSideButtonsFollowTheKind) {
    Open(3, 0);  // enemy-only
    window->ForwardPartyIndexClick(1);
    // Needed for the check to mean anything: a mode change shows only after a tick, so without it
    // the mode would look the same even if the click had been taken.
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
    EXPECT_FALSE(window->CanToggleEnemyScope()) << "kind 3 has no all-enemies form";

    window->Reset();
    Open(8, 0);  // all of either side
    EXPECT_EQ(window->CurrentMode(), TargetMode::AllEnemies);
    window->ForwardPartyIndexClick(1);
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::AllPartyMembers);

    window->Reset();
    Open(4, 0);
    window->PressEnemyToggle();
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::AllEnemies) << "kind 4 has no single form";
    window->Reset();
    Open(6, 3);
    window->PressEnemyToggle();
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::AllEnemies);
    window->PressEnemyToggle();
    Tick();
    EXPECT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
}

TEST_F(BattleTargetWindowTest, AnEmptyCandidateListSubmitsNothingAndAnUnknownKindDoesNotOpen) {
    window->UpdateUnits(party[0].get(), Party(), {}, -1);
    window->Open(records.Entry(11, records.Target(4, 0)->GetId()), records.Target(4, 0));
    window->ForwardConfirm();
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(sounds.back(), 4);

    window->Reset();
    // Emptied so that the comparison below finds exactly one sound, the refusal of kind 30 by the
    // opening itself.
    sounds.clear();
    window->Open(records.Entry(11, records.Target(30, 0)->GetId()), records.Target(30, 0));
    EXPECT_EQ(window->CurrentMode(), TargetMode::Idle);
    EXPECT_EQ(sounds, std::vector<std::int32_t>{4});
    window->ForwardConfirm();
    EXPECT_TRUE(submitted.empty());
}

TEST_F(BattleTargetWindowTest, KindFiveOffersOnlyTheActor) {
    Open(5, 1);
    ASSERT_EQ(window->CurrentMode(), TargetMode::OnePartyMember);
    // With one candidate the cursor already stands on the actor, so a single confirm submits
    // without a move first.
    EXPECT_EQ(window->partyCandidates(), TargetUnits{party[0].get()});
    window->ForwardConfirm();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].first, TargetUnits{party[0].get()});
}

}  // namespace
