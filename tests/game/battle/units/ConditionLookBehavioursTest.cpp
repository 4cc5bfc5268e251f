// The conditions that hold a unit still, recolour it or change how its sprite looks, at work on the sample
// battle's units (the party and formation 1's Mire Rats) through the condition manager, with condition
// records made to measure.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitViewCopies.h"
#include "game/battle/units/ConditionBehaviour10.h"
#include "game/battle/units/ConditionBehaviour11.h"
#include "game/battle/units/ConditionBehaviour14.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionBehaviour408.h"
#include "game/battle/units/ConditionBehaviour409.h"
#include "game/battle/units/ConditionBehaviour410.h"
#include "game/battle/units/ConditionBehaviour420.h"
#include "game/battle/units/ConditionBehaviour607.h"
#include "game/battle/units/ConditionBehaviour625.h"
#include "game/battle/units/ConditionBehaviour673.h"
#include "game/battle/units/ConditionBehaviour8.h"
#include "game/battle/units/ConditionBehaviour9.h"
#include "game/battle/units/ConditionBehaviourFactory.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/RecolourRules.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/widgets/ColorFadeWidget.h"

namespace {

// Variant 6's factory makes each holding, recolouring and sprite condition as its own class, a new object
// per call.
TEST(ConditionLookFactoryTest, EachHoldingRecolouringAndSpriteIdGetsItsOwnClass) {
    // The typeid in each row is of a class, while the one in the loop is of an object: the two
    // agree only if the factory made exactly that class, since a subclass of it would give another
    // type.
    const game::ConditionBehaviourFactory factory;
    const std::vector<std::pair<std::int32_t, std::type_index>> rows = {
        {8, typeid(game::ConditionBehaviour8)},     {9, typeid(game::ConditionBehaviour9)},
        {10, typeid(game::ConditionBehaviour10)},   {11, typeid(game::ConditionBehaviour11)},
        {14, typeid(game::ConditionBehaviour14)},   {408, typeid(game::ConditionBehaviour408)},
        {409, typeid(game::ConditionBehaviour409)}, {410, typeid(game::ConditionBehaviour410)},
        {420, typeid(game::ConditionBehaviour420)}, {607, typeid(game::ConditionBehaviour607)},
        {625, typeid(game::ConditionBehaviour625)}, {673, typeid(game::ConditionBehaviour673)},
    };
    for (const auto& [id, type] : rows) {
        const auto made = factory.Create(id);
        ASSERT_NE(made, nullptr) << id;
        // Applied to a reference to a polymorphic base, typeid gives the class of the object
        // behind it, which is what the row names.
        const game::IdBehaviourBase& behaviour = *made;
        EXPECT_EQ(std::type_index(typeid(behaviour)), type) << id;
        // The first object is still held by made, so the second cannot land on the same address
        // and pass for the same object.
        EXPECT_NE(factory.Create(id), made) << id << ": a new object per call";
    }
}

// A unit the battle has not drawn lacks the parts the holds need: the error names condition, step and unit.
TEST(ImmobilisingStepsTest, AMissingMotionControllerOrViewNamesTheConditionTheStepAndTheUnit) {
    // The unit gets only the record's address and takes over the status, so the record is declared
    // first and is destroyed after the unit.
    const auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}});
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->InitFromMaster(*record);
    game::EnemyBattleUnit unit(record.get(), std::move(status));
    unit.SetSlotIndex(3);
    // Turns the outcome of a step into text: the message of a null reference error, or "no error"
    // if nothing was thrown, so a step that wrongly succeeds shows up as a failed comparison. An
    // error of another type passes through and fails the test.
    const auto messageOf = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const eng::NullReferenceException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The unit never got a motion controller or a view, so each step fails at its first need. The
    // slot in the text is the 3 set above, and the id and step name are those passed in.
    EXPECT_EQ(messageOf([&] { game::ImmobilisingSteps::RequireMotion(unit, 673, "lock"); }),
              "condition 673 (lock) on the foe in slot 3: the unit has no motion controller");
    EXPECT_EQ(messageOf([&] { game::ImmobilisingSteps::RequireView(unit, 8, "fade"); }),
              "condition 8 (fade) on the foe in slot 3: the unit has no unit view");
}

// The lookup hands out its table as const. The cast lets a test add records to that same table, so
// that RecordLookup::Find then returns them by their id.
game::RecordDictionary<game::ConditionRecord>* LookTable() {
    return const_cast<game::RecordDictionary<game::ConditionRecord>*>(
        game::RecordLookup::All<game::ConditionRecord>());
}

// A motion controller that notes the explicit motions and standing values it is asked for (the actor's
// sequences are not what these tests look at).
class NotingMotion final : public game::UnitMotionController {
public:
    // Gives the controller a real actor state machine, so a test can read the state that a hold
    // puts the actor in.
    explicit NotingMotion(bool isParty) : UnitMotionController(isParty) {
        SetActorStateMachine(std::make_shared<game::ActorStateMachineBase>());
    }
    // Reports success without passing the motion on to the base class, so only the note is left of
    // it.
    bool SetMotion(std::int32_t motionId) override {
        motions.push_back(motionId);
        return true;
    }
    // Kept apart from the explicit motions, so that the reset of the standing value at a hold's
    // end does not disturb the motion lists that tests compare.
    void TrySetMotionValue(std::int32_t value, bool /*force*/) override { standing.push_back(value); }
    std::vector<std::int32_t> motions;
    std::vector<std::int32_t> standing;
};

