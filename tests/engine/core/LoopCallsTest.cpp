// The frame loop calls a behaviour's FixedUpdate, Update, LateUpdate and OnGUI, and the trigger contacts its
// trigger callbacks, only where its class gives them a body; among the behaviours that receive a call the
// order is the one they became enabled in, however the others between them are made.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "support/EngineTest.h"

namespace eng {

namespace {

std::vector<std::string>* g_heard = nullptr;

void Hear(const MonoBehaviour* b, const char* what) {
    if (g_heard != nullptr)
        g_heard->push_back(b->gameObject()->name() + "." + what);
}

// Every pass.
class AllPasses : public MonoBehaviour {
public:
    void Start() override { Hear(this, "Start"); }
    void FixedUpdate() override { Hear(this, "Fixed"); }
    void Update() override { Hear(this, "Update"); }
    void LateUpdate() override { Hear(this, "Late"); }
};

// LateUpdate alone.
class LateOnly : public MonoBehaviour {
public:
    void Start() override { Hear(this, "Start"); }
    void LateUpdate() override { Hear(this, "Late"); }
};

// An intermediate base's FixedUpdate counts for the classes below it.
class FixedBase : public MonoBehaviour {
public:
    void FixedUpdate() override { Hear(this, "Fixed"); }
};
class FixedChild : public FixedBase {};

// An override that only calls the base is still an override.
class CallsBase : public MonoBehaviour {
public:
    void Update() override {
        MonoBehaviour::Update();
        Hear(this, "Update");
    }
};

// None of the calls.
class Quiet : public MonoBehaviour {
public:
    void Start() override { Hear(this, "Start"); }
};

// An override the engine cannot name from outside the class: it keeps that call.
class HiddenUpdate : public MonoBehaviour {
private:
    void Update() override { Hear(this, "Update"); }
};

// The trigger callbacks: the enter one from a base, the exit one of its own.
class EnterBase : public MonoBehaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override { Heard(other, "enter"); }

protected:
    void Heard(Collider2D* other, const char* what) {
        if (g_heard != nullptr)
            g_heard->push_back(gameObject()->name() + "." + what + " " + other->gameObject()->name());
    }
};
class EnterAndExit : public EnterBase {
public:
    void OnTriggerExit2D(Collider2D* other) override { Heard(other, "exit"); }
};

class LoopCallsTest : public EngineTest {
protected:
    LoopCallsTest() {
        g_heard = &heard;
        Time::set_fixedDeltaTime(0.016f);  // one fixed step in each of the first frames (of 1/60 s)
    }
    ~LoopCallsTest() override { g_heard = nullptr; }

    template <class T>
    T* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(LoopCallsTest, EachClassReceivesTheCallsItGivesABody) {
    using namespace detail;
    const struct {
        const char* name;
        std::uint8_t calls;
        std::uint8_t expected;
    } cases[] = {
        {"AllPasses", Make<AllPasses>("a")->calls(), kCallsFixedUpdate | kCallsUpdate | kCallsLateUpdate},
        {"LateOnly", Make<LateOnly>("b")->calls(), kCallsLateUpdate},
        {"FixedChild", Make<FixedChild>("c")->calls(), kCallsFixedUpdate},
        {"CallsBase", Make<CallsBase>("d")->calls(), kCallsUpdate},
        {"Quiet", Make<Quiet>("e")->calls(), 0},
        {"HiddenUpdate", Make<HiddenUpdate>("f")->calls(), kCallsUpdate},
        {"EnterAndExit", Make<EnterAndExit>("g")->calls(), kCallsTriggerEnter | kCallsTriggerExit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.calls, c.expected) << c.name;
}

TEST_F(LoopCallsTest, EachPassCallsItsBehavioursInTheOrderTheyBecameEnabled) {
    auto* first = Make<AllPasses>("A");
    Make<LateOnly>("B");
    Make<FixedChild>("C");
    Make<Quiet>("D");
    Make<CallsBase>("E");
    Make<HiddenUpdate>("F");
    Make<AllPasses>("G");
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"A.Start", "B.Start", "D.Start", "G.Start",  // the fixed step starts them
                             "A.Fixed", "C.Fixed", "G.Fixed",             //
                             "A.Update", "E.Update", "F.Update", "G.Update", "A.Late", "B.Late", "G.Late"}));

    // Enabled again, A goes to the end of every pass it takes part in.
    first->set_enabled(false);
    first->set_enabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"C.Fixed", "G.Fixed", "A.Fixed",  //
                             "E.Update", "F.Update", "G.Update", "A.Update", "B.Late", "G.Late", "A.Late"}));
}

// Makes, in its first Update, a behaviour of class T on an object of its own and disables the next one.
template <class T>
class Maker : public MonoBehaviour {
public:
    MonoBehaviour* next = nullptr;
    void Update() override {
        Hear(this, "Update");
        if (made)
            return;
        made = true;
        GameObject::Create("made")->AddComponent<T>();
        if (next != nullptr)
            next->set_enabled(false);
    }

private:
    bool made = false;
};

TEST_F(LoopCallsTest, ABehaviourMadeDuringUpdateStartsAndRunsOnlyThePassesAfterIt) {
    Make<Maker<LateOnly>>("M");
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"M.Update", "made.Start", "made.Late"}));
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"M.Update", "made.Late"}));

    auto* maker = Make<Maker<AllPasses>>("N");
    maker->next = Make<AllPasses>("P");
    Frames(1);
    EXPECT_EQ(Take(),
              (Heard{"P.Start", "P.Fixed", "M.Update", "N.Update", "made.Start", "made.Late", "made.Late"}))
        << "P, disabled by the Update before its own, gets none after it";
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"made.Fixed", "M.Update", "N.Update", "made.Update", "made.Late", "made.Late"}));
}

TEST_F(LoopCallsTest, ACopiedBehaviourReceivesTheCallsOfItsClass) {
    ComponentCopiers::RegisterPlain<FixedChild>();
    ComponentCopiers::RegisterPlain<LateOnly>();
    GameObject* original = GameObject::Create("original");
    original->AddComponent<FixedChild>();
    original->AddComponent<LateOnly>();
    original->SetActive(false);
    GameObject* copy = Instantiate(original, nullptr);
    copy->set_name("copy");
    copy->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Heard{"copy.Start", "copy.Fixed", "copy.Late"}));
}

TEST_F(LoopCallsTest, TriggerCallbacksReachTheBehavioursThatHaveThem) {
    auto box = [](const std::string& name, float x, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_localPosition({x, 0.0f, 0.0f});
        auto* collider = go->AddComponent<BoxCollider2D>();
        collider->size = {16.0f, 16.0f};
        collider->isTrigger = trigger;
        return go;
    };
    GameObject* gate = box("Gate", 0.0f, true);
    gate->AddComponent<Quiet>();
    gate->AddComponent<EnterAndExit>();
    GameObject* walker = box("Walker", 4.0f, false);
    walker->AddComponent<EnterBase>();
    Take();
    Physics2D::StepTriggerContacts();
    Physics2D::StepTriggerContacts();
    walker->transform()->set_localPosition({40.0f, 0.0f, 0.0f});
    Physics2D::StepTriggerContacts();
    EXPECT_EQ(Take(), (Heard{"Gate.enter Walker", "Walker.enter Gate", "Gate.exit Walker"}));
}

}  // namespace
}  // namespace eng
