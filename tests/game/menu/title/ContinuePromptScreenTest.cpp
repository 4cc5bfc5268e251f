/*
 * Takes the continue prompt through its states with scripted keys and checks the state, the popups
 * on show and the calls to the owner's two actions. The constructor prepares things in a fixed
 * order: texts and prefab recipes, the factory's loads, the fader, then the screen with its
 * InitRoutine and FollowUp. A test opens the screen and moves it on with Step and Press, since the
 * fixture calls Tick by hand. The slot popup is a lasting part of the scene, while the question
 * and the menu are popups the factory makes when their state is entered.
 */
#include "game/menu/title/ContinuePromptScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SaveSlotRowFixture.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/menu/title/ContinueSlotPanel.h"
#include "game/menu/title/LatestSlotPopup.h"
#include "game/menu/title/VerticalChoicePopup.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::ContinuePromptScreen;
using testing_support::Child;

// Notes the sound ids it is asked for instead of playing them, so a test can tell which sound a
// key press caused.
class PromptSlotPopup : public game::LatestSlotPopup {
public:
    // Ids in the order they were asked for. They pile up from the opening on, so a test that wants
    // the sounds of one key press clears the list just before it.
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The prompt as its prefab lays it out, with the prefab factory's two popups and the screen fader; the
// owner's two actions counted.
class ContinuePromptScreenTest : public InputFixture {
protected:
    ContinuePromptScreenTest() {
        cursor_test::LoadCursors(host);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        for (const auto& [place, text] : std::vector<std::pair<std::int32_t, std::string>>{
                 {game::MessageKeys::SlotSpecialA, "Quick Save"},
                 {game::MessageKeys::SlotSpecialB, "Auto Save"},
                 {game::MessageKeys::SlotCaption, "Slot"},
                 {ContinuePromptScreen::kSlotCaptionKey, "Continue?"}})
            messages->AddIfAbsent(game::MessageKeys::At(place), text);
        // Each recipe is registered under the address the registry gives for its group and name,
        // and before the factory is asked to load, so that the load finds a recipe to build from.
        const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
        eng::PrefabCatalog::Register(
            registry.GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"), [](eng::GameObject* root) {
                popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
            });
        eng::PrefabCatalog::Register(
            registry.GetAddress(game::PrefabFactory::kAssetGroup, "VerticalChoicePopup"),
            [](eng::GameObject* root) {
                popup_test::AddOptions(root, root->AddComponent<game::VerticalChoicePopup>()->options, true);
            });
        factory = eng::GameObject::CreateUI("UiRoots")->AddComponent<game::PrefabFactory>();
        // The name is the same one the recipe above was registered with, and it is given before
        // the load of this type starts.
        factory->AddPartType<game::VerticalChoicePopup>("VerticalChoicePopup");
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        bool loaded = false;
        // The coroutine gets the factory and the flag as parameters and captures nothing.
        // Parameters are copied into the coroutine's frame, while captures would stay in the
        // lambda object, a temporary that is gone before the coroutine resumes.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ChoicePopup>();
            co_yield f->Load<game::VerticalChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        // The flag turns true after both yielded loads have finished, so the popups can be made
        // from here on; the limit ends the wait if that does not happen.
        host.RunUntil([&] { return loaded; }, 30);
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->graphic->canvasRenderer()->SetAlpha(0.0f);  // the field shows: no fade runs

        eng::GameObject* root = eng::GameObject::CreateUI("ContinueScreen");
        screen = root->AddComponent<ContinuePromptScreen>();
        eng::GameObject* panelObject = Child(root, "SlotPanel");
        auto* panel = panelObject->AddComponent<game::ContinueSlotPanel>();
        eng::GameObject* popupObject = Child(panelObject, "Popup");
        slotPopup = popupObject->AddComponent<PromptSlotPopup>();
        // The loop runs over the addresses of the three label fields, so each assignment lands in
        // the popup itself and not in a copy of the field.
        for (auto* label : {&slotPopup->captionLabel, &slotPopup->messageLabel, &slotPopup->thirdLabel})
            *label = Child(popupObject, "Label")->AddComponent<eng::Text>();
        slotPopup->summaryRow = slot_row_test::BuildRow(Child(popupObject, "Row"));
        popup_test::AddOptions(popupObject, slotPopup->options, true);
        panel->popup = slotPopup;
        screen->slotPanel = panel;
        screen->keyGuide = Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        bool ready = false;
        // Written like the loading coroutine above, with its state passed as parameters, so that
        // nothing it needs dies with the lambda object.
        screen->StartCoroutine([](ContinuePromptScreen* s, bool* flag) -> eng::Routine {
            co_yield s->InitRoutine();
            *flag = true;
        }(screen, &ready));
        host.RunUntil([&] { return ready; }, 10);
        // Called after InitRoutine has run to its end, and before any test opens the screen.
        screen->FollowUp();
        // The two actions count into the fixture, so a test can check both that an action ran and
        // that it ran just once.
        screen->SetOnContinue([this] { ++continues; });
        screen->SetOnGiveUp([this] { ++giveUps; });
    }

