#include "game/ui/managers/TextInputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "game/core/MessageKeys.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/TextEntryPopup.h"
#include "support/EngineTest.h"

namespace {

using game::TextInputService;

// The keyboard popup as the service sees it, answering its show as told.
class StandInPopup final : public game::TextEntryPopup {
public:
    static inline bool showAnswer = true;
    static inline int shows = 0;
    bool Show() override {
        ++shows;
        return showAnswer;
    }
};

class TextInputServiceTest : public EngineTest {
protected:
    TextInputServiceTest() {
        StandInPopup::showAnswer = true;
        StandInPopup::shows = 0;
        eng::PrefabCatalog::Register("ui/parts/text_entry_popup",
                                     [](eng::GameObject* root) { root->AddComponent<StandInPopup>(); });
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(game::PrefabFactory::kAssetGroup)
            .Add("text_entry_popup", "ui/parts/text_entry_popup");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        managers->AddComponent<game::MessageTable>();
        service = managers->AddComponent<TextInputService>();
        factory = eng::GameObject::CreateUI("UiRoots")->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->AddPartType<game::TextEntryPopup>("text_entry_popup");
        bool loaded = false;
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::TextEntryPopup>();
            *flag = true;
        }(factory, &loaded));
        host.RunUntil([&] { return loaded; }, 30);
    }
    void BootPlatform(bool available) {
        eng::FakeStore::Current().SetAvailable(available);
        auto* platform = eng::GameObject::Create("Platform")->AddComponent<game::PlatformService>();
        platform->Boot();
    }
    std::vector<StandInPopup*> Popups() const {
        std::vector<StandInPopup*> popups;
        for (eng::Transform* child : factory->PanelLayer->transform()->children())
            if (auto* popup = child->gameObject()->GetComponent<StandInPopup>())
                popups.push_back(popup);
        return popups;
    }

    TextInputService* service = nullptr;
    game::PrefabFactory* factory = nullptr;
    std::vector<std::string> calls;
    TextInputService::SubmitCallback Submit(const std::string& who) {
        return [this, who](const std::string& text) { calls.push_back(who + " submit " + text); };
    }
    TextInputService::CancelCallback Cancel(const std::string& who) {
        return [this, who] { calls.push_back(who + " cancel"); };
    }
};

TEST_F(TextInputServiceTest, WithoutThePlatformThePopupOpensWithTheTitleAndThePresetText) {
    BootPlatform(false);
    const game::MessageTable& messages = *game::MessageTable::Instance();
    const std::string title = messages.GetText(game::MessageKeys::At(171)) +
                              TextInputService::kTitleSeparator +
                              messages.GetText(game::MessageKeys::At(172));
    for (const bool answer : {true, false}) {
        StandInPopup::showAnswer = answer;
        EXPECT_EQ(service->Open("", "Adelheid-Marie", 12, Submit("a"), Cancel("a")), answer);
    }
    const std::vector<StandInPopup*> popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->title(), title);
    EXPECT_EQ(popups[0]->text(), "Adelheid-Mar") << "the popup caps the text at the request's length";
    EXPECT_EQ(popups[0]->maxLength(), 12);
}

TEST_F(TextInputServiceTest, ThePlatformKeyboardMakesNoPopup) {
    BootPlatform(true);
    eng::FakeStore::Current().SetKeyboardAnswer(true, "Brann");
    EXPECT_TRUE(service->Open("", "Ada", 12, Submit("a"), Cancel("a")));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(StandInPopup::shows, 0);
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a submit Brann"});
}

TEST_F(TextInputServiceTest, ALaterRequestTakesOverTheCallbacks) {
    BootPlatform(false);
    ASSERT_TRUE(service->Open("", "Ada", 12, Submit("first"), Cancel("first")));
    ASSERT_TRUE(service->Open("", "Cela", 12, Submit("second"), Cancel("second")));
    std::vector<StandInPopup*> popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    popups[0]->Submit();
    popups[1]->Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"second submit Ada", "second cancel"}));
}

}  // namespace
