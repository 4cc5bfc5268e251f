/*
 * Drives an option row, the option tabs and the information panels through their view widgets, and
 * checks the shown texts, hidden parts, callbacks and sounds. The recording subclasses override
 * PlaySe, so a test reads the requested sound ids from a list instead of hearing them. The
 * fixtures wire each view by hand or through the menu frame's builder; a test then clicks a button
 * or calls a method and compares both the component's own state and what the view shows. Bindings
 * are made twice in places, because binding again must replace the earlier listener and not add
 * one.
 */
#include "game/menu/items/OptionRow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/OptionTab.h"
#include "game/menu/items/OptionTabView.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/TextRow.h"
#include "game/ui/managers/CaptionLabel.h"

namespace {

using game::items::OptionInfoPanel;
using game::items::OptionKindTag;
using game::items::OptionRow;
using game::items::OptionTab;

// PlaySe is the single point the test replaces; the rest of the row's behaviour is the real one.
// Ids are kept in call order, so a test can tell a missing sound from a doubled one.
class RecordingRow : public OptionRow {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class RecordingTab : public OptionTab {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A row of the sample's make (its parts from the menu frame's builder) with the recording row in place of
// the plain one.
class PointerOptionRowTest : public save_flow_test::SaveFlowFixture {
protected:
    // The builder leaves a plain OptionRow on the root. It is destroyed at once, before the
    // recording row is added, so that the root does not carry two rows. The new component has none
    // of the builder's wiring, which is why its view is set by hand.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        game::items::MenuFramePrefabs::BuildOptionRow(root);
        view = root->GetComponent<game::OptionRowView>();
        eng::Object::DestroyImmediate(root->GetComponent<OptionRow>());
        row = root->AddComponent<RecordingRow>();
        row->view = view;
    }
    // Reads the flag from the animator and not from the row, so the tests check what the player
    // sees. The row's own record is compared separately through rightChosen().
    bool LeftLook() const { return view->leftAnimator->GetBool(game::OptionRowView::kSelected); }
    bool RightLook() const { return view->rightAnimator->GetBool(game::OptionRowView::kSelected); }

    game::OptionRowView* view = nullptr;
    RecordingRow* row = nullptr;
};

TEST_F(PointerOptionRowTest, ArrowsWrapBothWaysReportTheIndexAndPlayTheDecideSound) {
    // Three choices give the indexes 0 to 2, and the row starts at 0. Previous therefore wraps
    // from 0 to 2 ("fast"), and Next wraps from 2 back to 0.
    for (const char* text : {"slow", "normal", "fast"})
        row->AddChoice(text);
    std::vector<std::int32_t> reported;
    row->selectorCallback = [&reported](std::int32_t index) { reported.push_back(index); };
    row->OnArrow(game::OptionRowView::kPrevious);
    EXPECT_EQ(row->index(), 2);
    EXPECT_EQ(view->selectorText->text(), "fast");
    row->OnArrow(game::OptionRowView::kNext);
    EXPECT_EQ(row->index(), 0);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{2, 0}));
    // These 2s are sound ids, one for each arrow press, and not indexes. The index list above
    // happens to start with the same number.
    EXPECT_EQ(row->played, (std::vector<std::int32_t>{2, 2}));
    // Next and Previous step the same way without a sound.
    row->Next();
    EXPECT_EQ(row->index(), 1);
    EXPECT_EQ(row->played.size(), 2u);

    // ShowChoice shows another text and keeps the index, so the next step goes on from the index.
    row->ShowChoice(0);
    // Shown text and index part here: the text is choice 0 while the index stays 1. The following
    // Next must therefore reach 2; a step counted from the shown text would give 1.
    EXPECT_EQ(view->selectorText->text(), "slow");
    EXPECT_EQ(row->index(), 1);
    row->Next();
    EXPECT_EQ(row->index(), 2);
}

TEST_F(PointerOptionRowTest, ChoosingASideTakesItOffTheOtherButClearingLeavesTheOther) {
    row->ChooseRight(true);
    EXPECT_TRUE(RightLook());
    row->ChooseLeft(true);
    EXPECT_TRUE(LeftLook());
    EXPECT_FALSE(RightLook());
    EXPECT_FALSE(row->rightChosen());

    // The left side is still chosen at this point, so choosing the right one already takes it off.
    // Clearing the left side again must then be harmless for the right side.
    row->ChooseRight(true);
    row->ChooseLeft(false);
    EXPECT_FALSE(LeftLook());
    EXPECT_TRUE(RightLook()) << "clearing the left side leaves the right one";
    EXPECT_TRUE(row->rightChosen());
}

