// The party split screen's parts: the view's reset (every figure, number and cover hidden, the static
// captions given their texts and colours) and a character entry's figure and number.

#include "game/menu/owned/PartySplitView.h"

#include <gtest/gtest.h>

#include "PartySplitFixture.h"
#include "game/core/UiColorTable.h"

namespace {

using party_split_test::PartySplitFixture;

// The fixture supplies the view and FigureShown; the two tests share nothing beyond it, so each
// one sets up the state it needs.
class PartySplitViewTest : public PartySplitFixture {};

TEST_F(PartySplitViewTest, AResetHidesEveryFigureNumberAndCoverAndWritesTheStaticCaptions) {
    // Three of the six entry blocks are filled here, while the loop after the reset checks all
    // six, so a block that was never filled must come out hidden as well.
    for (auto* entries : {&view->rosterEntries, &view->partyBlock1, &view->sharedBlock})
        for (const auto& entry : *entries) {
            entry->SetCharacter(party_split_test::Roster(1).front().get());
            entry->SetNumber(3);
            entry->SetNumberVisible(true);
        }
    // The covers are switched on first, so that finding them off afterwards is the work of Reset
    // and not just their starting state.
    for (eng::GameObject* cover : {view->partyCover1.get(), view->partyCover2.get(), view->partyCover3.get()})
        cover->SetActive(true);

    view->Reset();
    for (auto* entries : {&view->rosterEntries, &view->partyBlock1, &view->partyBlock2, &view->partyBlock3,
                          &view->altBlock, &view->sharedBlock})
        for (const auto& entry : *entries) {
            EXPECT_FALSE(FigureShown(entry.get()));
            EXPECT_FALSE(entry->entryView->numberLabel->gameObject()->activeSelf());
        }
    for (eng::GameObject* cover : {view->partyCover1.get(), view->partyCover2.get(), view->partyCover3.get()})
        EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(view->titleLabel->text(), "Split");
    EXPECT_EQ(view->captionLabelA->text(), "HP");
    EXPECT_EQ(view->captionLabelB->text(), "/");
    EXPECT_EQ(view->optionalCaption1->text(), "MP");
    EXPECT_EQ(view->optionalCaption2->text(), "/");
    EXPECT_EQ(view->captionLabelC->text(), "Lv");
    EXPECT_EQ(view->recordLabel1->text(), "");
    EXPECT_EQ(view->captionLabelA->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(view->captionLabelB->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // Reset writes the captions and hides their objects in one go, which is why the text checks
    // above read labels that are not on screen.
    EXPECT_FALSE(view->titleLabel->gameObject()->activeSelf()) << "a reset hides; ResetAndShow shows";
    view->ResetAndShow();
    EXPECT_TRUE(view->titleLabel->gameObject()->activeSelf());
}

TEST_F(PartySplitViewTest, AnEntryWithoutACharacterHidesOnlyItsFigure) {
    game::PartySplitEntry* entry = view->rosterEntries[0].get();
    // The last of a roster of two has id 2, the value shownId reports below.
    entry->SetCharacter(party_split_test::Roster(2).back().get());
    entry->SetNumber(12);
    entry->SetNumberVisible(true);
    EXPECT_TRUE(FigureShown(entry));
    EXPECT_EQ(entry->shownId(), 2);
    // Null clears the figure and puts the shown id back to 0. The number is separate state: it
    // keeps both its text 12 and its visibility until its own setters change them.
    entry->SetCharacter(nullptr);
    EXPECT_FALSE(FigureShown(entry));
    EXPECT_EQ(entry->shownId(), 0);
    EXPECT_TRUE(entry->entryView->numberLabel->gameObject()->activeSelf());
    EXPECT_EQ(entry->entryView->numberLabel->text(), "12");

    // An entry without its view, and a view without its parts, change nothing and do not fail.
    auto* bare = party_split_test::Child(nullptr, "Bare")->AddComponent<game::PartySplitEntry>();
    // No entryView was assigned to this entry, so the calls have no figure or label to act on, and
    // the click target comes back null.
    bare->SetCharacter(party_split_test::Roster(1).front().get());
    bare->SetNumberVisible(true);
    EXPECT_EQ(bare->GetClickTarget(), nullptr);
    auto* empty = party_split_test::Child(nullptr, "Empty")->AddComponent<game::PartySplitView>();
    empty->ResetAndShow();
}

}  // namespace
