/*
 * Checks a column of category tabs with its key guides and a drop-down of sorting options. Tabs go
 * in through SetTabs, a click on a row reports its index through a callback, and SelectTab marks a
 * row and rearranges the guides. The drop-down's opener reports that it was opened; a chosen kind
 * is then either applied at once or held in a confirm popup until the second button is clicked.
 * The fixture wires the parts by hand, calls Setup last and records callbacks and sounds for
 * comparison.
 */
#include "game/menu/party/CategoryListPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/menu/party/CategoryTabRow.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace {

using game::CategoryListPanel;
using game::CategoryTab;
using game::CategoryTabRow;
using game::items::PartsPanel;
using game::items::PartsPanelView;
using game::items::SlideInPanel;

// Turns a colour back into the packed form of the colour table, so a label can be compared with a
// table entry.
std::uint32_t TabColour(const eng::Color& colour) {
    // Adding 0.5 rounds to the nearest byte: a channel that comes back as 127.9999 gives 128,
    // where plain truncation would give 127.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return game::UiColorTable::Pack(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

class RecordingPanel : public CategoryListPanel {
public:
    std::vector<std::int32_t> sounds;

protected:
    // Sounds land here in the order they were asked for, so a whole run of clicks can be compared
    // at the end.
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// The column with four rows, four key-guide panels, a drop-down with its option template and the option
// button's anchor, over the sample's messages and the popup factory.
class CategoryListPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    // Creates a UI object under the parent; passing false keeps its local placement instead of its
    // world position.
    static eng::GameObject* Part(eng::GameObject* parent, const char* name) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(parent->transform(), false);
        return part;
    }
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Tabs");
        panel = root->AddComponent<RecordingPanel>();
        for (int i = 0; i < 4; ++i) {
            auto* row = Part(root, "Row")->AddComponent<CategoryTabRow>();
            row->caption.graphic = Part(row->gameObject(), "Graphic")->AddComponent<eng::Image>();
            row->caption.text = Part(row->gameObject(), "Text")->AddComponent<eng::Text>();
            row->caption.button = row->gameObject()->AddComponent<eng::Button>();
            // The marker is active on rows that are not selected, which the selection test relies
            // on.
            row->caption.extra = Part(row->gameObject(), "Marker");
            panel->tabRows.emplace_back(row);
            auto* guide = Part(root, "Guide")->AddComponent<PartsPanel>();
            // GuidesShown reads the root of this view, so each guide needs its tree before the
            // panel is used.
            guide->view = PartsPanelView::BuildTree(guide->gameObject());
            panel->partsPanels.emplace_back(guide);
        }
        auto* list = Part(root, "Options")->AddComponent<SlideInPanel>();
        list->opener = Part(list->gameObject(), "Title")->AddComponent<eng::Button>();
        list->openerLabel = Part(list->gameObject(), "TitleLabel")->AddComponent<eng::Text>();
        list->listParent = Part(list->gameObject(), "List");
        // One object serves as the pattern for the options; it needs its button and label because
        // the tests click and read those on the options made from it.
        eng::GameObject* rowObject = Part(list->gameObject(), "Template");
        auto* option = rowObject->AddComponent<game::items::SlideInOption>();
        option->button = rowObject->AddComponent<eng::Button>();
        option->label = Part(rowObject, "Label")->AddComponent<eng::Text>();
        list->optionTemplate = rowObject;
        panel->optionPanel = list;
        panel->optionButton.idle = Part(root, "Idle");
        // The cast gives null if the object's transform is no RectTransform; the drop-down test
        // reads through this pointer.
        panel->optionButton.element = dynamic_cast<eng::RectTransform*>(Part(root, "Anchor")->transform());
        panel->backButton = Part(root, "Back")->AddComponent<eng::Button>();
        // The three callbacks write to separate lists, so a test can tell a chosen tab, an opened
        // drop-down and an applied kind apart.
        panel->onTabChosen = [this](std::int32_t index) { chosen.push_back(index); };
        panel->onTabFlag = [this](bool open) { flags.push_back(open); };
        panel->onTabValue = [this](std::int32_t kind) { values.push_back(kind); };
        // Comes last because it builds the options from the template and connects the buttons, so
        // the parts must be assigned by then.
        panel->Setup();
    }
    CategoryTabRow* Row(std::size_t i) const { return panel->tabRows[i].get(); }
    // The kinds in the order in which the drop-down lists them.
    std::vector<std::int32_t> OfferedKinds() const {
        std::vector<std::int32_t> kinds;
        for (const auto& row : panel->optionPanel->options())
            kinds.push_back(row->kind);
        return kinds;
    }
    // Finds an option by kind and not by position, since the list depends on the language. Gives
    // null for a kind that is not offered, so callers ask only for offered ones.
    game::items::SlideInOption* Option(std::int32_t kind) const {
        for (const auto& row : panel->optionPanel->options())
            if (row->kind == kind)
                return row.get();
        return nullptr;
    }
    // Per guide panel whether it shows anything.
    std::vector<bool> GuidesShown() const {
        std::vector<bool> shown;
        for (const auto& guide : panel->partsPanels)
            shown.push_back(guide->view->root->activeSelf());
        return shown;
    }

    RecordingPanel* panel = nullptr;
    std::vector<std::int32_t> chosen;
    std::vector<bool> flags;
    std::vector<std::int32_t> values;
};

