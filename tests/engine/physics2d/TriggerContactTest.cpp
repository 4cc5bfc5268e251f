// Trigger contacts of the fixed step: enter, stay and exit between colliders that share area.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "support/EngineTest.h"

namespace {

// Writes every contact call it hears as "enter Name", "stay Name" or "exit Name".
class ContactLog : public eng::MonoBehaviour {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        calls.push_back("enter " + other->gameObject()->name());
    }
    void OnTriggerStay2D(eng::Collider2D* other) override {
        calls.push_back("stay " + other->gameObject()->name());
    }
    void OnTriggerExit2D(eng::Collider2D* other) override {
        calls.push_back("exit " + other->gameObject()->name());
    }
    std::vector<std::string> calls;
    std::string TypeName() const override { return "ContactLog"; }
};

class TriggerContactTest : public EngineTest {
protected:
    eng::BoxCollider2D* Box(const std::string& name, float x, float y, bool trigger, int layer = 9) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_localPosition({x, y, 0.0f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {16.0f, 16.0f};
        box->isTrigger = trigger;
        go->AddComponent<ContactLog>();
        return box;
    }
    static std::vector<std::string> Take(eng::Component* c) {
        auto* log = c->GetComponent<ContactLog>();
        std::vector<std::string> calls;
        calls.swap(log->calls);
        return calls;
    }
    // One fixed step, whatever the frame rate.
    static void Step() { eng::Physics2D::StepTriggerContacts(); }
};

TEST_F(TriggerContactTest, AnOverlapEntersOnBothSidesStaysWhileItLastsAndExitsWhenApart) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    eng::BoxCollider2D* walker = Box("Walker", 16.0f, 0.0f, false);
    Step();
    EXPECT_TRUE(Take(gate).empty()) << "touching edges are no contact";
    walker->transform()->set_localPosition({15.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"enter Walker"});
    EXPECT_EQ(Take(walker), std::vector<std::string>{"enter Gate"});
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"stay Walker"});
    EXPECT_EQ(Take(walker), std::vector<std::string>{"stay Gate"});
    walker->transform()->set_localPosition({40.0f, 0.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
    EXPECT_EQ(Take(walker), std::vector<std::string>{"exit Gate"});
}

TEST_F(TriggerContactTest, TheFrameLoopStepsContactsAndOnlyPairsWithATriggerCount) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    eng::BoxCollider2D* wall = Box("Wall", 4.0f, 0.0f, false);
    eng::BoxCollider2D* post = Box("Post", -4.0f, 0.0f, false);
    Frames(5);
    const std::vector<std::string> calls = Take(gate);
    ASSERT_GE(calls.size(), 4u) << "the frames ran fixed steps";
    EXPECT_EQ(calls[0], "enter Wall");
    EXPECT_EQ(calls[1], "enter Post");
    for (std::size_t i = 2; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], i % 2 == 0 ? "stay Wall" : "stay Post");
    EXPECT_EQ(Take(wall).front(), "enter Gate");
    for (const std::string& call : Take(post))
        EXPECT_EQ(call.find("Wall"), std::string::npos) << "two solid boxes never contact";
}

TEST_F(TriggerContactTest, SwitchingASideOffOrIgnoringTheLayersEndsTheContactAndDestroyingItIsSilent) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    eng::BoxCollider2D* walker = Box("Walker", 4.0f, 0.0f, false, 10);
    Step();
    Take(gate);
    Take(walker);
    walker->set_enabled(false);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
    EXPECT_EQ(Take(walker), std::vector<std::string>{"exit Gate"})
        << "a switched-off side hears its exit too";
    walker->set_enabled(true);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"enter Walker"});
    eng::Physics2D::IgnoreLayerCollision(9, 10);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
    eng::Physics2D::IgnoreLayerCollision(9, 10, false);
    Step();
    Take(gate);
    eng::Object::DestroyImmediate(walker->gameObject());
    Step();
    EXPECT_TRUE(Take(gate).empty()) << "no call names a destroyed collider";
}

