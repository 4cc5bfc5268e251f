/*
 * Drives the target window and its widgets from the frame-by-frame set-up through opening,
 * filling, selecting and resetting. Most tests add foes, run SetUpWidgets, open the window for a
 * target record and then compare the result. The helpers at the top turn a row of widgets into a
 * string with one character per widget, so a whole row is checked at once. Some read the window's
 * own flags and others the live objects, and the two agree only once the state has been applied to
 * the views. A few tests use a slot, button or view without the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/TargetTestSupport.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/UiColorTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/ConditionStrip.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/OffscreenToggleView.h"

namespace {

using game::BattleTargetWindow;
using game::TargetMode;
using WidgetUnits = std::vector<game::BattleUnit*>;

// Which markers of a side show, and in which look: '.' hidden, 'L' lit, 'D' dimmed.
std::string Looks(const BattleTargetWindow::MarkerList& markers) {
    // An active marker that is not lit reads 'D' without IsDimmedShown being asked, so one with
    // both looks hidden would read 'D' as well.
    std::string looks;
    for (const auto& marker : markers)
        looks += !marker->gameObject()->activeSelf() ? '.' : marker->IsLitShown() ? 'L' : 'D';
    return looks;
}

// Which cursors show: '.' hidden, 'x' shown.
std::string TargetShown(const std::vector<game::TargetPointer>& cursors) {
    std::string shown;
    for (const game::TargetPointer& cursor : cursors)
        shown += cursor.shown ? 'x' : '.';
    return shown;
}

// Which cursors' menu cursors show: '.' hidden, 'x' shown.
std::string WidgetsShown(const std::vector<game::TargetPointer>& cursors) {
    // Looks at the menu cursors' objects, not at the shown flags TargetShown reads;
    // ApplyCursorViews carries the flags over. Every cursor needs its widget, so the set-up must
    // have run.
    std::string shown;
    for (const game::TargetPointer& cursor : cursors)
        shown += cursor.widget->gameObject()->activeSelf() ? 'x' : '.';
    return shown;
}

// The name slots: '.' hidden, 'A' the all-targets entry, 'u' a unit, '_' shown empty.
std::string Slots(const BattleTargetWindow& window) {
    // The order of the checks matters: a hidden slot reads '.' even if it still holds a unit, and
    // the all-targets entry wins over a unit.
    std::string slots;
    for (const game::TargetNameSlot& slot : window.nameSlots())
        slots += !slot.shown ? '.' : slot.allEntryShown ? 'A' : slot.unit != nullptr ? 'u' : '_';
    return slots;
}

// The name slots' views: '.' hidden, 'A' the all-targets entry, 'p' a unit part in the plain layout, 'c' in
// the condition layout, '_' shown without a unit part.
std::string Views(const BattleTargetWindow& window) {
    // Reads the active state of the view's parts instead of the slot's fields, so it shows what a
    // player would see. Each slot needs a view, which the set-up makes.
    std::string views;
    for (const game::TargetNameSlot& slot : window.nameSlots()) {
        const game::TargetNameSlotView& view = *slot.view;
        if (!view.gameObject()->activeSelf())
            views += '.';
        else if (view.allEntry->gameObject()->activeSelf())
            views += 'A';
        else if (!view.unitPart->activeSelf())
            views += '_';
        else
            views += view.conditionPart->activeSelf() ? 'c' : 'p';
    }
    return views;
}

// Holds a window whose widgets are not built yet. A test calls SetUpWidgets itself, which leaves
// room to step through the routine by hand or to run it without factories.
class BattleTargetWidgetsTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        // The configuration is a shared instance, so the switch is put in a known state before
        // each test.
        game::ConfigManager::Instance().SetSwitch2(false);
        window = eng::GameObject::CreateUI("TargetWindow")->AddComponent<BattleTargetWindow>();
        window->playSe = [](std::int32_t) {};
        // Each submit appends one entry, so the size of the list counts the submits; the second
        // argument is dropped.
        window->onSubmit = [this](const WidgetUnits& units, std::int32_t) { submitted.push_back(units); };
    }
    // The factories must be in place before the routine starts, since it builds through them. It
    // yields 29 times, which fits in the limit of 40.
    void SetUpWidgets() {
        target_test::GiveWidgetFactories(*window);
        const eng::Coroutine setup = window->StartCoroutine(window->SetupRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 40));
        ASSERT_TRUE(window->IsSetUp());
    }
    // The first argument cycles through 1, 2, 3 while the second continues from the foes already
    // there: four foes on an empty list get (1,0), (2,1), (3,2), (1,3).
    void AddFoes(int count) {
        for (int i = 0; i < count; ++i)
            AddFoe(1 + i % 3, static_cast<int>(foes.size()));
    }
    // The units are handed over on both sides of Open: once so that the window knows them when it
    // opens, and once more with the target in place. party[0] is the actor.
    void Open(std::int32_t kind, std::int32_t side, const WidgetUnits& partyUnits) {
        const game::MasterRecord* target = records.Target(kind, side);
        window->UpdateUnits(party[0].get(), partyUnits, Foes(), -1);
        window->Open(records.Entry(11, target->GetId()), target);
        window->UpdateUnits(party[0].get(), partyUnits, Foes(), -1);
    }
    void Open(std::int32_t kind, std::int32_t side) { Open(kind, side, Party()); }
    // Makes a condition whose column 2 decides whether a party member's slot shows it: 0 and 4 are
    // left out, 1 is shown.
    const game::ConditionRecord* Condition(std::int32_t id, std::int32_t column2) {
        return static_cast<const game::ConditionRecord*>(
            records.Keep<game::ConditionRecord>({{0, id}, {1, id}, {2, column2}}));
    }

    target_test::Records records;
    BattleTargetWindow* window = nullptr;
    std::vector<WidgetUnits> submitted;
};

TEST_F(BattleTargetWidgetsTest, TheSetUpBuildsOneWidgetSetAFrameAndRunsOnce) {
    target_test::GiveWidgetFactories(*window);
    // The routine is stepped by hand rather than started as a coroutine, so each yield can be
    // counted.
    eng::Routine routine = window->SetupRoutine();
    int yields = 0;
    while (routine.MoveNext()) {
        ++yields;
        if (yields == 14)
            EXPECT_TRUE(window->nameSlots().empty()) << "the party's last set is the fourteenth";
        if (yields == 15)
            EXPECT_EQ(window->nameSlots().size(), 1u) << "the first name slot comes with the fifteenth";
        // Stops the loop if the routine never ends. The expected total is 9 foe sets + 5 party
        // sets + 15 name slots = 29.
        ASSERT_LT(yields, 40);
    }
    EXPECT_EQ(yields, 29);
    EXPECT_TRUE(window->IsSetUp());
    EXPECT_EQ(window->enemyButtons().size(), 9u);
    EXPECT_EQ(window->enemyMarkers().size(), 9u);
    EXPECT_EQ(window->enemyGroupCursors().size(), 9u);
    EXPECT_EQ(window->partyButtons().size(), 5u);
    EXPECT_EQ(window->partyMarkers().size(), 5u);
    EXPECT_EQ(window->partyGroupCursors().size(), 5u);
    EXPECT_EQ(window->nameSlots().size(), 15u);
    EXPECT_EQ(window->nameSlotCursors().size(), 15u);
    // Every cursor has its menu cursor, hidden; a name slot's follows its slot, the group cursor the group
    // entry.
    ASSERT_NE(window->singleCursor().widget, nullptr);
    EXPECT_FALSE(window->singleCursor().widget->gameObject()->activeSelf());
    for (const auto* cursors :
         {&window->enemyGroupCursors(), &window->partyGroupCursors(), &window->nameSlotCursors()})
        for (const game::TargetPointer& cursor : *cursors) {
            ASSERT_NE(cursor.widget, nullptr);
            EXPECT_FALSE(cursor.widget->gameObject()->activeSelf());
        }
    for (std::size_t k = 0; k < window->nameSlotCursors().size(); ++k)
        EXPECT_EQ(window->nameSlotCursors()[k].widget->constraint->sourceCount(), 1) << k;
    ASSERT_NE(window->groupCursor().widget, nullptr);
    for (const game::TargetNameSlot& slot : window->nameSlots()) {
        ASSERT_NE(slot.view, nullptr);
        EXPECT_EQ(slot.view->transform()->parent(), window->transform()) << "made under the window";
        EXPECT_FALSE(slot.view->gameObject()->activeSelf()) << "each slot made hidden";
        // Slot and view share one strip, so conditions read through the slot are those on screen.
        EXPECT_EQ(slot.conditionStrip, slot.view->conditionStrip);
    }
    // A button reports this index when clicked, so it has to equal the button's position in the
    // list.
    for (std::size_t k = 0; k < window->enemyButtons().size(); ++k)
        EXPECT_EQ(window->enemyButtons()[k]->Index(), static_cast<std::int32_t>(k));
    for (const auto& marker : window->enemyMarkers())
        EXPECT_FALSE(marker->IsLitShown() || marker->IsDimmedShown()) << "both looks hidden";
    EXPECT_EQ(TargetShown(window->nameSlotCursors()), std::string(15, '.'));
    EXPECT_FALSE(window->singleCursor().shown);
    EXPECT_FALSE(window->groupCursor().shown);
    EXPECT_EQ(window->CurrentMode(), TargetMode::Idle);
    EXPECT_EQ(window->RequestedMode(), TargetMode::Idle);
    EXPECT_EQ(window->partyCursorIndex(), 0);
    EXPECT_EQ(window->enemyCursorIndex(), 0);

    // Creating the routine a second time does not throw; the refusal comes with its first step.
    eng::Routine again = window->SetupRoutine();
    EXPECT_THROW(again.MoveNext(), eng::NotSupportedException);
}

TEST_F(BattleTargetWidgetsTest, AMissingWidgetPrefabEndsTheSetUpWithAnErrorNamingItsGroupAndKey) {
    // No factories were given, so the very first button fails. The coroutine still finishes, which
    // is why IsSetUp and the console are checked rather than an exception.
    const eng::Coroutine setup = window->StartCoroutine(window->SetupRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 40));
    EXPECT_FALSE(window->IsSetUp());
    EXPECT_TRUE(console().Contains("'ui_battle' / 'TargetUnitButton'"));
    EXPECT_TRUE(window->enemyButtons().empty());

    // With buttons and markers but no name slot: the set-up stops at the first slot.
    auto* second = eng::GameObject::CreateUI("SecondWindow")->AddComponent<BattleTargetWindow>();
    target_test::GiveWidgetFactories(*second);
    second->nameSlotFactory = nullptr;
    const eng::Coroutine secondSetup = second->StartCoroutine(second->SetupRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return secondSetup.IsFinished(); }, 40));
    EXPECT_FALSE(second->IsSetUp());
    // The console still holds the first window's error, but that one names the unit button, so
    // this text can only come from the second window.
    EXPECT_TRUE(console().Contains("'ui_battle' / 'TargetNameSlot'"));
    // Widgets built before the failure stay: all five party buttons are there, but no slot.
    EXPECT_EQ(second->partyButtons().size(), 5u);
    EXPECT_TRUE(second->nameSlots().empty());
}

TEST_F(BattleTargetWidgetsTest, AUnitButtonReportsItsIndexOnlyWhileActiveAndEnabled) {
    game::UnitButton* button = game::UnitButton::Build(eng::GameObject::CreateUI("Button"));
    std::vector<std::int32_t> clicks;
    button->Bind(3, [&](std::int32_t index) { clicks.push_back(index); });
    button->button->Click();
    // Only the UnitButton component is disabled; the inner button is still clicked, and the index
    // must not be passed on.
    button->set_enabled(false);
    button->button->Click();
    EXPECT_EQ(clicks, std::vector<std::int32_t>{3});
}

TEST_F(BattleTargetWidgetsTest, GroupCursorsAndMarkersFollowTheSideOrRowShown) {
    AddFoes(7);
    SetUpWidgets();
    // With three members offered, the last two of the five party markers stay hidden in the
    // strings below.
    const WidgetUnits three{party[0].get(), party[1].get(), party[2].get()};
    Open(6, 0, three);

    const WidgetUnits all = Foes();
    const WidgetUnits foes4(all.begin(), all.begin() + 4);
    window->ShowAllEnemies(foes4, false, false);
    EXPECT_EQ(TargetShown(window->enemyGroupCursors()), "xxxx.....");
    EXPECT_EQ(Looks(window->enemyMarkers()), "LLLL.....");
    EXPECT_TRUE(window->groupCursor().shown);

    // ShowAllEnemies has set the shown flags; the menu cursors take them over in this call, so it
    // has to come before their objects are read.
    window->ApplyCursorViews();
    EXPECT_EQ(WidgetsShown(window->enemyGroupCursors()), "xxxx.....") << "the menu cursors follow";
    EXPECT_TRUE(window->groupCursor().widget->gameObject()->activeSelf());

    window->SelectEnemy(6);
    window->ApplyCursorViews();
    EXPECT_EQ(WidgetsShown(window->nameSlotCursors()), TargetShown(window->nameSlotCursors()));
    EXPECT_EQ(window->singleCursor().widget->Index(), 6);
    EXPECT_TRUE(window->nameSlotCursors()[7].shown) << "slot 6 holds the all-targets entry";
    // The joined literals make 15 characters: seven hidden, slot 7 shown, seven hidden. Foe 6 is
    // one slot further on because the all-targets entry comes before it.
    EXPECT_EQ(TargetShown(window->nameSlotCursors()),
              "......."
              "x"
              ".......");
    EXPECT_TRUE(window->nameSlots()[7].marked);
    // Passes the slots' state on to their views, where the marked flag becomes an animator
    // parameter.
    window->ApplyNameSlotViews();
    EXPECT_TRUE(window->nameSlots()[7].view->animator->GetBool(game::TargetNameSlotView::kMarkedParameter))
        << "the marked look";
    EXPECT_FALSE(window->nameSlots()[6].view->animator->GetBool(game::TargetNameSlotView::kMarkedParameter));
    EXPECT_EQ(Looks(window->enemyMarkers()), "DDDDDDL..");

    // Members 0 and 1 share a row and member 2 stands in the other. Showing the first row lights
    // two markers, dims the third member's and leaves two hidden: "LLD..".
    party[0]->rowValue = 0;
    party[1]->rowValue = 0;
    party[2]->rowValue = 1;
    window->ShowPartyRow({party[0].get(), party[1].get()}, false, false);
    EXPECT_EQ(Looks(window->partyMarkers()), "LLD..");
    EXPECT_EQ(TargetShown(window->partyGroupCursors()), "xx...");
    window->Reset();
    window->ApplyCursorViews();
    EXPECT_EQ(WidgetsShown(window->partyGroupCursors()), ".....") << "a reset keeps the cursors, hidden";

    // Index 2 of 3 units: markers 0 and 1 are dimmed, 2 is lit, and those from 3 on are hidden.
    BattleTargetWindow::MarkSelectedMarker(window->partyMarkers(), 2, 3);
    EXPECT_EQ(Looks(window->partyMarkers()), "DDL..");
}

TEST_F(BattleTargetWidgetsTest, APartyOnlyKindPutsTheCursorOnTheSlotOfTheIndexAndHidesTheFoesMarkers) {
    AddFoes(3);
    SetUpWidgets();
    Open(1, 1);
    // This list has no all-targets entry to shift it, so member 3 sits in slot 3.
    window->SelectPartyMember(3);
    EXPECT_TRUE(window->nameSlotCursors()[3].shown);
    EXPECT_EQ(Looks(window->enemyMarkers()), ".........");
    EXPECT_EQ(Looks(window->partyMarkers()).substr(0, 4), "DDDL");
}

TEST_F(BattleTargetWidgetsTest, TheNameListLaysOutEachSideWithItsAllTargetsEntry) {
    // foes is how many of the four foes are passed in, both picks FillAllNames over
    // FillEnemyNames, and slots is the expected string from Slots.
    struct Case {
        std::int32_t kind;
        int foes;
        bool both;
        std::string slots;
    };
    // For kind 6 the all-targets entry takes slot 3, so the fourth foe moves to slot 4; with two
    // foes slot 2 is shown empty and the entry keeps its place. Kinds 3 and 4 have no entry, and
    // neither does the combined list.
    const std::vector<Case> cases = {
        {6, 4, false, "uuuAu.........."}, {6, 2, false, "uu_A..........."}, {3, 4, false, "uuuu..........."},
        {4, 4, false, "uuuu..........."}, {6, 2, true, "uu__..........."},
    };
    AddFoes(4);
    SetUpWidgets();
    for (const Case& c : cases) {
        Open(c.kind, 0);
        const WidgetUnits all = Foes();
        const WidgetUnits shown(all.begin(), all.begin() + c.foes);
        if (c.both)
            window->FillAllNames(shown);
        else
            window->FillEnemyNames(shown);
        EXPECT_EQ(Slots(*window), c.slots) << "kind " << c.kind << ", " << c.foes << " foes";
        // Clears the slots so that a longer list cannot leave units behind in the next, shorter
        // case.
        window->Reset();
    }
    Open(6, 0);
    window->FillEnemyNames(Foes());
    EXPECT_EQ(window->nameSlots()[3].arrowRotation, game::TargetNameSlot::kArrowToEnemies);
    EXPECT_FALSE(window->nameSlots()[0].text.empty()) << "a foe shows its name key's text";
    // The same slots are refilled without a reset, so the arrow in slot 3 and the text in slot 0
    // have to be overwritten.
    window->FillPartyNames(Party());
    EXPECT_EQ(window->nameSlots()[3].arrowRotation, game::TargetNameSlot::kArrowToParty);
    EXPECT_EQ(window->nameSlots()[0].text, party[0]->GetCharacter()->GetName());
}

TEST_F(BattleTargetWidgetsTest, APartyMembersConditionsPickTheLayoutAndAReplacedOneIsSeen) {
    // A slot works without a view: SetUnit decides the layout in the slot's own fields.
    game::TargetNameSlot slot;
    // This is a reference to the unit's own list, so the changes below reach the slot without
    // being handed over.
    auto& conditions = StatusOf(party[0].get()).Conditions();
    conditions = {Condition(801, 0), Condition(802, 4)};
    slot.SetUnit(party[0].get(), "Ada");
    EXPECT_TRUE(slot.plainPartShown) << "conditions of column 2 = 0 or 4 are not shown";
    EXPECT_FALSE(slot.shortNameShown);

    const game::ConditionRecord* shown = Condition(803, 1);
    conditions[1] = shown;  // same count, another condition at the same place
    // Unit and name are the same as before and the list still has two entries, so only a fresh
    // look at the conditions themselves reveals the change.
    slot.SetUnit(party[0].get(), "Ada");
    EXPECT_FALSE(slot.plainPartShown);
    EXPECT_TRUE(slot.shortNameShown);
    EXPECT_EQ(slot.shownConditions, (std::vector<const game::ConditionRecord*>{shown}));

    AddFoe(1, 0);
    StatusOf(foes[0].get()).Conditions() = {Condition(804, 0)};
    EXPECT_EQ(slot.GetShownConditions(foes[0].get()).size(), 1u) << "a foe's list is not filtered";
    slot.SetUnit(foes[0].get(), "Shade");
    // A foe keeps the plain layout even though its list has a condition to show.
    EXPECT_TRUE(slot.plainPartShown);
    EXPECT_TRUE(slot.GetShownConditions(nullptr).empty());
}

TEST_F(BattleTargetWidgetsTest, TheNameSlotViewsShowTheListTheirArrowsAndTheMembersConditions) {
    AddFoes(4);
    SetUpWidgets();
    Open(6, 0);
    window->FillEnemyNames(Foes());
    // The views already match after the fill, with no separate ApplyNameSlotViews call.
    EXPECT_EQ(Views(*window), "pppAp..........");
    const game::TargetNameSlot& first = window->nameSlots()[0];
    // Both labels receive the name, and the layout decides which of them is active.
    EXPECT_EQ(first.view->nameLabel->text(), first.text);
    EXPECT_EQ(first.view->shortNameLabel->text(), first.text);
    EXPECT_FALSE(first.view->shortNameLabel->gameObject()->activeSelf()) << "a foe's plain layout";
    const auto arrowOf = [this](std::size_t slot) {
        return window->nameSlots()[slot].view->arrow->transform()->localRotation();
    };
    EXPECT_EQ(arrowOf(3), eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));

    // A member with a condition to show takes the condition layout with its icon strip.
    const game::ConditionRecord* shown = Condition(803, 1);
    // Condition 801 has 0 in column 2 and is filtered out, so 803 alone gives this member the
    // condition layout: the 'c' in slot 1.
    StatusOf(party[1].get()).Conditions() = {Condition(801, 0), shown};
    window->FillPartyNames(Party());
    EXPECT_EQ(Views(*window), "pcpAp..........");
    EXPECT_EQ(arrowOf(3), eng::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    const game::TargetNameSlot& second = window->nameSlots()[1];
    EXPECT_EQ(second.conditionStrip->Conditions(), (std::vector<const game::ConditionRecord*>{shown}));
    EXPECT_TRUE(second.view->shortNameLabel->gameObject()->activeSelf());
    EXPECT_TRUE(window->nameSlots()[0].conditionStrip->Conditions().empty());

    // Cleared, the slots keep their views, and the next fill shows the list anew.
    window->Reset();
    window->ApplyNameSlotViews();
    EXPECT_NE(window->nameSlots()[0].view, nullptr);
    // The combined list keeps the order given, foe first and then member, followed by two empty
    // slots.
    window->FillAllNames({foes[0].get(), party[0].get()});
    EXPECT_EQ(Views(*window), "pp__...........");
}

TEST_F(BattleTargetWidgetsTest, ASlotsButtonsClickItsUnitAndSwitchTheSideAndADisabledSlotIsDimmed) {
    AddFoes(2);
    SetUpWidgets();
    Open(6, 0);  // one foe chosen, both sides offered
    // Opening only requests a mode; this Tick makes it the current one.
    window->Tick();
    ASSERT_EQ(window->CurrentMode(), TargetMode::OneEnemy);
    window->FillEnemyNames(Foes());
    // Slot 1 holds the second foe: its click moves the cursor there; slot 3's switch turns to the party.
    EXPECT_TRUE(window->nameSlots()[1].view->buttonHolder->Click());
    EXPECT_EQ(window->enemyCursorIndex(), 1);
    EXPECT_TRUE(window->nameSlots()[3].view->switchButton->Click());
    // No Tick has run since the click, so the requested mode is checked, not the current one.
    EXPECT_EQ(window->RequestedMode(), TargetMode::OnePartyMember);

    game::TargetNameSlot slot;
    slot.SetView(game::TargetNameSlotView::Build(eng::GameObject::CreateUI("Slot")));
    int clicks = 0;
    slot.BindSlotClick([&] { ++clicks; });
    slot.SetUnit(foes[0].get(), "Shade");
    // Changing the field alone leaves the view as it was; ApplyToView carries it over to the label
    // colour and the button.
    slot.enabled = false;
    slot.ApplyToView();
    EXPECT_EQ(slot.view->nameLabel->color(), game::UiColorTable::Unpack(game::UiColorTable::Get(4)));
    EXPECT_FALSE(slot.view->buttonHolder->Click());
    slot.enabled = true;
    slot.ApplyToView();
    EXPECT_EQ(slot.view->nameLabel->color(), game::UiColorTable::Unpack(game::UiColorTable::Get(0)));
    EXPECT_TRUE(slot.view->buttonHolder->Click());
    // The refused click on the disabled slot did not reach the callback, so only the second one
    // counts.
    EXPECT_EQ(clicks, 1);
    // Clearing empties the name and hides the plain part but leaves the name root active.
    slot.Clear();
    EXPECT_EQ(slot.view->nameLabel->text(), "");
    EXPECT_FALSE(slot.view->plainPart->activeSelf());
    EXPECT_TRUE(slot.view->nameRoot->activeSelf());
}

TEST_F(BattleTargetWidgetsTest, TheSideCodeColoursEveryLitMarker) {
    AddFoes(2);
    SetUpWidgets();
    const auto colourOf = [](const game::UnitMarker& marker) { return marker.LitImage()->color(); };
    // Side 4 gives the markers of both lists the party colour. The loop covers all 14 markers,
    // including those without a unit.
    Open(6, 4);
    for (const auto* markers : {&window->partyMarkers(), &window->enemyMarkers()})
        for (const auto& marker : *markers)
            EXPECT_EQ(colourOf(*marker),
                      game::UiColorTable::Unpack(BattleTargetWindow::kPartySideMarkerColor));
    window->Reset();
    // Side 3 gives the party's markers the enemy colour, so the colour follows the target's side
    // code and not the list a marker belongs to.
    Open(6, 3);
    EXPECT_EQ(colourOf(*window->partyMarkers()[0]),
              game::UiColorTable::Unpack(BattleTargetWindow::kEnemySideMarkerColor));
}

TEST_F(BattleTargetWidgetsTest, ATenthFoeGetsNoWidgetAndOneLogLinePerOpening) {
    AddFoes(10);
    SetUpWidgets();
    const game::MasterRecord* target = records.Target(4, 0);
    window->UpdateUnits(party[0].get(), Party(), Foes(), -1);
    // Cleared after the units are handed over, so only warnings from the opening onwards are
    // counted.
    console().Clear();
    window->Open(records.Entry(11, target->GetId()), target);
    // Three frames with ten foes would repeat the warning if it were logged on every update.
    for (int frame = 0; frame < 3; ++frame) {
        window->UpdateUnits(party[0].get(), Party(), Foes(), -1);
        window->Tick();
    }
    EXPECT_EQ(console().Count(eng::LogType::Warning, "10 foes for 9 widgets"), 1u);
    EXPECT_EQ(std::count_if(window->enemyButtons().begin(), window->enemyButtons().end(),
                            [](const auto& button) { return button->gameObject()->activeSelf(); }),
              9);
    window->Reset();
    // No UpdateUnits comes in between: the window still knows the ten foes after the reset, and
    // opening it logs the second line. The console was not cleared, so the count is now 2.
    window->Open(records.Entry(11, target->GetId()), target);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "10 foes for 9 widgets"), 2u)
        << "once more: a new opening";
}

TEST_F(BattleTargetWidgetsTest, TheUnitFiltersCompareCharactersAndFoeSlots) {
    AddFoes(2);
    game::BattleUnit* foe = foes[0].get();
    game::BattleUnit* member = party[1].get();
    // A foe and a null unit both count as having no character, which makes them equal here; the
    // enemy slot comparison below answers false for null.
    EXPECT_TRUE(BattleTargetWindow::IsSamePartyCharacter(nullptr, foe)) << "neither has a character";
    EXPECT_FALSE(BattleTargetWindow::IsSamePartyCharacter(nullptr, member));
    EXPECT_TRUE(BattleTargetWindow::IsSamePartyCharacter(member, member));
    EXPECT_FALSE(BattleTargetWindow::IsSamePartyCharacter(party[0].get(), member));
    EXPECT_FALSE(BattleTargetWindow::IsSameEnemySlot(nullptr, foe));
    EXPECT_TRUE(BattleTargetWindow::IsSameEnemySlot(foe, foe));
    EXPECT_FALSE(BattleTargetWindow::IsSameEnemySlot(foes[1].get(), foe));
    EXPECT_FALSE(BattleTargetWindow::IsUntargetable(foe)) << "no conditions, nothing blocks";
}

TEST_F(BattleTargetWidgetsTest, ANameSlotClickForAMemberTheWindowDoesNotOfferTakesPositionZero) {
    AddFoes(1);
    SetUpWidgets();
    Open(5, 1);  // only the actor is offered
    // Not one of the window's slots; only its unit is needed for the click.
    game::TargetNameSlot slot;
    slot.unit = party[2].get();
    window->OnNameSlotClicked(slot);  // position 0, the cursor's own: a second click there submits
    ASSERT_EQ(submitted.size(), 1u);
    // What is submitted is the actor at position 0, not the unit the slot holds.
    EXPECT_EQ(submitted[0], WidgetUnits{party[0].get()});
}

TEST_F(BattleTargetWidgetsTest, TheOffscreenViewMovesItsTargetAsideAndBackWithoutDeactivatingIt) {
    eng::GameObject* panel = eng::GameObject::CreateUI("Panel");
    panel->transform()->set_localPosition({5, 6, 0});
    auto* view = eng::GameObject::CreateUI("View")->AddComponent<game::OffscreenToggleView>();
    view->target = eng::Ref<eng::GameObject>(panel);
    view->SetVisible(false);
    // Hiding twice must not move the target twice: it stays at 10000.
    view->SetVisible(false);
    EXPECT_EQ(panel->transform()->localPosition(), (eng::Vector3{10000, 0, 0}));
    EXPECT_TRUE(panel->activeSelf());
    view->SetVisible(true);
    // Showing puts the target at the origin, not back at its starting position of (5, 6, 0).
    EXPECT_EQ(panel->transform()->localPosition(), (eng::Vector3{0, 0, 0}));
}

}  // namespace
