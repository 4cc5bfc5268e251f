/*
 * Checks how MonoSingleton finds, keeps and forgets the one instance of a manager class. A
 * component registers itself in its Awake; Instance answers the registered one or else searches
 * the loaded objects and warns, while HasInstance and the IfExists calls look only at what is
 * already known. The registration is kept per class and not in the object, so it has to be cleared
 * when the instance goes or when the engine starts afresh.
 */
#include "game/core/MonoSingleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "support/EngineTest.h"

namespace {

class AudioHub : public game::MonoSingleton<AudioHub> {
public:
    // Differs from the 0 that IfExistsGet answers without an instance, so the two outcomes can be
    // told apart.
    int volume = 7;
};

// Never created: every access searches.
class MissingHub : public game::MonoSingleton<MissingHub> {};

// Asks for the hub during its own Awake, before the hub's Awake has run.
class EarlyCaller : public eng::MonoBehaviour {
public:
    // The search can succeed at this moment because the hub's object is already active, although
    // the hub itself has not woken.
    void Awake() override { seen = AudioHub::Instance().get(); }
    AudioHub* seen = nullptr;
};

// A manager whose OnDestroy forgets to call the base: only the engine's static reset clears it.
class ForgetfulHub : public game::MonoSingleton<ForgetfulHub> {
public:
    void OnDestroy() override {}
};

using MonoSingletonTest = EngineTest;

TEST_F(MonoSingletonTest, FoundBySearchBeforeItsAwakeWarnsOnceAndIsKept) {
    eng::GameObject* go = eng::GameObject::Create("Hub");
    // Kept inactive while the components are added, so that neither Awake runs before both exist.
    go->SetActive(false);
    auto* caller = go->AddComponent<EarlyCaller>();
    auto* hub = go->AddComponent<AudioHub>();
    console().Clear();

    go->SetActive(true);  // Awake runs in component order: the caller first

    EXPECT_EQ(caller->seen, hub);
    EXPECT_TRUE(hub->awakeCalled());
    EXPECT_TRUE(eng::Alive(hub)) << "its own Awake must keep it, not destroy it as a duplicate";
    EXPECT_TRUE(AudioHub::HasInstance());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AudioHub::Instance(), hub);
    // Registering the known instance again succeeds and does not treat it as a duplicate.
    EXPECT_TRUE(hub->RegisterInstance());
    // One warning in total and one naming AudioHub: the early search is the only cause, and the
    // later calls add nothing.
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "AudioHub"), 1u);
}

TEST_F(MonoSingletonTest, NoneLoadedWarnsTwiceOnEveryCallAndAnswersNull) {
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(MissingHub::Instance(), nullptr);
        EXPECT_FALSE(MissingHub::HasInstance());
        // Two warnings per Instance call, so 2 and then 4. HasInstance adds none, and the failed
        // search is not remembered.
        EXPECT_EQ(console().Count(eng::LogType::Warning, "MissingHub"), 2u * static_cast<unsigned>(call));
    }
    // Instance answers a checked reference, not a raw pointer, so the error comes from using the
    // result and not from asking for it.
    EXPECT_THROW(MissingHub::Instance()->name(), eng::NullReferenceException)
        << "using the missing manager fails with the engine's null error, not a crash";
}

TEST_F(MonoSingletonTest, InactiveObjectIsNotFound) {
    eng::GameObject* go = eng::GameObject::Create("Hub");
    go->SetActive(false);
    go->AddComponent<AudioHub>();
    // The component exists, but its Awake has not run, so it is not registered, and the search
    // passes over inactive objects.
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_FALSE(AudioHub::HasInstance());
}