// An effect display that keeps one shown state per condition (a condition it was never given holds no
// effect) and the effect set's order, and notes the order updates it is asked for.
class NotedEffectDisplay final : public game::ConditionEffectDisplay {
public:
    // Changes only a condition that already has an entry. A test that wants condition 9's effect
    // to react must therefore first set shown[9] itself; until then a call leaves no trace.
    void SetShown(game::BattleUnit&, std::int32_t conditionId, bool show) override {
        if (auto found = shown.find(conditionId); found != shown.end())
            found->second = show;
    }
    // Three answers: true, false, or no value when the unit holds no effect of the condition.
    std::optional<bool> IsShown(game::BattleUnit&, std::int32_t conditionId) const override {
        const auto found = shown.find(conditionId);
        return found == shown.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<std::int32_t> GetOrder(game::BattleUnit&) const override { return order; }
    void SetOrder(game::BattleUnit&, std::int32_t value) override { order = value; }
    // Writes the condition's id as the order, so a test can tell who asked for the update: 607
    // after condition 607's.
    void UpdateOrder(game::BattleUnit&, std::int32_t conditionId) override { order = conditionId; }
    void SetFirstReactionMarks(game::BattleUnit&, const std::vector<std::int32_t>&) override {}
    // Keeps the addresses in the order the copies were made, one entry for each copy, so the
    // list's size counts how often a copy was made.
    void AttachDuplicate(game::BattleUnit&, game::BattleSpriteRenderer& copy) override {
        duplicates.push_back(&copy);
    }
    void SyncDuplicate(game::BattleUnit&, game::BattleSpriteRenderer&) override { ++syncs; }
    // Answers with the flag a test sets. False stands for effects that differ from the copy's and
    // makes condition 14 build its copy again on its next update.
    bool DuplicateMatches(game::BattleUnit&, const game::BattleSpriteRenderer&) const override {
        return matches;
    }
    // Notes the calls for condition 9 only, one entry per call, so the list can be compared with
    // the copy's blinking.
    void ScaleDuplicateEffect(const game::BattleSpriteRenderer&, std::int32_t conditionId, bool on) override {
        if (conditionId == 9)
            trackedShown.push_back(on);
    }

    std::vector<game::BattleSpriteRenderer*> duplicates;
    int syncs = 0;
    bool matches = true;
    std::vector<bool> trackedShown;
    std::map<std::int32_t, bool> shown;
    std::optional<std::int32_t> order;
};

// Records 931 to 944: condition ids 8, 673, 625, 11, 405, 10, 410, 420, 407, 409, 14, 604, 34 and 616;
// 951 to 954: 9, 12, 630 and 607.
class ConditionLookTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        const std::vector<std::pair<int, int>> rows = {
            {931, 8},   {932, 673}, {933, 625}, {934, 11},  {935, 405}, {936, 10},
            {937, 410}, {938, 420}, {939, 407}, {940, 409}, {941, 14},  {942, 604},
            {943, 34},  {944, 616}, {951, 9},   {952, 12},  {953, 630}, {954, 607}};
        // Column 0 is the record's own id, by which Put and Take find it, and column 1 the
        // condition id that picks the behaviour: {931, 8} becomes record 931 of condition 8, named
        // "condition 8". Column 10 is the amount that condition 10's HP step works with.
        for (const auto& [record, id] : rows)
            LookTable()->Put(master_test::MakeRecord<game::ConditionRecord>(
                {{0, record}, {1, id}, {9, 1}, {10, 10}}, {{0, "condition " + std::to_string(id)}}));
        // Answers every effect load at once, finished and failed, so no condition in these tests
        // waits for an effect or gets one to show.
        game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t effectId,
                                                        std::int32_t /*variation*/) {
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        // Makes the fixture's run context the current one. OverlayConditionTest fills in its
        // recolour and overlay settings afterwards, through the same pointer.
        game::SharedContext::Instance().SetCurrent(run);
    }

    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    game::BattleUnit& Ada() { return *party.front(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    // Adding the record to the list does not yet start anything: the behaviour comes with
    // SyncBehaviours, which brings the unit's behaviours into line with its list. Units whose
    // conditions need a view or a motion controller must go through Dress first.
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(record));
        Conditions().SyncBehaviours(unit);
    }
    // Removes every entry of the record, so one Take undoes several Puts of it. The sync then ends
    // the behaviour, so a pointer got from Find before must be looked up again if the condition
    // returns.
    void Take(game::BattleUnit& unit, int record) {
        std::erase(unit.GetParameters()->Conditions(),
                   game::RecordLookup::Find<game::ConditionRecord>(record));
        Conditions().SyncBehaviours(unit);
    }
    // Gives the first behaviour of the class or of one derived from it, or null if the unit has
    // none. The unit keeps the object; the caller only borrows it.
    template <class Behaviour>
    Behaviour* Find(game::BattleUnit& unit) {
        for (const auto& behaviour : unit.GetConditionBehaviours())
            if (auto* found = dynamic_cast<Behaviour*>(behaviour.get()))
                return found;
        return nullptr;
    }
    // The unit's view (with a body renderer whose sprite is 32 high) and noting motion controller.
    game::PartyUnitView& Dress(game::BattleUnit& unit) {
        // The order matters to the callers: conditions reach for these parts as they begin, so a
        // unit is dressed before its first Put. Dressing a unit again gives it a new view and a
        // controller with empty notes.
        auto* view = eng::GameObject::Create("unit view")->AddComponent<game::PartyUnitView>();
        auto* bodyObject = eng::GameObject::Create("body");
        bodyObject->transform()->SetParent(view->gameObject()->transform());
        view->body = bodyObject->AddComponent<game::BattleSpriteRenderer>();
        // 32 pixels at 1 pixel per unit make the sprite 32 units high, the height from which
        // condition 409's expected rise and base height follow.
        view->body->SetSprite(
            eng::Sprite::Create("body", eng::Rect(0, 0, 32, 32), eng::Vector2(0.5f, 0.0f), 1.0f));
        unit.SetView(eng::Ref<eng::Object>(view->gameObject()));
        auto motion = std::make_unique<NotingMotion>(unit.IsPartyUnit());
        // The address is taken before the move, which leaves motion empty. The unit owns the
        // controller, and the map's entry always points to the one from the latest Dress.
        motions[&unit] = motion.get();
        unit.SetMotionControl(std::move(motion));
        return *view;
    }
    // The foe becomes the monster of the id.
    void MakeMonster(game::BattleUnit& unit, int monsterId) {
        // The record is kept in the fixture, so that it outlives this call for the status that was
        // set up from it.
        monsters.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, monsterId}, {10, 100}}));
        unit.GetParameters()->InitFromMaster(*monsters.back());
        // The HP are set above 0 because condition 625 plays no end motion on a fallen unit.
        unit.GetParameters()->SetCurrentHp(100);
    }
    // One frame of the engine's clock.
    void Tick(double seconds) {
        eng::TimeState& clock = engine().time();
        // Sets the frame's length and moves the running time on as well: some effects add up frame
        // lengths, while condition 409's height follows from the absolute time. Nothing is updated
        // here, so the test calls RunOnUpdate or Update itself after each Tick.
        clock.deltaTime = seconds;
        clock.time += seconds;
    }
    // The cast is unchecked, so it holds only for a unit whose controller is a
    // UnitMotionController, as it is after Dress.
    game::UnitMotionController& Motion(game::BattleUnit& unit) {
        return *static_cast<game::UnitMotionController*>(unit.GetMotionControl());
    }

    std::shared_ptr<game::RunContext> run = std::make_shared<game::RunContext>();
    // Borrowed pointers: the controllers belong to their units.
    std::map<game::BattleUnit*, NotingMotion*> motions;
    std::vector<std::unique_ptr<game::MasterRecord>> monsters;
};

