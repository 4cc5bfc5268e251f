#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class EventSystemTest : public EngineTest {
protected:
    // A 100 x 100 image centred on the origin, under a parent when one is given.
    eng::GameObject* Panel(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* panel = eng::GameObject::CreateUI(name);
        if (parent != nullptr)
            panel->transform()->SetParent(parent->transform(), false);
        dynamic_cast<eng::RectTransform*>(panel->transform())->set_sizeDelta({100.0f, 100.0f});
        panel->AddComponent<eng::Image>();
        return panel;
    }

    static eng::GameObject* Top() { return eng::EventSystem::RaycastTop({10.0f, 10.0f}); }
};

// The top graphic is the last one the scene's visit reaches (roots in order, each object before its
// children, siblings in order), whatever order the graphics were made in.
TEST_F(EventSystemTest, TheTopGraphicIsTheLastInTheScenesOrderNotTheOrderOfMaking) {
    eng::GameObject* back = Panel("back");
    eng::GameObject* front = Panel("front");
    EXPECT_EQ(Top(), front);

    back->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(), back);

    // A child drawn over its parent is hit before it, even when the parent is the later root.
    eng::GameObject* holder = eng::GameObject::CreateUI("holder");
    eng::GameObject* child = Panel("child", holder);
    eng::GameObject* laterParent = Panel("laterParent");
    laterParent->transform()->SetAsFirstSibling();
    holder->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(), child);
    child->transform()->SetParent(laterParent->transform(), false);
    EXPECT_EQ(Top(), back);
    laterParent->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(), child);
}

TEST_F(EventSystemTest, HiddenDestroyedAndNonTargetGraphicsAreNotHit) {
    eng::GameObject* back = Panel("back");
    eng::GameObject* holder = eng::GameObject::CreateUI("holder");
    eng::GameObject* front = Panel("front", holder);
    eng::GameObject* off = Panel("off");
    off->GetComponent<eng::Image>()->set_raycastTarget(false);
    EXPECT_EQ(Top(), front);

    holder->SetActive(false);
    EXPECT_EQ(Top(), back);
    holder->SetActive(true);
    front->GetComponent<eng::Image>()->set_enabled(false);
    EXPECT_EQ(Top(), back);

    eng::Object::DestroyImmediate(back);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_FALSE(eng::EventSystem::IsPointOverGraphic({10.0f, 10.0f}));
    EXPECT_EQ(eng::EventSystem::RaycastTop({60.0f, 0.0f}), nullptr);
}

// The list of graphics drops the destroyed ones as it grows: a graphic made after many came and went is
// still the one hit.
TEST_F(EventSystemTest, AGraphicMadeAfterManyDestroyedOnesIsHit) {
    for (int i = 0; i < 300; ++i)
        eng::Object::DestroyImmediate(Panel("gone" + std::to_string(i)));
    eng::GameObject* kept = Panel("kept");
    EXPECT_EQ(Top(), kept);
}

}  // namespace
