// The small pieces screens hand to lists, popups and animators: the record predicates (a missing record
// matches nothing), the present-object test, the animator trigger routines and the confirmation popup's
// answers, and the component closures.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/ComponentClosures.h"
#include "game/data/master/RecordPredicates.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/popups/AnimatorTriggerRoutine.h"
#include "game/menu/popups/PopupAnswerClosures.h"
#include "game/state/owned/ListQueryClosures.h"
#include "game/system/sound/CommonSe.h"
#include "support/EngineTest.h"

namespace {

using game::RecordPredicates;
using game::popups::AnimatorTriggerRoutine;
using game::popups::PopupAnswerClosures;

// A component with no behaviour of its own: the trigger tests start coroutines on it, and the
// presence test destroys it.
class Runner : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "Runner"; }
};

// A component bound by the fetch-and-bind closure.
class Bindable : public eng::MonoBehaviour {
public:
    // Stores both arguments without calling the callback, so a test can tell binding apart from
    // invoking.
    void Bind(std::int32_t value, std::function<void()> callback) {
        bound = value;
        onBound = std::move(callback);
    }
    std::string TypeName() const override { return "Bindable"; }

    std::int32_t bound = 0;
    std::function<void()> onBound;
};

using Predicates = EngineTest;

TEST(RecordPredicatesTest, ColumnFormsCompareTheNamedColumnsAndAMissingRecordMatchesNothing) {
    // Table51 has int columns 0 to 32: wide enough for column 17.
    const auto captured =
        master_test::MakeRecord<game::Table51Record>({{0, 5}, {1, 6}, {4, 8}, {7, 9}, {17, 11}});
    // The matching map lists the columns of a candidate that the predicate must accept.
    struct Case {
        const char* form;
        std::function<bool(const game::MasterRecord*)> test;
        std::map<int, std::int32_t> matching;
    };
    // In each form the left column belongs to the candidate and the right one to the captured
    // record. For the first row, the captured column 7 is 9, so a candidate with 9 in column 1
    // matches. The last two rows compare with a constant and use no captured record.
    const std::vector<Case> cases{
        {"column 1 = column 7", RecordPredicates::Column1EqualsColumn7Of(captured.get()), {{1, 9}}},
        {"column 1 = column 4", RecordPredicates::Column1EqualsColumn4Of(captured.get()), {{1, 8}}},
        {"column 2 = id", RecordPredicates::Column2EqualsIdOf(captured.get()), {{2, 5}}},
        {"column 3 = column 1", RecordPredicates::Column3EqualsColumn1Of(captured.get()), {{3, 6}}},
        {"same id", RecordPredicates::SameIdAs(captured.get()), {{0, 5}}},
        {"column 1 = column 17", RecordPredicates::Column1EqualsColumn17Of(captured.get()), {{1, 11}}},
        {"column 1 = 4", RecordPredicates::Column1Equals(4), {{1, 4}}},
        {"id = 3", RecordPredicates::IdIs(3), {{0, 3}}},
    };
    for (const Case& c : cases) {
        const auto match = master_test::MakeRecord<game::Table51Record>(c.matching);
        // The values 40 to 43 appear nowhere in the captured record and differ from the constants
        // 4 and 3, so all eight predicates must refuse this candidate.
        const auto other = master_test::MakeRecord<game::Table51Record>({{0, 40}, {1, 41}, {2, 42}, {3, 43}});
        EXPECT_TRUE(c.test(match.get())) << c.form;
        EXPECT_FALSE(c.test(other.get())) << c.form;
        EXPECT_FALSE(c.test(nullptr)) << c.form << ": a candidate without a record";
    }
    // Here the null is on the captured side: building the predicate still works, and it refuses
    // even a real record.
    EXPECT_FALSE(RecordPredicates::SameIdAs(nullptr)(captured.get())) << "no captured record";
    EXPECT_EQ(RecordPredicates::PairValue(std::pair<int, std::string>{1, "one"}), "one");

    // Column 3 is left out of the first record and reads as 0, which is why that record passes.
    // The second sets it to 2 and fails, and a null record fails too, although it has no column
    // that could differ from zero.
    const auto zero = master_test::MakeRecord<game::Table51Record>({{0, 1}});
    const auto three = master_test::MakeRecord<game::Table51Record>({{0, 1}, {3, 2}});
    EXPECT_TRUE(game::ListQueryClosures::Column3IsZero(zero.get()));
    EXPECT_FALSE(game::ListQueryClosures::Column3IsZero(three.get()));
    EXPECT_FALSE(game::ListQueryClosures::Column3IsZero(nullptr));
    const std::int32_t one = 1;
    EXPECT_TRUE(game::ListQueryClosures::HoldsKind1(&one));
    EXPECT_FALSE(game::ListQueryClosures::HoldsKind1(nullptr));
}