// Busy state and lock are counts, not flags: each hold adds one on its start and takes one off at
// its end. With a plain flag, the end of condition 8 would let go of a unit that 673 still holds.
TEST_F(ConditionLookTest, TwoHoldsOnOneUnitKeepItLockedAndBusyUntilBothHaveEnded) {
    Dress(Ada());
    Put(Ada(), 931);
    Put(Ada(), 932);
    EXPECT_EQ(Ada().GetBusyCount(), 2);
    EXPECT_EQ(Motion(Ada()).GetLockCount(), 2);
    // Condition 673 came second, and yet the state is still the one that condition 8 set.
    EXPECT_EQ(Motion(Ada()).GetActorStateMachine()->GetCurrentState(), 25) << "condition 8's held state";
    Take(Ada(), 931);
    EXPECT_EQ(Ada().GetBusyCount(), 1);
    EXPECT_TRUE(Motion(Ada()).IsLocked()) << "673 still holds";
    // Calling back() on an empty vector is undefined, so the test stops here if no standing value
    // was noted.
    ASSERT_FALSE(motions[&Ada()]->standing.empty());
    EXPECT_EQ(motions[&Ada()]->standing.back(), 0) << "8's end resets the standing motion";
    Take(Ada(), 932);
    EXPECT_EQ(Ada().GetBusyCount(), 0);
    EXPECT_EQ(Motion(Ada()).GetLockCount(), 0);
    EXPECT_FALSE(Motion(Ada()).IsLocked());
}

// Runs the condition twice on each unit and compares the motions asked for from start to end. A
// tint takes the place of the start motion: monster 302 first gives only the end motion 19, and
// the second time, untinted, 18 and then 19.
TEST_F(ConditionLookTest, Condition625TakesTheMotionsOfItsMonsterAndTintsMonster302Once) {
    struct Case {
        int monster;  // 0: the party unit
        std::vector<std::int32_t> first;
        std::vector<std::int32_t> second;
        bool tintedFirst;
    };
    // The party unit and monster 77 share the pair 4 and 7, so a monster without motions of its
    // own falls back to the common ones. Monster 289 has 20 for the start and 21 for the end.
    const std::vector<Case> cases = {{0, {4, 7}, {4, 7}, false},
                                     {289, {20, 21}, {20, 21}, false},
                                     {302, {19}, {18, 19}, true},
                                     {77, {4, 7}, {4, 7}, false}};
    for (const Case& c : cases) {
        game::BattleUnit& unit = c.monster == 0 ? Ada() : Rat();
        // The three monster cases share one foe, and the fresh controller from Dress keeps the
        // motions of one case out of the next.
        Dress(unit);
        if (c.monster != 0)
            MakeMonster(unit, c.monster);
        // The end motion needs a unit that is still standing, so both units start at full HP.
        unit.GetParameters()->SetCurrentHp(unit.GetParameters()->GetMaxHp());
        Put(unit, 933);
        ASSERT_NE(Find<game::ConditionBehaviour625>(unit), nullptr);
        // Checked while the condition holds, since the behaviour is gone after Take.
        EXPECT_EQ(Find<game::ConditionBehaviour625>(unit)->IsTinted(), c.tintedFirst) << c.monster;
        Take(unit, 933);
        EXPECT_EQ(motions[&unit]->motions, c.first) << c.monster;
        // Emptied so that the second list holds only the second run's motions.
        motions[&unit]->motions.clear();
        Put(unit, 933);
        // The mark that the tint has been used outlasts the condition's end; otherwise the second
        // Put would tint monster 302 again.
        EXPECT_FALSE(Find<game::ConditionBehaviour625>(unit)->IsTinted()) << "only once: " << c.monster;
        Take(unit, 933);
        EXPECT_EQ(motions[&unit]->motions, c.second) << c.monster;
        EXPECT_EQ(unit.GetBusyCount(), 0) << c.monster;
    }
}

// Monster 289 would normally give 20 and 21. With its HP at 0 before the condition ends, the 21
// must be missing.
TEST_F(ConditionLookTest, Condition625EndingOnAFallenFoePlaysNoEndMotion) {
    Dress(Rat());
    MakeMonster(Rat(), 289);
    Put(Rat(), 933);
    Rat().GetParameters()->SetCurrentHp(0);
    Take(Rat(), 933);
    EXPECT_EQ(motions[&Rat()]->motions, (std::vector<std::int32_t>{20})) << "the start motion alone";
}

