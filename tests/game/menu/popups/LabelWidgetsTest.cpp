#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/popups/CommandCaptionPair.h"
#include "game/menu/popups/MessageButtonBar.h"
#include "game/menu/popups/PanelLabel.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/LabeledButton.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

game::LabeledButton* MakeBarButton(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Button");
    auto* widget = object->AddComponent<game::LabeledButton>();
    widget->button = object->AddComponent<eng::Button>();
    widget->label = Child(object, "Label")->AddComponent<eng::Text>();
    return widget;
}

class LabelWidgetsTest : public EngineTest {};

TEST_F(LabelWidgetsTest, TheButtonBarKeepsOnlyTheLatestActionOfAButton) {
    eng::GameObject* root = eng::GameObject::CreateUI("Bar");
    auto* bar = root->AddComponent<game::MessageButtonBar>();
    EXPECT_EQ(bar->GetMessage(), std::nullopt) << "no message label";
    bar->SetMessage("ignored");
    bar->messageLabel = Child(root, "Message")->AddComponent<eng::Text>();
    bar->SetMessage("Leave the shop?");
    EXPECT_EQ(bar->GetMessage(), "Leave the shop?");

    bar->firstButton = MakeBarButton(root);
    int first = 0;
    int second = 0;
    bar->SetFirstButton("Yes", [&first] { ++first; });
    bar->SetFirstButton("Sure", [&second] { ++second; });
    bar->firstButton->button->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(bar->firstButton->label->text(), "Sure");
    bar->SetFirstButtonVisible(false);
    EXPECT_FALSE(bar->firstButton->gameObject()->activeSelf());
    EXPECT_THROW(bar->SetSecondButton("No", [] {}), eng::NullReferenceException) << "no second widget";
}

TEST_F(LabelWidgetsTest, ThePanelLabelResetsToAHiddenEmptyNormalLabelAndSkipsAMissingOne) {
    eng::GameObject* root = eng::GameObject::CreateUI("Panel");
    auto* panel = root->AddComponent<game::PanelLabel>();
    panel->ResetAndShow();  // nothing to do
    panel->label = Child(root, "Label")->AddComponent<eng::Text>();
    panel->SetText("12 left");
    panel->SetColor(eng::Color(1, 0, 0, 1));
    panel->Reset();
    EXPECT_FALSE(panel->label->gameObject()->activeSelf());
    EXPECT_EQ(panel->label->text(), "");
    EXPECT_EQ(panel->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    panel->ResetAndShow();
    EXPECT_TRUE(panel->label->gameObject()->activeSelf());
}

game::CommandCaptionPair* MakeCaptions() {
    eng::GameObject* root = eng::GameObject::CreateUI("Captions");
    auto* pair = root->AddComponent<game::CommandCaptionPair>();
    pair->firstLabel = Child(root, "First")->AddComponent<eng::Text>();
    pair->secondLabel = Child(root, "Second")->AddComponent<eng::Text>();
    return pair;
}

TEST_F(LabelWidgetsTest, WithoutACommandTwoTheFirstCaptionIsEmpty) {
    game::CommandCaptionPair* pair = MakeCaptions();
    pair->SetFirstText("stale");
    pair->Initialize();
    EXPECT_TRUE(pair->firstLabel->gameObject()->activeSelf());
    EXPECT_EQ(pair->firstLabel->text(), "");
}

class CommandCaptionDataTest : public MasterDataTestBase {};

TEST_F(CommandCaptionDataTest, TheCaptionsShowCommandTwosNameAndTheFixedCaption) {
    game::ConfigManager::Instance().SetLanguageId(2);
    auto* messages = data->gameObject()->AddComponent<game::MessageTable>();
    ASSERT_TRUE(LoadAll(60));
    messages->Reset();
    eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
    game::CommandCaptionPair* pair = MakeCaptions();
    pair->Initialize();
    EXPECT_EQ(pair->firstLabel->text(), "Guard");
    EXPECT_EQ(pair->secondLabel->text(), "Help");
    pair->Reset();
    EXPECT_FALSE(pair->secondLabel->gameObject()->activeSelf());
    EXPECT_EQ(pair->secondLabel->text(), "");
}

}  // namespace
