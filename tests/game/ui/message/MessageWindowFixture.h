#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/message/MessageWindow.h"

// The message window as the UI scene sets it up: its two layer parents, the sample's prefabs and names, the
// input manager with the default bindings (Return is decide) and English line breaking.
class MessageWindowFixture : public InputFixture {
protected:
    MessageWindowFixture() {
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* root = eng::GameObject::CreateUI("UiRoots");
        root->SetActive(false);
        eng::GameObject* layerA = eng::GameObject::CreateUI("LayerA");
        eng::GameObject* layerB = eng::GameObject::CreateUI("LayerB");
        layerA->transform()->SetParent(root->transform(), false);
        layerB->transform()->SetParent(root->transform(), false);
        window = root->AddComponent<game::MessageWindow>();
        window->layerAParent = layerA->transform();
        window->layerBParent = layerB->transform();
        root->SetActive(true);
        window->Initialize();
    }

    // The asset loader, master data and message tables of the sample (the configured language), loaded as
    // start-up loads them.
    void LoadSampleData() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        ASSERT_TRUE(data->IsLoaded());
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        ASSERT_TRUE(messages->IsLoaded());
    }

    void Show(const std::string& text, int type = 0, bool autoAdvance = false) {
        window->SetWindowType(type);
        window->Build(game::MarkupText::Parse(text));
        window->Open(autoAdvance);
    }

    // Steps frames until the predicate holds (true) or `limit` frames have run (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    bool RunUntilState(int state, int limit = 200) {
        return RunUntil([this, state] { return window->CurrentState() == state; }, limit);
    }

    void TapDecide() {
        script->Tap(eng::KeyCode::Return, Next());
        Frames(1);
    }

    game::MessageWindow* window = nullptr;
};