// The removal happens inside the sync that starts condition 11, so 405 is gone by the time Put
// returns.
TEST_F(ConditionLookTest, Condition11TakesCondition405Away) {
    Dress(Ada());
    Put(Ada(), 935);
    // Without this check the later one could pass because 405 had never been there.
    ASSERT_TRUE(game::BattleUtility::UnitHasConditionMatching(&Ada(), 405));
    Put(Ada(), 934);
    EXPECT_FALSE(game::BattleUtility::UnitHasConditionMatching(&Ada(), 405));
    EXPECT_TRUE(Find<game::ConditionBehaviour11>(Ada()) != nullptr);
    EXPECT_EQ(Ada().GetBusyCount(), 1);
}

// --- the colour overlays ---------------------------------------------------------------------------------

class OverlayConditionTest : public ConditionLookTest {
protected:
    // The base setup comes first, as Dress needs the battle's units and the settings below go into
    // the run it has made current.
    void SetUp() override {
        ConditionLookTest::SetUp();
        view = &Dress(Ada());
        // A recolour's colour set is chosen by this key, so the sets below are made for Ada's own
        // and apply to her.
        variant = game::BattleUtility::GetParameterKey(Ada().GetParameters());
        // Recolour "venom" writes red 10 into the first colour of list A, "stone" red 200.
        for (const auto& [name, red] :
             std::vector<std::pair<std::string, int>>{{"venom", 10}, {"stone", 200}}) {
            game::RecolourDefinition definition;
            definition.name = name;
            game::RecolourDefinition::ColourSet set;
            set.firstKey = variant;
            // All six colours of the list get the same red, though ShownRed reads only the first.
            set.listA.assign(6, {red, 0, 0});
            set.listB.assign(6, {0, 0, 0});
            definition.colourSets.push_back(set);
            run->recolourDefinitions.push_back(definition);
        }
        // The order runs from the strongest overlay to the weakest: 410 hides 10, and 10 hides 34.
        run->battle.overlayOrder = {410, 10, 34};
        // Links a condition id to a recolour's name: 10 leads to "venom" and red 10, 410 to
        // "stone" and red 200. Condition 34 has a place in the order but no key.
        run->battle.overlayKeys = {{10, "venom"}, {410, "stone"}};
    }
    // The red of the material's first list-A colour, 0 when nothing wrote it.
    int ShownRed() {
        eng::Material* material = view->body->GetMaterial();
        // The rules name the material's property by colour key, so the test reads the very
        // property the recolour writes. A key without a name makes at() throw.
        const std::string property =
            game::RecolourRules::PropertyNames().at(game::RecolourRules::colourKeysA[0]);
        // Material colours run from 0 to 1. Rounding matters: 10 / 255 * 255 may come out just
        // under 10 in floating point, and plain truncation would then give 9.
        return static_cast<int>(std::lround(material->GetColor(property).r * 255.0f));
    }

    game::PartyUnitView* view = nullptr;
    std::int32_t variant = 0;
};

// Condition 10 is still in the order here and only its key is missing. Both its start and its end
// must leave the colour unwritten.
TEST_F(OverlayConditionTest, AnEmptyOverlayKeyNeverTouchesTheMaterial) {
    run->battle.overlayKeys.clear();
    Put(Ada(), 936);
    auto* regen = Find<game::ConditionBehaviour10>(Ada());
    ASSERT_NE(regen, nullptr);
    EXPECT_EQ(ShownRed(), 0);
    Take(Ada(), 936);
    EXPECT_EQ(ShownRed(), 0);
}

// Adds the same two conditions in both orders and expects red 200 each time, so the order list
// decides what shows, not which condition came last.
TEST_F(OverlayConditionTest, TheFirstOverlayOfTheOrderShowsAndAStrongerOneClearsTheWeakersRecolour) {
    Put(Ada(), 936);
    EXPECT_EQ(ShownRed(), 10) << "condition 10 alone shows its recolour";
    Put(Ada(), 937);
    EXPECT_EQ(ShownRed(), 200) << "410 comes first in the order and replaces it";
    // Both conditions are taken off so that the second half starts from a unit without overlays.
    Take(Ada(), 937);
    Take(Ada(), 936);

    Put(Ada(), 937);
    Put(Ada(), 936);
    EXPECT_EQ(ShownRed(), 200) << "a weaker overlay added under a stronger one stays hidden";
}