TEST_F(Predicates, ADestroyedComponentIsNotPresent) {
    auto* runner = eng::GameObject::Create("Item")->AddComponent<Runner>();
    EXPECT_TRUE(game::ListQueryClosures::IsPresent(runner));
    // The Ref is taken before the destruction, and the later check goes through it instead of the
    // raw pointer.
    eng::Ref<Runner> held(runner);
    eng::Object::DestroyImmediate(runner);
    EXPECT_FALSE(game::ListQueryClosures::IsPresent(held.get()));
    EXPECT_FALSE(game::ListQueryClosures::IsPresent(nullptr));
}

TEST_F(Predicates, ComponentClosuresKeepTheObjectsComponentAndBindIt) {
    eng::GameObject* object = eng::GameObject::Create("Loaded");
    auto* bindable = object->AddComponent<Bindable>();
    eng::Ref<Bindable> fetched;
    // Fetch returns a closure that takes the loaded object and writes the component it finds into
    // the Ref given here. That Ref must therefore outlive the closure.
    game::ComponentClosures::Fetch(fetched)(object);
    EXPECT_EQ(fetched.get(), bindable);

    eng::Ref<Bindable> bound;
    int calls = 0;
    // Binding passes on 7 and the callback but does not call it; calls reaches exactly 1 after the
    // explicit onBound below.
    game::ComponentClosures::FetchAndBind(bound, 7, [&calls] { ++calls; })(object);
    ASSERT_EQ(bound.get(), bindable);
    EXPECT_EQ(bindable->bound, 7);
    bindable->onBound();
    EXPECT_EQ(calls, 1);
    // An object without the component overwrites the Ref with null, so the bindable found earlier
    // does not linger in it.
    game::ComponentClosures::FetchAndBind(bound, 8, nullptr)(eng::GameObject::Create("Bare"));
    EXPECT_EQ(bound.get(), nullptr);
}

class TriggerRoutineTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* object = eng::GameObject::Create("Widget");
        animator = object->AddComponent<eng::Animator>();
        runner = object->AddComponent<Runner>();
        // Parameter i is paired with state i, so kStates needs at least as many entries as
        // kParameters.
        for (std::size_t i = 0; i < AnimatorTriggerRoutine::kParameters.size(); ++i)
            animator->AddTransition(AnimatorTriggerRoutine::kParameters[i], "",
                                    AnimatorTriggerRoutine::kStates[i]);
    }
    // Places the animator in a state by hand, on layer 0, so the tests control the time without
    // playing a clip. A normalized time of 1 is one full pass: 0.5 is halfway and 1.5 is past the
    // end. Both hashes come from the same short name, so a lookup by either one agrees.
    void At(const char* state, float time) {
        eng::AnimatorStateInfo info;
        info.shortNameHash = eng::Animator::StringToHash(state);
        info.fullPathHash = info.shortNameHash;
        info.normalizedTime = time;
        animator->SetCurrentStateInfo(0, info);
    }

    eng::Animator* animator = nullptr;
    Runner* runner = nullptr;
};

