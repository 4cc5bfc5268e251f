/*
 * Builds the world the chart tests stand in: constructing the fixture installs hooks, the asset
 * registry, master data and sound, and a separate bring-up call then drives the scene set to its
 * first usable state. Tests add nodes and records by hand; the fixture owns the rows behind them
 * while the shared chart keeps raw pointers to those rows. Hooks and chart are global, so the
 * order is fixed: construct, let a derived fixture wrap the hooks, bring the set up, and release
 * the chart before the rows go.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/scenes/SceneSetBSeams.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"

namespace chart_test {

// Scene set B brought up with recording roots in its scenes, the cameras, the fader, a chart made by hand
// (ChartBuilder::Shared) and a registry group of preview models built by code.
class ChartSetFixture : public scene_test::SceneFixture {
protected:
    // Camera entries run from 0 to 22; the camera hook answers null outside that range.
    static constexpr int kCameras = 23;
    static constexpr const char* kModelGroup = "chart_test_models";
    static constexpr const char* kPictureGroup = "chart_test_pictures";

    ChartSetFixture() {
        eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screenMaterial);
        game::ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
        cameraManager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int entry = 0; entry < kCameras; ++entry)
            cameraManager->cameras.emplace_back(
                eng::GameObject::Create(fmt::format("Camera{}", entry))->AddComponent<eng::Camera>());
        // The hook captures the fixture, so it may be called only while the fixture lives. Entry
        // 23 or -1 gives null without touching the camera list.
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            return entry >= 0 && entry < kCameras ? cameraManager->GetCamera(entry).get() : nullptr;
        };
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = image;
        fader->Init();
        // Claims the main scene alone and answers false for the rest. A derived fixture can keep
        // this maker and fall back on it for scenes it does not build itself.
        scene_test::RootMaker() = [](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name != game::SceneSetControllerB::Data().mainScene)
                return false;
            // The host gets its names from the same data that BringUpSetB walks, so the names
            // marked ready there are the ones it holds.
            root->AddComponent<game::SceneSetHostB>()->sceneNames =
                game::SceneSetControllerB::Data().sceneNames;
            return true;
        };
        // The sample's registry with the scenes' entries, plus the preview models.
        std::unique_ptr<game::RegistryStore> store = game::RegistryTable::Parse(
            master_test::ReadFile(testing_support::SampleDataRoot() / "registry.json"));
        // A scene's group may already be in the parsed registry, so it is looked up first and
        // extended. Names it already contains are skipped, which keeps the address from the file.
        for (const game::SampleScenes::Entry& e : game::SampleScenes::RegistryEntries()) {
            const game::RegistryGroup* known = store->Find(e.group);
            // Find hands back a pointer to const, while the store itself is not const and still
            // belongs to this constructor; the cast lets an existing group take more entries.
            game::RegistryGroup& group =
                known != nullptr ? const_cast<game::RegistryGroup&>(*known) : store->AddGroup(e.group);
            if (!group.Contains(e.name))
                group.Add(e.name, e.address);
        }
        game::RegistryGroup& models = store->AddGroup(kModelGroup);
        for (const char* name : {"rat", "wisp"}) {
            const std::string address = std::string("test/model_") + name;
            // The builder adds nothing to the object it is given: "rat" resolves to
            // test/model_rat, a prefab without parts of its own.
            eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
            models.Add(name, address);
        }
        // A picture any test row can name: a sprite of the sample's store.
        store->AddGroup(kPictureGroup).Add("pic", "ui/title/title_logo");
        // Ownership passes to the registry here and store is null afterwards, so groups have to be
        // added above this line.
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        data = loader->gameObject()->AddComponent<game::MasterData>();
        data->Initialize();
        // The load is a coroutine, and the constructor keeps the host running until it ends, so a
        // test body starts with the master data in place. A load that does not end within the
        // limit is reported as a failure instead of hanging.
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        EXPECT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 60));
        EXPECT_TRUE(data->IsLoaded());
        eng::GameObject* holder = eng::GameObject::Create("Sound");
        // The holder stays inactive while its components are added, so the engine has its
        // configuration before the object becomes active and Initialize is called.
        holder->SetActive(false);
        holder->AddComponent<game::SoundEngine>()->configurationAsset =
            engine().assets().LoadText("sound/engine_config");
        holder->AddComponent<game::SoundBankRegistry>();
        sound = holder->AddComponent<game::SoundManager>();
        holder->SetActive(true);
        sound->Initialize();
        eng::Object::DontDestroyOnLoad(holder);
        // The set's start asks for the cache's fixed groups, which the registry lacks: nothing to wait for.
        game::SceneSetBSeams::Current().buildChart = [] {
            game::ChartAssetCache::Instance().StartFixedLoads();
        };
        game::SceneSetBSeams::Current().releaseChart = nullptr;
    }

    // The destructor body runs before the members are destroyed, so the chart lets go of its nodes
    // while the rows they point at still exist.
    ~ChartSetFixture() override { game::ChartBuilder::Shared().Release(); }

    // Scene set B current and in state 1 with every scene marked ready; the host, or null on failure.
    game::SceneSetHostB* BringUpSetB() {
        set = ChangeTo<game::SceneSetControllerB>();
        auto* root = dynamic_cast<game::SceneSetHostB*>(set->GetMainEntry()->root.get());
        const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;
        // Marking the scenes ready waits for the last scene's enter line in the journal. Exactly
        // one such line is wanted; a count of two does not pass.
        EXPECT_TRUE(host.RunUntil(
            [&] {
                return std::count(scene_test::Journal().begin(), scene_test::Journal().end(),
                                  "enter " + names.back()) == 1;
            },
            60));
        for (const std::string& name : names)
            root->MarkSceneReady(name);
        EXPECT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 10));
        // HasFailure looks at the whole test so far, so an earlier failed check, even one in the
        // constructor, also gives null.
        return HasFailure() ? nullptr : root;
    }

    // A node of the shared chart: its row's int 0 id, int 1 preview key and int 2 shown flag.
    game::ChartNode* AddNode(std::int32_t id, std::int32_t previewKey = 0, std::int32_t shown = 1,
                             std::int32_t group = 0) {
        rows.push_back(master_test::MakeRecord<game::Table85Record>({{0, id}, {1, previewKey}, {2, shown}}));
        auto node = std::make_unique<game::ChartNode>();
        node->row = rows.back().get();
        node->id = id;
        // Group 0 stands for the node's own id: AddNode(7) gets key 7, and AddNode(8, 0, 1, 7)
        // joins it under key 7.
        node->groupKey = group != 0 ? group : id;
        game::ChartModel& chart = game::ChartBuilder::Shared();
        // The first node added under a key becomes the representative and enters the group list;
        // later ones are linked to it. The order of the calls therefore decides which node leads
        // the group.
        if (chart.GroupRepresentative(node->groupKey) == nullptr) {
            node->representative = true;
            chart.groups.emplace_back(node->groupKey, node.get());
        } else {
            chart.GroupRepresentative(node->groupKey)->LinkNode(node.get());
        }
        // Moving the unique_ptr does not move the node, so the pointers stored above stay valid.
        // The chart owns the node, and the returned pointer is good until the chart releases it.
        chart.nodes.push_back(std::move(node));
        return chart.nodes.back().get();
    }

    // A record with int 0 and text 0 (a preview record: its id and model name).
    const game::MasterRecord* Record(std::int32_t id, const std::string& text) {
        // The record itself does not move when rows grows, so the pointer handed out lasts as long
        // as the fixture.
        rows.push_back(master_test::MakeRecord<game::AssetRecord>({{0, id}}, {{0, text}}));
        return rows.back().get();
    }

    // Searches the console entries for a substring, so a test can name just the telling part of a
    // message.
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    game::MasterData* data = nullptr;
    game::SoundManager* sound = nullptr;
    game::CameraManager* cameraManager = nullptr;
    game::UiFader* fader = nullptr;
    // Null until BringUpSetB has run.
    std::shared_ptr<game::SceneSetControllerB> set;
    std::vector<std::unique_ptr<game::MasterRecord>> rows;
};

}  // namespace chart_test
