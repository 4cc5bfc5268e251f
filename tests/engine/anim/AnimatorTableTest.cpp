/*
 * Exercises the animator's table of states, transitions and events, along with position
 * constraints, prefab activity and the collection counter. The animator tests build a small table
 * in code, then drive it with triggers, bools and explicit Update steps, so the elapsed time is
 * exact and does not depend on frames. The constraint test runs a real frame instead, to show that
 * the constraint is applied as part of it. EventLog, near the end, is the receiver that makes
 * fired events visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GC.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using eng::Animator;
using eng::GameObject;

class AnimatorTableTest : public EngineTest {};

TEST_F(AnimatorTableTest, ATriggerTakesTheTransitionThatLeavesTheCurrentState) {
    auto* animator = GameObject::Create("Panel")->AddComponent<Animator>();
    // The empty source state makes this transition available from any state, including the start,
    // where the state hash is still 0.
    animator->AddTransition("Open", "", "Opened");
    animator->AddTransition("Close", "Opened", "Closed");
    animator->SetTrigger("Close");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0) << "no transition leaves the start";
    // A trigger that finds no transition is kept, not dropped, which is what lets Close act later.
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Close")));
    animator->SetTrigger("Open");
    // Open goes from any state; the waiting Close then leaves Opened at once.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Closed"));
    // Taking a transition uses up its trigger.
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Open")));

    animator->set_enabled(false);
    animator->SetTrigger("Open");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Closed"))
        << "a disabled animator does not move";
    // The count goes up with each SetTrigger call, the one on the disabled animator included:
    // Close, Open, Open.
    EXPECT_EQ(animator->triggerCount(), 3);
}

TEST_F(AnimatorTableTest, ABoolTransitionIsTakenByTheStepWhileItsParameterHoldsItsValue) {
    auto* animator = GameObject::Create("Marker")->AddComponent<Animator>();
    animator->DefineState("Show", false, 0.5f);
    animator->DefineState("Dismiss", false, 0.5f);
    animator->AddBoolTransition("dismiss", true, "Show", "Dismiss");
    animator->Play("Show", 0, 0.0f);
    // Unlike SetTrigger, which moves the state at once, SetBool just stores the value until the
    // next Update.
    animator->SetBool("dismiss", true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Show"))
        << "only the step takes it";
    // The step that takes the transition does not spend its 0.25 on the new state, so Dismiss is
    // still at 0 afterwards.
    animator->Update(0.25f);
    const eng::AnimatorStateInfo dismissed = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(dismissed.shortNameHash, Animator::StringToHash("Dismiss"));
    EXPECT_EQ(dismissed.normalizedTime, 0.0f) << "started at its beginning";
    // 0.25 of a 0.5 long state is 0.5. The bool is still true here, but its transition leaves
    // Show, so it does not start Dismiss again.
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "not restarted";

    // Cleared before Show is played again; left true, the next step would go to Dismiss.
    animator->SetBool("dismiss", false);
    animator->Play("Show", 0, 0.0f);
    animator->Update(0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Show"))
        << "the flag cleared keeps the show state";
}

TEST_F(AnimatorTableTest, AConstraintPlacesItsObjectAtItsWeightedSourcesAfterTheUpdates) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->set_position({10.0f, 0.0f, 0.0f});
    b->transform()->set_position({40.0f, 30.0f, 0.0f});
    auto* constraint = GameObject::Create("Follower")->AddComponent<eng::PositionConstraint>();
    constraint->AddSource({a->transform(), 2.0f});
    constraint->AddSource({b->transform(), 1.0f});
    constraint->translationOffset = {0.0f, 0.0f, 5.0f};
    Frames(1);
    // The weights are 2 and 1, so x is (2 * 10 + 40) / 3 = 20 and y is 30 / 3 = 10; the offset
    // then adds 5 to z.
    EXPECT_EQ(constraint->transform()->position(), (eng::Vector3{20.0f, 10.0f, 5.0f}));
    constraint->RemoveSource(0);
    // Removing index 0 moved the source of b down to index 0, so index 1 is now out of range.
    EXPECT_THROW(constraint->RemoveSource(1), eng::ArgumentOutOfRangeException);
    // The list still holds one source, but its transform is gone; Apply must then leave the
    // position alone instead of averaging nothing.
    eng::Object::DestroyImmediate(b);
    constraint->Apply();
    EXPECT_EQ(constraint->transform()->position(), (eng::Vector3{20.0f, 10.0f, 5.0f})) << "no live source";
}

TEST_F(AnimatorTableTest, ACopyOfAPrefabMarkedInactiveStartsInactiveAndACollectionIsCounted) {
    // The builder adds nothing, since the test looks at activity and parent alone.
    eng::PrefabCatalog::Register("ui/part", [](GameObject*) {});
    GameObject* prefab = engine().assets().LoadPrefab("ui/part");
    ASSERT_NE(prefab, nullptr);
    GameObject* layer = GameObject::CreateUI("Layer");
    EXPECT_TRUE(eng::PrefabCatalog::IsPrefabActive(prefab));
    // The mark is kept for the copies: the first copy below is made while it is false and starts
    // inactive, the second after it is set back and starts active.
    eng::PrefabCatalog::SetPrefabActive(prefab, false);
    GameObject* copy = eng::PrefabCatalog::Instantiate(prefab, layer->transform());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), layer->transform());
    eng::PrefabCatalog::SetPrefabActive(prefab, true);
    EXPECT_TRUE(eng::PrefabCatalog::Instantiate(prefab, nullptr)->activeSelf());

    EXPECT_EQ(eng::GC::CollectionCount(), 0);
    eng::GC::Collect();
    EXPECT_EQ(eng::GC::CollectionCount(), 1);
}

}  // namespace

namespace {

// Builds an event from the two fields these tests use and leaves the others at their defaults.
eng::AnimationEvent NamedAt(std::string name, float time) {
    eng::AnimationEvent event;
    event.functionName = std::move(name);
    event.time = time;
    return event;
}

// Records the events handed to it.
class EventLog final : public eng::MonoBehaviour, public eng::IAnimationEventReceiver {
public:
    // Keeps the names in the order of arrival, so comparing the whole list checks order and count
    // together.
    void OnAnimationEvent(const eng::AnimationEvent& event) override { names.push_back(event.functionName); }
    std::string TypeName() const override { return "EventLog"; }
    std::vector<std::string> names;
};

// A state's events fire in the step that crosses their time, once each (a looping state's once a pass), to
// every receiver of the animator's object, and only for the state playing.
TEST_F(AnimatorTableTest, AStatesEventsFireInTheStepThatCrossesThemToTheReceiversOfItsObject) {
    GameObject* object = GameObject::Create("Sprite");
    auto* animator = object->AddComponent<Animator>();
    auto* first = object->AddComponent<EventLog>();
    // Two receivers on one object show that an event is delivered to both and not just to the
    // first found.
    auto* second = object->AddComponent<EventLog>();
    animator->DefineState("Flash", false, 1.0f);
    animator->DefineState("Glow", true, 1.0f);
    animator->AddStateEvent("Flash", NamedAt("Start", 0.0f));
    animator->AddStateEvent("Flash", NamedAt("Half", 0.5f));
    animator->AddStateEvent("Flash", NamedAt("End", 1.0f));
    animator->AddStateEvent("Glow", NamedAt("Pulse", 0.25f));
    animator->Play("Flash", 0, 0.0f);
    animator->Update(0.4f);
    EXPECT_TRUE(first->names.empty()) << "time 0 is not crossed by a step from 0";
    // This step ends exactly at 0.5 and fires Half: a step leaves out its start time and takes in
    // its end time.
    animator->Update(0.1f);
    EXPECT_EQ(first->names, (std::vector<std::string>{"Half"})) << "0.5 reached exactly";
    // The step runs past the state's length, to 1.1, and End at 1.0 must still fire.
    animator->Update(0.6f);
    EXPECT_EQ(first->names, (std::vector<std::string>{"Half", "End"}));
    EXPECT_EQ(second->names, first->names) << "every receiver of the object";

    first->names.clear();
    animator->Play("Glow", 0, 0.0f);
    // A single long step covers several passes: Pulse falls at 0.25 and 1.25, while 2.25 lies
    // beyond 2.1.
    animator->Update(2.1f);
    EXPECT_EQ(first->names, (std::vector<std::string>{"Pulse", "Pulse"})) << "one a pass of the loop";
}

}  // namespace
