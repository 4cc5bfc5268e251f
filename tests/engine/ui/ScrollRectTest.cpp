/*
 * Checks how a vertical scroll position from 0 to 1 turns into the content's offset, and when
 * listeners hear of it. The fixture nests content in a viewport in a scroll object, and its
 * listener collects the y of each reported position. The single test is one sequence: each step
 * starts from where the last one left the content, so the order of calls matters.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using eng::GameObject;
using eng::RectTransform;
using eng::ScrollRect;

class ScrollRectTest : public EngineTest {
protected:
    ScrollRectTest() {
        GameObject* root = GameObject::CreateUI("Scroll");
        scroll = root->AddComponent<ScrollRect>();
        GameObject* view = GameObject::CreateUI("Viewport");
        view->transform()->SetParent(root->transform(), false);
        viewport = dynamic_cast<RectTransform*>(view->transform());
        viewport->set_sizeDelta({300.0f, 200.0f});
        GameObject* body = GameObject::CreateUI("Content");
        body->transform()->SetParent(view->transform(), false);
        content = dynamic_cast<RectTransform*>(body->transform());
        // 1000 high in a viewport 200 high leaves 800 hidden, the figure behind the expected
        // offsets.
        content->set_sizeDelta({300.0f, 1000.0f});
        scroll->viewport = viewport;
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](eng::Vector2 p) { reported.push_back(p.y); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, TheNormalizedPositionMapsToTheContentsPlaceAndIsReportedOnceAFrame) {
    EXPECT_EQ(scroll->HiddenHeight(), 800.0f);
    scroll->set_verticalNormalizedPosition(0.25f);
    // Position 1 is the top and 0 the bottom: (1 - 0.25) * 800 = 600.
    EXPECT_EQ(content->anchoredPosition().y, 600.0f);
    EXPECT_EQ(content->localPosition().y, 600.0f);
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_TRUE(reported.empty()) << "reported in the late phase";
    Frames(1);
    // The 0.25 set earlier in the same frame is never reported.
    EXPECT_EQ(reported, std::vector<float>{0.5f}) << "once, with the last position";
    Frames(1);
    EXPECT_EQ(reported.size(), 1u) << "no change, no report";

    // A user's scroll moves the content and so the position, clamped to the content.
    scroll->ScrollBy({0.0f, 200.0f});
    // Position 0.5 left the content at 400; 200 more makes 600, and 1 - 600 / 800 = 0.25.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    scroll->ScrollBy({0.0f, 5000.0f});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(content->anchoredPosition().y, 800.0f);

    // A content that fits does not move.
    content->set_sizeDelta({300.0f, 150.0f});
    // 150 in 200 hides nothing, so even the bottom position gives offset 0.
    scroll->set_verticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
    scroll->onValueChanged.RemoveAllListeners();
    EXPECT_EQ(scroll->onValueChanged.listenerCount(), 0u);
}

}  // namespace