TEST_F(MonoSingletonTest, DuplicateDestroysItsWholeObjectDuringAwake) {
    auto* first = eng::GameObject::Create("First")->AddComponent<AudioHub>();
    eng::GameObject* secondObject = eng::GameObject::Create("Second");
    eng::GameObject* child = eng::GameObject::Create("Child");
    // The child shows that the duplicate takes everything below its object with it.
    child->transform()->SetParent(secondObject->transform());
    console().Clear();

    // The result is not kept, because the new component is already destroyed when this call
    // returns.
    secondObject->AddComponent<AudioHub>();

    EXPECT_FALSE(eng::Alive(secondObject)) << "destroyed at once, not at the end of the frame";
    EXPECT_FALSE(eng::Alive(child));
    EXPECT_TRUE(eng::Alive(first));
    EXPECT_EQ(AudioHub::Instance(), first);
    // Removing a duplicate is silent, so a second manager leaves no trace in the console.
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(MonoSingletonTest, DestroyingTheInstanceForgetsItAndTheNextCallSearchesAgain) {
    auto* hub = eng::GameObject::Create("Hub")->AddComponent<AudioHub>();
    ASSERT_TRUE(AudioHub::HasInstance());

    // Only queues the object; the registration is dropped when the object is really destroyed.
    eng::Object::Destroy(hub->gameObject());
    EXPECT_TRUE(AudioHub::HasInstance()) << "a deferred destroy takes effect in the frame's destroy pass";
    Frames(1);

    EXPECT_FALSE(AudioHub::HasInstance());
    console().Clear();
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    // Two warnings again, as for a class that never had an instance: the old one is not answered
    // after its death.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "AudioHub"), 2u);

    // The object is active, so Awake runs inside AddComponent and the replacement is registered
    // without a search.
    auto* replacement = eng::GameObject::Create("Hub 2")->AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), replacement);
}

TEST_F(MonoSingletonTest, IfExistsAndIfExistsGetOnlyActOnAKnownInstance) {
    int calls = 0;
    AudioHub::IfExists([&](AudioHub&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // With no instance the answer is the default value of the result type: 0 here, an empty string
    // below.
    EXPECT_EQ(AudioHub::IfExistsGet<int>([](AudioHub& h) { return h.volume; }), 0);
    EXPECT_EQ(AudioHub::IfExistsGet<std::string>([](AudioHub&) { return std::string("x"); }), "");
    EXPECT_NO_THROW(AudioHub::IfExists(nullptr)) << "nothing is called while no instance is known";
    EXPECT_TRUE(console().entries().empty()) << "no search, no warning";

    auto* hub = eng::GameObject::Create("Hub")->AddComponent<AudioHub>();
    AudioHub::IfExists([&](AudioHub& h) {
        ++calls;
        EXPECT_EQ(&h, hub);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AudioHub::IfExistsGet<int>([](AudioHub& h) { return h.volume; }), 7);
    // With an instance known the callback is really called, so a null one now fails.
    EXPECT_THROW(AudioHub::IfExists(nullptr), eng::NullReferenceException);
    EXPECT_THROW(AudioHub::IfExistsGet<int>(nullptr), eng::NullReferenceException);
}

// The pair below relies on running in this order: the first leaves a registered instance behind that its
// own OnDestroy does not clear, the second must not see it.
TEST(MonoSingletonIsolationTest, FirstTestLeavesAnInstanceRegistered) {
    // The host is a local of the test, so this engine ends here and the next test builds its own.
    eng::EngineHost host(testing_support::DefaultTestConfig());
    eng::GameObject::Create("Hub")->AddComponent<ForgetfulHub>();
    EXPECT_TRUE(ForgetfulHub::HasInstance());
}

TEST(MonoSingletonIsolationTest, SecondTestSeesNone) {
    eng::EngineHost host(testing_support::DefaultTestConfig());
    // Asked before Instance, whose search could register something and hide a leftover.
    EXPECT_FALSE(ForgetfulHub::HasInstance());
    // The search confirms that the first test's object is gone too, not just its registration.
    EXPECT_EQ(ForgetfulHub::Instance(), nullptr);
}

}  // namespace