TEST_F(CategoryListPanelTest, NoTabsShowsOnlyTheSecondRowGreyedWithTheNoEntryCaption) {
    // An empty list still leaves one row visible, and it is the second: index 1 carries the notice
    // while 0, 2 and 3 are hidden.
    panel->SetTabs(nullptr, {});
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i)->gameObject()->activeSelf(), i == 1) << i;
    EXPECT_EQ(Row(1)->caption.text->text(), game::FixedText::Get(game::MessageKeys::FieldNoticeSecondOnly));
    EXPECT_EQ(TabColour(Row(1)->caption.text->color()), game::UiColorTable::Get(game::UiColorTable::kDimmed));
    EXPECT_EQ(Row(1)->index, 1);
}

TEST_F(CategoryListPanelTest, RowsTakeTheirTabsCaptionsAndAnEmptyCaptionShowsTheFallbackText) {
    // The record stores only a message key, so the text has to be in the table before the caption
    // is looked up.
    game::MessageTable::Instance()->AddIfAbsent("test.category.named", "Arts");
    // Two records after a header line: 41 has a name key and 42 has none, which leads to the
    // fallback caption. The tabs point into these records, so records has to outlive them.
    const auto records = game::MasterRecord::Parse<game::ConditionRecord>(
        "header\n" + party_test::Line<game::ConditionRecord>({{0, 41}}, {{0, "test.category.named"}}) + "\n" +
        party_test::Line<game::ConditionRecord>({{0, 42}}) + "\n");
    const std::vector<CategoryTab> tabs = {{CategoryTab::kExtra, nullptr},
                                           {CategoryTab::kCategory, records->Find(41)},
                                           {CategoryTab::kCategory, records->Find(42)}};
    panel->SetTabs(nullptr, tabs);
    EXPECT_EQ(Row(0)->caption.text->text(), game::FixedText::Get(game::MessageKeys::MemberOptionRow));
    EXPECT_EQ(Row(1)->caption.text->text(), "Arts");
    EXPECT_EQ(Row(2)->caption.text->text(), game::FixedText::Get(CategoryTabRow::kEmptyCaptionPlace));
    // Three tabs for four rows: the row left over is hidden.
    EXPECT_FALSE(Row(3)->gameObject()->activeSelf());
    EXPECT_EQ(Row(2)->index, 2);
    // The extra tab is always usable; a category without a member to use it is greyed.
    EXPECT_EQ(TabColour(Row(0)->caption.text->color()),
              game::UiColorTable::Get(game::UiColorTable::kNormalText));
    EXPECT_EQ(TabColour(Row(1)->caption.text->color()), game::UiColorTable::Get(game::UiColorTable::kDimmed));

    // The clicked row has index 2 and the sound's id is 2 as well; the two lists keep them apart.
    Row(2)->caption.button->Click();
    EXPECT_EQ(chosen, std::vector<std::int32_t>{2});
    EXPECT_EQ(panel->sounds, std::vector<std::int32_t>{2});
}

