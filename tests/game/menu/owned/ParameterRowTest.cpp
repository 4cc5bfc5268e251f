// The parameter row over its view: the values an owner fills in, the empty look, and a row without a
// second kind, which never shows a second value.
#include "game/menu/owned/ParameterRow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/ParameterRowView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace parameter_row_test {
namespace {

using game::owned::ParameterRow;
using game::owned::ParameterRowView;

// The fixture keeps no state, so a test that needs two differently configured rows simply calls
// MakeRow twice.
class ParameterRowTest : public EngineTest {
protected:
    // Row and view share one object. A secondKind of 0 makes a row without a second value, any
    // other value used here (4) one with it.
    ParameterRow* MakeRow(std::int32_t secondKind) {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        auto* row = root->AddComponent<ParameterRow>();
        auto* view = root->AddComponent<ParameterRowView>();
        // Each label gets a child object of its own, so hiding one, as the tests check through
        // activeSelf, leaves the others showing.
        const auto label = [root](const char* name) {
            return testing_support::Child(root, name)->AddComponent<eng::Text>();
        };
        view->nameLabel = label("Name");
        view->secondCaption = label("Caption");
        view->secondValue = label("Second");
        view->firstValue = label("First");
        view->mark = label("Mark");
        row->firstKind = 3;
        row->secondKind = secondKind;
        // The row reaches its labels through this reference alone, which is what lets a test take
        // the view away later.
        row->view = view;
        return row;
    }
};

TEST_F(ParameterRowTest, AnOwnerFillsTheNameValuesAndMark) {
    ParameterRow* row = MakeRow(4);
    ParameterRowView* view = row->view.get();
    row->Fill("Strength", 42, -7, true, true);
    EXPECT_EQ(view->nameLabel->text(), "Strength");
    EXPECT_EQ(view->firstValue->text(), "42");
    EXPECT_EQ(view->secondValue->text(), "-7");
    EXPECT_TRUE(view->mark->gameObject()->activeSelf());
    EXPECT_TRUE(view->secondCaption->gameObject()->activeSelf());
    EXPECT_TRUE(view->secondValue->gameObject()->activeSelf());
    // The same row is filled again with both flags off, so the parts switched on by the first call
    // must be switched off, not merely left alone.
    row->Fill("Strength", 42, -7, false, false);
    EXPECT_FALSE(view->mark->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondCaption->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondValue->gameObject()->activeSelf());
}

TEST_F(ParameterRowTest, ARowWithoutASecondKindNeverShowsTheSecondValue) {
    ParameterRow* row = MakeRow(0);
    row->view->Reset();
    // A value of 5 and a true last flag are passed on purpose: the hiding has to come from the
    // kind being 0.
    row->Fill("Speed", 9, 5, false, true);
    EXPECT_FALSE(row->view->secondCaption->gameObject()->activeSelf());
    EXPECT_FALSE(row->view->secondValue->gameObject()->activeSelf());
}

TEST_F(ParameterRowTest, TheEmptyLookShowsThePlaceholderMarkAndHidesTheSecondCaption) {
    // One row with a second kind and one without, since the empty look must be the same for both.
    std::vector<ParameterRow*> rows{MakeRow(4), MakeRow(0)};
    for (ParameterRow* row : rows) {
        // Filling first gives SetEmpty something to undo: the texts must go from "Strength", "42"
        // and so on to empty, and the mark, passed as false here, must come back on.
        row->Fill("Strength", 42, 7, false, true);
        row->SetEmpty();
        ParameterRowView* view = row->view.get();
        EXPECT_EQ(view->mark->text(), ParameterRowView::kPlaceholderMark);
        EXPECT_TRUE(view->mark->gameObject()->activeSelf());
        EXPECT_EQ(view->nameLabel->text(), "");
        EXPECT_EQ(view->firstValue->text(), "");
        EXPECT_EQ(view->secondValue->text(), "");
        EXPECT_FALSE(view->secondCaption->gameObject()->activeSelf());
        EXPECT_EQ(view->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    }
}

TEST_F(ParameterRowTest, AMissingViewIsSkipped) {
    ParameterRow* row = MakeRow(4);
    // Both calls have to cope with the null view, so the row is unwired only after MakeRow has
    // built it fully.
    row->view = nullptr;
    EXPECT_NO_THROW({
        row->Fill("x", 1, 2, true, true);
        row->SetEmpty();
    });
}

}  // namespace
}  // namespace parameter_row_test