TEST_F(OverlayConditionTest, AnOverlayOfTheOrderThatIsNoOverlayBehaviourIsAnErrorNamingIt) {
    // Added while 616 is not yet in the overlay order. The order is changed only afterwards, so
    // the error comes from the next Put, within the try block.
    Put(Ada(), 944);  // 616 has a class of its own, not an overlay
    run->battle.overlayOrder = {616, 10};
    try {
        Put(Ada(), 936);
        FAIL() << "expected an invalid cast";
    } catch (const eng::InvalidCastException& error) {
        // The text must name both the condition and the unit, since the error comes up while
        // another condition, 10, is being added.
        EXPECT_NE(std::string(error.what()).find("condition 616"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("on the party unit in slot 1"), std::string::npos)
            << error.what();
    }
}

// Calls the step directly, so no clock is involved. Each case sets the affinity and the HP anew
// and does not depend on the one before.
TEST_F(OverlayConditionTest, Condition10ScalesItsHpStepByTheUnitsAffinityToElement6) {
    struct Case {
        int affinity;
        int value;  // the condition's fixed amount
        int hpBefore;
        int hpAfter;
    };
    Put(Ada(), 936);
    auto* regen = Find<game::ConditionBehaviour10>(Ada());
    ASSERT_NE(regen, nullptr);
    game::BattleUnitStatus& status = *Ada().GetParameters();
    const int maximum = status.GetMaxHp();
    ASSERT_GT(maximum, 20);
    // With an amount of 10, affinity 0 takes it whole (50 to 40), 1 doubles it (50 to 30) and 3
    // cancels it. Affinity 4 turns it into healing, which stops at the maximum (3 below it, 10
    // would overshoot) and does not raise a unit at 0 HP.
    const std::vector<Case> cases = {
        {0, 10, 50, 40}, {1, 10, 50, 30}, {3, 10, 50, 50}, {4, 10, maximum - 3, maximum}, {4, 10, 0, 0}};
    for (const Case& c : cases) {
        status.BaseTableA()[6] = c.affinity;
        status.SetCurrentHp(c.hpBefore);
        regen->ApplyHpStep();
        EXPECT_EQ(status.GetCurrentHp(), c.hpAfter) << c.affinity << " " << c.hpBefore;
    }
}

// Covers the lower bound of the halved step and the pause, both with an amount of 1, so that each
// step that happens shows as exactly 1 HP.
TEST_F(OverlayConditionTest, AHalvedStepOf1StaysAt1AndAPausedCondition10DealsNothing) {
    LookTable()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 945}, {1, 10}, {9, 1}, {10, 1}}));
    Put(Ada(), 945);
    auto* regen = Find<game::ConditionBehaviour10>(Ada());
    ASSERT_NE(regen, nullptr);
    game::BattleUnitStatus& status = *Ada().GetParameters();
    // Affinity 2 halves the step. Half of 1 would be lost in whole numbers, but the step keeps a
    // minimum of 1, so 20 HP become 19.
    status.BaseTableA()[6] = 2;
    status.SetCurrentHp(20);
    regen->ApplyHpStep();
    EXPECT_EQ(status.GetCurrentHp(), 19);

    // Back to the plain affinity, so that the steps from here on take the full amount.
    status.BaseTableA()[6] = 0;
    regen->SetPaused(true);
    // 600 frames of 1/60 s make the ten seconds.
    for (int frame = 0; frame < 600; ++frame) {
        Tick(1.0f / 60.0f);
        regen->RunOnUpdate();
    }
    EXPECT_EQ(status.GetCurrentHp(), 19) << "ten paused seconds";
    regen->SetPaused(false);
    // Ends at the first change of HP, so the 18 below stands for exactly one step. The bound of
    // 60000 frames, 1000 s, keeps the test from running for ever if no step comes.
    for (int frame = 0; frame < 60000 && status.GetCurrentHp() == 19; ++frame) {
        Tick(1.0f / 60.0f);
        regen->RunOnUpdate();
    }
    EXPECT_EQ(status.GetCurrentHp(), 18) << "it steps again once let go";
}

// Each HP step opens the battle menu's panel as its notice: outside battle variant 3 it closes after 1 s of
// frame time; in variant 3 once the step's popup is gone (none here: no spawner shows one) on the next frame
// or turn step, or when the last party member's condition ends; CloseNotice closes it at once.
TEST_F(OverlayConditionTest, Condition10sNoticeOpensWithEachStepAndClosesAfterASecondOrWithThePopup) {
    std::vector<bool> panel;
    // The hook outlives the test while panel does not, so it is taken out again at the end.
    game::BattleLoopSeams::Current().menuSetPanelActive = [&panel](bool active) { panel.push_back(active); };
    Put(Ada(), 936);
    auto* regen = Find<game::ConditionBehaviour10>(Ada());
    ASSERT_NE(regen, nullptr);
    // A paused condition takes no timed steps, so the only notices are those the test opens
    // through ApplyHpStep. The notice's own second goes on all the same.
    regen->SetPaused(true);
    EXPECT_FALSE(regen->IsNoticeShown());
    EXPECT_TRUE(regen->IsPopupGone()) << "no step yet";
    regen->ApplyHpStep();
    EXPECT_TRUE(regen->IsNoticeShown());
    EXPECT_EQ(panel, (std::vector<bool>{true}));
    for (int frame = 0; frame < 9; ++frame) {
        Tick(0.1);
        regen->RunOnUpdate();
    }
    EXPECT_TRUE(regen->IsNoticeShown()) << "0.9 s: still shown, a paused condition included";
    // The tenth frame of 0.1 s completes the second.
    Tick(0.1);
    regen->RunOnUpdate();
    EXPECT_FALSE(regen->IsNoticeShown());
    EXPECT_EQ(panel, (std::vector<bool>{true, false}));

    regen->ApplyHpStep();
    regen->CloseNotice(true);
    EXPECT_FALSE(regen->IsNoticeShown());
    EXPECT_EQ(panel, (std::vector<bool>{true, false, true, false}));

    // No build of the game is battle variant 3: a stand-in answers it.
    struct Variant3 final : game::BattleVariantProvider {
        std::int32_t GetVariantId() const override { return 3; }
    };
    // The provider is registered before the registry's Init, which can then find it for variant 3.
    // The check below makes sure the rest really runs under that variant.
    game::VariantTypes<game::BattleVariantProvider>::Register<Variant3>();
    RunAsVariant(3);
    game::BattleVariantRegistry::Instance().Init();
    ASSERT_EQ(game::BattleVariantRegistry::Instance().Get().GetVariantId(), 3);
    regen->ApplyHpStep();
    regen->OnTurnStep();
    EXPECT_FALSE(regen->IsNoticeShown()) << "the popup is gone: a turn step closes it";
    regen->ApplyHpStep();
    // Taken off while its notice is open, and no other party member has the condition.
    Take(Ada(), 936);
    // Four openings, each followed by one closing: by time, by CloseNotice, by the turn step and
    // by the condition's end.
    EXPECT_EQ(panel, (std::vector<bool>{true, false, true, false, true, false, true, false}))
        << "the last member's condition ended";
    // Puts the variant back and removes the hook, which refers to this test's local vector.
    RunAsVariant6WithItsTasks();
    game::BattleLoopSeams::Current().menuSetPanelActive = nullptr;
}

