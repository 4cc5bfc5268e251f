/*
 * Drives a thumbnail list view on a real recycling list and reads the result from the rows, the
 * labels, the arrows and the scroll position. The fixture builds the list first, gives each pooled
 * row its parts, then hands the view its callbacks and after them its entries. Rows are reused as
 * the list scrolls, so the helpers find a row by entry index and a null answer means that entry
 * has no row at the moment. Selections and confirmations come back through the callbacks into
 * fields of the fixture. The wheel and arrow tests call FrameUpdate by hand, so each of those
 * calls stands for one update of the view.
 */
#include "game/menu/grids/ThumbnailListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/ThumbnailRow.h"
#include "game/state/save/CollectionEntry.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"
#include "support/UiObjects.h"

namespace {

using game::ThumbnailListView;
using game::ThumbnailRow;
using CatalogueEntry = game::setup::OverrideFlags;
using testing_support::Child;

// A null object counts as not shown, so a false result alone does not prove that the part exists.
bool Shown(const eng::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// Forty entries of which seven are revealed (0 to 7 but 2), in a list of five lines visible and a pool of
// eight rows; entries with an even index have an icon.
class ThumbnailListViewTest : public InputFixture {
protected:
    void SetUp() override {
        list = list_test::MakeList(8, 5, 1);
        // The pool rows already exist when MakeList returns. Each needs its ThumbnailRow before
        // the view gets its entries, because Row() finds the row through that component.
        for (const auto& rect : list->rows)
            AddRowParts(rect->gameObject());
        eng::GameObject* root = eng::GameObject::CreateUI("Thumbnails");
        view = root->AddComponent<ThumbnailListView>();
        view->listView = list;
        view->revealedCountLabel = Child(root, "Revealed")->AddComponent<eng::Text>();
        view->totalCountLabel = Child(root, "Total")->AddComponent<eng::Text>();
        view->upArrow = Child(root, "Up");
        view->downArrow = Child(root, "Down");
        icon = eng::Sprite::Create("Icon");
        for (int i = 0; i < 40; ++i) {
            // The entries are held by unique_ptr, so the raw pointers kept in the other vector
            // stay valid while this one grows.
            owned.push_back(std::make_unique<CatalogueEntry>(nullptr, game::setup::CatalogueTables{}));
            // Index 2 is even, so it has an icon but no progress. It tells "not revealed" apart
            // from "no icon", which index 1 stands for.
            if (i < 8 && i != 2) {
                auto progress = std::make_shared<game::CollectionEntry>();
                progress->obtained = true;
                owned.back()->progress = progress;
            }
            entries.push_back(owned.back().get());
        }
        view->Setup(
            [this](const CatalogueEntry& entry) -> eng::Sprite* {
                // The search compares addresses, so the view must pass on the very entry it was
                // given. For a copy IndexOf gives -1, and -1 % 2 is -1 in C++, so no icon would
                // come back.
                return IndexOf(&entry) % 2 == 0 ? icon : nullptr;
            },
            [this](std::int32_t index) { selected.push_back(index); }, [this] { ++confirmed; });
        view->SetEntries(entries);
        // Setting the current entry from code is not reported as a selection: the click test later
        // finds only its own index 3 in the list of selections.
        view->SetCurrent(0, entries[0]);
    }

    static void AddRowParts(eng::GameObject* row) {
        auto* parts = row->AddComponent<ThumbnailRow>();
        parts->normalFrame = Child(row, "Normal");
        parts->iconImage = Child(row, "Icon")->AddComponent<eng::Image>();
        parts->selectedFrame = Child(row, "Selected");
        parts->placeholder = Child(row, "Placeholder");
        parts->clickTarget = row->AddComponent<game::ClickRelay>();
    }

    // Gives -1 for an entry that is not in the list.
    int IndexOf(const CatalogueEntry* entry) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == entry)
                return static_cast<int>(i);
        return -1;
    }

    // Null means that no pool row is bound to this index now, which is normal for entries outside
    // the built window.
    ThumbnailRow* Row(std::int32_t index) const {
        eng::GameObject* row = list->GetRowById(index);
        return row != nullptr ? row->GetComponent<ThumbnailRow>() : nullptr;
    }

    // Runs the row's primary action directly, without a pointer event. The assertion returns from
    // this helper only, so the calling test goes on after a failure.
    void Click(std::int32_t index) const {
        ThumbnailRow* row = Row(index);
        ASSERT_NE(row, nullptr);
        row->clickTarget->primaryAction();
    }

    // The indexes of the built rows that show their selected frame.
    std::vector<std::int32_t> Marked() const {
        std::vector<std::int32_t> marked;
        // Asks for all forty indexes, but only built rows answer. A mark therefore shows up under
        // the index its row is bound to now, not under its place in the pool.
        for (std::int32_t i = 0; i < 40; ++i)
            if (ThumbnailRow* row = Row(i); row != nullptr && Shown(row->selectedFrame.get())) {
                EXPECT_FALSE(Shown(row->normalFrame.get())) << "row " << i << " shows both frames";
                marked.push_back(i);
            }
        return marked;
    }

    // Runs from 1 at the top of the list to 0 at the bottom.
    float Position() const { return list->scrollRect->verticalNormalizedPosition(); }

    game::RecyclingListView* list = nullptr;
    ThumbnailListView* view = nullptr;
    eng::Sprite* icon = nullptr;
    std::vector<std::unique_ptr<CatalogueEntry>> owned;
    // Same order as the owning vector; a position here is the index the view reports.
    std::vector<CatalogueEntry*> entries;
    std::vector<std::int32_t> selected;
    int confirmed = 0;
};

