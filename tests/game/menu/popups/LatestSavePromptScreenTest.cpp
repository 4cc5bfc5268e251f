#include "game/menu/popups/LatestSavePromptScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveRowFixture.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/popups/SaveSlotPromptPanel.h"
#include "game/menu/popups/SaveSlotPromptView.h"
#include "game/menu/popups/TwoOptionPopup.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/UiObjects.h"

namespace {

using game::LatestSavePromptScreen;
using game::UiColorTable;
using testing_support::Child;

eng::Color Colour(std::int32_t entry) {
    return UiColorTable::GetColor(entry);
}

class RecordingPromptScreen : public LatestSavePromptScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The registry the sample installs, with the two-option popup's prefab added to the factory's group.
void AddTwoOptionPopupAddress() {
    const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
    auto store = std::make_unique<game::RegistryStore>();
    for (const std::string& name : registry.GetGroupNames()) {
        game::RegistryGroup& group = store->AddGroup(name);
        for (const auto& [key, address] : registry.GetGroup(name)->entries())
            group.Add(key, address);
        if (name == game::PrefabFactory::kAssetGroup)
            group.Add("TwoOptionPopup", "ui/prefabs/ui_parts/TwoOptionPopup");
    }
    game::ObjectRegistry::Instance().SetStore(std::move(store));
    eng::PrefabCatalog::Register("ui/prefabs/ui_parts/TwoOptionPopup", [](eng::GameObject* root) {
        auto* popup = root->AddComponent<game::TwoOptionPopup>();
        popup->firstOption = popup_test::MakeButton(root, "First");
        popup->secondOption = popup_test::MakeButton(root, "Second");
    });
}

// The prompt over its slot panel (the sample's slot row, three lines and two answers), the factory with its
// question and two-option popups, the sample's texts and the screen fader.
class LatestSavePromptScreenTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        AddTwoOptionPopupAddress();
        factory->AddPartType<game::TwoOptionPopup>("TwoOptionPopup");
        bool loaded = false;
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::TwoOptionPopup>();
            *flag = true;
        }(factory, &loaded));
        ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 30));

        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        SetFadedIn(false);

        eng::GameObject* root = eng::GameObject::CreateUI("Prompt");
        eng::GameObject* panelObject = Child(root, "Panel");
        panel = panelObject->AddComponent<game::SaveSlotPromptPanel>();
        panel->slotView = save_row_test::BuildRow(Child(panelObject, "Slot"));
        panel->firstText = Child(panelObject, "First")->AddComponent<eng::Text>();
        panel->secondText = Child(panelObject, "Second")->AddComponent<eng::Text>();
        panel->thirdText = Child(panelObject, "Third")->AddComponent<eng::Text>();
        panel->firstButton = popup_test::MakeButton(panelObject, "Proceed");
        panel->secondButton = popup_test::MakeButton(panelObject, "Back");
        auto* view = root->AddComponent<game::SaveSlotPromptView>();
        view->panel = panel;
        screen = root->AddComponent<RecordingPromptScreen>();
        screen->view = view;
        screen->proceedAction = [this] { runs.push_back("proceed"); };
        screen->confirmAction = [this] { runs.push_back("confirm"); };
        Frames(2);  // the start-up routine builds the states one frame after the component starts
    }
    void SetFadedIn(bool done) { fader->graphic->canvasRenderer()->SetAlpha(done ? 0.0f : 1.0f); }
    static void SaveInSlot(std::int32_t slot) {
        game::SaveSlotRecord record = game::SaveSlotRecord::Empty(slot);
        record.isValid = true;
        record.timeStamp = "2026-12-30T10:00:00";
        game::SaveManager::Instance().SetSpecialRecordA(&record);
    }
    game::SaveSlotRow* Row() const { return panel->slotView.get(); }
    eng::Button* Proceed() const { return panel->firstButton->button.get(); }
    eng::Button* Back() const { return panel->secondButton->button.get(); }
    game::TwoOptionPopup* OpenTwoOption() const {
        for (eng::Transform* child : factory->PanelLayer->transform()->children())
            if (auto* popup = child->gameObject()->GetComponent<game::TwoOptionPopup>();
                popup != nullptr && eng::Alive(popup) && popup->shown())
                return popup;
        return nullptr;
    }

    game::UiFader* fader = nullptr;
    game::SaveSlotPromptPanel* panel = nullptr;
    RecordingPromptScreen* screen = nullptr;
    std::vector<std::string> runs;
};

TEST_F(LatestSavePromptScreenTest, ThePanelCaptionsTheSpecialSlotsWithoutANumberAndOthersWithTheirs) {
    struct Case {
        std::int32_t slot;
        std::int32_t captionPlace;
        std::int32_t colour;
        bool numberShown;
    };
    for (const Case& c : {Case{21, game::MessageKeys::SlotSpecialA, UiColorTable::kCaption, false},
                          Case{22, game::MessageKeys::SlotSpecialB, UiColorTable::kCaption, false},
                          Case{5, game::MessageKeys::SlotCaption, UiColorTable::kNormalText, true}}) {
        SCOPED_TRACE(c.slot);
        panel->SetSlotNumber(c.slot);
        EXPECT_EQ(Row()->caption(), Text(c.captionPlace));
        EXPECT_EQ(Row()->view->captionText->color(), Colour(c.colour));
        EXPECT_EQ(Row()->view->numberText->gameObject()->activeSelf(), c.numberShown);
    }
    EXPECT_EQ(Row()->numberText(), "5");
}

