/*
 * Tests a service that asks the player for a line of text, through the platform's keyboard when
 * that is available and otherwise through a popup made by the prefab factory. The fixture prepares
 * the popup's whole loading path, and each test then calls BootPlatform to choose the route before
 * it opens a request. Answers come back through a submit or a cancel callback, which write into
 * one list of calls. The service holds a single pair of callbacks, and it is busy while that pair
 * waits.
 */
#include "game/ui/managers/TextInputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/TextEntryPopup.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::TextInputService;

// The keyboard popup's prefab: the popup with its caption and input field.
void BuildTextEntryPart(eng::GameObject* root) {
    auto* popup = root->AddComponent<game::TextEntryPopup>();
    popup->captionLabel = testing_support::Child(root, "Caption")->AddComponent<eng::Text>();
    popup->inputField = testing_support::Child(root, "Field")->AddComponent<eng::InputField>();
}

class TextInputServiceTest : public EngineTest {
protected:
    TextInputServiceTest() {
        // The path must match the address given to the store below: the factory finds the popup by
        // its name in the asset group, and the catalog builds it from that path.
        eng::PrefabCatalog::Register("ui/parts/text_entry_popup", BuildTextEntryPart);
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(game::PrefabFactory::kAssetGroup).Add("TextEntryPopup", "ui/parts/text_entry_popup");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        managers->AddComponent<game::MessageTable>();
        service = managers->AddComponent<TextInputService>();
        factory = eng::GameObject::CreateUI("UiRoots")->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        bool loaded = false;
        // The factory and the flag are passed as arguments and not captured. A coroutine keeps
        // copies of its parameters, but a lambda's captures live in the lambda object, which is
        // gone once this statement ends while the load still runs.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::TextEntryPopup>();
            *flag = true;
        }(factory, &loaded));
        // The popup has to be loaded before a test opens a request, because Open answers at once
        // whether it could make one.
        host.RunUntil([&] { return loaded; }, 30);
    }
    void BootPlatform(bool available) {
        // Set before Boot, so the platform service starts up with the availability the test wants.
        eng::FakeStore::Current().SetAvailable(available);
        auto* platform = eng::GameObject::Create("Platform")->AddComponent<game::PlatformService>();
        platform->Boot();
    }
    std::vector<game::TextEntryPopup*> Popups() const {
        std::vector<game::TextEntryPopup*> popups;
        // Counts only popups that are shown, so a finished one drops out of the list even if its
        // object is still under the layer.
        for (eng::Transform* child : factory->PanelLayer->transform()->children())
            if (auto* popup = child->gameObject()->GetComponent<game::TextEntryPopup>();
                popup != nullptr && popup->shown())
                popups.push_back(popup);
        return popups;
    }

    TextInputService* service = nullptr;
    game::PrefabFactory* factory = nullptr;
    std::vector<std::string> calls;
    // The name given here goes into the log, so a test can tell which request's callback ran. It
    // is captured by copy, because the callback runs long after this function has returned.
    TextInputService::SubmitCallback Submit(const std::string& who) {
        return [this, who](const std::string& text) { calls.push_back(who + " submit " + text); };
    }
    TextInputService::CancelCallback Cancel(const std::string& who) {
        return [this, who] { calls.push_back(who + " cancel"); };
    }
};

TEST_F(TextInputServiceTest, WithoutThePlatformThePopupTakesTheCaptionThePresetTextAndTheLimit) {
    BootPlatform(false);
    // Two fixed texts with the separator between them. They are looked up and not spelled out, so
    // the test doesn't depend on their wording.
    const std::string caption =
        game::FixedText::Get(171) + TextInputService::kTitleSeparator + game::FixedText::Get(172);
    EXPECT_TRUE(service->Open("", "Adelheid-Marie", 12, Submit("a"), Cancel("a")));
    std::vector<game::TextEntryPopup*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    game::TextEntryPopup* popup = popups[0];
    EXPECT_EQ(popup->GetCaption(), caption);
    // "Adelheid-Marie" has fourteen characters; the first twelve end after "Mar".
    EXPECT_EQ(popup->GetInputText(), "Adelheid-Mar") << "the field caps the text at the request's length";
    EXPECT_TRUE(popup->inputField->isFocused()) << "the player types at once";

    // A pasted twenty-character name is cut to twelve, and so is what the edit hands back.
    popup->inputField->set_text("Bartholomew Fairweath");
    // The eleven letters of the first name and the space make twelve, so the space at the end is
    // kept and is also part of the submitted text.
    EXPECT_EQ(popup->GetInputText(), "Bartholomew ");
    // Leaving the field ends the edit, which submits the text and closes the popup.
    popup->inputField->DeactivateInputField();
    EXPECT_EQ(calls, std::vector<std::string>{"a submit Bartholomew "});
    EXPECT_TRUE(Popups().empty()) << "the finished popup closes";
}

TEST_F(TextInputServiceTest, ThePlatformKeyboardMakesNoPopup) {
    BootPlatform(true);
    eng::FakeStore::Current().SetKeyboardAnswer(true, "Brann");
    EXPECT_TRUE(service->Open("", "Ada", 12, Submit("a"), Cancel("a")));
    EXPECT_TRUE(Popups().empty());
    // The keyboard's answer isn't delivered inside Open but in the following frame.
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a submit Brann"});
}

// Both popups stay open, but the second request has replaced the stored callbacks. Ending the
// first popup therefore hands its own text, Ada, to the second request's submit, and the first
// request's callbacks never run.
TEST_F(TextInputServiceTest, ALaterRequestTakesOverTheCallbacks) {
    BootPlatform(false);
    ASSERT_TRUE(service->Open("", "Ada", 12, Submit("first"), Cancel("first")));
    ASSERT_TRUE(service->Open("", "Cela", 12, Submit("second"), Cancel("second")));
    std::vector<game::TextEntryPopup*> popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    popups[0]->inputField->DeactivateInputField();
    EXPECT_EQ(calls, (std::vector<std::string>{"second submit Ada"}));
}

TEST_F(TextInputServiceTest, IsBusyFromOpenUntilItsCallbackHasRunOrTheOpenFailed) {
    BootPlatform(false);
    EXPECT_FALSE(service->IsBusy());
    ASSERT_TRUE(service->Open("", "Ada", 12, Submit("a"), Cancel("a")));
    EXPECT_TRUE(service->IsBusy());
    Popups()[0]->inputField->DeactivateInputField();
    EXPECT_FALSE(service->IsBusy());

    // No popup can be made: the request answers false and leaves nothing waiting.
    factory->Unload<game::TextEntryPopup>();
    EXPECT_FALSE(service->Open("", "Ada", 12, Submit("b"), Cancel("b")));
    EXPECT_FALSE(service->IsBusy());
}

TEST_F(TextInputServiceTest, APlatformCancelClearsTheBusyFlag) {
    BootPlatform(true);
    // The false makes the keyboard answer with a cancel; the service must stay busy until that
    // answer arrives in the next frame.
    eng::FakeStore::Current().SetKeyboardAnswer(false, "");
    ASSERT_TRUE(service->Open("", "Ada", 12, Submit("a"), Cancel("a")));
    EXPECT_TRUE(service->IsBusy());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a cancel"});
    EXPECT_FALSE(service->IsBusy());
}

}  // namespace
