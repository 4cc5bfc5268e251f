/*
 * Exercises the item menu's command bar twice: once bare, with options chosen by calling the bar,
 * and once with its parts attached and its buttons clicked. Both fixtures set the callbacks before
 * Init. The bar answers through commandChosen for a command carried out at once and through
 * optionConfirmed for a sort accepted in a popup. While that popup stands the bar is busy;
 * declining leads back to the open option list, and accepting closes it.
 */
#include "game/menu/items/ItemCommandBar.h"

#include <gtest/gtest.h>

#include <vector>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/ScreenOverlay.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/ui/widgets/LabeledButton.h"

namespace {

using game::items::ItemCommandBar;
using game::items::ItemTabData;
using game::items::PartsPanel;
using game::items::PartsPanelView;
using game::items::ScreenOverlay;
using game::items::SlideInPanel;

// Keeps the sound ids in the order they are asked for, without calling the base class.
class RecordingBar : public ItemCommandBar {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// The bar without parts of its own choosing: no option list is assigned here, so the one the tests
// toggle is supplied by the bar itself.
class ItemCommandBarTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        bar = eng::GameObject::CreateUI("Bar")->AddComponent<RecordingBar>();
        // Keeps just the command id, so the comparisons do not depend on a tab's label.
        bar->commandChosen = [this](const ItemTabData& tab) { commands.push_back(tab.commandId); };
        bar->optionConfirmed = [this](std::int32_t kind) { confirmed.push_back(kind); };
        bar->Init();
    }
    static void Click(game::LabeledButton* button) { button->button->Click(); }

    RecordingBar* bar = nullptr;
    std::vector<std::int32_t> commands;
    std::vector<std::int32_t> confirmed;
};

