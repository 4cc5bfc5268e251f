/*
 * Checks a screen with two lists, each with its own cursor, where a click on a row either takes
 * the cursor there or, on the cursor's row, decides. The recording subclass writes sounds and
 * decisions into one log, so the tests can compare their order as well as their number. The last
 * test needs no screen: it covers the static helpers that pair an object with its position and
 * look up the id of the column set in a pair.
 */
#include "game/menu/owned/TwoListScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/lists/RecordColumnSet.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::IdValuePair;
using game::owned::TwoListScreen;

// Records its sounds and decisions, and describes an entry by its position.
class RecordingTwoListScreen final : public TwoListScreen {
public:
    void DecideFirst() override { log.push_back("decide first " + std::to_string(firstCursor->Index())); }
    // Logs the description as it stands during the decision, which is the only moment the emptied
    // text can be seen.
    void DecideSecond() override { log.push_back("decide second with '" + description->text() + "'"); }
    std::string GetEntryText(const IdValuePair& entry) const override {
        return "entry " + std::to_string(entry.id);
    }
    std::vector<std::string> log;

protected:
    void PlaySe(std::int32_t id) override { log.push_back("se " + std::to_string(id)); }
};

class TwoListScreenTest : public CursorFixture {
protected:
    // Both lists get three rows with positions 0 to 2, and each has its own cursor, so a click in
    // one list can be checked without the other.
    TwoListScreenTest() {
        screen = eng::GameObject::CreateUI("Lists")->AddComponent<RecordingTwoListScreen>();
        screen->firstCursor = game::MenuCursor::Create(parent, false);
        screen->secondCursor = game::MenuCursor::Create(parent, false);
        screen->description = eng::GameObject::CreateUI("Help")->AddComponent<game::owned::MenuHelpWindow>();
        for (std::int32_t i = 0; i < 3; ++i) {
            screen->firstRows.push_back(Row(i));
            screen->secondRows.push_back(Row(i));
        }
    }

    // The entry holds no object, only the position, so row 1 is described as "entry 1".
    TwoListScreen::Row Row(std::int32_t index) {
        TwoListScreen::Row row;
        row.index = index;
        row.object = eng::GameObject::CreateUI("Row" + std::to_string(index));
        row.entry = TwoListScreen::MakePositionPair(nullptr, index);
        return row;
    }

    RecordingTwoListScreen* screen = nullptr;
};

TEST_F(TwoListScreenTest, AClickOnTheFirstListsCursorRowDecidesAndAnotherRowTakesTheCursor) {
    screen->OnFirstRowClicked(screen->firstRows[2]);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"se 2"}));
    EXPECT_EQ(screen->firstCursor->Index(), 2);
    // Taking the cursor also moves its object under the clicked row, so the row's transform
    // becomes its parent.
    EXPECT_EQ(screen->firstCursor->transform()->parent(), screen->firstRows[2].object->transform());
    screen->log.clear();
    // The cursor is now on row 2, so the same click decides. In this list the decision comes with
    // no sound from the screen.
    screen->OnFirstRowClicked(screen->firstRows[2]);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"decide first 2"}));
}

TEST_F(TwoListScreenTest, TheSecondListDecidesWithAnEmptiedDescriptionAndAMoveHighlightsTheRow) {
    screen->OnSecondRowClicked(screen->secondRows[1]);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"se 2"}));
    EXPECT_EQ(screen->secondCursor->Index(), 1);
    for (const TwoListScreen::Row& row : screen->secondRows)
        EXPECT_EQ(row.highlighted, row.index == 1);
    EXPECT_EQ(screen->description->text(), "entry 1");
    screen->log.clear();
    screen->OnSecondRowClicked(screen->secondRows[1]);
    // Unlike the first list, this one also plays sound 2 on a decision, and after it: the
    // description is emptied, DecideSecond runs, the sound follows, and the text is back by the
    // time the click returns.
    EXPECT_EQ(screen->log, (std::vector<std::string>{"decide second with ''", "se 2"}));
    EXPECT_EQ(screen->description->text(), "entry 1");
}

TEST_F(TwoListScreenTest, TheListQueriesPairByPositionAndTestTheColumnSetsId) {
    auto* kindTwo = eng::GameObject::Create("A")->AddComponent<game::RecordColumnSet>();
    kindTwo->id = 2;
    auto* other = eng::GameObject::Create("B")->AddComponent<game::RecordColumnSet>();
    other->id = 7;
    // The ids 7 and 2 differ from the positions 0 and 1, so a helper that mixed up the two would
    // fail. The null element checks that a pair without an object is accepted and is not of kind
    // 2.
    const std::vector<eng::Object*> elements{other, kindTwo, nullptr};
    std::vector<IdValuePair> pairs;
    for (std::size_t i = 0; i < elements.size(); ++i)
        pairs.push_back(TwoListScreen::MakePositionPair(elements[i], static_cast<std::int32_t>(i)));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(TwoListScreen::PairPosition(pairs[i]), static_cast<std::int32_t>(i));
        EXPECT_EQ(pairs[i].value, elements[i]);
    }
    EXPECT_EQ(std::vector<bool>({TwoListScreen::IsKind2Pair(pairs[0]), TwoListScreen::IsKind2Pair(pairs[1]),
                                 TwoListScreen::IsKind2Pair(pairs[2])}),
              std::vector<bool>({false, true, false}));
    // HasId returns a predicate bound to the id, which is then applied to the pair.
    EXPECT_TRUE(TwoListScreen::HasId(7)(pairs[0]));
    EXPECT_FALSE(TwoListScreen::HasId(7)(pairs[1]));
    // A value that is no column set, or a destroyed one, has no id.
    TwoListScreen::Row row;
    // The pair's own position is 0 and the wanted id is 0 too, so a false result shows that the id
    // is read from a column set and not from the pair.
    row.entry = IdValuePair{0, eng::GameObject::Create("C")};
    EXPECT_FALSE(TwoListScreen::RowHasId(0)(row));
    row.entry = pairs[0];
    EXPECT_TRUE(TwoListScreen::RowHasId(7)(row));
    // The row still holds the pointer after the object is destroyed, so the query has to notice
    // the destruction; the same call was true just before.
    eng::Object::DestroyImmediate(other);
    EXPECT_FALSE(TwoListScreen::RowHasId(7)(row));
}

}  // namespace