TEST_F(ThumbnailListViewTest, CountsReadTheRevealedEntriesAndTheTotalAndOnlyRevealedIconsShow) {
    // Revealed are 0, 1, 3, 4, 5, 6 and 7, which makes seven; the total counts the unrevealed ones
    // too.
    EXPECT_EQ(view->revealedCountLabel->text(), "7");
    EXPECT_EQ(view->totalCountLabel->text(), "40");
    // 0: revealed with an icon; 1: revealed without one; 2: an icon but not revealed.
    const struct {
        std::int32_t index;
        bool icon;
    } cases[] = {{0, true}, {1, false}, {2, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ThumbnailRow* row = Row(c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->entry, entries[static_cast<std::size_t>(c.index)]);
        EXPECT_EQ(Shown(row->iconImage->gameObject()), c.icon);
        // The placeholder is the exact opposite of the icon, so a revealed entry without an icon
        // and an unrevealed entry with one look the same.
        EXPECT_EQ(Shown(row->placeholder.get()), !c.icon);
    }
}

TEST_F(ThumbnailListViewTest, AClickSelectsAnotherRowAndASecondClickOnItConfirms) {
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{0}));
    Click(3);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(view->currentEntry(), entries[3]);
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{3}));

    // Row 3 is already the current one, so this click goes to the confirm callback and the list of
    // selections does not grow.
    Click(3);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{3})) << "the second click reports no new selection";
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ThumbnailListViewTest, SettingARowNotBuiltYetScrollsItToTheTopEdgeAndMarksIt) {
    // With a pool of eight rows and the list at its top, entry 30 has no row yet. Without this
    // check the test could pass with no scrolling at all.
    ASSERT_EQ(Row(30), nullptr);
    view->SetCurrent(30, entries[30]);
    ASSERT_NE(Row(30), nullptr);
    // Entry 30 has no progress, so an unrevealed entry can be the current one as well.
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{30}));
    // The scroll fraction grows downwards while the normalized position grows upwards, hence the
    // subtraction from 1.
    EXPECT_NEAR(Position(), 1.0f - list->GetScrollFraction(30, 0), 1e-5f);
    // The rows rebuilt for the new window carry the index of the entry they show, so a click still reports
    // the right one.
    Click(31);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{31}));

    // Back up to a row above the window: it is scrolled to the top edge as well.
    view->SetCurrent(29, entries[29]);
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{29}));
    EXPECT_EQ(list->GetRowVisibility(Row(29)->gameObject()), 0);
}

TEST_F(ThumbnailListViewTest, TheWheelIsReadOnlyInFramesWhereTheListMoved) {
    // The first update after opening: the list at its top differs from the remembered 0, so the wheel counts.
    ASSERT_FLOAT_EQ(Position(), 1.0f);
    // The wheel step is scripted for the next frame, and Frames(1) then advances to it, so
    // FrameUpdate reads it in that same frame.
    script->Wheel(-1.0f, eng::Time::frameCount() + 1);
    Frames(1);
    view->FrameUpdate();
    const float moved = 1.0f - game::WheelScroller::kDefaultSpeed;
    EXPECT_NEAR(Position(), moved, 1e-5f);
    // The remembered position is the one from before the wheel step. That is why the next update
    // still sees a difference and counts as a move.
    EXPECT_FLOAT_EQ(view->previousPosition(), 1.0f);

    // The step it made counts as a move in the next update; after that the list is at rest and the wheel is
    // ignored.
    Frames(1);
    // This update compares 1.0 with the moved position, finds a move, and remembers the new
    // position. The one after it finds both equal.
    view->FrameUpdate();
    Frames(1);
    view->FrameUpdate();
    // The list must be at rest before the second wheel step, otherwise that step would be read and
    // the last check would mean nothing.
    ASSERT_FLOAT_EQ(view->previousPosition(), moved);
    script->Wheel(-1.0f, eng::Time::frameCount() + 1);
    Frames(1);
    view->FrameUpdate();
    EXPECT_NEAR(Position(), moved, 1e-5f);
}

TEST_F(ThumbnailListViewTest, ScrollArrowsFollowThePositionAndHideWhenTheListFits) {
    view->FrameUpdate();  // at the top: only the down arrow
    EXPECT_FALSE(Shown(view->upArrow.get()));
    EXPECT_TRUE(Shown(view->downArrow.get()));
    list->scrollRect->set_verticalNormalizedPosition(0.5f);
    view->FrameUpdate();
    EXPECT_TRUE(Shown(view->upArrow.get()));
    EXPECT_TRUE(Shown(view->downArrow.get()));
    list->scrollRect->set_verticalNormalizedPosition(0.0f);
    view->FrameUpdate();
    EXPECT_TRUE(Shown(view->upArrow.get()));
    EXPECT_FALSE(Shown(view->downArrow.get()));

    // Two entries fit into five visible lines, so neither arrow has anywhere to lead. Entries 0
    // and 1 are both revealed, so the two counts are recomputed to the same number.
    view->SetEntries({entries[0], entries[1]});
    view->FrameUpdate();
    EXPECT_FALSE(Shown(view->upArrow.get()));
    EXPECT_FALSE(Shown(view->downArrow.get()));
    EXPECT_EQ(view->revealedCountLabel->text(), "2");
    EXPECT_EQ(view->totalCountLabel->text(), "2");
}

}  // namespace