// The notice's second is counted only while condition 10 holds: a condition that ends within the second of
// a step closes its notice as it ends, else the battle menu's panel would stay open for good.
TEST_F(OverlayConditionTest, Condition10EndingWhileItsNoticeShowsClosesTheNotice) {
    std::vector<bool> panel;
    game::BattleLoopSeams::Current().menuSetPanelActive = [&panel](bool active) { panel.push_back(active); };
    Put(Ada(), 936);
    auto* regen = Find<game::ConditionBehaviour10>(Ada());
    ASSERT_NE(regen, nullptr);
    regen->ApplyHpStep();
    // Half of the notice's second: the update must leave it open, so that the closing below can
    // come only from the condition's end.
    Tick(0.5);
    regen->RunOnUpdate();
    ASSERT_TRUE(regen->IsNoticeShown());
    Take(Ada(), 936);
    EXPECT_EQ(panel, (std::vector<bool>{true, false})) << "the notice closed with the condition's end";
    game::BattleLoopSeams::Current().menuSetPanelActive = nullptr;
}

// Counts the hand-overs through an installer of its own. The count stays at 1 over the second Put
// of 410 because 616 is on the unit by then.
TEST_F(OverlayConditionTest, Condition410HandsTheUnitToAutomaticControlUnless34Or616Holds) {
    int installs = 0;
    // The transformation installs its form's behaviour; only 410's own installs are counted.
    game::ConditionControlTakeOver::SetInstaller(
        [&installs](game::BattleUnit&, const game::TakeOverRequest& request) {
            // Requests of the transform kind add 0, so putting 616 on the unit does not change the
            // count.
            installs += request.kind == game::TakeOverKind::kTransform ? 0 : 1;
        });
    Put(Ada(), 937);
    EXPECT_EQ(installs, 1);
    Take(Ada(), 937);
    // 616 goes on first, because 410 looks for it as it starts.
    Put(Ada(), 944);
    Put(Ada(), 937);
    EXPECT_EQ(installs, 1) << "616 keeps the unit's own control";
}

// --- the sprite conditions -------------------------------------------------------------------------------

TEST_F(ConditionLookTest, Condition409BobsOnlyPartyUnits) {
    Dress(Ada());
    Dress(Rat());
    Put(Ada(), 940);
    Put(Rat(), 940);
    auto* partyFloat = Find<game::ConditionBehaviour409>(Ada());
    auto* foeFloat = Find<game::ConditionBehaviour409>(Rat());
    ASSERT_NE(partyFloat, nullptr);
    ASSERT_NE(foeFloat, nullptr);
    EXPECT_TRUE(partyFloat->IsActive());
    EXPECT_FALSE(foeFloat->IsActive());
    // The body's sprite is 32 high: a rise of 2 around a height of 3.2.
    EXPECT_FLOAT_EQ(partyFloat->GetAmplitude(), 2.0f);
    EXPECT_FLOAT_EQ(partyFloat->GetBaseHeight(), 3.2f);
    // The speed has no fixed value, only a range, so the expected height is worked out from the
    // speed the behaviour reports.
    const float speed = partyFloat->GetSpeed();
    EXPECT_TRUE(speed > 0.75f && speed < 1.25f) << speed;
    // Moves the clock on before the update, as the height is a function of the running time.
    Tick(0.1f);
    partyFloat->RunOnUpdate();
    foeFloat->RunOnUpdate();
    auto* partyView = game::ConditionUnitParts::View(&Ada());
    auto* foeView = game::ConditionUnitParts::View(&Rat());
    // At speed 1 the sine repeats every 0.8 s, since 2 pi / 7.853982 is 0.8. The height swings 2
    // to either side of 3.2, so between 1.2 and 5.2.
    const float expected = std::sin(speed * eng::Time::time() * 7.853982f) * partyFloat->GetAmplitude() +
                           partyFloat->GetBaseHeight();
    EXPECT_FLOAT_EQ(partyView->GetOffset(0).y, expected);
    EXPECT_EQ(foeView->GetOffset(0).y, 0.0f);
    Take(Ada(), 940);
    // The end sets the offset back to 0 instead of leaving the unit at the height of the last
    // frame.
    EXPECT_EQ(partyView->GetOffset(0).y, 0.0f);
}

TEST_F(ConditionLookTest, Condition14sCopyTogglesEveryFifteenthOfASecond) {
    // Registered before the condition starts, as its copy of the body is made at that moment.
    game::RegisterBattleUnitViewCopiers();
    Dress(Ada());
    Put(Ada(), 941);
    auto* copy = Find<game::ConditionBehaviour14>(Ada());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetCopyRenderer(), nullptr);
    std::vector<bool> enabled;
    int toggles = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // The state is compared across each single update. At 0.03 s a frame is shorter than the
        // toggle's interval, so no two toggles can fall into one frame and cancel out.
        const bool before = copy->GetCopyRenderer()->enabled();
        Tick(0.03);
        copy->RunOnUpdate();
        toggles += copy->GetCopyRenderer()->enabled() != before ? 1 : 0;
        if (frame < 8)
            enabled.push_back(copy->GetCopyRenderer()->enabled());
    }
    // Frames of 0.03 s: the copy toggles at 0.09, 0.15, 0.21, ... s, 22 times in 1.5 s.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false, true, true, false, false}));
    EXPECT_EQ(toggles, 22);
    // Fetched before Take, because the behaviour that leads to the copy ends there.
    eng::GameObject* copyObject = copy->GetCopyRenderer()->gameObject();
    Take(Ada(), 941);
    EXPECT_NE(copyObject->lifeState(), eng::Object::LifeState::Alive) << "the copy goes with the condition";
}

