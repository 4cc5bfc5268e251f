// The row grid a pointer page puts under a list's content: the rows a panel makes there at run time, in its
// columns and lines, each with one face of the grid's size that takes the pointer for the row's button (the
// row's own texts leave it), a row made later placed by the next pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/PlacedRowGrid.h"
#include "game/app/UiChild.h"
#include "support/EngineTest.h"

namespace {

class PlacedRowGridTest : public EngineTest {};

// A row as a row prefab's copy stands: a plain transform with its name text.
eng::GameObject* PlainRow(eng::GameObject* content, const std::string& name) {
    eng::GameObject* row = eng::GameObject::Create(name);
    row->transform()->SetParent(content->transform(), false);
    game::UiChild(row, "Name")->AddComponent<eng::Text>();
    return row;
}

TEST_F(PlacedRowGridTest, RowsStandInTheirColumnsAndTheirFacesTakeThePointer) {
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    content->transform()->set_localPosition({700.0f, 800.0f, 0.0f});
    auto* grid = content->AddComponent<game::PlacedRowGrid>();
    grid->columns = 2;
    grid->rowPitch = 40.0f;
    grid->columnPitch = 300.0f;
    grid->width = 290.0f;
    grid->height = 36.0f;
    eng::GameObject* first = PlainRow(content, "First");
    eng::GameObject* second = PlainRow(content, "Second");
    grid->PlaceRows();
    eng::GameObject* third = PlainRow(content, "Third");
    grid->PlaceRows();
    grid->PlaceRows();

    const struct {
        eng::GameObject* row;
        float x;
        float y;
    } cases[] = {{first, 700.0f, 800.0f}, {second, 1000.0f, 800.0f}, {third, 700.0f, 760.0f}};
    for (const auto& [row, x, y] : cases) {
        SCOPED_TRACE(row->name());
        EXPECT_FLOAT_EQ(row->transform()->position().x, x);
        EXPECT_FLOAT_EQ(row->transform()->position().y, y);
        // One face, however often the grid passes; the row's text leaves the pointer to it.
        int faces = 0;
        for (eng::Transform* part : row->transform()->children())
            if (part->gameObject()->GetComponent<eng::Image>() != nullptr)
                ++faces;
        EXPECT_EQ(faces, 1);
        EXPECT_FALSE(row->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>()->raycastTarget());
        eng::GameObject* hit = eng::EventSystem::RaycastTop({x + 100.0f, y + 10.0f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->transform()->parent(), row->transform());
    }
    // Between the lines' faces nothing takes the pointer.
    EXPECT_EQ(eng::EventSystem::RaycastTop({700.0f, 780.0f}), nullptr);
}

// Rows made in code with their label on the row itself (a UI object of the default 100 x 100, taller than
// the grid's pitch): each label leaves the pointer to the faces, so a click on a row's middle picks that row
// and not the next one, whose label would reach over it.
TEST_F(PlacedRowGridTest, ARowsOwnLabelLeavesThePointerToTheFaces) {
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    content->transform()->set_localPosition({700.0f, 800.0f, 0.0f});
    auto* grid = content->AddComponent<game::PlacedRowGrid>();
    std::vector<eng::GameObject*> rows;
    for (const char* name : {"First", "Second", "Third"}) {
        eng::GameObject* row = game::UiChild(content, name);
        row->AddComponent<eng::Text>()->set_text(name);
        rows.push_back(row);
    }
    grid->PlaceRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->name());
        EXPECT_FALSE(rows[i]->GetComponent<eng::Text>()->raycastTarget());
        eng::GameObject* hit = eng::EventSystem::RaycastTop({700.0f, 800.0f - 40.0f * static_cast<float>(i)});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->transform()->parent(), rows[i]->transform());
    }
}

// A copied content (a prefab's copy) takes the grid's layout, not the rows the original placed: the copy's
// rows stand in the copy's own columns.
TEST_F(PlacedRowGridTest, ACopiedGridKeepsItsLayout) {
    game::PlacedRowGrid::RegisterCopier();
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    auto* grid = content->AddComponent<game::PlacedRowGrid>();
    grid->columns = 2;
    grid->rowPitch = 100.0f;
    grid->columnPitch = 500.0f;
    grid->width = 400.0f;
    grid->height = 90.0f;
    PlainRow(content, "Original");
    grid->PlaceRows();

    eng::GameObject* copy = eng::Instantiate(content, nullptr);
    auto* copied = copy->GetComponent<game::PlacedRowGrid>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->columns, 2);
    EXPECT_FLOAT_EQ(copied->rowPitch, 100.0f);
    EXPECT_FLOAT_EQ(copied->columnPitch, 500.0f);
    EXPECT_FLOAT_EQ(copied->width, 400.0f);
    EXPECT_FLOAT_EQ(copied->height, 90.0f);
    for (const char* name : {"Second", "Third"})
        PlainRow(copy, name);
    copied->PlaceRows();
    const eng::Transform* third = copy->transform()->GetChild(2);
    EXPECT_FLOAT_EQ(third->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(third->localPosition().y, -100.0f);
    const eng::Transform* second = copy->transform()->GetChild(1);
    EXPECT_FLOAT_EQ(second->localPosition().x, 500.0f);
}

}  // namespace
