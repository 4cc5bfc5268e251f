// The arrow entry row and the bare arrow row holder.

#include "game/ui/panels/ArrowEntryRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/panels/ArrowEntryRowParts.h"
#include "game/ui/panels/ArrowRowHolder.h"
#include "game/ui/widgets/DirectionArrow.h"
#include "game/ui/widgets/DirectionArrowRow.h"
#include "support/EngineTest.h"

namespace {

class ArrowEntryRowTest : public EngineTest {
protected:
    // Build puts the component on the root itself, and it is fetched from there afterwards. The
    // arrow count is fixed here and limits how many codes SetDirections accepts.
    static game::ArrowEntryRow* MakeRow(int arrowCount) {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        game::ArrowEntryRow::Build(root, arrowCount);
        return root->GetComponent<game::ArrowEntryRow>();
    }
    // Looks at the part's own switch, not at its parents, so a part counts as shown even under a
    // hidden object.
    static bool Shown(const eng::Component* part) { return part->gameObject()->activeSelf(); }
};

TEST_F(ArrowEntryRowTest, ARefreshClearsTheNameAndShowsEveryArrow) {
    game::ArrowEntryRow* row = MakeRow(3);
    row->parts->SetName("Old name");
    row->SetColor(game::UiColorTable::Get(game::UiColorTable::kWarning));
    // One code for three arrows hides the other two, which gives Refresh something to bring back.
    row->SetDirections({2});
    row->Refresh();
    EXPECT_EQ(row->parts->nameLabel->text(), "");
    EXPECT_EQ(row->parts->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    for (const auto& arrow : row->arrows->arrows)
        EXPECT_TRUE(Shown(arrow.get()));
}

TEST_F(ArrowEntryRowTest, ARebindReportsEachClickOnceWithTheNewIndex) {
    game::ArrowEntryRow* row = MakeRow(1);
    int entryClicks = 0;
    int itemClicks = 0;
    std::vector<std::int32_t> indices;
    row->onIndexClicked = [&indices](std::int32_t i) { indices.push_back(i); };
    row->BindEntry([&entryClicks](const game::ArrowEntryRow::Entry&) { ++entryClicks; }, 1);
    // The second bind replaces the first handler instead of adding to it: one click gives one
    // call, with index 2 and not 1.
    row->BindEntry([&entryClicks](const game::ArrowEntryRow::Entry&) { ++entryClicks; }, 2);
    row->parts->button->onClick.Invoke();
    EXPECT_EQ(entryClicks, 1);
    EXPECT_EQ(indices, std::vector<std::int32_t>{2});

    // The index callback outlives the change from entry to item and now receives 3, while the
    // entry handler is gone.
    row->BindItem([&itemClicks](const game::ArrowEntryRow::Item&) { ++itemClicks; }, 3);
    row->parts->button->onClick.Invoke();
    EXPECT_EQ(entryClicks, 1) << "the item bind replaces the entry click";
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(indices, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(ArrowEntryRowTest, TheRowsArrowsFollowTheCodesAndAMissingRowIsANullReference) {
    game::ArrowEntryRow* row = MakeRow(4);
    // Two codes for four arrows: the slots past the list are hidden, which is not an error, unlike
    // a list longer than the row.
    row->SetDirections({0, 8});
    const auto& arrows = row->arrows->arrows;
    EXPECT_TRUE(Shown(arrows[0].get()) && Shown(arrows[0]->image.get()));
    EXPECT_TRUE(Shown(arrows[1].get()));
    EXPECT_FALSE(Shown(arrows[1]->image.get())) << "code 8 shows the slot without its image";
    EXPECT_FALSE(Shown(arrows[2].get()));
    EXPECT_THROW(row->SetDirections({0, 1, 2, 3, 4}), eng::IndexOutOfRangeException);

    row->arrows = nullptr;
    // Without an arrow row even an empty list throws, so the row must be set before this call.
    EXPECT_THROW(row->SetDirections({}), eng::NullReferenceException);
}

TEST_F(ArrowEntryRowTest, ARowWithoutPartsIgnoresTheNameCallsAndHasNoAnchors) {
    // Added as a bare component without Build, so the row has no parts. The calls below must pass
    // all the same.
    auto* row = eng::GameObject::CreateUI("Bare")->AddComponent<game::ArrowEntryRow>();
    row->SetVisible(false);
    row->SetColor(0);
    row->SetInteractable(false);
    row->SetMark(true);
    row->Refresh();
    // The mark is remembered although there is no part to show it on.
    EXPECT_TRUE(row->markFlag);
    EXPECT_EQ(row->FirstAnchor(), nullptr);
    EXPECT_EQ(row->ThirdAnchor(), nullptr);
}

TEST_F(ArrowEntryRowTest, TheHolderForwardsToItsRowAndDoesNothingWithout) {
    auto* holder = eng::GameObject::CreateUI("Holder")->AddComponent<game::ArrowRowHolder>();
    // With no row assigned, these calls simply return.
    holder->SetDirections({0, 1, 2});
    holder->ShowRange(0, 2);
    holder->ShowAll();

    game::ArrowEntryRow* row = MakeRow(3);
    holder->arrows = row->arrows;
    holder->SetDirections({0, 1, 2});
    // The second number may reach past the row: arrows 1 and 2 show, and the rest of the range is
    // cut off.
    holder->ShowRange(1, 5);
    const auto& arrows = row->arrows->arrows;
    EXPECT_FALSE(Shown(arrows[0].get()));
    EXPECT_TRUE(Shown(arrows[1].get()));
    EXPECT_TRUE(Shown(arrows[2].get()));
    // A start equal to the arrow count is already past the last index, 2, and hides the whole row
    // without an error.
    holder->ShowRange(3, 1);
    for (const auto& arrow : arrows)
        EXPECT_FALSE(Shown(arrow.get())) << "a start past the final arrow shows nothing";
}

}  // namespace