// Conditions 10 and 407 are on the unit before 420 arrives, so its start has to pause them and its
// end to let them go.
TEST_F(ConditionLookTest, Condition420PausesTheTimedConditionsAndEndingOnAFoeRestoresOpaqueWhite) {
    game::PartyUnitView& view = Dress(Rat());
    Put(Rat(), 936);
    Put(Rat(), 939);
    // An odd colour is set first, so the white at the end must have been written by the condition
    // and not merely been there from the start.
    view.body->SetColor(game::ConditionBehaviour420::kTintColourProperty, eng::Color(0.2f, 0.3f, 0.4f, 0.5f));
    Put(Rat(), 938);
    EXPECT_TRUE(Find<game::ConditionBehaviour10>(Rat())->IsPaused());
    EXPECT_TRUE(Find<game::ConditionBehaviour407>(Rat())->IsPaused());
    Take(Rat(), 938);
    EXPECT_FALSE(Find<game::ConditionBehaviour10>(Rat())->IsPaused());
    EXPECT_FALSE(Find<game::ConditionBehaviour407>(Rat())->IsPaused());
    const eng::Color tint = view.body->GetColor(game::ConditionBehaviour420::kTintColourProperty);
    EXPECT_EQ(tint, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(view.body->GetFloat(game::ConditionBehaviour420::kTintAmountProperty), 1.0f);
}

// The widget and its offset are in place before Put, because the condition starts the fade as it
// begins. The foe has no widget, and condition 8 must run from start to end on it just the same.
TEST_F(ConditionLookTest, Condition8RunsAPartyMembersFadeWidgetUntilItEndsAndAFoeHasNone) {
    game::PartyUnitView& view = Dress(Ada());
    auto* fadeObject = eng::GameObject::Create("fade");
    fadeObject->transform()->SetParent(view.gameObject()->transform());
    fadeObject->transform()->set_localPosition(eng::Vector3(1.0f, 2.0f, 3.0f));
    view.fadeWidget = fadeObject->AddComponent<game::ColorFadeWidget>();
    view.fadeWidget->startOffset = eng::Vector3(0.0f, 0.0f, -1.0f);
    Dress(Rat());
    Put(Ada(), 931);
    Put(Rat(), 931);
    game::ColorFadeWidget& fade = *view.fadeWidget;
    EXPECT_TRUE(fade.IsRunning());
    EXPECT_FLOAT_EQ(fade.GetStepInterval(), 0.1f);
    EXPECT_EQ(fade.GetStepCount(), 1);
    EXPECT_FLOAT_EQ(fade.GetLength(), 1.5f);
    EXPECT_EQ(fade.GetMode(), 2);
    // The place of 3 plus the start offset of -1 gives 2.
    EXPECT_EQ(fadeObject->transform()->localPosition().z, 2.0f) << "the start moves the widget";
    Take(Ada(), 931);
    Take(Rat(), 931);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(fadeObject->transform()->localPosition().z, 3.0f) << "the end puts it back";
    EXPECT_EQ(Ada().GetBusyCount(), 0);
}

// The widget is driven directly here, without a condition, to fix its rules on time and place.
TEST_F(ConditionLookTest, TheFadeWidgetsEffectEndsAfterItsLengthAndASecondStartMovesFromTheBasePlace) {
    auto* widget = eng::GameObject::Create("fade")->AddComponent<game::ColorFadeWidget>();
    widget->startOffset = eng::Vector3(0.0f, 1.0f, 0.0f);
    widget->Start(0.1f, 1, 0.5f, 2);
    // The second start must not add its offset to the first one's: the height is 1 and not 2.
    widget->Start(0.1f, 1, 0.5f, 2);
    EXPECT_EQ(widget->transform()->localPosition().y, 1.0f);
    // Four frames make 0.4 s of the length of 0.5 s, so the fifth one below ends the effect.
    for (int frame = 0; frame < 4; ++frame) {
        Tick(0.1);
        widget->Update();
    }
    EXPECT_TRUE(widget->IsRunning());
    Tick(0.1);
    widget->Update();
    EXPECT_FALSE(widget->IsRunning()) << "half a second has passed";
    EXPECT_EQ(widget->transform()->localPosition().y, 1.0f) << "only Clear puts it back";
    widget->Clear();
    // A second Clear changes nothing; taking the offset off twice would leave the height at -1.
    widget->Clear();
    EXPECT_EQ(widget->transform()->localPosition().y, 0.0f);
}

// Hiding needs two things at once: 12 or 630 on the unit's condition list, and a behaviour of it
// on the unit. The display switch stands above both.
TEST_F(ConditionLookTest, Condition9HidesBehind12Or630OnlyWhileBothTestsHoldAndTheDisplaySwitchHoldsIt) {
    auto display = std::make_shared<NotedEffectDisplay>();
    game::ConditionEffectDisplay::Install(display);
    Dress(Ada());
    Put(Ada(), 951);
    auto* nine = Find<game::ConditionBehaviour9>(Ada());
    ASSERT_NE(nine, nullptr);
    nine->RunOnUpdate();  // no effect yet: nothing to show or hide
    // From here on the display has an effect of condition 9 to show or hide.
    display->shown[9] = true;

    // 12 on the list but no behaviour of it yet: one test alone keeps the effect shown.
    Ada().GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(952));
    nine->RunOnUpdate();
    EXPECT_TRUE(display->shown[9]);
    Conditions().SyncBehaviours(Ada());
    nine->RunOnUpdate();
    EXPECT_FALSE(display->shown[9]) << "12 holds and is a behaviour of the unit";
    Take(Ada(), 952);
    nine->RunOnUpdate();
    EXPECT_TRUE(display->shown[9]) << "neither holds";
    Put(Ada(), 953);
    nine->RunOnUpdate();
    EXPECT_FALSE(display->shown[9]) << "630 hides it too";

    // The party's display switch: off hides it and the update leaves it alone; on shows it.
    Take(Ada(), 953);
    nine->SetDisplayVisible(false);
    EXPECT_FALSE(display->shown[9]);
    // Neither 12 nor 630 is left, so without the switch this update would show the effect again.
    nine->RunOnUpdate();
    EXPECT_FALSE(display->shown[9]);
    nine->SetDisplayVisible(true);
    EXPECT_TRUE(display->shown[9]);
    // The display is installed for the whole program, so it is removed for the tests that follow.
    game::ConditionEffectDisplay::Install(nullptr);
}

