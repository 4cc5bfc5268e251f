// Trigger contacts of the fixed step: enter, stay and exit between colliders that share area.
#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
