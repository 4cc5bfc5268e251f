/*
 * Checks what a list screen panel's Reset and Open do to its labels, frames, markers, items, list
 * screens and key guide bar. The fixture puts the parts into a used state first, so whatever a
 * call resets shows as a change. State packs the labels and the four parts into one string, which
 * lets a test compare the whole look at once. Open does more than Reset: it also rebuilds the item
 * list, puts items and screens back and clears the key guide.
 */
#include "game/menu/lists/ListScreenPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::ListItem;
using game::ListScreenPanel;
using game::MenuListScreen;

// A panel with every part: its labels carry text and show, its frames and markers show, its two items are
// selected and disabled, its list screen (three rows, the highlight on row 0) selects row 2, and its key
// guide bar shows one entry.
class ListScreenPanelTest : public key_guide_test::KeyGuideFixture {
protected:
    ListScreenPanelTest() {
        panel = key_guide_test::Child(root, "Panel")->AddComponent<ListScreenPanel>();
        for (eng::Ref<eng::Text>* label : Labels()) {
            *label = key_guide_test::Child(panel->gameObject(), "Label")->AddComponent<eng::Text>();
            (*label)->set_text("old");
        }
        for (eng::Ref<eng::GameObject>* part : Parts())
            *part = key_guide_test::Child(panel->gameObject(), "Part");
        panel->keyGuide = key_guide_test::Child(root, "Bar")->AddComponent<game::KeyGuideBar>();
        panel->keyGuide->entries.emplace_back(key_guide_test::MakeEntry(panel->keyGuide->gameObject()));
        for (int i = 0; i < 2; ++i) {
            ListItem* item = key_guide_test::Child(panel->gameObject(), "Item")->AddComponent<ListItem>();
            item->label = key_guide_test::Child(item->gameObject(), "Text")->AddComponent<eng::Text>();
            item->label->set_text("entry");
            // Selected, disabled and with text is the opposite of what Open must leave, so an item
            // that Open skipped would fail the check.
            item->SetSelected(true);
            item->SetItemEnabled(false);
            panel->itemSource.emplace_back(item);
        }
        screen = key_guide_test::Child(panel->gameObject(), "Screen")->AddComponent<MenuListScreen>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* row = key_guide_test::Child(screen->gameObject(), "Row");
            // Rows stand 20 units apart going down, so row i is at y = -20 * i and the highlight's
            // y tells which row it is on.
            row->transform()->set_position({0.0f, -20.0f * static_cast<float>(i), 0.0f});
            screen->rows.emplace_back(row);
        }
        screen->highlight = key_guide_test::Child(screen->gameObject(), "Highlight");
        // Row 2 is neither the first row nor the one Open selects, so both a missing reset and a
        // reset to 0 would be noticed.
        screen->SetSelectedIndex(2);
        panel->listScreens.emplace_back(screen);
    }

    // Pointers to the panel's own references are returned, so the constructor can fill the fields
    // through them and State can read them later.
    std::vector<eng::Ref<eng::Text>*> Labels() {
        return {&panel->titleLabel, &panel->subLabel, &panel->infoLabel, &panel->noteLabel};
    }
    std::vector<eng::Ref<eng::GameObject>*> Parts() {
        return {&panel->frameA, &panel->frameB, &panel->markerA, &panel->markerB};
    }

    // Whether each label shows, its text, and whether frameA, frameB, markerA and markerB show.
    std::string State() {
        // Each label gives its sign, its text and a space, and the parts follow as four signs. A
        // hidden empty label is "- ", so a panel after Reset reads "- - - - ----".
        std::string state;
        for (eng::Ref<eng::Text>* label : Labels())
            state += std::string((*label)->gameObject()->activeSelf() ? "+" : "-") + (*label)->text() + " ";
        for (eng::Ref<eng::GameObject>* part : Parts())
            state += (*part)->activeSelf() ? '+' : '-';
        return state;
    }

    ListScreenPanel* panel = nullptr;
    MenuListScreen* screen = nullptr;
};

TEST_F(ListScreenPanelTest, ResetEmptiesAndHidesTheLabelsAndHidesTheFramesAndMarkers) {
    panel->Reset();
    EXPECT_EQ(State(), "- - - - ----");
    // The title's colour is reset along with its text.
    EXPECT_EQ(panel->titleLabel->color(), eng::Color::white());
    EXPECT_TRUE(panel->keyGuide->entries[0]->gameObject()->activeSelf()) << "Reset leaves the key guide";
    EXPECT_EQ(screen->GetSelectedIndex(), 2);
}

TEST_F(ListScreenPanelTest, OpenShowsTheLabelsAndMarkerBAndPutsItemsAndScreensBackInTheirFirstState) {
    panel->Open();
    // Open shows the labels although their texts are empty, and of the four parts just markerB is
    // on.
    EXPECT_EQ(State(), "+ + + + ---+");
    EXPECT_FALSE(panel->keyGuide->entries[0]->gameObject()->activeSelf()) << "the key guide bar is cleared";
    ASSERT_EQ(panel->GetItems().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The panel's list holds the same objects as itemSource, in the same order.
        const ListItem* item = panel->GetItems()[i].get();
        EXPECT_EQ(item, panel->itemSource[i].get());
        EXPECT_FALSE(item->IsSelected());
        EXPECT_TRUE(item->IsItemEnabled());
        EXPECT_EQ(item->label->text(), "");
    }
    // Opening selects index 1, not 0, and moves the highlight with it.
    EXPECT_EQ(screen->GetSelectedIndex(), 1);
    EXPECT_EQ(screen->highlight->transform()->position().y, -20.0f) << "the highlight stands on row 1";
    EXPECT_TRUE(screen->highlight->activeSelf());
}

TEST_F(ListScreenPanelTest, OpeningTwiceGivesTheSameStateAndANewItemList) {
    panel->Open();
    const std::string first = State();
    // The source shrinks and the title changes between the two calls, so the second Open cannot
    // pass by leaving earlier results in place.
    panel->itemSource.pop_back();
    panel->titleLabel->set_text("changed");
    panel->Open();
    EXPECT_EQ(State(), first);
    EXPECT_EQ(panel->GetItems().size(), 1u) << "the list is made again from the source";
    // Emptying the source after Open leaves GetItems at one element, so a change to the source
    // takes effect at the next Open.
    panel->itemSource.clear();
    EXPECT_EQ(panel->GetItems().size(), 1u) << "the list is the panel's own";
}

TEST_F(ListScreenPanelTest, WithoutAKeyGuideItOpensAndWithoutAFrameNothingChanges) {
    // The key guide is optional, unlike the two frames below, whose absence makes both calls
    // throw.
    panel->keyGuide = nullptr;
    panel->Open();
    EXPECT_EQ(State(), "+ + + + ---+");

    for (eng::Ref<eng::GameObject>* frame : {&panel->frameA, &panel->frameB}) {
        // The reference is kept and put back at the end of the pass, so that just one frame is
        // missing at a time.
        eng::Ref<eng::GameObject> kept = *frame;
        panel->titleLabel->set_text("kept");
        *frame = nullptr;
        EXPECT_THROW(panel->Open(), eng::NullReferenceException);
        EXPECT_THROW(panel->Reset(), eng::NullReferenceException);
        // The title would be empty if either call had written to it before reaching the missing
        // frame. A failing call must therefore find out before it changes the labels.
        EXPECT_EQ(panel->titleLabel->text(), "kept");
        *frame = kept;
    }
}

}  // namespace
