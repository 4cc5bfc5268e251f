#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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
