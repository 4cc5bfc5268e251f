/*
 * Drives game objects through creation, activation, reparenting, destruction and lookup, and
 * checks which life-cycle calls their behaviours receive and in what order. Recording behaviours
 * append entries through a file-wide pointer, which the fixture aims at its own vector while a
 * test runs. A typical test builds its objects, discards the set-up calls, acts or runs frames,
 * then compares the log. Taking the log also empties it, so a comparison covers just what happened
 * since the last take. Other tests compare component lookups with plain dynamic casts, or use the
 * host to send pause, focus and quit.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "support/EngineTest.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {

namespace {

// Records every life-cycle call it receives, with the frame it came in.
std::vector<std::string>* g_calls = nullptr;

// An entry is the label, a dot and the name of the call, such as "r.Awake". Tests tell frames
// apart by taking the log between them.
class Recorder : public MonoBehaviour {
public:
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // With no log set, a call is dropped. This covers recorders that are still called after
        // the fixture has cleared the pointer.
        if (g_calls)
            g_calls->push_back(label + "." + what);
    }
};

class LifeCycleTest : public EngineTest {
protected:
    LifeCycleTest() { g_calls = &calls; }
    // This body runs before the members and the base part are destroyed. A recorder called during
    // the base's teardown therefore finds no log, where it would otherwise write into a vector
    // that is already gone.
    ~LifeCycleTest() override { g_calls = nullptr; }

    // Without an object, one named after the label is created. The label is assigned after
    // AddComponent, so on an active object Awake and OnEnable are logged as "r."; tests discard
    // them with Take() before they act. On an inactive object those calls come later and carry the
    // given label.
    Recorder* Make(const std::string& label, GameObject* go = nullptr) {
        if (go == nullptr)
            go = GameObject::Create(label);
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    // Returns the log and leaves an empty vector in the member. The global pointer stays valid,
    // since it points at the member and not at its contents.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Start waits for the first frame and is sent once: the second frame logs just Update and
// LateUpdate.
TEST_F(LifeCycleTest, AddComponentAwakensAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // The label is set after AddComponent returned, so Awake and OnEnable were recorded as "r".
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
    r->label = "a";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

// A behaviour made during Update gets its Start before LateUpdate of the same frame, but no Update.
class Spawner : public MonoBehaviour {
public:
    bool spawned = false;
    void Update() override {
        if (spawned)
            return;
        // Set before the child is made. Without this flag the second frame would make another
        // child and log its Awake, OnEnable and Start as well.
        spawned = true;
        auto* child = GameObject::Create("late")->AddComponent<Recorder>();
        child->label = "late";
    }
};

// Spawner logs nothing itself, so the entries belong to the child. Its label is set inside the
// same Update, after Awake and OnEnable but before Start, which is why the first two read "r" and
// the next two "late".
TEST_F(LifeCycleTest, ObjectMadeDuringUpdateGetsNoUpdateThatFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable", "late.Start", "late.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"late.Update", "late.LateUpdate"}));
}

TEST_F(LifeCycleTest, InactiveObjectIsNotAwakenedUntilActivatedAndDisabledBehaviourStillAwakes) {
    auto* go = GameObject::Create("x");
    // Made inactive before the component is added, so AddComponent sends neither Awake nor
    // OnEnable.
    go->SetActive(false);
    auto* r = Make("x", go);
    EXPECT_TRUE(Take().empty());
    // Awake depends on the object being active, OnEnable and Start on the behaviour being enabled
    // too. Activating the object with the behaviour disabled therefore gives Awake alone.
    r->set_enabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"x.Awake"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // OnEnable is sent from inside this call, while Start still waits for the next frame.
    r->set_enabled(true);
    EXPECT_EQ(Take(), (Calls{"x.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifeCycleTest, SetActiveWithUnchangedValueSendsNothing) {
    auto* go = GameObject::Create("x");
    Make("x", go);
    Take();
    go->SetActive(true);
    EXPECT_TRUE(Take().empty());
    // The first call changes the value and sends OnDisable; the second finds it unchanged, so one
    // entry is logged for the two.
    go->SetActive(false);
    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"x.OnDisable"}));
}

TEST_F(LifeCycleTest, DeactivatingAParentDisablesChildrenAfterParentsAndReactivationEnablesAgain) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Make("p", parent);
    Make("c", child);
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    // Deactivating the parent leaves the child's own flag alone and changes just its state in the
    // hierarchy. The child therefore comes back with its parent without a SetActive of its own.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
}

// A behaviour whose behaviour part does not start its object, and one of a class made earlier: activation
// finds each as the behaviour it is, and passes over the components that are none.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 0;
};
// With Listener as the first base, the address of the whole object and that of its Component part
// differ. Code that treats one as the other without a proper cast would make its calls through the
// wrong part.
class ListeningRecorder : public Listener, public Recorder {};
class Marker : public Component {};

TEST_F(LifeCycleTest, ActivationReachesEveryKindOfBehaviourAsItself) {
    auto* parent = GameObject::Create("p");
    for (const char* name : {"a", "b"}) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        child->AddComponent<Marker>();
        auto* listening = child->AddComponent<ListeningRecorder>();
        listening->label = std::string(name) + "1";
        Make(std::string(name) + "2", child);
    }
    Take();
    // The second round walks the same unchanged hierarchy, so anything kept from the first walk
    // has to give the same calls again. The order is by child, then by the order in which
    // components were added: both behaviours of "a" come before those of "b".
    for (int round = 0; round < 2; ++round) {
        parent->SetActive(false);
        EXPECT_EQ(Take(), (Calls{"a1.OnDisable", "a2.OnDisable", "b1.OnDisable", "b2.OnDisable"}));
        parent->SetActive(true);
        EXPECT_EQ(Take(), (Calls{"a1.OnEnable", "a2.OnEnable", "b1.OnEnable", "b2.OnEnable"}));
    }
}

TEST_F(LifeCycleTest, ADestroyedBehaviourTakesNoPartInLaterActivationsOfItsObject) {
    auto* go = GameObject::Create("x");
    Make("a", go);
    go->AddComponent<Marker>();
    Recorder* b = Make("b", go);
    Make("c", go);
    Object::Destroy(b);
    Frames(2);  // the destroy pass, then the end of a frame that frees it
    // Added once b is gone, d comes last. The remaining behaviours keep their add order, with the
    // Marker and the removed b leaving no trace in the calls.
    Make("d", go);
    Take();
    for (int round = 0; round < 2; ++round) {
        go->SetActive(false);
        EXPECT_EQ(Take(), (Calls{"a.OnDisable", "c.OnDisable", "d.OnDisable"}));
        go->SetActive(true);
        EXPECT_EQ(Take(), (Calls{"a.OnEnable", "c.OnEnable", "d.OnEnable"}));
    }
}

// Activates another object from its OnEnable, in the middle of the walk that enables it.
class Activator : public Recorder {
public:
    GameObject* target = nullptr;
    void OnEnable() override {
        // Logs this object first, so the entries of the target's walk follow directly after it.
        Recorder::OnEnable();
        // The target is still null when AddComponent first enables this behaviour, so at that
        // point it acts as a plain Recorder.
        if (target != nullptr)
            target->SetActive(true);
    }
};

// Activating p reaches a, whose OnEnable activates q. The inner walk runs to its end through q, q1
// and q2, then the outer one goes on with b and c. If both walks shared one working list without
// keeping their parts separate, b and c could be lost or called twice.
TEST_F(LifeCycleTest, AWalkStartedFromALifeCycleCallLeavesTheWalkItInterruptsWhole) {
    auto* parent = GameObject::Create("p");
    auto* other = GameObject::Create("q");
    Make("q", other);
    for (const char* name : {"q1", "q2"}) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(other->transform());
        Make(name, child);
    }
    Activator* activator = nullptr;
    for (const char* name : {"a", "b", "c"}) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        // The first child, "a", gets the Activator; "b" and "c" are plain recorders that come
        // after it in the walk.
        if (activator == nullptr) {
            activator = child->AddComponent<Activator>();
            activator->label = name;
        } else {
            Make(name, child);
        }
    }
    parent->SetActive(false);
    // The target has to be inactive beforehand, as activating an active object sends nothing.
    other->SetActive(false);
    activator->target = other;
    Take();
    parent->SetActive(true);
    EXPECT_EQ(Take(),
              (Calls{"a.OnEnable", "q.OnEnable", "q1.OnEnable", "q2.OnEnable", "b.OnEnable", "c.OnEnable"}));
}

TEST_F(LifeCycleTest, ReparentingUnderAnInactiveParentDisables) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c");
    Make("c", child);
    Take();
    // OnDisable is sent from inside SetParent, with no frame in between, because the child is no
    // longer active in its hierarchy.
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::Create("d");
    auto* r = Make("d", go);
    Ref<Recorder> ref = r;
    Ref<GameObject> goRef = go;
    // Gets Start out of the way, so the frame that destroys the object logs its regular calls and
    // the destruction alone.
    Frames(1);
    Take();
    Object::Destroy(go);
    // Still alive and non-null until the destroy pass.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(goRef);
    EXPECT_EQ(ref->label, "d");
    EXPECT_EQ(r->gameObject(), go);
    // The doomed object still takes part in this frame's Update and LateUpdate; OnDisable and
    // OnDestroy follow after them.
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(ref == nullptr);
    // A reference whose object was destroyed throws the missing kind, while one that was never
    // assigned throws a plain null reference.
    EXPECT_THROW((void)ref->label, MissingReferenceException);
    EXPECT_THROW((void)goRef->name(), NullReferenceException);  // missing is a kind of null reference
}

TEST_F(LifeCycleTest, DestroyImmediateRunsNotificationsAtOnceAndChildrenGoToo) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Make("p", parent);
    Ref<Recorder> c = Make("c", child);
    Take();
    Object::DestroyImmediate(parent);
    // The whole hierarchy is disabled before the first OnDestroy, and both passes go from parent
    // to child.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(c);
    EXPECT_EQ(engine().scenes().Find(SceneManager::GetActiveScene().handle)->roots.size(), 0u);
}

TEST_F(LifeCycleTest, DestroyingAComponentRemovesOnlyIt) {
    auto* go = GameObject::Create("x");
    auto* r = Make("x", go);
    Take();
    Object::Destroy(r);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Alive(go));
    // The frame's other calls are logged before this one and aren't compared; what counts is that
    // OnDestroy ends the log.
    const Calls got = Take();
    EXPECT_EQ(got.back(), "x.OnDestroy");
}

// The object is inactive from before the component was added, so the behaviour was never awakened.
// Destroying it then sends neither OnDisable nor OnDestroy.
TEST_F(LifeCycleTest, OnDestroyOnlyForAwakenedBehaviours) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    Make("x", go);
    Object::DestroyImmediate(go);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifeCycleTest, EmptyAndDeadReferencesCompareEqualAndEmptyThrowsNullReference) {
    Ref<Recorder> empty;
    EXPECT_THROW((void)empty->label, NullReferenceException);
    EXPECT_FALSE(empty.WasAssigned());
    auto* go = GameObject::Create("x");
    Ref<GameObject> dead = go;
    Object::DestroyImmediate(go);
    // Both compare as null, yet WasAssigned() still tells the reference that once had an object
    // from the one that never had.
    EXPECT_TRUE(empty == dead);
    EXPECT_TRUE(dead.WasAssigned());
    // A new object never revives an old reference, even in the same table row.
    auto* other = GameObject::Create("y");
    EXPECT_FALSE(dead);
    EXPECT_TRUE(Ref<GameObject>(other) == Ref<GameObject>(other));
}

class Thrower : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the counter proves that Update was entered even though it
        // does not return normally.
        ++updates;
        throw InvalidOperationException("boom");
    }
};

TEST_F(LifeCycleTest, AnExceptionFromAComponentIsLoggedAndTheLoopGoesOn) {
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    Make("after");
    Take();
    // The throwing behaviour is called again in the second frame, hence two updates and two logged
    // exceptions. The behaviour made after it misses no call in either frame.
    Frames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(console().Count(LogType::Exception, "InvalidOperationException: boom"), 2u);
    EXPECT_EQ(Take(),
              (Calls{"after.Start", "after.Update", "after.LateUpdate", "after.Update", "after.LateUpdate"}));
}

TEST_F(LifeCycleTest, FindObjectOfTypeSeesActiveObjectsOnlyInSceneOrder) {
    auto* a = GameObject::Create("a");
    a->SetActive(false);
    Make("a", a);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    auto* kept = Make("kept");
    // Moves the object to the surviving scene, which is searched after the active one. So b is
    // found first although kept was made earlier.
    Object::DontDestroyOnLoad(kept);
    auto* b = Make("b");
    EXPECT_EQ(FindObjectOfType<Recorder>(), b);  // the surviving scene comes last
    // The two are b and kept; the recorder on the inactive object "a" is not counted.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(GameObject::Find("kept"), kept->gameObject());
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifeCycleTest, ComponentLookupFollowsAddOrderAndHierarchy) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid");
    auto* leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* first = Make("first", leaf);
    auto* second = Make("second", leaf);
    EXPECT_EQ(leaf->GetComponent<Recorder>(), first);
    EXPECT_EQ(leaf->GetComponents<Recorder>(), (std::vector<Recorder*>{first, second}));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), first);
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    // The path is relative to the transform asked, so it starts with a child's name and leaves out
    // "root".
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("mid/none"), nullptr);
    // The leaf keeps its own active flag but is now inactive in the hierarchy, which is enough for
    // the lookup to skip it. Passing true includes inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), first);
}

// Kinds of component enough to share the places of a lookup that remembers its answers per kind: every
// other one a behaviour whose behaviour part does not start it, the others plain components.
template <int N>
class Kind : public std::conditional_t<N % 2 == 0, ListeningRecorder, Marker> {};

// The reference answer for the lookups: tests each component in turn and keeps the order of
// components(). Since dynamic_cast yields the address of the T part, an engine lookup has to match
// in both order and pointer adjustment.
template <class T>
std::vector<T*> CastEach(const GameObject& go) {
    std::vector<T*> out;
    for (Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c))
            out.push_back(t);
    return out;
}

// Where the object has no component of this kind, the lookup must return null instead of an answer
// that belongs to another kind.
template <int N>
void ExpectKindCast(const GameObject& go) {
    const std::vector<Kind<N>*> all = CastEach<Kind<N>>(go);
    EXPECT_EQ(go.GetComponent<Kind<N>>(), all.empty() ? nullptr : all.front()) << "kind " << N;
}

template <int... N>
void ExpectLookupsCast(const GameObject& go, std::integer_sequence<int, N...>) {
    (ExpectKindCast<N>(go), ...);
    // Listener does not derive from Component, so this lookup has to reach it by a cross cast from
    // the component part.
    EXPECT_EQ(go.GetComponents<Listener>(), CastEach<Listener>(go));
    EXPECT_EQ(go.GetComponents<Recorder>(), CastEach<Recorder>(go));
    EXPECT_EQ(go.GetComponents<MonoBehaviour>(), CastEach<MonoBehaviour>(go));
    EXPECT_EQ(go.GetComponents<Marker>(), CastEach<Marker>(go));
    EXPECT_EQ(go.GetComponents<Component>(), CastEach<Component>(go));
}

// The comma fold adds from left to right, so add order equals the number: Kind<0> comes first.
template <int... N>
void AddKinds(GameObject& go, std::integer_sequence<int, N...>) {
    (go.AddComponent<Kind<N>>(), ...);
}

TEST_F(LifeCycleTest, ComponentLookupAnswersAsADynamicCastForManyKinds) {
    auto* many = GameObject::Create("many");
    auto* few = GameObject::Create("few");
    AddKinds(*many, std::make_integer_sequence<int, 80>{});
    // One plain component (7 is odd) and one behaviour (8 is even). Of the 80 kinds asked for on
    // this object, 78 must therefore give null.
    few->AddComponent<Kind<7>>();
    few->AddComponent<Kind<8>>();
    // In the second round the same questions come back after 80 kinds have been asked on two
    // different objects, so a remembered answer that was overwritten or mixed up between them
    // would show.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ExpectLookupsCast(*many, std::make_integer_sequence<int, 80>{});
        ExpectLookupsCast(*few, std::make_integer_sequence<int, 80>{});
    }
    // The first Listener in add order is the one inside Kind<0>, so the check below compares two
    // parts of the same object.
    ASSERT_NE(many->GetComponent<Listener>(), nullptr);
    EXPECT_NE(static_cast<void*>(many->GetComponent<Listener>()),
              static_cast<void*>(static_cast<Component*>(many->GetComponent<Kind<0>>())))
        << "the interface sits apart from the component part";
}

TEST_F(LifeCycleTest, PauseAndQuitReachLiveBehaviours) {
    // This local type hides the Listener interface declared above.
    struct Listener : MonoBehaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    // No frame is run in this test: the host's notifications reach the behaviour directly from
    // these calls.
    host.SetApplicationPaused(true);
    host.SetApplicationPaused(false);
    host.SetApplicationFocused(false);
    host.Quit();
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_TRUE(host.quitRequested());
}

}  // namespace

// Two tests in a row: nothing made in the first is visible in the second.
class FreshEngineTest : public EngineTest {};

TEST_F(FreshEngineTest, FirstTestLeavesObjectsBehind) {
    // Placed in the surviving scene, the object would outlast a scene change, so it takes a new
    // engine to be rid of it.
    Object::DontDestroyOnLoad(GameObject::Create("leftover"));
    EXPECT_NE(GameObject::Find("leftover"), nullptr);
}

// Has something to prove when it runs after the test above, which is GoogleTest's default order
// within a suite. The count of zero also rules out leftovers that a search by name would miss.
TEST_F(FreshEngineTest, SecondTestSeesNone) {
    EXPECT_EQ(GameObject::Find("leftover"), nullptr);
    EXPECT_EQ(engine().liveObjectCount(), 0u);
}

}  // namespace eng
