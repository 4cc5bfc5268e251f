/*
 * Builds an entry list's parts out of live UI objects and checks that they can be blanked and made
 * reusable, and that a panel can switch its entry text between two wordings. The fixture fills the
 * texts in advance, so a reset shows up as a change. The first test calls the parts directly,
 * ResetTexts before Clear. The second goes through the panel, which writes into the same shared
 * parts.
 */
#include "game/menu/popups/EntryListPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/popups/EntryListPanelParts.h"
#include "game/menu/popups/EntryListRowPart.h"
#include "game/menu/popups/EntryListSlotPart.h"
#include "support/EngineTest.h"

namespace {

using game::popups::EntryListPanel;
using game::popups::EntryListPanelParts;

// Gives the label a text and the highlight colour, the two things that ExpectReset later wants
// replaced.
eng::Text* Label(const std::string& name, const std::string& text) {
    auto* label = eng::GameObject::CreateUI(name)->AddComponent<eng::Text>();
    label->set_text(text);
    label->set_color(game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    return label;
}

class PopupEntryListPanelTest : public EngineTest {
protected:
    PopupEntryListPanelTest() {
        parts = eng::GameObject::CreateUI("Parts")->AddComponent<EntryListPanelParts>();
        parts->captionText = Label("Caption", "caption");
        parts->entryText = Label("Entry", "entry");
        parts->noteText = Label("Note", "note");
        parts->markerObject = eng::GameObject::CreateUI("Marker");
        parts->directionArrow = eng::GameObject::CreateUI("Arrow")->transform();
    }

    EntryListPanelParts* parts = nullptr;
};

void ExpectReset(const eng::Text* label) {
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

TEST_F(PopupEntryListPanelTest, ClearingResetsTheTextsRowsAndSlotsAndUsesEveryRowAgain) {
    for (int i = 0; i < 2; ++i) {
        auto* row = eng::GameObject::CreateUI("Row")->AddComponent<game::popups::EntryListRowPart>();
        row->text = Label("RowText", "row");
        parts->rows.emplace_back(row);
        auto* slot = eng::GameObject::CreateUI("Slot")->AddComponent<game::popups::EntryListSlotPart>();
        slot->text = Label("SlotText", "slot");
        slot->icon = eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>();
        parts->slots.emplace_back(slot);
    }
    // A missing row or slot, and a parts panel without its view, are passed over.
    parts->rows.emplace_back();
    // With this empty element, rows and slots hold three elements each, two real and one null.
    parts->slots.emplace_back();
    parts->panels.emplace_back(eng::GameObject::CreateUI("Panel")->AddComponent<game::items::PartsPanel>());

    parts->ResetTexts();
    for (const eng::Text* label : {parts->captionText.get(), parts->entryText.get(), parts->noteText.get()}) {
        ExpectReset(label);
        EXPECT_FALSE(label->gameObject()->activeSelf());
    }
    EXPECT_FALSE(parts->markerObject->activeSelf());

    // ResetTexts has just switched the three texts off, so the active checks below pass only if
    // Clear switches them on again.
    parts->Clear();
    for (const eng::Text* label : {parts->captionText.get(), parts->entryText.get(), parts->noteText.get()})
        EXPECT_TRUE(label->gameObject()->activeSelf());
    // The empty row counts too: both lists have three elements, so an index into shownRows matches
    // the same index in rows.
    EXPECT_EQ(parts->shownRows.size(), parts->rows.size());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(parts->shownRows[i].get(), parts->rows[i].get());
        ExpectReset(parts->rows[i]->text.get());
        ExpectReset(parts->slots[i]->text.get());
        EXPECT_FALSE(parts->slots[i]->icon->gameObject()->activeSelf());
    }
}

TEST_F(PopupEntryListPanelTest, TheAlternateTextToggleRewritesTheEntryAndTurnsTheArrowHalfATurnAndBack) {
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<EntryListPanel>();
    panel->parts = parts;
    game::ItemRowRecord plain;
    plain.description = "plain only";
    game::ItemRowRecord both;
    both.description = "plain";
    both.extraText = "alternate";
    panel->entries = {plain, both};

    // The index is set directly, and nothing is drawn for it until the toggle rewrites the entry
    // text.
    panel->currentIndex = 1;
    panel->ToggleAltText();
    EXPECT_TRUE(panel->altTextShown());
    EXPECT_EQ(parts->entryText->text(), "alternate");
    // The angle is read back from a rotation, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(parts->directionArrow->localRotation().eulerAngles().z, 180.0f, 0.01f);
    panel->ToggleAltText();
    EXPECT_EQ(parts->entryText->text(), "plain");
    EXPECT_NEAR(parts->directionArrow->localRotation().eulerAngles().z, 0.0f, 0.01f);

    // An entry without an alternate text keeps its plain one; no current entry shows nothing.
    panel->currentIndex = 0;
    // This is the third toggle, so the alternate text is asked for again. The entry's extraText is
    // empty, and its description is used instead.
    panel->ToggleAltText();
    EXPECT_EQ(parts->entryText->text(), "plain only");
    // Index 5 lies past the two entries. The old text must be cleared, not left standing.
    panel->currentIndex = 5;
    panel->ToggleAltText();
    EXPECT_EQ(parts->entryText->text(), "");
}

}  // namespace
