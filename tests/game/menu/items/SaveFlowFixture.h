/*
 * Sets up the game state that save-dialog tests run in: loaded master data and message texts, a
 * prefab factory with two kinds of popup, and the save list as read from storage. SetUp runs the
 * loads in a fixed order and waits for each, so a derived SetUp can open dialogs right after
 * calling it. The helpers then find the popup that is open under the factory's panel layer, click
 * it or read its caption, and look up expected texts in the same message table.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/Transform.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"

namespace save_flow_test {

namespace fs = std::filesystem;

// The sample's message tables and the prefab factory with the two-button popup loaded, the save list read,
// and what the save dialogs need around them: the factory's blocker and layers.
class SaveFlowFixture : public EngineTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so tests can count on the loaded tables
    // and factory.
    void SetUp() override {
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        ASSERT_TRUE(messages->IsLoaded());

        // The builders are registered under the registry's addresses before the factory loads the
        // popups, so that Load has something to build from.
        const std::string address =
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup");
        eng::PrefabCatalog::Register(address,
                                     [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"),
            popup_test::BuildChoicePopup);
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        factory = roots->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        bool loaded = false;
        // The lambda captures nothing: captures would live in this temporary, which is gone after
        // the statement, while parameters are copied into the coroutine's frame and last until it
        // ends.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ButtonPopup>();
            co_yield f->Load<game::ChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 30));

        // The singletons outlive a test, so the user data is cleared and the save list read again
        // for each one.
        game::UserDataManager::Instance().Clear();
        Run(game::SaveManager::Instance().LoadAll());
    }

    // Steps the routine by hand instead of through the host, draining the main-thread queue after
    // each step for work the routine may wait on. The limit turns a routine that never ends into a
    // failure instead of a hang.
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    static std::string Text(std::int32_t place) {
        return game::MessageTable::Instance()->Get(game::MessageKeys::At(place), true);
    }
    // The file name is a hash of prefix, slot number and suffix, so tests get the path here; slot
    // is the number counted from 1.
    static fs::path SlotPath(int slot) {
        return game::SaveManager::GetSaveDirectory() +
               game::SaveFileCodec::HashName(std::string(game::SaveManager::kSlotFilePrefix) +
                                             std::to_string(slot) + game::SaveManager::kFileSuffix);
    }
    // The popups open under the panel layer.
    game::ButtonPopup* OpenPopup() const {
        // Skips popups that are destroyed or hidden but still children of the layer, and returns
        // the first one left.
        for (eng::Transform* child : factory->PanelLayer->transform()->children())
            if (auto* popup = child->gameObject()->GetComponent<game::ButtonPopup>();
                popup != nullptr && eng::Alive(popup) && popup->shown())
                return popup;
        return nullptr;
    }
    // Clicks the popup's yes (its second button) or no (its first).
    void Answer(bool yes) {
        game::ButtonPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr) << "no question is open";
        (yes ? popup->GetSecondButton() : popup->GetFirstButton())->button->Click();
    }
    game::ChoicePopup* OpenChoice() const {
        for (eng::Transform* child : factory->PanelLayer->transform()->children())
            if (auto* popup = child->gameObject()->GetComponent<game::ChoicePopup>();
                popup != nullptr && eng::Alive(popup) && popup->shown())
                return popup;
        return nullptr;
    }
    // The placeholder makes a comparison fail with a readable text when no popup is open.
    std::string Caption() const {
        const game::ButtonPopup* popup = OpenPopup();
        return popup != nullptr ? *popup->GetCaption() : std::string("<no popup>");
    }

    game::PrefabFactory* factory = nullptr;
};

}  // namespace save_flow_test
