/*
 * Checks a member name row's highlight and its click report. The row is built by hand with a name
 * text on a child and a button on the row's own object; highlighting recolours the text, and a
 * click passes the row's index to a handler until Reset.
 */
#include "game/menu/lists/MemberNameRow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "support/EngineTest.h"

namespace {

using game::MemberNameRow;
using game::UiColorTable;

class MemberNameRowTest : public EngineTest {
protected:
    MemberNameRowTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Row");
        row = object->AddComponent<MemberNameRow>();
        eng::GameObject* name = eng::GameObject::CreateUI("Name");
        name->transform()->SetParent(object->transform(), false);
        row->nameLabel = name->AddComponent<eng::Text>();
        row->clickTarget = object->AddComponent<eng::Button>();
    }
    eng::Color NameColour() const { return row->nameLabel->color(); }

    MemberNameRow* row = nullptr;
};

TEST_F(MemberNameRowTest, HighlightingOffAfterOnGivesTheNameItsNormalColourBack) {
    // Highlighting first gives the second call a colour to undo, and the public flag has to follow
    // both ways.
    row->SetHighlighted(true);
    EXPECT_TRUE(row->highlighted);
    EXPECT_EQ(NameColour(), UiColorTable::GetColor(UiColorTable::kHighlight));
    row->SetHighlighted(false);
    EXPECT_FALSE(row->highlighted);
    EXPECT_EQ(NameColour(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

// The click reports the index the row holds when it is clicked, and a reset row reports nothing.
TEST_F(MemberNameRowTest, AClickReportsTheCurrentIndexUntilTheRowIsReset) {
    std::vector<std::int32_t> clicks;
    row->SetClickHandler([&clicks](std::int32_t index) { clicks.push_back(index); });
    // The index is set after the handler, so a value captured by SetClickHandler would not be 3.
    row->clickIndex = 3;
    row->clickTarget->Click();
    row->Reset();
    row->clickTarget->Click();
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{3}));
}

}  // namespace