// Follows the order through three cases: a party member with an order, a foe, and a party member
// without one.
TEST_F(ConditionLookTest, Condition607RaisesAPartyMembersEffectOrderAndGivesTheOldOneBack) {
    auto display = std::make_shared<NotedEffectDisplay>();
    game::ConditionEffectDisplay::Install(display);
    Dress(Ada());
    Dress(Rat());
    display->order = 3;
    Put(Ada(), 954);
    // The noting display writes the asking condition's id, so 607 shows that the update was asked
    // for.
    EXPECT_EQ(display->order, std::optional<std::int32_t>(607));
    EXPECT_EQ(Find<game::ConditionBehaviour607>(Ada())->GetSavedOrder(), 3);
    Take(Ada(), 954);
    EXPECT_EQ(display->order, std::optional<std::int32_t>(3));

    display->order = 5;
    Put(Rat(), 954);
    EXPECT_EQ(display->order, std::optional<std::int32_t>(5)) << "a foe's order stays";
    Take(Rat(), 954);

    // No value means the unit has no effect set, which is not the same as an order of 0.
    display->order.reset();
    Put(Ada(), 954);
    EXPECT_EQ(Find<game::ConditionBehaviour607>(Ada())->GetSavedOrder(), 0) << "no set: nothing saved";
    Take(Ada(), 954);
    // Writing the saved 0 back would create an order that never existed. An update call would have
    // left 607 here.
    EXPECT_FALSE(display->order.has_value()) << "and nothing given back";
    game::ConditionEffectDisplay::Install(nullptr);
}

// The body's renderer refers to the copy for as long as the condition lasts, and the reference is
// cleared when it ends.
TEST_F(ConditionLookTest, Condition14KeepsItsCopyOnTheBodyAndDoesNothingWhileItsEnabledFlagIsClear) {
    game::RegisterBattleUnitViewCopiers();
    game::PartyUnitView& view = Dress(Ada());
    Put(Ada(), 941);
    auto* copy = Find<game::ConditionBehaviour14>(Ada());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetCopyRenderer(), nullptr);
    EXPECT_EQ(view.body->duplicate.get(), copy->GetCopyRenderer());
    EXPECT_EQ(copy->GetCopyRenderer()->duplicate.get(), nullptr) << "the copy holds no copy of its own";
    copy->SetEnabledFlag(false);
    const bool before = copy->GetCopyRenderer()->enabled();
    // Half a second spans seven toggle intervals, so a running blink could not go unnoticed in
    // these frames.
    for (int frame = 0; frame < 5; ++frame) {
        Tick(0.1);
        copy->RunOnUpdate();
    }
    EXPECT_EQ(copy->GetCopyRenderer()->enabled(), before) << "no blink while the flag is clear";
    copy->SetEnabledFlag(true);
    Take(Ada(), 941);
    EXPECT_EQ(view.body->duplicate.get(), nullptr);
}

// The copy's effects: made with the copy, condition 9's following the blink, placed each frame and on a turn
// step, and the copy made again (the old one destroyed) when the effect counts differ or the party refreshes.
TEST_F(ConditionLookTest, Condition14GivesItsCopyTheViewsEffectsAndMakesItAgainWhenTheyDiffer) {
    game::RegisterBattleUnitViewCopiers();
    // Installed before the condition starts, so that the making of the first copy is already
    // noted.
    auto display = std::make_shared<NotedEffectDisplay>();
    game::ConditionEffectDisplay::Install(display);
    Dress(Ada());
    Put(Ada(), 941);
    auto* copy = Find<game::ConditionBehaviour14>(Ada());
    ASSERT_NE(copy, nullptr);
    game::BattleSpriteRenderer* first = copy->GetCopyRenderer();
    ASSERT_EQ(display->duplicates, (std::vector<game::BattleSpriteRenderer*>{first}));

    // Frames of 0.05 s: the first stays short of the 0.0667 s interval, 0.10 passes it and hides
    // the copy, 0.15 passes 0.1333 and shows it again.
    for (int frame = 0; frame < 3; ++frame) {
        Tick(0.05);
        copy->RunOnUpdate();
    }
    EXPECT_EQ(display->trackedShown, (std::vector<bool>{true, false, true})) << "it blinks with the copy";
    EXPECT_EQ(display->syncs, 3);
    EXPECT_EQ(copy->GetCopyRenderer(), first) << "the counts agree: the same copy";
    // Places the effects without any time passing, so the number of syncs goes from 3 to 4 and no
    // new copy is made.
    copy->OnTurnStep();
    EXPECT_EQ(display->syncs, 4);
    EXPECT_EQ(display->duplicates.size(), 1u) << "a turn step only places the effects";

    // From now on the display reports a difference, which the next update answers with a new copy.
    display->matches = false;
    Tick(0.05);
    copy->RunOnUpdate();
    ASSERT_EQ(display->duplicates.size(), 2u);
    EXPECT_NE(copy->GetCopyRenderer(), first);
    EXPECT_EQ(display->duplicates.back(), copy->GetCopyRenderer());
    EXPECT_NE(first->gameObject()->lifeState(), eng::Object::LifeState::Alive) << "the old copy goes";

    // The effects agree again, so the third copy can come only from the party's refresh.
    display->matches = true;
    game::BattleSpriteRenderer* second = copy->GetCopyRenderer();
    copy->OnPartyRefreshed();
    ASSERT_EQ(display->duplicates.size(), 3u);
    EXPECT_EQ(copy->GetEffectCount(), static_cast<std::int32_t>(Ada().GetConditionBehaviours().size()))
        << "the unit's behaviours as the copy was made";
    EXPECT_NE(second->gameObject()->lifeState(), eng::Object::LifeState::Alive);
    Take(Ada(), 941);
    game::ConditionEffectDisplay::Install(nullptr);
}

}  // namespace
