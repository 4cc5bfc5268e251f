/*
 * Checks that a unit view reports transform changes through OnTransformChanged once per frame at
 * most, and that the changed flag is cleared afterwards. A counting subclass tallies the hook
 * while Frames() advances the engine, and the test changes the view or its parent between frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteRenderer;
using game::BattleUnitView;

// A view that counts its transform-changed hook.
class CountingView : public BattleUnitView {
public:
    int changes = 0;

protected:
    void OnTransformChanged() override { ++changes; }
};

class BattleUnitViewChangeTest : public EngineTest {
protected:
    BattleUnitViewChangeTest() {
        eng::GameObject* object = eng::GameObject::Create("unit");
        view = object->AddComponent<CountingView>();
        view->body = Child("body");
        view->shadow = Child("shadow");
        view->alwaysAnimate = true;
    }
    BattleSpriteRenderer* Child(const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(view->transform());
        return child->AddComponent<BattleSpriteRenderer>();
    }
    CountingView* view = nullptr;
};

TEST_F(BattleUnitViewChangeTest, TheHookRunsOncePerReportedChangeAndClearsTheFlag) {
    Frames(1);
    EXPECT_EQ(view->changes, 1) << "a new view's transform starts changed";
    EXPECT_FALSE(view->transform()->hasChanged());
    // Frames without a change add nothing, because the first report cleared the flag.
    Frames(2);
    EXPECT_EQ(view->changes, 1);

    // A parent moved moves the view too.
    eng::GameObject* stage = eng::GameObject::Create("stage");
    // Getting a new parent counts as a change by itself: the count goes from 1 to 2 before the
    // stage has moved.
    view->transform()->SetParent(stage->transform());
    Frames(1);
    EXPECT_EQ(view->changes, 2);
    stage->transform()->set_localPosition({4.0f, 0.0f, 0.0f});
    view->transform()->set_localScale({-1.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(view->changes, 3) << "two changes within a frame are one report";
}

}  // namespace
