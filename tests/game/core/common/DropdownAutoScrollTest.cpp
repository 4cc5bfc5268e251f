#include "game/core/common/DropdownAutoScroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

namespace {

// A drop-down whose list template is five items of 20 in a viewport of the given height (content 100).
class DropdownAutoScrollTest : public EngineTest {
protected:
    DropdownAutoScrollTest() { game::DropdownAutoScroll::RegisterCopier(); }

    eng::GameObject* Child(eng::GameObject* parent, const std::string& name, float height) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(parent->transform(), false);
        static_cast<eng::RectTransform*>(child->transform())->set_sizeDelta({100.0f, height});
        return child;
    }

    eng::Dropdown* Build(float viewportHeight, float listHeight = 60.0f) {
        eng::GameObject* root = eng::GameObject::CreateUI("Choice");
        auto* dropdown = root->AddComponent<eng::Dropdown>();
        dropdown->AddOptions({"a", "b", "c", "d", "e"});
        eng::GameObject* list = Child(root, "Template", listHeight);
        list->AddComponent<eng::ScrollRect>();
        scroll = list->AddComponent<game::DropdownAutoScroll>();
        eng::GameObject* viewport = Child(list, "Viewport", viewportHeight);
        eng::GameObject* content = Child(viewport, "Content", 100.0f);
        Child(content, "Item", 20.0f);
        list->SetActive(false);
        dropdown->listTemplate = static_cast<eng::RectTransform*>(list->transform());
        return dropdown;
    }

    // Opens the list and lets its components start.
    eng::ScrollRect& Open(eng::Dropdown& dropdown) {
        dropdown.Show();
        Frames(1);
        return *dropdown.list()->GetComponent<eng::ScrollRect>();
    }

    game::DropdownAutoScroll* scroll = nullptr;
};

TEST_F(DropdownAutoScrollTest, TheSelectedItemIsScrolledToTheTopOfTheViewport) {
    eng::Dropdown* dropdown = Build(60.0f);
    const struct {
        int selected;
        float position;
    } cases[] = {{2, 0.0f}, {0, 1.0f}, {1, 0.5f}, {4, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        dropdown->set_value(c.selected);
        eng::ScrollRect& shown = Open(*dropdown);
        EXPECT_EQ(shown.verticalNormalizedPosition(), c.position) << "1 - 20 * index / (100 - 60), unclamped";
        EXPECT_EQ(shown.scrollSensitivity, 20.0f);
        dropdown->Hide();
        Frames(1);
    }
}

TEST_F(DropdownAutoScrollTest, TheOffsetShiftsTheIndexAndAViewportWithoutHeightTakesTheLists) {
    eng::Dropdown* dropdown = Build(0.0f, 60.0f);
    scroll->indexOffset = 1;
    dropdown->set_value(1);
    EXPECT_EQ(Open(*dropdown).verticalNormalizedPosition(), 0.0f) << "1 - 20 * (1 + 1) / (100 - 60)";
}

TEST_F(DropdownAutoScrollTest, AListThatFitsIsLeftAlone) {
    eng::Dropdown* dropdown = Build(100.0f);
    dropdown->set_value(3);
    eng::ScrollRect& shown = Open(*dropdown);
    EXPECT_EQ(shown.verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(shown.scrollSensitivity, 1.0f);
}

}  // namespace