TEST_F(TriggerContactTest, APolygonTriggerMeetsABoxByItsOutline) {
    eng::GameObject* go = eng::GameObject::Create("Slope");
    go->set_layer(9);
    auto* slope = go->AddComponent<eng::PolygonCollider2D>();
    slope->points = {{0.0f, 0.0f}, {32.0f, 0.0f}, {0.0f, 32.0f}};
    slope->isTrigger = true;
    go->AddComponent<ContactLog>();
    // Inside the triangle's box but above its diagonal: no contact; then on the triangle.
    eng::BoxCollider2D* walker = Box("Walker", 26.0f, 26.0f, false);
    walker->size = {4.0f, 4.0f};
    Step();
    EXPECT_TRUE(Take(slope).empty());
    walker->transform()->set_localPosition({6.0f, 6.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(slope), std::vector<std::string>{"enter Walker"});
}

TEST_F(TriggerContactTest, ContactsThatLastStayWhileOthersAroundThemEndAndBegin) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    Box("A", -4.0f, 0.0f, false);
    eng::BoxCollider2D* b = Box("B", 0.0f, 4.0f, false);
    Box("C", 4.0f, 0.0f, false);
    Step();
    EXPECT_EQ(Take(gate), (std::vector<std::string>{"enter A", "enter B", "enter C"}));
    b->transform()->set_localPosition({0.0f, 40.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(gate), (std::vector<std::string>{"exit B", "stay A", "stay C"}));
    b->transform()->set_localPosition({0.0f, 4.0f, 0.0f});
    Step();
    EXPECT_EQ(Take(gate), (std::vector<std::string>{"stay A", "enter B", "stay C"}));
}

// A box that starts one unit into the gate (a child of a rig that holds it), then one change of either
// shape, its transform or a parent's, and no move of the collider's own object: the contact follows.
TEST_F(TriggerContactTest, AContactFollowsEveryChangeOfAShapeOrOfAParent) {
    struct Case {
        const char* change;
        bool polygonGate;
        std::function<void(eng::Collider2D& gate, eng::BoxCollider2D& walker, eng::Transform& rig)> apply;
    };
    const std::vector<Case> cases = {
        {"the box's size shrinks", false,
         [](eng::Collider2D&, eng::BoxCollider2D& walker, eng::Transform&) {
             walker.size = {1.0f, 1.0f};
         }},
        {"the box's offset moves", false,
         [](eng::Collider2D&, eng::BoxCollider2D& walker, eng::Transform&) {
             walker.offset = {10.0f, 0.0f};
         }},
        {"the rig moves", false,
         [](eng::Collider2D&, eng::BoxCollider2D&, eng::Transform& rig) {
             rig.set_localPosition({40.0f, 0.0f, 0.0f});
         }},
        {"the rig shrinks", false,
         [](eng::Collider2D&, eng::BoxCollider2D&, eng::Transform& rig) {
             rig.set_localScale({0.5f, 0.5f, 1.0f});
         }},
        {"the gate's offset moves", false,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             gate.offset = {-10.0f, 0.0f};
         }},
        {"the outline is replaced", true,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             static_cast<eng::PolygonCollider2D&>(gate).points = {
                 {-8.0f, -8.0f}, {6.0f, -8.0f}, {-8.0f, 8.0f}};
         }},
        {"the outline's offset moves", true,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             gate.offset = {-10.0f, 0.0f};
         }},
        {"the outline's object moves", true,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             gate.transform()->set_localPosition({-10.0f, 0.0f, 0.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        eng::Collider2D* gate = nullptr;
        if (c.polygonGate) {
            eng::GameObject* go = eng::GameObject::Create("Gate");
            go->set_layer(9);
            auto* outline = go->AddComponent<eng::PolygonCollider2D>();
            outline->points = {{-8.0f, -8.0f}, {8.0f, -8.0f}, {8.0f, 8.0f}, {-8.0f, 8.0f}};
            outline->isTrigger = true;
            go->AddComponent<ContactLog>();
            gate = outline;
        } else {
            gate = Box("Gate", 0.0f, 0.0f, true);
        }
        eng::GameObject* rig = eng::GameObject::Create("Rig");
        rig->transform()->set_localPosition({15.0f, 0.0f, 0.0f});
        eng::BoxCollider2D* walker = Box("Walker", 0.0f, 0.0f, false);
        walker->transform()->SetParent(rig->transform(), false);
        Step();
        Step();
        ASSERT_EQ(Take(gate), (std::vector<std::string>{"enter Walker", "stay Walker"}));
        c.apply(*gate, *walker, *rig->transform());
        Step();
        Step();
        EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
        eng::Object::DestroyImmediate(gate->gameObject());
        eng::Object::DestroyImmediate(rig);
    }
}

TEST_F(TriggerContactTest, ABoxMovedWhileSwitchedOffIsMetWhereItIsNow) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    eng::BoxCollider2D* walker = Box("Walker", 40.0f, 0.0f, false);
    Step();
    walker->set_enabled(false);
    Step();
    walker->transform()->set_localPosition({4.0f, 0.0f, 0.0f});
    walker->set_enabled(true);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"enter Walker"});
    walker->set_enabled(false);
    Step();
    walker->transform()->set_localPosition({40.0f, 0.0f, 0.0f});
    walker->set_enabled(true);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
}

