// Trigger contacts of the fixed step: enter, stay and exit between colliders that share area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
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
    // The name is copied when the call comes, since the other object may be destroyed before the
    // test reads the list.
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

// Writes every contact call its object hears into one list shared by all, as "Self: enter Other".
class SharedContactLog : public eng::MonoBehaviour {
public:
    // The test owns the list. It has to be set before the first contact is told, since Add writes
    // through the pointer as it is.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what, eng::Collider2D* other) {
        log->push_back(gameObject()->name() + ": " + what + " " + other->gameObject()->name());
    }
    void OnTriggerEnter2D(eng::Collider2D* other) override { Add("enter", other); }
    void OnTriggerStay2D(eng::Collider2D* other) override { Add("stay", other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { Add("exit", other); }
    std::string TypeName() const override { return "SharedContactLog"; }
};

class TriggerContactTest : public EngineTest {
protected:
    // A 16-unit box reaches 8 to each side of (x, y), so two of them share area while their
    // centres are less than 16 apart on both axes. The object gets its own ContactLog, which Take
    // later looks for.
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
    // A right triangle, a trigger on layer 9, its corners (0, 0), (32, 0) and (0, 32).
    static eng::PolygonCollider2D* Slope() {
        // The outline starts at the object's origin rather than being centred on it as a box is.
        // Its bounds are the whole 32-unit square, but a point of that square is on the triangle
        // only while x + y is at most 32.
        eng::GameObject* go = eng::GameObject::Create("Slope");
        go->set_layer(9);
        auto* slope = go->AddComponent<eng::PolygonCollider2D>();
        slope->points = {{0.0f, 0.0f}, {32.0f, 0.0f}, {0.0f, 32.0f}};
        slope->isTrigger = true;
        go->AddComponent<ContactLog>();
        return slope;
    }
    // Swaps the log out and leaves an empty one, so the next Take sees only later calls. Only a
    // component whose object carries a ContactLog may be passed.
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
    // The gate spans x -8 to 8 and the walker 8 to 24: they share an edge but no area.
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
    // Two steps follow but one exit is expected: a contact that has ended is not told again.
    Step();
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
    EXPECT_EQ(Take(walker), std::vector<std::string>{"exit Gate"});
}

TEST_F(TriggerContactTest, TheFrameLoopStepsContactsAndOnlyPairsWithATriggerCount) {
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    // Wall spans x -4 to 12 and Post -12 to 4, so the two solid boxes overlap each other as well
    // as the gate, and only the lack of a trigger keeps them from a contact.
    eng::BoxCollider2D* wall = Box("Wall", 4.0f, 0.0f, false);
    eng::BoxCollider2D* post = Box("Post", -4.0f, 0.0f, false);
    Frames(5);
    const std::vector<std::string> calls = Take(gate);
    // A fixed step adds two calls to the gate's log, one for each solid box, so four calls mean at
    // least two steps: one of enters and one of stays.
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
    // The contact begins again here and its enter is thrown away, so that the last check sees only
    // what the destruction brings.
    Step();
    Take(gate);
    eng::Object::DestroyImmediate(walker->gameObject());
    Step();
    EXPECT_TRUE(Take(gate).empty()) << "no call names a destroyed collider";
}

TEST_F(TriggerContactTest, APolygonTriggerMeetsABoxByItsOutline) {
    eng::PolygonCollider2D* slope = Slope();
    // Inside the triangle's box but above its diagonal: no contact; then on the triangle.
    eng::BoxCollider2D* walker = Box("Walker", 26.0f, 26.0f, false);
    // At (26, 26) the box spans 24 to 28 on both axes; its lowest corner has x + y = 48, past the
    // diagonal at 32. At (6, 6) its highest corner has 16, well inside.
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
    // An ended contact is told before the ones that go on, though B was made between A and C.
    EXPECT_EQ(Take(gate), (std::vector<std::string>{"exit B", "stay A", "stay C"}));
    b->transform()->set_localPosition({0.0f, 4.0f, 0.0f});
    Step();
    // An enter gets no such place of its own: B returns to its spot between A and C.
    EXPECT_EQ(Take(gate), (std::vector<std::string>{"stay A", "enter B", "stay C"}));
}

// A box that starts one unit into the gate (a child of a rig that holds it), then one change of either
// shape, its transform or a parent's, and no move of the collider's own object: the contact follows.
TEST_F(TriggerContactTest, AContactFollowsEveryChangeOfAShapeOrOfAParent) {
    // polygonGate picks the kind of gate the loop builds, and a case that casts its gate to a
    // polygon has to set it. apply makes one change between two steps, and each of the eight cases
    // ends the contact.
    struct Case {
        const char* change;
        bool polygonGate;
        std::function<void(eng::Collider2D& gate, eng::BoxCollider2D& walker, eng::Transform& rig)> apply;
    };
    const std::vector<Case> cases = {
        {"the box's size shrinks", false,
         [](eng::Collider2D&, eng::BoxCollider2D& walker, eng::Transform&) {
             // The walker starts at 7 to 23 around its centre 15; one unit wide it spans 14.5 to
             // 15.5, clear of the gate's edge at 8.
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
             // The rig stays at x = 15, but its child shrinks to 8 units wide and spans 11 to 19.
             rig.set_localScale({0.5f, 0.5f, 1.0f});
         }},
        {"the gate's offset moves", false,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             gate.offset = {-10.0f, 0.0f};
         }},
        {"the outline is replaced", true,
         [](eng::Collider2D& gate, eng::BoxCollider2D&, eng::Transform&) {
             // The new outline still has its left side at -8 but reaches no further right than 6,
             // short of the walker's edge at 7.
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
        // With false the walker keeps its local (0, 0) and so lands on the rig at x = 15, one unit
        // into the gate.
        walker->transform()->SetParent(rig->transform(), false);
        Step();
        // The second step turns the contact from new to lasting, so the change meets one that is
        // already being told as a stay.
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
    // This step ends the contact with the one exit the last check expects. The step after the move
    // must add nothing; an enter would mean that the walker was still looked for at its old place.
    Step();
    walker->transform()->set_localPosition({40.0f, 0.0f, 0.0f});
    walker->set_enabled(true);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"exit Walker"});
}

// Changes between two steps that leave a box's corners where they were, or that change an outline within the
// same bounds: the contact goes on, stays away or begins as the shapes are now.
TEST_F(TriggerContactTest, AChangeThatLeavesTheBoundsAsTheyWereIsSeenAsItIs) {
    struct Case {
        const char* change;
        float walkerAt;  // the walker's x and y: on the slope at 6, above its diagonal at 26
        std::function<void(eng::PolygonCollider2D& slope, eng::BoxCollider2D& walker)> apply;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"the walker is set where it is",
         6.0f,
         [](eng::PolygonCollider2D&, eng::BoxCollider2D& walker) {
             // Writing the same position may count as a move, yet the contact has to go on as a
             // stay, without an exit and a new enter.
             walker.transform()->set_localPosition(walker.transform()->localPosition());
         },
         {"enter Walker"},
         {"stay Walker"}},
        {"the walker moves away and back",
         6.0f,
         [](eng::PolygonCollider2D&, eng::BoxCollider2D& walker) {
             // Contacts are looked at only in a step, so a trip of 100 units that is over before
             // the next one leaves no trace.
             const eng::Vector3 at = walker.transform()->localPosition();
             walker.transform()->set_localPosition({at.x + 100.0f, at.y, 0.0f});
             walker.transform()->set_localPosition(at);
         },
         {"enter Walker"},
         {"stay Walker"}},
        {"the walker moves in and out again",
         60.0f,
         [](eng::PolygonCollider2D&, eng::BoxCollider2D& walker) {
             const eng::Vector3 at = walker.transform()->localPosition();
             walker.transform()->set_localPosition({6.0f, 6.0f, 0.0f});
             walker.transform()->set_localPosition(at);
         },
         {},
         {}},
        {"the outline turns within its bounds to meet the walker",
         26.0f,
         [](eng::PolygonCollider2D& slope, eng::BoxCollider2D&) {
             // The same 32-unit bounds, solid now where x + y is at least 32. The walker at 26,
             // whose lowest corner has 48, is inside it; in the next case the one at 6, whose
             // highest corner has 16, is left outside.
             slope.points = {{32.0f, 32.0f}, {32.0f, 0.0f}, {0.0f, 32.0f}};
         },
         {},
         {"enter Walker"}},
        {"the outline turns within its bounds to leave the walker",
         6.0f,
         [](eng::PolygonCollider2D& slope, eng::BoxCollider2D&) {
             slope.points = {{32.0f, 32.0f}, {32.0f, 0.0f}, {0.0f, 32.0f}};
         },
         {"enter Walker"},
         {"exit Walker"}},
        {"the outline's object is set where it is",
         6.0f,
         [](eng::PolygonCollider2D& slope, eng::BoxCollider2D&) {
             slope.transform()->set_localPosition(slope.transform()->localPosition());
         },
         {"enter Walker"},
         {"stay Walker"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        eng::PolygonCollider2D* slope = Slope();
        eng::BoxCollider2D* walker = Box("Walker", c.walkerAt, c.walkerAt, false);
        walker->size = {4.0f, 4.0f};
        Step();
        EXPECT_EQ(Take(slope), c.before);
        c.apply(*slope, *walker);
        Step();
        EXPECT_EQ(Take(slope), c.after);
        eng::Object::DestroyImmediate(slope->gameObject());
        eng::Object::DestroyImmediate(walker->gameObject());
    }
}

// The box casts drop destroyed colliders from their registry, which gives every collider left a new place:
// the contacts go on between the same colliders, and no switched-off collider is taken for one.
TEST_F(TriggerContactTest, ContactsGoOnWhenTheRegistryDropsDestroyedColliders) {
    // Made first, so these hold the earliest places in the registry and dropping them shifts the
    // gate, the walker and the idle boxes.
    std::vector<eng::GameObject*> gone;
    for (int i = 0; i < 60; ++i)
        gone.push_back(Box("Gone", 200.0f, 0.0f, false)->gameObject());
    eng::BoxCollider2D* gate = Box("Gate", 0.0f, 0.0f, true);
    eng::BoxCollider2D* walker = Box("Walker", 4.0f, 0.0f, false);
    std::vector<eng::BoxCollider2D*> idle;
    for (int i = 0; i < 60; ++i) {
        // Triggers heaped on one spot, away from the gate and switched off: if one were mistaken
        // for a live collider after the shift, its log would show it.
        idle.push_back(Box("Idle" + std::to_string(i), 100.0f, 0.0f, true));
        idle.back()->set_enabled(false);
    }
    Step();
    ASSERT_EQ(Take(gate), std::vector<std::string>{"enter Walker"});
    for (eng::GameObject* go : gone)
        eng::Object::DestroyImmediate(go);
    eng::Physics2D::BoxCastAll({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 1.0f);
    Step();
    EXPECT_EQ(Take(gate), std::vector<std::string>{"stay Walker"});
    EXPECT_EQ(Take(walker), (std::vector<std::string>{"enter Gate", "stay Gate"}));
    for (eng::BoxCollider2D* box : idle)
        EXPECT_TRUE(Take(box).empty()) << box->gameObject()->name();
}

// Stays reach only the objects that have a behaviour with a body for them, and each contact's objects as
// they are when its turn comes: a stay call that gives a later contact's object a listener is heard there
// in the same step, and one that destroys a later contact's side silences it.
TEST_F(TriggerContactTest, StaysReachTheObjectsThatHearThemAsTheyAreWhenTheirTurnComes) {
    // Enters and exits only: its objects do not hear stays.
    struct Doorbell : eng::MonoBehaviour {
        std::vector<std::string> calls;
        void OnTriggerEnter2D(eng::Collider2D* other) override {
            calls.push_back("enter " + other->gameObject()->name());
        }
        void OnTriggerExit2D(eng::Collider2D* other) override {
            calls.push_back("exit " + other->gameObject()->name());
        }
    };
    // On its first stay gives two objects a contact log, on its second destroys one.
    struct Meddler : eng::MonoBehaviour {
        std::vector<eng::GameObject*> listen;
        eng::GameObject* destroy = nullptr;
        int stays = 0;
        void OnTriggerStay2D(eng::Collider2D*) override {
            // The contact of G2 and B gives one stay a step from the second step on, so the count
            // picks the step: 1 is step two, 2 is step three.
            if (++stays == 1)
                for (eng::GameObject* go : listen)
                    go->AddComponent<ContactLog>();
            else if (stays == 2)
                eng::Object::DestroyImmediate(destroy);
        }
    };
    // Partners lie 4 apart and the pairs 100 apart, so a 16-unit trigger meets just its own
    // partner. No ContactLog is added, which leaves these objects deaf to stays at first.
    const auto make = [](const std::string& name, float x, bool trigger) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->set_localPosition({x, 0.0f, 0.0f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {16.0f, 16.0f};
        box->isTrigger = trigger;
        go->AddComponent<Doorbell>();
        return go;
    };
    // Contacts in this order: (G1, A), (G2, B), (G3, C); only G2 hears stays at first.
    eng::GameObject* g1 = make("G1", 0.0f, true);
    eng::GameObject* a = make("A", 4.0f, false);
    eng::GameObject* g2 = make("G2", 100.0f, true);
    make("B", 104.0f, false);
    eng::GameObject* g3 = make("G3", 200.0f, true);
    eng::GameObject* c = make("C", 204.0f, false);
    auto* meddler = g2->AddComponent<Meddler>();
    // A's contact comes before G2's and C's after it, so the same call shows one listener that is
    // too late for this step and one that is in time.
    meddler->listen = {a, c};
    meddler->destroy = g3;
    const auto heard = [](eng::GameObject* go) {
        std::vector<std::string> calls;
        if (auto* log = go->GetComponent<ContactLog>())
            calls.swap(log->calls);
        return calls;
    };
    Step();
    EXPECT_EQ(g1->GetComponent<Doorbell>()->calls, std::vector<std::string>{"enter A"});
    EXPECT_EQ(c->GetComponent<Doorbell>()->calls, std::vector<std::string>{"enter G3"});
    // Step two: A's turn passes, then G2's stay gives A and C their logs, then G3's contact finds
    // C listening.
    Step();
    EXPECT_TRUE(heard(a).empty()) << "A's contact came before the stay that gave it a log";
    EXPECT_EQ(heard(c), std::vector<std::string>{"stay G3"});
    // Step three: A hears its stay, then G2's second stay destroys G3 before its contact comes up.
    Step();
    EXPECT_EQ(heard(a), std::vector<std::string>{"stay G1"});
    EXPECT_TRUE(heard(c).empty()) << "G3 was destroyed before its contact's turn";
    Step();
    EXPECT_EQ(heard(a), std::vector<std::string>{"stay G1"});
    EXPECT_TRUE(heard(c).empty());
    EXPECT_EQ(c->GetComponent<Doorbell>()->calls, std::vector<std::string>{"enter G3"})
        << "a destroyed side's contact ends unheard";
}

// The calls of every side in one list, as "Self: enter Other", in the order they came.
TEST_F(TriggerContactTest, ContactsAreToldByTheirFirstTriggerInRegistrationOrderWhereverTheyLie) {
    std::vector<std::string> log;
    // Registered from right to left but for the wide trigger; a trigger after a solid box it touches.
    const auto make = [&](const std::string& name, float x, float width, bool trigger) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->set_localPosition({x, 0.0f, 0.0f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {width, 16.0f};
        box->isTrigger = trigger;
        go->AddComponent<SharedContactLog>()->log = &log;
        return box;
    };
    make("W0", 40.0f, 16.0f, false);
    make("T1", 20.0f, 100.0f, true);
    make("W2", 0.0f, 16.0f, false);
    eng::BoxCollider2D* t3 = make("T3", 40.0f, 16.0f, true);
    make("W4", 30.0f, 16.0f, false);
    make("W5", 48.0f, 0.0f, false);  // no width, on T3's right edge: inside T1 alone
    Step();
    // Contacts are sorted by their first trigger and then by the other side, both in order of
    // making. T1's five come first, W0's among them though W0 is older than T1; T1 and T3 are both
    // triggers and count under T1 alone; T3's two follow. Within a contact the side made first
    // hears its call first, so W0 speaks before T1 but T1 before W2.
    const std::vector<std::string> entered = {"W0: enter T1", "T1: enter W0", "T1: enter W2", "W2: enter T1",
                                              "T1: enter T3", "T3: enter T1", "T1: enter W4", "W4: enter T1",
                                              "T1: enter W5", "W5: enter T1", "W0: enter T3", "T3: enter W0",
                                              "T3: enter W4", "W4: enter T3"};
    EXPECT_EQ(log, entered);
    log.clear();
    // T3 now spans -108 to -92, outside T1, whose left edge is at -30, so its three contacts end
    // at once.
    t3->transform()->set_localPosition({-100.0f, 0.0f, 0.0f});
    Step();
    // The ended contacts come first and keep the order they had among themselves; the four that
    // last follow in theirs.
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
    // act runs inside the gate's first enter. The First lists are what the two objects' logs hold
    // after that step, the Then lists what the next step adds.
    struct Case {
        const char* what;
        std::function<void(eng::Collider2D& gate, eng::Collider2D& other)> act;
        std::vector<std::string> gateFirst;
        std::vector<std::string> walkerFirst;
        std::vector<std::string> gateThen;
        std::vector<std::string> walkerThen;
    };
    // An exception ends only the behaviour that threw it: the log behind it still hears the enter.
    // A log added during the call misses this enter, since the behaviours to tell are fixed when
    // the call begins, but hears the next stay, so "stay Walker" appears twice. Destroying the
    // other's collider leaves its object and log alive, yet that log hears nothing, since its side
    // is gone.
    const std::vector<Case> cases = {
        {"it throws",
         [](eng::Collider2D&, eng::Collider2D&) { throw std::runtime_error("mid-step"); },
         {"enter Walker"},
         {"enter Gate"},
         {"stay Walker"},
         {"stay Gate"}},
        {"it destroys its object's log",
         [](eng::Collider2D& gate, eng::Collider2D&) {
             // The log is on the object when the call begins, but it is gone before its turn and
             // is skipped.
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
        {"it moves the other away",
         [](eng::Collider2D&, eng::Collider2D& other) {
             // The step has already found this contact, so both sides still hear the enter; the
             // next step sees the move and ends it. Switching the other off and making the gate
             // solid go the same way.
             other.transform()->set_localPosition({40.0f, 0.0f, 0.0f});
         },
         {"enter Walker"},
         {"enter Gate"},
         {"exit Walker"},
         {"exit Gate"}},
        {"it switches the other off",
         [](eng::Collider2D&, eng::Collider2D& other) { other.set_enabled(false); },
         {"enter Walker"},
         {"enter Gate"},
         {"exit Walker"},
         {"exit Gate"}},
        {"it makes the gate solid",
         [](eng::Collider2D& gate, eng::Collider2D&) { gate.isTrigger = false; },
         {"enter Walker"},
         {"enter Gate"},
         {"exit Walker"},
         {"exit Gate"}},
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
        // Added before the log, so that the meddler acts before the log on the same object is
        // told. Box would have put a log on first.
        auto* meddler = gateObject->AddComponent<Meddler>();
        gateObject->AddComponent<ContactLog>();
        eng::GameObject* walker = Box("Walker", 4.0f, 0.0f, false)->gameObject();
        bool acted = false;
        meddler->onEnter = [&](eng::Collider2D* other) {
            // The flag is set before act runs, since the case that steps again comes back in here
            // from within act and would otherwise never end. In that case the inner step tells
            // both enters in full and then the outer one tells its own, hence two of each.
            if (acted)
                return;
            acted = true;
            c.act(*gate, *other);
        };
        Step();
        const auto logOf = [](eng::GameObject* go) {
            std::vector<std::string> calls;
            // Gathers from however many logs the object has: none after the case that destroys it,
            // two after the case that adds one.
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

// A world whose colliders change between steps, a few or many at a time, in every way the contacts see:
// moved (or set where they are, or moved away and back), resized, switched off and on with their object or
// alone, moved to another layer, made trigger or solid, destroyed, made anew, and the layers' matrix
// changed; now and then a box cast, which drops destroyed colliders from the registry. Each step's calls are
// those of a plain model of the contacts: every pair of usable colliders with a trigger whose layers collide
// and whose shapes share area (a polygon, here always a rectangle with corners on whole units, shares area
// with a box whose box it overlaps; two polygons never meet), kept by the trigger (the earlier of two) in the
// order the colliders were made, then by the other; the last step's contacts that ended are told first, and a
// destroyed side hears nothing and is named to no one.
TEST_F(TriggerContactTest, ContactsFollowAWorldThatChangesAFewOrManyCollidersAtATime) {
    std::vector<std::string> log;
    struct Body {
        eng::Ref<eng::Collider2D> collider;
        bool polygon;
        // The number the collider was made with; it stays right when earlier bodies are erased and
        // places in the vector shift.
        std::size_t made;
    };
    std::vector<Body> bodies;
    // A fixed seed gives the same world on each run, so a failing step comes back under the same
    // number.
    std::uint32_t seed = 12345u;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped. below has to be above zero, as it is a divisor.
        return (seed >> 8) % below;
    };
    std::size_t made = 0;
    const auto make = [&]() {
        const bool polygon = next(5) == 0;
        eng::GameObject* go = eng::GameObject::Create("C" + std::to_string(made++));
        go->set_layer(9 + static_cast<int>(next(2)));
        // A braced list is evaluated from left to right, so x is drawn before y whatever the
        // compiler, which keeps the sequence repeatable.
        go->transform()->set_localPosition(
            {static_cast<float>(next(64)), static_cast<float>(next(32)), 0.0f});
        eng::Collider2D* collider = nullptr;
        if (polygon) {
            auto* outline = go->AddComponent<eng::PolygonCollider2D>();
            const float w = static_cast<float>(2 + next(14));
            const float h = static_cast<float>(2 + next(14));
            outline->points = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
            collider = outline;
        } else {
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            // Even sizes from 2 to 16 have whole halves, so with whole positions and offsets a
            // box's edges lie on whole units. The model's comparisons are then exact, and touching
            // edges are not blurred by rounding.
            box->size = {static_cast<float>(2 + 2 * next(8)), static_cast<float>(2 + 2 * next(8))};
            collider = box;
        }
        collider->isTrigger = next(3) != 0;
        go->AddComponent<SharedContactLog>()->log = &log;
        bodies.push_back(Body{collider, polygon, made - 1});
    };
    for (int i = 0; i < 30; ++i)
        make();
    const auto change = [&](eng::Collider2D& collider, bool polygon) {
        eng::Transform* transform = collider.transform();
        const eng::Vector3 at = transform->localPosition();
        // Eleven outcomes: 0 and 1 both move the collider, which makes that twice as likely as the
        // others, and 10 falls to the default and destroys it.
        switch (next(11)) {
            case 0:
            case 1:
                transform->set_localPosition(
                    {static_cast<float>(next(64)), static_cast<float>(next(32)), 0.0f});
                break;
            case 2:
                transform->set_localPosition(at);
                break;
            case 3:
                transform->set_localPosition({at.x + 100.0f, at.y, 0.0f});
                transform->set_localPosition(at);
                break;
            case 4:
                if (polygon) {
                    const float w = static_cast<float>(2 + next(14));
                    static_cast<eng::PolygonCollider2D&>(collider).points = {
                        {0.0f, 0.0f}, {w, 0.0f}, {w, 8.0f}, {0.0f, 8.0f}};
                } else {
                    static_cast<eng::BoxCollider2D&>(collider).size = {static_cast<float>(2 + 2 * next(8)),
                                                                       8.0f};
                }
                break;
            case 5:
                collider.set_enabled(!collider.enabled());
                break;
            case 6:
                collider.gameObject()->SetActive(!collider.gameObject()->activeSelf());
                break;
            case 7:
                collider.gameObject()->set_layer(collider.gameObject()->layer() == 9 ? 10 : 9);
                break;
            case 8:
                collider.isTrigger = !collider.isTrigger;
                break;
            case 9:
                collider.offset = {static_cast<float>(next(5)) - 2.0f, 0.0f};
                break;
            default:
                eng::Object::DestroyImmediate(collider.gameObject());
                break;
        }
    };
    // Two references and two numbers: the references tell whether a side has been destroyed since,
    // the numbers name the pair even then.
    struct Contact {
        eng::Ref<eng::Collider2D> first;
        eng::Ref<eng::Collider2D> second;
        std::size_t firstMade;
        std::size_t secondMade;
    };
    const auto contactsNow = [&]() {
        std::vector<std::tuple<std::size_t, std::size_t, Contact>> found;
        const auto usable = [](eng::Collider2D* c) {
            return c != nullptr && c->enabled() && c->gameObject()->activeInHierarchy();
        };
        // bodies stays in order of making, since new ones go to the back and erase_if keeps the
        // order; i is therefore the earlier side of the pair.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                eng::Collider2D* a = bodies[i].collider.get();
                eng::Collider2D* b = bodies[j].collider.get();
                if (!usable(a) || !usable(b) || (!a->isTrigger && !b->isTrigger) ||
                    (bodies[i].polygon && bodies[j].polygon) ||
                    eng::Physics2D::GetIgnoreLayerCollision(a->gameObject()->layer(),
                                                            b->gameObject()->layer()))
                    continue;
                eng::Vector2 aMin, aMax, bMin, bMax;
                a->GetWorldBounds(aMin, aMax);
                b->GetWorldBounds(bMin, bMax);
                // Strict comparisons, so sides that only touch share no area: spans 0 to 8 and 8
                // to 16 fail on 8 < 8.
                if (!(aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y))
                    continue;
                const std::size_t first = bodies[i].made;
                const std::size_t second = bodies[j].made;
                // If both are triggers the earlier one counts. Solid 3 with trigger 5 is filed
                // under (5, 3), triggers 3 and 5 under (3, 5).
                const std::size_t trigger = a->isTrigger ? first : second;
                found.emplace_back(trigger, trigger == first ? second : first, Contact{a, b, first, second});
            }
        // Compares the two numbers only, as Contact has no order of its own. A pair is found once,
        // so no two keys are equal and the result is settled.
        std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
            return std::tie(std::get<0>(x), std::get<1>(x)) < std::tie(std::get<0>(y), std::get<1>(y));
        });
        std::vector<Contact> contacts;
        for (const auto& entry : found)
            contacts.push_back(std::get<2>(entry));
        return contacts;
    };
    const auto tell = [](std::vector<std::string>& out, const Contact& contact, const char* what) {
        eng::Collider2D* a = contact.first.get();
        eng::Collider2D* b = contact.second.get();
        if (a == nullptr || b == nullptr)
            return;
        out.push_back(a->gameObject()->name() + ": " + what + " " + b->gameObject()->name());
        out.push_back(b->gameObject()->name() + ": " + what + " " + a->gameObject()->name());
    };
    std::vector<Contact> before;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::uint32_t kind = next(10);
        // Of ten draws, three change nothing, three make one change, two make one to three, and
        // two make ten to twenty-nine, which covers quiet steps as well as upheavals.
        const std::size_t changes = kind < 3 ? 0 : kind < 6 ? 1 : kind < 8 ? 1 + next(3) : 10 + next(20);
        for (std::size_t c = 0; c < changes; ++c) {
            const std::uint32_t what = next(20);
            if (what < 2) {
                make();
                continue;
            }
            if (what == 2) {
                eng::Physics2D::IgnoreLayerCollision(9, 10, !eng::Physics2D::GetIgnoreLayerCollision(9, 10));
                continue;
            }
            if (what == 3) {
                eng::Physics2D::BoxCastAll({20.0f, 12.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 4.0f);
                continue;
            }
            if (bodies.empty())
                continue;
            const Body& body = bodies[next(static_cast<std::uint32_t>(bodies.size()))];
            change(*body.collider, body.polygon);
            // Runs after each single change, so that the next pick cannot land on a destroyed
            // collider. body refers into the vector and is not used past this point.
            std::erase_if(bodies, [](const Body& b) { return b.collider.get() == nullptr; });
        }
        // Taken before the step, from the same world the step will see, since the callbacks here
        // only write to the log.
        const std::vector<Contact> now = contactsNow();
        std::vector<std::string> expected;
        const auto madeOf = [](const std::vector<Contact>& contacts) {
            std::set<std::pair<std::size_t, std::size_t>> pairs;
            for (const Contact& c : contacts)
                pairs.emplace(c.firstMade, c.secondMade);
            return pairs;
        };
        const auto nowMade = madeOf(now);
        const auto beforeMade = madeOf(before);
        // Exits come first, in the order of the last step: before was sorted then, so a trigger
        // made solid since does not move its contacts.
        for (const Contact& old : before)
            if (nowMade.count({old.firstMade, old.secondMade}) == 0)
                tell(expected, old, "exit");
        // Lasting and new contacts are mixed in one order; only the lookup in the last step's
        // pairs decides between stay and enter.
        for (const Contact& contact : now)
            tell(expected, contact,
                 beforeMade.count({contact.firstMade, contact.secondMade}) != 0 ? "stay" : "enter");
        Step();
        ASSERT_EQ(log, expected);
        log.clear();
        before = now;
    }
}

}  // namespace
