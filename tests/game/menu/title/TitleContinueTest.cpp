/*
 * Plays the whole way from the title prompt to a loaded game, using only scripted keys. The test
 * saves a known state to a slot, changes the money, then walks through the main menu, the slot
 * list and the confirmation. It checks the menu or panel state after the main steps, so a failure
 * shows where the path broke. At the end the start routine must have run once, the saved money
 * must be back and a request for the saved map must exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/title/TitleFixture.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/save/UserDataRestore.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/UiFader.h"

namespace {

using eng::KeyCode;
using testing_support::Child;

// Puts a counter in place of the title's start routine, so the test can tell that loading has
// handed control back to the title without starting a real game.
class StartCountingTitle : public title_test::RecordingTitle {
public:
    int starts = 0;
    // The co_return makes this a coroutine that ends without waiting for a frame. The continue
    // path is expected to ask for no fade.
    eng::Routine StartGame(bool fade) override {
        EXPECT_FALSE(fade);
        ++starts;
        co_return;
    }
};

// The title over the sample's data with a real load panel, driven by keys only.
class TitleContinueTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        game::UserDataRestore::Install();
        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());

        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        // A zero-length fade and one frame finish the fade-in before any key is tapped, since the
        // command list ignores keys while the screen fades in.
        fader->CrossFade(0.0f);
        Frames(1);

        eng::GameObject* root = eng::GameObject::CreateUI("TitleMenu");
        title = root->AddComponent<StartCountingTitle>();
        // The title and its list write to the same log. Both dereference this pointer whenever
        // they play a sound, so it must be set before either runs.
        title->sounds = &sounds;
        title->commandList = title_test::MakeList(root, &sounds);
        eng::GameObject* panelRoot = Child(root, "LoadPanel");
        auto* panel = panelRoot->AddComponent<game::TitleLoadPanel>();
        panel->guideHome = Child(panelRoot, "GuideHome");
        panel->keyGuide = Child(panel->guideHome.get(), "Guide")->AddComponent<game::KeyGuideBar>();
        // This is the panel's list from the `owned` namespace, a different type from the
        // game::SaveSlotList that writes the save in the test.
        panel->slotList = Child(panelRoot, "Slots")->AddComponent<game::owned::SaveSlotList>();
        eng::GameObject* popupObject = Child(panelRoot, "Popup");
        auto* popup = save_popup_test::BuildPopup(popupObject);
        panel->popup = popup;
        title->loadPanel = panel;
    }

    // The key is down in the first of the three frames. The others let the menu react and leave a
    // gap, so the next tap of the same key is a fresh press.
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(3);
    }

    game::UiFader* fader = nullptr;
    StartCountingTitle* title = nullptr;
    title_test::SoundLog sounds;
};

TEST_F(TitleContinueTest, LoadTheSavedSlotAndYesBringTheGameBackAndAskForItsMap) {
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    location.SetMapId(2);
    location.SetEntryPoint(1);
    location.SetTransportId(1);
    game::UserDataManager::Instance().SetMoney(777);
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 5, 1, 10, 0));
    ASSERT_EQ(game::SaveSlotList::SaveCounted(2, false), 1);
    // Overwrites the saved 777, so finding 777 again at the end shows that it came from the save.
    game::UserDataManager::Instance().SetMoney(5);

    title->Initialize(title->gameObject());
    Frames(2);
    Tap(KeyCode::Space);  // the prompt: into the main menu, the cursor on Load
    ASSERT_EQ(title->state(), game::TitleMenu::kMainMenu);
    ASSERT_EQ(title->commandList->CursorIndex(), 0);
    Tap(KeyCode::Return);  // Load
    ASSERT_EQ(title->state(), game::TitleMenu::kSaveSlots);
    ASSERT_EQ(title->loadPanel->state(), game::TitleLoadPanel::kList);
    Tap(KeyCode::Return);  // the newest slot, 2
    ASSERT_EQ(title->loadPanel->state(), game::TitleLoadPanel::kConfirm);
    // The confirmation opens on No, so Return alone would decline the load.
    Tap(KeyCode::LeftArrow);  // from No to Yes
    Tap(KeyCode::Return);
    // Loading takes an unknown number of frames, so the test waits for the start routine but gives
    // up after 600.
    for (int i = 0; i < 600 && title->starts == 0; ++i)
        Frames(1);

    EXPECT_EQ(title->starts, 1) << "the title's start routine takes over";
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 777) << "the save is loaded";
    const auto& request = game::FieldMapLoader::Instance().GetRequest();
    // A fatal assertion, because the next check dereferences the request.
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetMapId(), 2) << "the field is asked for where the game was saved";
}

}  // namespace