TEST_F(PointerOptionRowTest, ResetHidesTheControlsAndEmptiesTheTextsButKeepsTheSelectorText) {
    row->SetLabel("Label");
    row->ShowTwoWay(true, "On", "Off");
    row->ShowSelector(true);
    row->SetSelectorText("Fast");
    row->Reset();
    // The container stays active and its three parts are switched off one by one, so a reset row
    // is empty but not itself hidden.
    EXPECT_TRUE(view->container->activeSelf());
    for (eng::GameObject* part : {row->twoWayPart(), row->selectorPart(), row->sliderPart()})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_EQ(view->label->text(), "");
    EXPECT_EQ(view->leftText->text(), "");
    // The selector text outlives a reset. Code that reuses a row has to set this text again before
    // it shows the selector, or the old choice appears.
    EXPECT_EQ(view->selectorText->text(), "Fast");
}

TEST_F(PointerOptionRowTest, EachControlRaisesItsCallbackOnceHoweverOftenItIsBound) {
    std::vector<std::string> raised;
    // The second pass binds the same three controls again. If listeners added up, the single
    // slider change below would be recorded twice.
    for (int i = 0; i < 2; ++i) {
        row->SetToggle(OptionKindTag{4}, [&raised](OptionKindTag tag, std::int32_t side) {
            raised.push_back("toggle " + std::to_string(tag.kind) + " " + std::to_string(side));
        });
        row->SetArrows(
            [&raised](std::int32_t direction) { raised.push_back("arrow " + std::to_string(direction)); });
        row->SetSlider(
            [&raised](float value) { raised.push_back("slider " + game::OptionRowView::NumberText(value)); });
    }
    view->leftButton->Click();
    view->rightButton->Click();
    view->previousArrow->Click();
    view->nextArrow->Click();
    // The record is emptied after the slider's setup, so that the comparison below holds nothing
    // but the change to 50.
    row->SetupSlider(100.0f, 0.0f, 10.0f);
    raised.clear();
    // One value change does two things: it raises the callback and rewrites the number beside the
    // slider.
    view->slider->set_value(50.0f);
    EXPECT_EQ(raised, (std::vector<std::string>{"slider 50"}));
    EXPECT_EQ(view->sliderText->text(), "50");

    // The interaction callbacks reach the view's notifications.
    row->SetInteractionCallbacks([&raised] { raised.push_back("begin"); },
                                 [&raised] { raised.push_back("end"); });
    // The list is not cleared before this, so the expected value still begins with the slider's
    // entry.
    view->NotifyBegin();
    view->NotifyEnd();
    EXPECT_EQ(raised, (std::vector<std::string>{"slider 50", "begin", "end"}));
}