TEST_F(LatestSavePromptScreenTest, ThePanelsFirstAnswerStaysOffAndGreyOnAnEmptySlot) {
    panel->ShowSlot(nullptr);
    EXPECT_EQ(Row()->caption(), "");
    EXPECT_EQ(Row()->numberText(), "");
    panel->SetButtonsEnabled(true);
    EXPECT_FALSE(Proceed()->interactable());
    EXPECT_EQ(panel->firstButton->label->color(), Colour(UiColorTable::kDimmed));

    // A filled slot: the switch follows the argument and the look stays normal.
    const game::SaveSlotRecord record = [] {
        game::SaveSlotRecord r = game::SaveSlotRecord::Empty(3);
        r.isValid = true;
        return r;
    }();
    panel->ShowSlot(&record);
    panel->SetButtonsEnabled(false);
    EXPECT_FALSE(Proceed()->interactable());
    EXPECT_EQ(panel->firstButton->label->color(), Colour(UiColorTable::kNormalText));

    // Binding twice leaves one handler, running the second action.
    panel->SetButtonsEnabled(true);
    std::vector<std::string> clicks;
    panel->SetFirstButton("Go", [&] { clicks.push_back("first"); });
    panel->SetFirstButton("Go", [&] { clicks.push_back("second"); });
    Proceed()->Click();
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
}

TEST_F(LatestSavePromptScreenTest, OpeningShowsTheNewestSaveWithItsAnswersOffUntilTheScreenHasFadedIn) {
    SaveInSlot(game::SaveManager::kSpecialSlotA);
    screen->Open();
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kSlotPanel);
    EXPECT_EQ(Row()->caption(), Text(game::MessageKeys::SlotSpecialA));
    EXPECT_EQ(*panel->GetSecondText(), Text(LatestSavePromptScreen::kPromptKey));
    screen->Tick();
    EXPECT_FALSE(Proceed()->interactable());
    EXPECT_FALSE(Back()->interactable());

    SetFadedIn(true);
    screen->Tick();
    EXPECT_TRUE(Proceed()->interactable());
    EXPECT_TRUE(Back()->interactable());
    Proceed()->Click();
    screen->Tick();
    EXPECT_EQ(runs, std::vector<std::string>{"proceed"});
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kFinished);
}

TEST_F(LatestSavePromptScreenTest, BackAsksAndTheQuestionsBackReturnsWithANewQuestionNextTime) {
    SaveInSlot(game::SaveManager::kSpecialSlotA);
    SetFadedIn(true);
    screen->Open();
    screen->Tick();
    screen->Tick();
    Back()->Click();
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kConfirm);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    game::ButtonPopup* first = OpenPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Caption(), Text(LatestSavePromptScreen::kQuestionFirstKey) +
                             LatestSavePromptScreen::kSeparator +
                             Text(LatestSavePromptScreen::kQuestionSecondKey));

    Answer(false);
    EXPECT_EQ(OpenPopup(), nullptr) << "the question closes with its answer";
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kSlotPanel);
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    screen->Tick();
    Back()->Click();
    screen->Tick();
    game::ButtonPopup* second = OpenPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{902, 902, 902}));

    // Closing the screen in the question leaves the question up; its yes still runs the confirm action.
    screen->Close();
    EXPECT_EQ(OpenPopup(), second);
    Answer(true);
    EXPECT_EQ(runs, std::vector<std::string>{"confirm"});
    EXPECT_EQ(screen->requestedState(), LatestSavePromptScreen::kFinished);
}

TEST_F(LatestSavePromptScreenTest, TheChoiceRefusesTheLatestSaveWhenThereIsNoneAndIsMadeOnce) {
    screen->Open();
    screen->Tick();
    screen->SetRequestedState(LatestSavePromptScreen::kChoice);
    screen->Tick();
    game::TwoOptionPopup* popup = OpenTwoOption();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->firstOption->label->color(), Colour(UiColorTable::kDimmed)) << "grey without a save";
    EXPECT_FALSE(popup->firstOption->button->interactable());
    SetFadedIn(true);
    screen->Tick();
    ASSERT_TRUE(popup->firstOption->button->interactable());

    popup->firstOption->button->Click();
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kChoice);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{4});

    // Entering the choice again while its popup is up makes no second one.
    screen->SetRequestedState(LatestSavePromptScreen::kSlotPanel);
    screen->Tick();
    screen->SetRequestedState(LatestSavePromptScreen::kChoice);
    screen->Tick();
    EXPECT_EQ(OpenTwoOption(), popup);
    EXPECT_EQ(factory->PanelLayer->transform()->childCount(), 1);
}

TEST_F(LatestSavePromptScreenTest, TheChoiceLeadsToTheSlotAndAClosedPopupIsMadeAgain) {
    SaveInSlot(game::SaveManager::kSpecialSlotA);
    SetFadedIn(true);
    screen->Open();
    screen->Tick();
    screen->SetRequestedState(LatestSavePromptScreen::kChoice);
    screen->Tick();
    screen->Tick();
    game::TwoOptionPopup* first = OpenTwoOption();
    ASSERT_NE(first, nullptr);
    first->firstOption->button->Click();
    EXPECT_EQ(OpenTwoOption(), nullptr);
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kSlotPanel);

    screen->SetRequestedState(LatestSavePromptScreen::kChoice);
    screen->Tick();
    game::TwoOptionPopup* second = OpenTwoOption();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    screen->Tick();
    second->secondOption->button->Click();
    screen->Tick();
    EXPECT_EQ(screen->CurrentState(), LatestSavePromptScreen::kConfirm);
    EXPECT_EQ(OpenTwoOption(), second) << "the other way leaves the choice up";
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 902}));
}

}  // namespace