TEST_F(TriggerRoutineTest, ARoutinePastTheEndOfItsStateEndsOneFrameAfterItsTrigger) {
    // Member 3 fires parameter 3 and waits on state 1.
    eng::Coroutine routine = runner->StartCoroutine(AnimatorTriggerRoutine::Member3(animator));
    // The state is set after the coroutine has started and fired its trigger. It is already past
    // its end, so the one remaining frame is the wait that follows the trigger.
    At(AnimatorTriggerRoutine::kStates[1], 1.5f);
    EXPECT_FALSE(routine.IsFinished()) << "the frame after the trigger is waited";
    host.RunFrame();
    EXPECT_TRUE(routine.IsFinished());

    routine = runner->StartCoroutine(AnimatorTriggerRoutine::Member3(animator));
    // At half way, three frames go by without ending the routine, which shows that it waits on the
    // state's time and not on a number of frames. Once the time passes 1, the next frame ends it.
    At(AnimatorTriggerRoutine::kStates[1], 0.5f);
    host.RunFrames(3);
    EXPECT_FALSE(routine.IsFinished()) << "still playing";
    At(AnimatorTriggerRoutine::kStates[1], 1.01f);
    host.RunFrame();
    EXPECT_TRUE(routine.IsFinished());
}

TEST_F(TriggerRoutineTest, OnlyMemberFourWritesItsParametersName) {
    // Earlier messages are cleared because the last check counts every log line, whatever its
    // text.
    console().Clear();
    const char* name = AnimatorTriggerRoutine::kParameters[0];
    eng::Coroutine routine = runner->StartCoroutine(AnimatorTriggerRoutine::Member4(animator));
    host.RunFrames(2);
    EXPECT_EQ(console().Count(eng::LogType::Log, name), 1u);
    for (auto member : {AnimatorTriggerRoutine::Member1, AnimatorTriggerRoutine::Member2,
                        AnimatorTriggerRoutine::Member3, AnimatorTriggerRoutine::Member5})
        runner->StartCoroutine(member(animator));
    host.RunFrames(2);
    // The total is still the one line from member 4, so the four routines started after it wrote
    // nothing.
    EXPECT_EQ(console().Count(eng::LogType::Log), 1u);
}

TEST_F(Predicates, YesResetsThePanelReportsOnceClosesAndConfirmsNoClosesAndCancels) {
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::items::SlideInPanel>();
    panel->blocker = eng::GameObject::CreateUI("Blocker");
    std::vector<std::int32_t> results;
    std::vector<std::int32_t> sounds;
    int closes = 0;
    // The closures work on this owner itself, not on a copy: after yes runs, its closePopup is
    // empty. The owner must therefore stay alive for as long as an answer can still be given.
    PopupAnswerClosures::Owner owner;
    owner.slideIn = panel;
    owner.onResult = [&results](std::int32_t value) { results.push_back(value); };
    owner.closePopup = [&closes] { ++closes; };
    owner.playSe = [&sounds](std::int32_t id) { sounds.push_back(id); };

    const std::function<void()> yes = PopupAnswerClosures::Yes(owner, 42);
    yes();
    EXPECT_EQ(results, std::vector<std::int32_t>{42});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(owner.closePopup) << "the popup is forgotten";
    EXPECT_FALSE(panel->blocker->activeSelf()) << "the slide-in panel is back in its closed place";
    EXPECT_EQ(sounds, std::vector<std::int32_t>{game::CommonSe::Confirm});

    results.clear();
    sounds.clear();
    // Yes emptied this callback, so it has to be set again, or No would have nothing to close and
    // closes would stay at 1.
    owner.closePopup = [&closes] { ++closes; };
    PopupAnswerClosures::No(owner)();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(sounds, std::vector<std::int32_t>{game::CommonSe::Cancel});

    // With nothing to close or report, an answer still plays its sound.
    PopupAnswerClosures::Owner bare;
    // Only the sound callback is set. The last sound before this was Cancel, so finding Confirm at
    // the back proves that this answer played it.
    bare.playSe = owner.playSe;
    PopupAnswerClosures::Yes(bare, 1)();
    EXPECT_EQ(sounds.back(), game::CommonSe::Confirm);
    int invoked = 0;
    PopupAnswerClosures::Invoke([&invoked](std::int32_t value) { invoked = value; }, 9)();
    EXPECT_EQ(invoked, 9);
    // A null callback still gives a closure that can be called, and calling it does nothing.
    PopupAnswerClosures::Invoke(nullptr, 9)();
}

}  // namespace