TEST_F(PointerOptionRowTest, TheSideButtonsReportTheirSideThroughTheRow) {
    std::vector<std::int32_t> sides;
    // A click takes two steps here: the button calls the function given to SetToggle, which passes
    // tag and side to OnToggleClicked, and that plays the sound and raises toggleCallback. The
    // left button reports side 1 and the right one side 2.
    row->toggleCallback = [&sides](OptionKindTag, std::int32_t side) { sides.push_back(side); };
    row->SetToggle(OptionKindTag{5},
                   [this](OptionKindTag tag, std::int32_t side) { row->OnToggleClicked(tag, side); });
    view->leftButton->Click();
    view->rightButton->Click();
    EXPECT_EQ(sides, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(row->played, (std::vector<std::int32_t>{2, 2}));
}

// Tabs and information panels, with the sample's message tables.
class OptionTabTest : public save_flow_test::SaveFlowFixture {
protected:
    // Builds a tab with its view parts but binds nothing: a test that clicks must call BindView
    // first. The kind is written straight into the tag, so the label stays empty until
    // SetLabelByKind runs.
    RecordingTab* MakeTab(std::int32_t kind) {
        eng::GameObject* root = eng::GameObject::CreateUI("Tab");
        auto* view = root->AddComponent<game::items::OptionTabView>();
        view->button = root->AddComponent<eng::Button>();
        view->animator = root->AddComponent<eng::Animator>();
        view->caption = eng::GameObject::CreateUI("Caption")->AddComponent<eng::Text>();
        auto* tab = root->AddComponent<RecordingTab>();
        tab->view = view;
        tab->kindTag.kind = kind;
        return tab;
    }
};

TEST_F(OptionTabTest, TabsLabelTheirKindAndALaterKindKeepsItsLabel) {
    // Each pair is a tab kind and the place of its message in the sample's table.
    const std::vector<std::pair<std::int32_t, std::int32_t>> labels{{0, 84},  {1, 380}, {2, 381}, {3, 338},
                                                                    {4, 337}, {5, 336}, {6, 382}};
    for (const auto& [kind, place] : labels) {
        RecordingTab* tab = MakeTab(kind);
        tab->SetLabelByKind(kind);
        EXPECT_EQ(tab->label(), Text(place)) << kind;
        EXPECT_EQ(tab->view->caption->text(), Text(place)) << kind;
    }
    // A fresh tab has an empty label, so the empty result shows that kind 7 writes no text and
    // raises no error.
    RecordingTab* later = MakeTab(7);
    later->SetLabelByKind(7);
    EXPECT_EQ(later->label(), "");
}

TEST_F(OptionTabTest, AClickReportsTheTabsKindOnceAfterBindingTwice) {
    RecordingTab* tab = MakeTab(2);
    std::vector<std::int32_t> clicked;
    tab->clickedCallback = [&clicked](OptionKindTag tag) { clicked.push_back(tag.kind); };
    // Bound twice on purpose: one click must still give one callback and one sound.
    tab->BindView();
    tab->BindView();
    tab->view->button->Click();
    EXPECT_EQ(clicked, std::vector<std::int32_t>{2});
    EXPECT_EQ(tab->played, std::vector<std::int32_t>{2});
    // Marked and selected are separate flags. Setting one and clearing the other shows that
    // neither follows the other, and that the mark reaches the animator as well as the view.
    tab->SetMarked(true);
    tab->SetSelected(false);
    EXPECT_TRUE(tab->view->marked());
    EXPECT_TRUE(tab->view->animator->GetBool(game::items::OptionTabView::kMarked));
    EXPECT_FALSE(tab->view->selected());
}

TEST_F(OptionTabTest, PanelsCaptionByKindAndFillOnlyTheGivenLines) {
    eng::GameObject* root = eng::GameObject::CreateUI("Panel");
    auto* panel = root->AddComponent<OptionInfoPanel>();
    panel->caption = root->AddComponent<game::CaptionLabel>();
    panel->caption->label = eng::GameObject::CreateUI("Caption")->AddComponent<eng::Text>();
    for (int i = 0; i < 3; ++i) {
        auto* line = eng::GameObject::CreateUI("Line")->AddComponent<game::items::TextRow>();
        line->text = line->gameObject()->AddComponent<eng::Text>();
        panel->rows.emplace_back(line);
    }
    // Kinds 1, 3 and 4 share message 387, while kind 2 has its own, 388.
    for (const auto& [kind, place] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 387}, {2, 388}, {3, 387}, {4, 387}}) {
        panel->panelKind = kind;
        panel->Refresh();
        EXPECT_EQ(panel->caption->label->text(), Text(place)) << kind;
    }
    // The caption still holds kind 4's text here, so a kind without a message must empty it. This
    // differs from a tab, whose label is left alone.
    panel->panelKind = 5;
    panel->Refresh();
    EXPECT_EQ(panel->caption->label->text(), "");

    // The second line gets a text first, so that its empty state at the end comes from ClearRows
    // and not from never having been filled.
    panel->rows[1]->SetText("kept");
    panel->ClearRows();
    // Two entries for three lines: the list may be shorter than the panel. An entry without a
    // value is skipped, and its line stays empty and hidden.
    panel->SetTexts({std::string("first"), std::nullopt});
    EXPECT_EQ(panel->rows[0]->text->text(), "first");
    EXPECT_TRUE(panel->rows[0]->text->isActiveAndEnabled());
    EXPECT_EQ(panel->rows[1]->text->text(), "") << "a missing text leaves its line cleared";
    EXPECT_FALSE(panel->rows[1]->text->gameObject()->activeSelf());
}

}  // namespace