TEST_F(ItemCommandBarTest, TheOptionsOfferTheReadingOrderOnlyForLanguageOne) {
    EXPECT_EQ(bar->options(), (std::vector<std::int32_t>{1, 3, 4, 5}));
    // The options are worked out in Init, so the language is set first and Init is called again.
    // Kind 6 then joins at the end, and the other kinds keep their places.
    game::ConfigManager::Instance().SetLanguageId(1);
    bar->Init();
    EXPECT_EQ(bar->options(), (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
}

TEST_F(ItemCommandBarTest, ArrangeNeverAsksAndASortIsAskedOnceAtATime) {
    bar->optionList->Toggle();  // the opener's click
    // Option 1 raises command 2 straight away: no popup appears, the bar is not busy and the list
    // closes.
    bar->OnOptionChosen(1);
    EXPECT_EQ(commands, std::vector<std::int32_t>{2});
    EXPECT_FALSE(bar->IsBusy());
    EXPECT_FALSE(bar->IsOptionListOpen());

    bar->optionList->Toggle();  // the opener's click
    bar->OnOptionChosen(4);
    ASSERT_TRUE(bar->IsBusy());
    // Kept for comparison: while the question for sort 4 stands, choosing 5 must leave this same
    // popup in place.
    game::ButtonPopup* first = bar->confirmPopup();
    bar->OnOptionChosen(5);
    EXPECT_EQ(bar->confirmPopup(), first);

    // Declining keeps the list open and raises nothing; accepting closes it and raises the kind once.
    Click(first->secondButton.get());
    EXPECT_FALSE(bar->IsBusy());
    EXPECT_TRUE(bar->IsOptionListOpen());
    EXPECT_TRUE(confirmed.empty());
    // The declined popup has ended the busy state, so a new sort can be asked about while the list
    // is still open.
    bar->OnOptionChosen(3);
    Click(bar->confirmPopup()->firstButton.get());
    EXPECT_EQ(confirmed, std::vector<std::int32_t>{3});
    // The list covers the whole test from its first toggle, so a sound added, dropped or moved by
    // any step changes the result.
    EXPECT_FALSE(bar->IsOptionListOpen());
    // Each opening plays the open sound too.
    EXPECT_EQ(bar->sounds, (std::vector<std::int32_t>{2, 2, 2, 2, 2, 902, 2, 2}));
}

TEST_F(ItemCommandBarTest, ATabChosenAgainRaisesItsCommandAgain) {
    bar->SelectTab({3, "Key items"});
    bar->SelectTab({3, "Key items"});
    // Choosing the current tab again is not skipped as a repeat: two selections give two commands,
    // and two sounds as well.
    EXPECT_EQ(commands, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(bar->currentCommand(), 3);
    EXPECT_EQ(bar->sounds, (std::vector<std::int32_t>{2, 2}));
}

// The bar with its prefab parts: the overlay, a slide-in option list with option buttons made by part key,
// three guide panels and the close button.
class ItemCommandBarPartsTest : public save_flow_test::SaveFlowFixture {
protected:
    // Makes a UI object under the given parent and returns it, so that a component can be added in
    // the same statement.
    static eng::GameObject* Part(eng::GameObject* parent, const char* name) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(parent->transform(), false);
        return part;
    }
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // The option list makes its buttons through this key, so the maker has to be registered
        // before Init runs. The made part carries a button and a child with the text that becomes
        // the option's label.
        game::items::MenuPartMaker::Instance().Register(SlideInPanel::kOptionKey, [](eng::GameObject* root) {
            root->AddComponent<eng::Button>();
            Part(root, "Label")->AddComponent<eng::Text>();
        });
        eng::GameObject* root = eng::GameObject::CreateUI("Bar");
        bar = root->AddComponent<RecordingBar>();
        auto* overlay = Part(root, "Overlay")->AddComponent<ScreenOverlay>();
        // The overlay's root is its own object and the inner image is a child, so the image can be
        // switched while the root stays active.
        overlay->root = overlay->gameObject();
        // The overlay resizes itself through this rectangle, and the cast reaches it through the
        // general transform pointer.
        overlay->rect = dynamic_cast<eng::RectTransform*>(overlay->transform());
        overlay->inner = Part(overlay->gameObject(), "Inner")->AddComponent<eng::Image>();
        bar->overlay = overlay;
        auto* list = Part(root, "Options")->AddComponent<SlideInPanel>();
        list->opener = Part(list->gameObject(), "Opener")->AddComponent<eng::Button>();
        list->openerLabel = Part(list->gameObject(), "OpenerLabel")->AddComponent<eng::Text>();
        list->listParent = Part(list->gameObject(), "List");
        list->movingPart = Part(list->gameObject(), "Moving");
        // 40 is the x position of the shut list. It is set before Init, and the overlay test
        // expects closing to bring the part back to it.
        list->movingPart->transform()->set_localPosition(eng::Vector3(40.0f, 0.0f, 0.0f));
        list->subParts = {Part(list->gameObject(), "Sub")};
        bar->optionList = list;
        // The order of the three panels matters, because the guide test compares them by position.
        for (int i = 0; i < 3; ++i) {
            auto* panel = Part(root, "Guide")->AddComponent<PartsPanel>();
            panel->view = PartsPanelView::BuildTree(panel->gameObject());
            bar->guidePanels.emplace_back(panel);
        }
        bar->closeButton = Part(root, "Close")->AddComponent<eng::Button>();
        bar->optionConfirmed = [this](std::int32_t kind) { confirmed.push_back(kind); };
        bar->commandChosen = [this](const ItemTabData& tab) { commands.push_back(tab.commandId); };
        // Init comes last, so that it finds the parts and callbacks in place. The tests look for a
        // sized overlay and a filled option list right after it.
        bar->Init();
    }
    // Per panel the parts of its tree shown, in the tree's order.
    std::vector<std::string> Shown() const {
        // The names follow the order of the view's slots. Slots count from 1 and the array from 0,
        // hence the index slot - 1, and a change to the slot order has to be repeated here.
        static const char* const kNames[] = {"root",     "groupA",   "groupB",  "leafA1",  "leafA2",
                                             "leafB1",   "leafB2",   "branchA", "branchB", "branchA1",
                                             "branchA2", "branchB1", "branchB2"};
        std::vector<std::string> shown;
        for (const auto& panel : bar->guidePanels) {
            std::string parts;
            // The upper bound is inclusive, since the last slot equals the part count. The check
            // reads a part's own flag, so a part is listed even if one above it is off. An empty
            // string means that no part is on, not even the root.
            for (std::size_t slot = PartsPanelView::kRoot; slot <= PartsPanelView::kPartCount; ++slot)
                if (panel->view->Part(slot)->activeSelf())
                    parts += (parts.empty() ? "" : " ") + std::string(kNames[slot - 1]);
            shown.push_back(parts);
        }
        return shown;
    }

    RecordingBar* bar = nullptr;
    std::vector<std::int32_t> confirmed;
    std::vector<std::int32_t> commands;
};

TEST_F(ItemCommandBarPartsTest, EachModeShowsItsKeyGuides) {
    // Init chooses no mode, so the guides start out hidden.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
    // Mode 1: the second panel's looks B then C (leaf A2 stays), the third's E then F; mode 2: the first's
    // C then A, the second's E and C, the third's E and F; mode 3: the first's A then D, the third's B and F.
    const std::string modeOneTwoThird = "root groupB branchB branchB2";
    // Mode 1 is run again at the end and must look as it did at first, so whatever modes 2 and 3
    // switched on has to be off again.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {1, {"", "root groupA leafA2", modeOneTwoThird}},
        {2, {"root groupA branchA branchA2", "root groupA groupB leafA2 branchB", modeOneTwoThird}},
        {3, {"root groupA leafA1", "", "root groupA groupB branchA branchB branchA1 branchB2"}},
        {1, {"", "root groupA leafA2", modeOneTwoThird}}};
    for (const auto& [mode, shown] : cases) {
        SCOPED_TRACE(mode);
        if (mode == 1)
            bar->ShowGuideForMode1();
        else if (mode == 2)
            bar->ShowGuideForMode2();
        else
            bar->ShowGuideForMode3();
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(ItemCommandBarPartsTest, TheOverlayCoversTheScreenAndBlocksWhileTheOptionListIsOpen) {
    ScreenOverlay* overlay = bar->overlay.get();
    // The root is on from the start without blocking anything: it is the inner image that is off
    // while the list is shut.
    EXPECT_TRUE(overlay->root->activeSelf());
    EXPECT_FALSE(overlay->inner->gameObject()->activeSelf());
    EXPECT_EQ(overlay->rect->sizeDelta(), eng::Vector2(static_cast<float>(eng::Screen::width()),
                                                       static_cast<float>(eng::Screen::height())));

    SlideInPanel* list = bar->optionList.get();
    list->movingPart->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));  // slid in
    // One click on the opener opens the list, and the overlay's image and the list's sub-part come
    // on with it.
    list->opener->Click();
    EXPECT_TRUE(bar->IsOptionListOpen());
    EXPECT_TRUE(overlay->inner->gameObject()->activeSelf());
    EXPECT_TRUE(list->subParts[0]->activeSelf());
    bar->closeButton->Click();
    EXPECT_FALSE(bar->IsOptionListOpen());
    EXPECT_FALSE(overlay->inner->gameObject()->activeSelf());
    EXPECT_FALSE(list->subParts[0]->activeSelf());
    // Closing puts the part back at the 40 given in SetUp, not at the 0 set by hand above.
    EXPECT_EQ(list->movingPart->transform()->localPosition().x, 40.0f);
}

TEST_F(ItemCommandBarPartsTest, TheOptionButtonsCarryTheirKindsAndAreMadeOnce) {
    SlideInPanel* list = bar->optionList.get();
    // The four options are the kinds 1, 3, 4 and 5, so index 0 is arrange and index 1 is kind 3.
    // The assert guards the indexing below.
    ASSERT_EQ(list->options().size(), 4u);
    EXPECT_EQ(list->options()[0]->label->text(), ItemCommandBar::GetOptionLabel(1));
    list->opener->Click();
    list->options()[0]->button->Click();  // arrange: at once, the list shut
    EXPECT_EQ(commands, std::vector<std::int32_t>{2});
    EXPECT_FALSE(bar->IsOptionListOpen());
    list->opener->Click();
    list->options()[1]->button->Click();  // by name: asked first
    ASSERT_TRUE(bar->IsBusy());
    // The first button accepts, which raises the kind 3 of the clicked option.
    bar->confirmPopup()->firstButton->button->Click();
    EXPECT_EQ(confirmed, std::vector<std::int32_t>{3});
    // A second Init has to reuse the buttons: if it added its four options again there would be
    // eight.
    bar->Init();
    EXPECT_EQ(list->options().size(), 4u);
}

}  // namespace