    // Starts from an empty record and turns it into a usable one by setting the valid flag and a
    // time. The tests that need a save call this before opening the screen, and the row then shows
    // the "Quick Save" text registered for this slot.
    static void SaveInSpecialSlotA() {
        game::SaveSlotRecord record = game::SaveSlotRecord::Empty(game::SaveManager::kSpecialSlotA);
        record.isValid = true;
        record.timeStamp = "2026-12-30T10:00:00";
        game::SaveManager::Instance().SetSpecialRecordA(&record);
    }
    // A frame of the owner: the screen's step.
    void Step() {
        // The frame comes first so that the input state is up to date when the screen reads it in
        // Tick.
        Frames(1);
        screen->Tick();
    }
    // Ticks the screen twice. The first step lets an earlier key or state request settle, then the
    // tap is set for the coming frame, and the second step runs that frame and lets the screen
    // react. A check right after Press therefore sees the result of this key.
    void Press(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    // Open alone leaves the screen in its start state; after the two steps the tests find it in
    // the slot state with its popup ready for keys.
    void OpenAndSettle() {
        screen->Open();
        EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kStart);
        Step();
        Step();
    }
    std::string RowCaption() const { return slotPopup->summaryRow->view->captionLabel->text(); }
    bool SlotPopupShown() const { return slotPopup->gameObject()->activeSelf(); }
    // The parts the factory made that still live.
    std::int32_t MadeParts() const { return factory->PanelLayer->transform()->childCount(); }

    game::PrefabFactory* factory = nullptr;
    game::UiFader* fader = nullptr;
    ContinuePromptScreen* screen = nullptr;
    // The same object as the slot panel's popup, kept under its test type so that the recorded
    // sounds can be reached.
    PromptSlotPopup* slotPopup = nullptr;
    int continues = 0;
    int giveUps = 0;
};

TEST_F(ContinuePromptScreenTest, OpeningShowsTheNewestSaveInTheSlotPopupAndDecideContinues) {
    SaveInSpecialSlotA();
    OpenAndSettle();
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kSlot);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(SlotPopupShown());
    EXPECT_EQ(RowCaption(), "Quick Save");
    EXPECT_EQ(slotPopup->CaptionText(), "Continue?");
    EXPECT_EQ(slotPopup->CursorIndex(), 0);
    // The cursor stands on option 0, which continues at once; unlike giving up, it asks no
    // question first.
    Press(KeyCode::Return);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kDone);
    Press(KeyCode::Return);
    EXPECT_EQ(continues, 1) << "the done state takes no input";
}

TEST_F(ContinuePromptScreenTest, WithoutASaveTheFirstOptionIsDisabledAndBuzzes) {
    OpenAndSettle();
    EXPECT_FALSE(screen->latestSlot().has_value());
    // With option 0 disabled the cursor starts on option 1. The Left key below still moves it onto
    // the disabled option, so being disabled blocks the decision and not the cursor.
    EXPECT_EQ(slotPopup->CursorIndex(), 1);
    EXPECT_FALSE(slotPopup->options[0]->enabled);
    EXPECT_TRUE(slotPopup->summaryRow->view->emptyPart->activeSelf());
    Press(KeyCode::LeftArrow);
    ASSERT_EQ(slotPopup->CursorIndex(), 0);
    // Drops the sounds of the opening and of the cursor move, so that the list compared below
    // holds just what Return caused.
    slotPopup->played.clear();
    Press(KeyCode::Return);
    EXPECT_EQ(slotPopup->played, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kSlot);
}