// The calls of every side in one list, as "Self: enter Other", in the order they came.
TEST_F(TriggerContactTest, ContactsAreToldByTheirFirstTriggerInRegistrationOrderWhereverTheyLie) {
    struct Heard : eng::MonoBehaviour {
        std::vector<std::string>* log = nullptr;
        void Add(const char* what, eng::Collider2D* other) {
            log->push_back(gameObject()->name() + ": " + what + " " + other->gameObject()->name());
        }
        void OnTriggerEnter2D(eng::Collider2D* other) override { Add("enter", other); }
        void OnTriggerStay2D(eng::Collider2D* other) override { Add("stay", other); }
        void OnTriggerExit2D(eng::Collider2D* other) override { Add("exit", other); }
    };
    std::vector<std::string> log;
    // Registered from right to left but for the wide trigger; a trigger after a solid box it touches.
    const auto make = [&](const std::string& name, float x, float width, bool trigger) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->set_localPosition({x, 0.0f, 0.0f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {width, 16.0f};
        box->isTrigger = trigger;
        go->AddComponent<Heard>()->log = &log;
        return box;
    };
    make("W0", 40.0f, 16.0f, false);
    make("T1", 20.0f, 100.0f, true);
    make("W2", 0.0f, 16.0f, false);
    eng::BoxCollider2D* t3 = make("T3", 40.0f, 16.0f, true);
    make("W4", 30.0f, 16.0f, false);
    make("W5", 48.0f, 0.0f, false);  // no width, on T3's right edge: inside T1 alone
    Step();
    const std::vector<std::string> entered = {"W0: enter T1", "T1: enter W0", "T1: enter W2", "W2: enter T1",
                                              "T1: enter T3", "T3: enter T1", "T1: enter W4", "W4: enter T1",
                                              "T1: enter W5", "W5: enter T1", "W0: enter T3", "T3: enter W0",
                                              "T3: enter W4", "W4: enter T3"};
    EXPECT_EQ(log, entered);
    log.clear();
    t3->transform()->set_localPosition({-100.0f, 0.0f, 0.0f});
    Step();
    const std::vector<std::string> moved = {"T1: exit T3", "T3: exit T1", "W0: exit T3", "T3: exit W0",
                                            "T3: exit W4", "W4: exit T3", "W0: stay T1", "T1: stay W0",
                                            "T1: stay W2", "W2: stay T1", "T1: stay W4", "W4: stay T1",
                                            "T1: stay W5", "W5: stay T1"};
    EXPECT_EQ(log, moved);
}

// What a contact's callback does to the world while the step tells it: the behaviours told are those on
// the object when its call began, each skipped once gone, and a side destroyed hears and is named nothing.
TEST_F(TriggerContactTest, ACallbackThatChangesTheWorldMidStepIsHeardAsItLeavesIt) {
    struct Meddler : eng::MonoBehaviour {
        std::function<void(eng::Collider2D*)> onEnter;
        void OnTriggerEnter2D(eng::Collider2D* other) override {
            if (onEnter)
                onEnter(other);
        }
    };
    struct Case {
        const char* what;
        std::function<void(eng::Collider2D& gate, eng::Collider2D& other)> act;
        std::vector<std::string> gateFirst;
        std::vector<std::string> walkerFirst;
        std::vector<std::string> gateThen;
        std::vector<std::string> walkerThen;
    };
    const std::vector<Case> cases = {
        {"it throws",
         [](eng::Collider2D&, eng::Collider2D&) { throw std::runtime_error("mid-step"); },
         {"enter Walker"},
         {"enter Gate"},
         {"stay Walker"},
         {"stay Gate"}},
        {"it destroys its object's log",
         [](eng::Collider2D& gate, eng::Collider2D&) {
             eng::Object::DestroyImmediate(gate.GetComponent<ContactLog>());
         },
         {},
         {"enter Gate"},
         {},
         {"stay Gate"}},
        {"it adds a second log after the first",
         [](eng::Collider2D& gate, eng::Collider2D&) { gate.gameObject()->AddComponent<ContactLog>(); },
         {"enter Walker"},
         {"enter Gate"},
         {"stay Walker", "stay Walker"},
         {"stay Gate"}},
        {"it destroys the other collider",
         [](eng::Collider2D&, eng::Collider2D& other) { eng::Object::DestroyImmediate(&other); },
         {},
         {},
         {},
         {}},
        {"it steps the contacts again",
         [](eng::Collider2D&, eng::Collider2D&) { eng::Physics2D::StepTriggerContacts(); },
         {"enter Walker", "enter Walker"},
         {"enter Gate", "enter Gate"},
         {"stay Walker"},
         {"stay Gate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject* gateObject = eng::GameObject::Create("Gate");
        gateObject->set_layer(9);
        auto* gate = gateObject->AddComponent<eng::BoxCollider2D>();
        gate->size = {16.0f, 16.0f};
        gate->isTrigger = true;
        auto* meddler = gateObject->AddComponent<Meddler>();
        gateObject->AddComponent<ContactLog>();
        eng::GameObject* walker = Box("Walker", 4.0f, 0.0f, false)->gameObject();
        bool acted = false;
        meddler->onEnter = [&](eng::Collider2D* other) {
            if (acted)
                return;
            acted = true;
            c.act(*gate, *other);
        };
        Step();
        const auto logOf = [](eng::GameObject* go) {
            std::vector<std::string> calls;
            for (ContactLog* log : go->GetComponents<ContactLog>()) {
                calls.insert(calls.end(), log->calls.begin(), log->calls.end());
                log->calls.clear();
            }
            return calls;
        };
        EXPECT_EQ(logOf(gateObject), c.gateFirst);
        EXPECT_EQ(logOf(walker), c.walkerFirst);
        Step();
        EXPECT_EQ(logOf(gateObject), c.gateThen);
        EXPECT_EQ(logOf(walker), c.walkerThen);
        eng::Object::DestroyImmediate(gateObject);
        eng::Object::DestroyImmediate(walker);
    }
}

}  // namespace
