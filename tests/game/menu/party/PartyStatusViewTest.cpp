/*
 * Builds status blocks out of bare text and image objects, then checks what clearing, the group
 * methods and the label panel's Show and Hide leave visible. Build creates the widgets for
 * whichever view type a test names, and Labels gives the shared helpers one list of the single
 * labels. Fill makes everything visible with known text, so that a later Clear has something to
 * undo. The tests read active flags, texts and packed colours back from the objects, and compare
 * captions with the fixed text table by place number instead of by literal words.
 */
#include "game/menu/party/PartyStatusView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/DetailLabelPanel.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/PartyStatusViewKeys.h"
#include "game/menu/party/PartyStatusViewPlain.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using testing_support::Child;
using StatusLabel = eng::Ref<eng::Text>;

// Every part of a status block made under one root, with the sample's message tables loaded.
class PartyStatusViewTest : public EntryPanelFixture {
protected:
    // View has to be a component derived from PartyStatusView, because Labels takes that base.
    // Only the parts common to the tested types are made: marker1, switchPart and the label
    // panel's own members stay unset until a test attaches them.
    template <class View>
    View* Build() {
        eng::GameObject* root = eng::GameObject::CreateUI("Status");
        View* view = root->AddComponent<View>();
        // Labels returns the addresses of the view's fields, so this assignment fills the fields
        // themselves. A label missing from Labels would be left unset here and skipped by Fill and
        // the clear check.
        for (StatusLabel* text : Labels(*view))
            *text = Child(root, "Text")->AddComponent<eng::Text>();
        // Two labels per list are enough for the highest index the tests read, labelList2[1].
        for (auto* list : {&view->labelList1, &view->labelList2})
            for (int i = 0; i < 2; ++i)
                list->emplace_back(Child(root, "Small")->AddComponent<eng::Text>());
        view->partA = Child(root, "A")->AddComponent<eng::Image>();
        view->framePart = Child(root, "Frame")->AddComponent<eng::Image>();
        view->partB = Child(root, "B")->AddComponent<eng::Image>();
        return view;
    }
    // Holds the 21 single labels only. The two label lists stay out because the variants treat
    // them differently on Clear. The pointers lead into the view and last no longer than it does.
    static std::vector<StatusLabel*> Labels(game::PartyStatusView& view) {
        return {&view.firstLabel,         &view.secondLabel,  &view.hpCaption,         &view.hpSeparator,
                &view.currentHp,          &view.maxHp,        &view.mpCaption,         &view.mpSeparator,
                &view.currentMp,          &view.maxMp,        &view.firstValueCaption, &view.firstValue,
                &view.cappedValueCaption, &view.cappedValue,  &view.furtherCaption,    &view.furtherLabel1,
                &view.furtherLabel2,      &view.extraCaption, &view.extraSeparator,    &view.extraValue1,
                &view.extraValue2};
    }
    // Run before Clear: without it a label that was empty from the start would pass the check even
    // if Clear never touched it.
    static void Fill(game::PartyStatusView& view) {
        for (StatusLabel* label : Labels(view)) {
            (*label)->set_text("value");
            (*label)->gameObject()->SetActive(true);
        }
        for (auto* list : {&view.labelList1, &view.labelList2})
            for (StatusLabel& label : *list) {
                // A different word from the single labels' "value", so a test can tell that a list
                // label kept exactly its own text.
                label->set_text("small");
                label->gameObject()->SetActive(true);
            }
    }
    // Reads the object's own flag, so a hidden parent makes no difference to the result.
    static bool Shown(const StatusLabel& label) { return label->gameObject()->activeSelf(); }
    // Packs the colour into one integer, which compares directly with an entry of UiColorTable.
    static std::uint32_t Colour(const StatusLabel& label) { return panel_test::Packed(label->color()); }
};

TEST_F(PartyStatusViewTest, AfterClearOnlyTheFrameShowsAndTheCaptionsTakeTheirColour) {
    auto* view = Build<game::PartyStatusViewPlain>();
    view->marker1 = Child(view->gameObject(), "Marker");
    view->switchPart = Child(view->gameObject(), "Switch")->AddComponent<eng::Image>();
    Fill(*view);
    view->Clear();
    for (StatusLabel* label : Labels(*view)) {
        EXPECT_FALSE(Shown(*label));
        EXPECT_EQ((*label)->text(), "");
    }
    // Clear empties the captions but also colours them. They already have the caption colour when
    // a group method later shows them, while a value such as currentHp takes the normal text
    // colour.
    for (const StatusLabel* caption : {&view->hpCaption, &view->mpCaption, &view->firstValueCaption,
                                       &view->cappedValueCaption, &view->furtherCaption, &view->extraCaption})
        EXPECT_EQ(Colour(*caption), game::UiColorTable::Get(game::UiColorTable::kCaption));
    EXPECT_EQ(Colour(view->currentHp), game::UiColorTable::Get(game::UiColorTable::kNormalText));
    EXPECT_FALSE(view->partA->gameObject()->activeSelf());
    EXPECT_FALSE(view->partB->gameObject()->activeSelf());
    EXPECT_TRUE(view->framePart->gameObject()->activeSelf());
    EXPECT_FALSE(view->marker1->activeSelf());
    // This part is switched off through the component's enabled flag, whereas the images above are
    // checked through their objects.
    EXPECT_FALSE(view->switchPart->enabled());
    // The plain variant resets the label lists as well.
    EXPECT_FALSE(Shown(view->labelList2[1]));
    EXPECT_EQ(view->labelList1[0]->text(), "");
}