TEST_F(ContinuePromptScreenTest, GivingUpAsksFirstAndNoBringsTheSlotPopupBack) {
    SaveInSpecialSlotA();
    OpenAndSettle();
    // Moves from option 0 to option 1, the one that gives up; Return then hides the slot popup and
    // puts the question in its place.
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kConfirm);
    EXPECT_FALSE(SlotPopupShown());
    game::ChoicePopup* confirm = screen->confirmPopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->cursor(), 1) << "the question starts on no";
    // The question's cursor is already on 1, which is no, so a bare Return goes back to the slot
    // popup without calling the owner.
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kSlot);
    EXPECT_TRUE(SlotPopupShown());
    EXPECT_EQ(screen->confirmPopup(), nullptr);
    EXPECT_EQ(RowCaption(), "Quick Save") << "the same newest save";
    EXPECT_EQ(giveUps, 0);

    // The second time round, Left takes the question's cursor from 1 to 0, which is yes, so Return
    // now calls the give-up action and ends the prompt.
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kDone);
    EXPECT_EQ(screen->confirmPopup(), nullptr);
    EXPECT_FALSE(SlotPopupShown());
}

TEST_F(ContinuePromptScreenTest, KeysDoNothingWhileAFadeRuns) {
    SaveInSpecialSlotA();
    // Any alpha between clear and full would do to look like a fade under way; it is set directly,
    // so it stays at 0.5 until the test changes it. Opening still gets as far as the slot state,
    // so the fade holds back input and not the state changes.
    fader->graphic->canvasRenderer()->SetAlpha(0.5f);
    OpenAndSettle();
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(slotPopup->CursorIndex(), 0);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kSlot);
    EXPECT_FALSE(slotPopup->options[0]->clickTarget->interactable()) << "no pointer either";
    // The request is carried out by the step that follows, not inside the call. The menu state is
    // asked for directly because the same block on keys has to hold there too.
    screen->RequestState(ContinuePromptScreen::kMenu);
    Step();
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kMenu);
    fader->graphic->canvasRenderer()->SetAlpha(0.0f);
    // One step after the fade has cleared is enough for the options to take the pointer again, as
    // the screen renews that setting while it ticks.
    Step();
    EXPECT_TRUE(screen->menuPopup()->options[0]->clickTarget->interactable());
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kSlot) << "the menu's resume";
}

TEST_F(ContinuePromptScreenTest, ClosingInTheMenuStateDestroysItsPopupAndTheNextOpeningMakesANewOne) {
    OpenAndSettle();
    screen->RequestState(ContinuePromptScreen::kMenu);
    Step();
    game::VerticalChoicePopup* first = screen->menuPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->options[0]->enabled) << "no save to resume from";
    EXPECT_EQ(MadeParts(), 1);
    screen->Close();
    EXPECT_FALSE(screen->IsOpen());
    // The screen lets go of its popup pointer within Close, but the object leaves the panel layer
    // a frame later, hence the frame run before the count.
    EXPECT_EQ(screen->menuPopup(), nullptr);
    Frames(1);
    EXPECT_EQ(MadeParts(), 0);

    OpenAndSettle();
    screen->RequestState(ContinuePromptScreen::kMenu);
    Step();
    EXPECT_NE(screen->menuPopup(), nullptr);
    // One part again and not two: the popup of the first opening is gone and a new one has been
    // made.
    EXPECT_EQ(MadeParts(), 1);
    // The menu's give-up asks the same question.
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kConfirm);
}

TEST_F(ContinuePromptScreenTest, AnOwnerWithoutActionsGetsALogLineAndTheScreenStillEnds) {
    SaveInSpecialSlotA();
    // Takes away the counting actions that the constructor installed, leaving the screen with
    // nothing to call.
    screen->SetOnContinue(nullptr);
    screen->SetOnGiveUp(nullptr);
    OpenAndSettle();
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kDone);
    // Opening again from the done state starts over, so the second ending can be tested on the
    // same screen.
    OpenAndSettle();
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), ContinuePromptScreen::kDone);
    std::vector<std::string> lines;
    // The console may hold lines from other code, so they are picked out by the screen's own
    // wording. Their order is kept, which puts the continue line before the give-up line.
    for (const auto& entry : console().entries())
        if (entry.text.find("ContinuePromptScreen: no ") != std::string::npos)
            lines.push_back(entry.text);
    // A wrong count must end the test here, because the next lines index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no continue action"), std::string::npos);
    EXPECT_NE(lines[1].find("no give-up action"), std::string::npos);
}

}  // namespace
