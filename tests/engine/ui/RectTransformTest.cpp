#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineTest.h"

namespace {

class RectTransformTest : public EngineTest {};

// Setting the lower-left offset moves that corner alone, whatever the pivot.
TEST_F(RectTransformTest, TheLowerLeftOffsetMovesOnlyThatCorner) {
    for (const eng::Vector2 pivot :
         {eng::Vector2(0.5f, 0.5f), eng::Vector2(0.0f, 1.0f), eng::Vector2(1.0f, 0.25f)}) {
        auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Rect")->transform());
        ASSERT_NE(rect, nullptr);
        rect->set_pivot(pivot);
        rect->set_anchoredPosition(eng::Vector2(10.0f, 20.0f));
        rect->set_sizeDelta(eng::Vector2(100.0f, 60.0f));
        const eng::Vector2 upperRight =
            rect->anchoredPosition() + rect->sizeDelta() * (eng::Vector2(1.0f, 1.0f) - pivot);
        rect->set_offsetMin(eng::Vector2(0.0f, -96.0f));
        EXPECT_EQ(rect->offsetMin(), eng::Vector2(0.0f, -96.0f));
        EXPECT_EQ(rect->anchoredPosition() + rect->sizeDelta() * (eng::Vector2(1.0f, 1.0f) - pivot),
                  upperRight);
    }
}

}  // namespace

namespace {

// A screen point comes back as a local point of the rectangle: through an orthographic camera, or taken as
// world units without one; no rectangle answers false and writes nothing.
TEST_F(RectTransformTest, AScreenPointBecomesALocalPointOfTheRectangle) {
    eng::Screen::SetDisplay(200, 100, {});
    auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Panel")->transform());
    ASSERT_NE(rect, nullptr);
    rect->set_localPosition({2.0f, 1.0f, 0.0f});
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;

    eng::Vector2 local{9.0f, 9.0f};
    // The screen's centre is the camera's position; its right edge is 10 units away (aspect 2).
    ASSERT_TRUE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {200.0f, 50.0f}, camera, local));
    EXPECT_EQ(local, (eng::Vector2{8.0f, -1.0f}));
    ASSERT_TRUE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {5.0f, 4.0f}, nullptr, local));
    EXPECT_EQ(local, (eng::Vector2{3.0f, 3.0f}));
    local = {9.0f, 9.0f};
    EXPECT_FALSE(
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {5.0f, 4.0f}, camera, local));
    EXPECT_EQ(local, (eng::Vector2{9.0f, 9.0f}));
}

}  // namespace