TEST_F(PartyStatusViewTest, TheKeyVariantsClearKeepsTheLabelLists) {
    auto* view = Build<game::PartyStatusViewKeys>();
    Fill(*view);
    view->Clear();
    EXPECT_FALSE(Shown(view->hpCaption));
    // Both lists must come through Clear with the visibility and text that Fill gave them, even
    // though the single labels are hidden.
    for (auto* list : {&view->labelList1, &view->labelList2})
        for (const StatusLabel& label : *list) {
            EXPECT_TRUE(Shown(label));
            EXPECT_EQ(label->text(), "small");
        }
}

TEST_F(PartyStatusViewTest, EachGroupShowsItsPartsWithTheirFixedTexts) {
    auto* view = Build<game::PartyStatusViewKeys>();
    // Starts from a hidden block, so whatever shows at the end was shown by one of the calls
    // below.
    view->Clear();
    view->ShowHpGroup();
    view->ShowMpGroup();
    view->ShowFirstValueGroup();
    view->ShowCappedValueGroup();
    view->ShowExtraGroup();
    view->ShowSingleLabel();
    view->ShowSeparators();
    struct Caption {
        const StatusLabel* label;
        std::int32_t place;
    };
    // Place 14 serves four labels: the three separators of the groups and the second entry of
    // labelList2.
    for (const Caption& c :
         {Caption{&view->hpCaption, 20}, Caption{&view->hpSeparator, 14}, Caption{&view->mpCaption, 21},
          Caption{&view->mpSeparator, 14}, Caption{&view->firstValueCaption, 15},
          Caption{&view->cappedValueCaption, 22}, Caption{&view->extraCaption, 18},
          Caption{&view->extraSeparator, 14}, Caption{&view->labelList2[1], 14}}) {
        EXPECT_TRUE(Shown(*c.label)) << c.place;
        EXPECT_EQ((*c.label)->text(), game::FixedText::Get(c.place)) << c.place;
    }
    // Only visibility is checked for these, since no character is given to the view and the values
    // have no expected text.
    for (const StatusLabel* value : {&view->currentHp, &view->maxHp, &view->currentMp, &view->maxMp,
                                     &view->firstValue, &view->cappedValue, &view->extraValue1,
                                     &view->extraValue2, &view->firstLabel, &view->labelList1[0]})
        EXPECT_TRUE(Shown(*value));
    // No operation here shows the further caption, its labels or the second label.
    EXPECT_FALSE(Shown(view->furtherCaption));
    EXPECT_FALSE(Shown(view->secondLabel));
}

TEST_F(PartyStatusViewTest, TheSeparatorsNeedBothLists) {
    auto* view = Build<game::PartyStatusViewPlain>();
    view->Clear();
    // labelList1 keeps its two labels, so labelList1[0] could still be shown. That it stays hidden
    // means the method wants both lists filled before it shows this one.
    view->labelList2.clear();
    view->ShowSeparators();
    EXPECT_FALSE(Shown(view->labelList1[0]));
}

TEST_F(PartyStatusViewTest, TheLabelPanelShowsItsBodyIconsAndFourCaptionGroupsAndHidesThemWithItsNote) {
    auto* panel = Build<game::DetailLabelPanel>();
    eng::GameObject* root = panel->gameObject();
    panel->body = Child(root, "Body");
    panel->iconA = Child(root, "IconA")->AddComponent<eng::Image>();
    panel->iconB = Child(root, "IconB")->AddComponent<eng::Image>();
    panel->markObject = Child(root, "Mark");
    panel->noteText = Child(root, "Note")->AddComponent<eng::Text>();
    panel->noteText->set_text("note");
    panel->Hide();
    EXPECT_FALSE(panel->iconA->gameObject()->activeSelf());
    EXPECT_FALSE(panel->iconB->gameObject()->activeSelf());
    EXPECT_FALSE(panel->markObject->activeSelf());
    EXPECT_EQ(panel->noteText->text(), "");
    // Passes when either the text component is disabled or its object is inactive, since both keep
    // the note off the screen.
    EXPECT_FALSE(panel->noteText->enabled() && Shown(panel->noteText));
    EXPECT_FALSE(Shown(panel->hpCaption)) << "the block is cleared";
    // Switched off by hand so that the check after Show proves that Show itself activates the
    // body.
    panel->body->SetActive(false);
    panel->Show();
    EXPECT_TRUE(panel->body->activeSelf());
    EXPECT_TRUE(panel->iconA->gameObject()->activeSelf());
    EXPECT_TRUE(panel->iconB->gameObject()->activeSelf());
    EXPECT_FALSE(panel->markObject->activeSelf()) << "the mark is the screen's to show";
    // Two labels each for HP and MP, then one caption each for the first and the capped value:
    // four groups, with the same place numbers as in the status view.
    for (const auto& [label, place] :
         {std::pair{&panel->hpCaption, 20}, std::pair{&panel->hpSeparator, 14},
          std::pair{&panel->mpCaption, 21}, std::pair{&panel->mpSeparator, 14},
          std::pair{&panel->firstValueCaption, 15}, std::pair{&panel->cappedValueCaption, 22}}) {
        EXPECT_TRUE(Shown(*label)) << place;
        EXPECT_EQ((*label)->text(), game::FixedText::Get(place)) << place;
    }
    EXPECT_FALSE(Shown(panel->extraCaption)) << "only the four groups";
    EXPECT_FALSE(Shown(panel->furtherCaption));
}

}  // namespace