TEST_F(CategoryListPanelTest, SelectingATabMarksItsRowAndLaysTheGuidesOutForIndexesUpToTwo) {
    panel->SetTabs(nullptr, {{CategoryTab::kExtra, nullptr}, {CategoryTab::kExtra, nullptr}});
    // The selected row loses its marker and the other row shows it.
    panel->SelectTab(1);
    EXPECT_FALSE(Row(0)->selected);
    EXPECT_TRUE(Row(1)->selected);
    EXPECT_TRUE(Row(0)->caption.extra->activeSelf());
    EXPECT_FALSE(Row(1)->caption.extra->activeSelf());
    // For indexes 0 to 2 the guide at the selected index is hidden and the other three show, so
    // tab 1 hides guide 1.
    EXPECT_EQ(GuidesShown(), (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(panel->partsPanels[0]->view->branchB1->activeSelf()) << "looks C, E and G on the first";

    panel->SelectTab(0);
    EXPECT_EQ(GuidesShown(), (std::vector<bool>{false, true, true, true}));
    // Only two tabs were set, yet index 2 is accepted: the guides follow the index and not the
    // number of tabs.
    panel->SelectTab(2);
    EXPECT_EQ(GuidesShown(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(panel->partsPanels[3]->view->leafA1->activeSelf()) << "looks D, E and F on the fourth";
    // With index 3 the layout for 2 stays, so guide 2 is still the hidden one and guide 3 remains
    // visible.
    panel->SelectTab(3);
    EXPECT_EQ(GuidesShown(), (std::vector<bool>{true, true, false, true})) << "index 3 keeps the guides";
}

TEST_F(CategoryListPanelTest, TheReadingOrderIsOfferedOnlyForLanguageOne) {
    EXPECT_EQ(OfferedKinds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Option(1)->label->text(), CategoryListPanel::GetOptionLabel(1));
    // Kinds outside the known ones give an empty text and no error: 7 for the label, 0 for the
    // caption.
    EXPECT_EQ(CategoryListPanel::GetOptionLabel(7), "");
    EXPECT_EQ(CategoryListPanel::GetOptionCaption(0), "");

    game::ConfigManager::Instance().SetLanguageId(1);
    // The options are built in Setup, so the changed language needs a new panel; the fixture's
    // panel was set up before the change.
    auto* again = eng::GameObject::CreateUI("Again")->AddComponent<CategoryListPanel>();
    again->optionPanel = Part(again->gameObject(), "Options")->AddComponent<SlideInPanel>();
    // Borrows the first panel's template. Rows, guides and the back button are left out, and Setup
    // copes without them.
    again->optionPanel->optionTemplate = panel->optionPanel->optionTemplate;
    again->Setup();
    std::vector<std::int32_t> kinds;
    for (const auto& row : again->optionPanel->options())
        kinds.push_back(row->kind);
    // Language 1 adds kind 6 at the end and leaves the order of the others as it was.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(CategoryListPanelTest, RearrangingAppliesAtOnceAndTheOtherKindsAskFirstOnePopupAtATime) {
    panel->optionPanel->opener->Click();
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_TRUE(panel->optionButton.element->gameObject()->activeSelf()) << "the anchor shows while open";
    // Kind 2 is applied without a question: the value is reported, the drop-down closes and no
    // popup exists.
    Option(2)->button->Click();
    EXPECT_EQ(values, std::vector<std::int32_t>{2});
    EXPECT_FALSE(panel->IsOptionPanelShown());
    EXPECT_EQ(panel->confirmPopup(), nullptr);

    panel->optionPanel->opener->Click();
    // Kind 4 only opens the popup. The kind waits in GetPopupValue, and values doesn't change
    // until it is confirmed.
    Option(4)->button->Click();
    game::ButtonPopup* popup = panel->confirmPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(panel->GetPopupValue(), 4);
    EXPECT_EQ(popup->caption->text(), CategoryListPanel::GetOptionCaption(4));
    // The refusal leaves the open popup in place, so a later confirmation can't apply a kind other
    // than the one asked about.
    EXPECT_FALSE(panel->OpenConfirmPopup(5)) << "a second popup is not opened";
    EXPECT_EQ(panel->confirmPopup(), popup);
    popup->firstButton->button->Click();  // cancel
    EXPECT_EQ(panel->confirmPopup(), nullptr);
    EXPECT_EQ(values, std::vector<std::int32_t>{2});
    // A cancel goes back to the open drop-down, which is why kind 3 can be clicked next without
    // using the opener again.
    EXPECT_TRUE(panel->IsOptionPanelShown());

    Option(3)->button->Click();
    ASSERT_NE(panel->confirmPopup(), nullptr);
    panel->confirmPopup()->secondButton->button->Click();  // apply
    EXPECT_EQ(values, (std::vector<std::int32_t>{2, 3}));
    EXPECT_FALSE(panel->IsOptionPanelShown());
    // Applying clears the pending kind back to 0.
    EXPECT_EQ(panel->GetPopupValue(), 0);
    // Toggle, kind 2, toggle, kind 4, cancel, kind 3, apply.
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2, 2, 2, 2, 902, 2, 2}));
}

TEST_F(CategoryListPanelTest, TheBackButtonAndCloseShutTheDropDownAndOnlyCloseReports) {
    int actions = 0;
    // Set after Setup, so the panel has to look the callback up when it closes and not during
    // Setup.
    panel->onTabAction = [&actions] { ++actions; };
    panel->optionPanel->opener->Click();
    // The back button shuts only the drop-down; the panel's own action is not reported.
    panel->backButton->Click();
    EXPECT_FALSE(panel->IsOptionPanelShown());
    EXPECT_EQ(actions, 0);
    panel->optionPanel->opener->Click();
    // Close shuts the drop-down and then counts as one action for the owner.
    panel->Close();
    EXPECT_FALSE(panel->IsOptionPanelShown());
    EXPECT_EQ(actions, 1);
    // The two entries are the two openings. Neither the back button nor Close adds a false, so a
    // listener can't rely on this callback to learn of those closings.
    EXPECT_EQ(flags, (std::vector<bool>{true, true})) << "closing from outside reports no toggle";

    // The flag picks the opener's text, and setting it back to false restores the other one, so
    // the title can be switched repeatedly.
    panel->SetOptionTitle(true);
    EXPECT_EQ(panel->optionPanel->openerLabel->text(), game::FixedText::Get(game::MessageKeys::SortByHand));
    panel->SetOptionTitle(false);
    EXPECT_EQ(panel->optionPanel->openerLabel->text(),
              game::FixedText::Get(game::MessageKeys::ItemCommandArrange));
}

}  // namespace
