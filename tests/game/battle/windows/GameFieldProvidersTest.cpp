// Variant 6's field providers, asked through the hub as the field asks them, and the background map preload
// builder over a builder of the sample's maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/windows/AssetNameAdditions.h"
#include "game/battle/windows/FieldCameraParams.h"
#include "game/battle/windows/FieldStartRules.h"
#include "game/battle/windows/IdRemapProvider.h"
#include "game/battle/windows/MapPreloadBuilder.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/hooks/FieldStartRule.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/IdMapRule.h"
#include "game/data/hooks/NameTableHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/rules/Variant6FormationRule.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::ServiceHub;

// The fixture adds no setup of its own, so each test installs the providers it needs in the hub
// and reads them back through the hub instead of calling the provider object.
class GameFieldProvidersTest : public EngineTest {};

// The two out-parameters a and b are reused for each range, so every pair is checked before the
// next call overwrites it.
TEST_F(GameFieldProvidersTest, TheCameraValuesReachTheFieldThroughTheViewRules) {
    ServiceHub::Instance().InstallProvider(std::make_shared<game::FieldCameraParams>());
    const game::FieldViewRules& rules = ServiceHub::Instance().Exposed<game::FieldViewRules>();
    float a = 0.0f;
    float b = 0.0f;
    rules.GetFieldOfViewRange(a, b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(60.0f, 35.0f));
    rules.GetAltitudeRange(a, b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(0.4f, 1.2f));
    struct Offset {
        float value;
        float from;
        float to;
    };
    // In all three cases the second bound is 0.4 times the offset: 10 gives 4 and -10 gives -4.
    // The first bound is 320 for the positive offset and 0 for the other two. The second bound is
    // compared with float tolerance, the first exactly.
    for (const Offset& c :
         {Offset{0.0f, 0.0f, 0.0f}, Offset{10.0f, 320.0f, 4.0f}, Offset{-10.0f, 0.0f, -4.0f}}) {
        rules.GetBillboardAltitudeRange(c.value, a, b);
        EXPECT_EQ(a, c.from) << c.value;
        EXPECT_FLOAT_EQ(b, c.to) << c.value;
    }
    // Kind 2 has a tilt of its own; the neighbours 1 and 3, and the negative kind -1, share one
    // value, so an unlisted kind must get an answer too.
    for (std::int32_t kind : {0, 1, 3, -1})
        EXPECT_EQ(rules.GetTiltRange(kind), -55.0f) << kind;
    EXPECT_EQ(rules.GetTiltRange(2), -20.0f);
    EXPECT_EQ(rules.GetFacing({-1.0f, 0.0f}), (eng::Vector2{0.0f, 1.0f})) << "whatever the facing";
    EXPECT_EQ(rules.GetCameraSize(), 96);
    EXPECT_EQ(rules.GetBlendCurve()(0.5f).x, 0.5f);

    // Taking the provider out puts the hook back on its default answer, 16 instead of 96. The
    // rules are asked for again here because the reference above was obtained while the provider
    // was installed.
    ServiceHub::Instance().GetSideHook<game::ExposingHook<game::FieldViewRules>>().SetProvider(nullptr);
    EXPECT_EQ(ServiceHub::Instance().Exposed<game::FieldViewRules>().GetCameraSize(), 16);
}

TEST_F(GameFieldProvidersTest, TheIdTableMapsSevenIdsAndIsEmptyWithoutTheVariant) {
    // This has to run before the provider goes in, and it relies on no id map provider being
    // installed when the test starts.
    EXPECT_TRUE(ServiceHub::Instance().Exposed<game::IdMapRule>().GetMap().empty());
    ServiceHub::Instance().InstallProvider(std::make_shared<game::IdRemapProvider>());
    // The whole map is compared, so an extra pair fails as surely as a missing one. The ids are
    // not shifted by a constant: 6, 7 and 8 become 3, 1 and 2.
    EXPECT_EQ(ServiceHub::Instance().Exposed<game::IdMapRule>().GetMap(),
              (game::IdMapRule::Map{{7, 1}, {8, 2}, {6, 3}, {11, 6}, {14, 7}, {13, 8}, {15, 9}}));
}

TEST_F(GameFieldProvidersTest, TheAssetNameTableGainsOneEntryInEachWindowGroup) {
    // The hook is fetched before the provider is installed and used afterwards, so installing must
    // fill this same hook object, not replace it.
    const auto& hook = ServiceHub::Instance().GetSideHook<game::NameTableHook>();
    ServiceHub::Instance().InstallProvider(std::make_shared<game::AssetNameAdditions>());
    // The window table starts with an entry to show that the edit adds to what is there; the list
    // table starts empty to show that it needs nothing to build on.
    game::NameTableProvider::Names windows{{"ItemList", "Window/ItemList"}};
    game::NameTableProvider::Names lists;
    hook.EditWindowNames(windows);
    hook.EditListWindowNames(lists);
    EXPECT_EQ(windows, (game::NameTableProvider::Names{{"ItemList", "Window/ItemList"},
                                                       {"SlotEditorFrame", "Window/SlotEditorFrame_v6"}}));
    EXPECT_EQ(lists, (game::NameTableProvider::Names{{"SlotEditorList", "Window/SlotEditorList_v6"}}));
}

// The leader slot over a formation of the character ids (0: empty) in formation 325, whose layout rule gives
// four slots.
class FieldStartRulesTest : public EngineTest {
protected:
    // Both providers are needed: the leader rule walks the slots that the formation rule's layout
    // allows. User data is reached through a shared instance, so it is cleared to keep formations
    // and characters from elsewhere out of these cases.
    FieldStartRulesTest() {
        ServiceHub::Instance().InstallProvider(std::make_shared<game::Variant6FormationRule>());
        ServiceHub::Instance().InstallProvider(std::make_shared<game::FieldStartRules>());
        game::UserDataManager::Instance().Clear();
    }
    // The position of an id in the list is its slot number. The formation is replaced on each call
    // while owned characters are added to those already there, so after the second call in the
    // test below 12 and 13 are still owned beside 14.
    static void SetFormation(std::int32_t formationId, const std::vector<std::int32_t>& ids) {
        auto& data = game::UserDataManager::Instance();
        data.SetActiveFormationId(formationId);
        data.Formation().clear();
        for (std::int32_t id : ids) {
            data.Formation().push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));
            // The entry was already pushed, so an empty slot still takes up its position; what is
            // skipped is the owned character. {0, 0, 12, 13} gives four entries and two
            // characters.
            if (id == 0)
                continue;
            game::CharacterSaveBlock block;
            block.Id = id;
            data.Characters().push_back(std::make_shared<game::OwnedCharacter>(std::move(block)));
        }
    }
    // Writes the saved slot, runs the rule and reads the same location state back, since the rule
    // returns nothing and changes the state in place. A saved value of -1 means no leader has been
    // chosen.
    static std::int32_t LeaderAfterEnsure(std::int32_t saved) {
        game::FieldLocationState::Instance().SetLeaderSlot(saved);
        ServiceHub::Instance().Exposed<game::FieldStartRule>().EnsureLeaderSlot();
        return game::FieldLocationState::Instance().location.leaderSlot;
    }
};

TEST_F(FieldStartRulesTest, NoLeaderTakesTheFirstOccupiedSlotOfTheLayoutAndAChosenOneStays) {
    SetFormation(game::Variant6FormationRule::kSpecialFormation, {0, 0, 12, 13});
    EXPECT_EQ(LeaderAfterEnsure(-1), 2);
    EXPECT_EQ(LeaderAfterEnsure(3), 3) << "a slot already chosen stays";
    EXPECT_EQ(LeaderAfterEnsure(0), 0) << "even an empty one: the field's own check replaces it";
    SetFormation(game::Variant6FormationRule::kSpecialFormation, {0, 0, 0, 0, 14});
    EXPECT_EQ(LeaderAfterEnsure(-1), -1) << "slot 4 lies past the layout's four";
    SetFormation(1, {11});
    EXPECT_EQ(LeaderAfterEnsure(-1), -1) << "formation 1's layout rule is 0: no slot is looked at";
}

// A preload builder over a builder of the sample's master data; map 1 is held by the scene's builder.
class MapPreloadBuilderTest : public CopiedDataTest {
protected:
    // The master data is loaded before the first request is asked for its map name. EXPECT_TRUE is
    // used because gtest's ASSERT macros return from the function and so cannot be used in a
    // constructor.
    MapPreloadBuilderTest() {
        EXPECT_TRUE(LoadAll());
        scene->HoldMap(std::make_shared<game::FieldEntity>(
            1, std::make_shared<game::FieldMapView>(Request(1)->GetMapName())));
        preload = std::make_shared<game::MapPreloadBuilder>(*scene);
    }
    // Every call makes a new request object, so a test that queues Request(2) and then asks about
    // Request(2) passes two different objects. The builder therefore has to recognise a map by its
    // destination, not by the pointer.
    static std::shared_ptr<const game::MapLoadRequest> Request(std::int32_t mapId) {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, 1, 0);
        return request;
    }

    std::shared_ptr<game::FieldMapBuilder> scene = std::make_shared<game::FieldMapBuilder>();
    // Declared after the scene builder it is made from, so the fixture releases it first.
    std::shared_ptr<game::MapPreloadBuilder> preload;
};

TEST_F(MapPreloadBuilderTest, AMapLoadingOrQueuedIsRefusedAndAHeldMapAlwaysTaken) {
    EXPECT_NE(preload->Find(Request(1)->GetMapName()), nullptr) << "the scene's held maps are shared";
    EXPECT_TRUE(preload->CanEnqueue(*Request(2))) << "an empty queue";
    // Map 2 goes in ahead of map 1, so the first update must take 2 and leave 1 as the single
    // queued request.
    preload->Enqueue(Request(2));
    preload->Enqueue(Request(1));
    EXPECT_FALSE(preload->CanEnqueue(*Request(2))) << "queued";
    EXPECT_TRUE(preload->CanEnqueue(*Request(1))) << "held, though queued";
    EXPECT_TRUE(preload->CanEnqueue(*Request(3)));

    // The first update moves the front request out of the queue and lays out its steps without
    // finishing one. False means there is more to do, against the true returned after disposal.
    // The ten steps are 1 + 1 + 6 + 1 + 1.
    EXPECT_FALSE(preload->Update());
    ASSERT_NE(preload->GetCurrentRequest(), nullptr);
    EXPECT_EQ(preload->GetCurrentRequest()->GetMapId(), 2);
    EXPECT_EQ(preload->GetQueuedCount(), 1u);
    EXPECT_FALSE(preload->CanEnqueue(*Request(2))) << "loading";
    EXPECT_EQ(preload->GetPendingStepCount(), 10u) << "request, preparation, the six asset steps, build, end";
}

TEST_F(MapPreloadBuilderTest, AHeldMapRunsOnlyTheRequestAndCompletionSteps) {
    preload->Enqueue(Request(1));
    // One update lays out the steps and the next runs them, which is why the count goes from 2 to
    // 0 over two calls. The third update checks that an idle builder with an empty queue stays
    // idle.
    preload->Update();
    EXPECT_EQ(preload->GetPendingStepCount(), 2u);
    preload->Update();
    EXPECT_EQ(preload->GetPendingStepCount(), 0u) << "both finish in one frame";
    EXPECT_EQ(preload->GetCurrentRequest(), nullptr) << "the completion clears the request";
    preload->Update();
    EXPECT_EQ(preload->GetPendingStepCount(), 0u);
    // Map 1 was held before the preload, so a second entry here would mean the short path had
    // stored it again.
    EXPECT_EQ(scene->HeldMapCount(), 1u);
}

TEST_F(MapPreloadBuilderTest, DisposeDropsTheQueueEndsTheLoadAndDisablesTheUpdates) {
    preload->Enqueue(Request(2));
    preload->Enqueue(Request(3));
    // After one task update map 2 is loading and map 3 is still queued, so the disposal has both a
    // running load and a waiting request to drop.
    auto task = game::MapPreloadBuilder::CreateUpdateTask(preload);
    task->Start();
    task->Update();
    EXPECT_EQ(preload->GetQueuedCount(), 1u) << "the task runs the builder's frame";
    preload->Dispose();
    EXPECT_FALSE(preload->IsEnabled());
    EXPECT_EQ(preload->GetQueuedCount(), 0u);
    EXPECT_EQ(preload->GetCurrentRequest(), nullptr);
    EXPECT_EQ(preload->GetPendingStepCount(), 0u);
    EXPECT_TRUE(preload->Update()) << "nothing more once disabled";
    task->End();
}

TEST_F(MapPreloadBuilderTest, TheEntityKindsWithAssetsOfTheirOwnAreHandledBeforeTheyAreBuilt) {
    // A new record is made for each kind, all with masterId 4. Four of the 21 kinds are handled,
    // and each adds one registration although the master id is the same.
    for (std::int32_t kind = 0; kind <= 20; ++kind) {
        game::MapObjectDef record(1);
        record.type = kind;
        record.masterId = 4;
        const bool handled = kind == 5 || kind == 6 || kind == 10 || kind == 17;
        EXPECT_EQ(preload->RegisterEntityAsset(record), handled) << kind;
    }
    game::MapObjectDef withoutRecord(1);
    // The masterId is left unset on purpose: the kind alone decides whether the record counts as
    // handled, and the registered count below stays at 4.
    withoutRecord.type = 5;
    EXPECT_TRUE(preload->RegisterEntityAsset(withoutRecord)) << "handled, with nothing to register";
    EXPECT_EQ(preload->GetRegisteredEntityCount(), 4);
}

// The sample's maps and events copied, and the loader's builder set up as the field scene sets it: a holder,
// an empty map root, plain prefabs for the map objects and one for actors, and the field's cameras.
class MapPreloadRoadTest : public CopiedDataTest {
protected:
    // Must be the name that map 2 resolves to; the test asserts this before it looks the built map
    // up by name.
    static constexpr const char* kRoad = "location.mistwood_road";

    MapPreloadRoadTest() {
        copy.CopyMaps();
        // Without the recursive option std::filesystem::copy takes the files directly inside the
        // directory and does not descend into subdirectories. It throws if a file is already at
        // the destination.
        std::filesystem::copy(testing_support::SampleDataRoot() / "events", copy.root() / "events");
        EXPECT_TRUE(LoadAll());
        // The catalog is reached through static calls and can already hold these names from an
        // earlier fixture. Checking one name is enough because the three are registered together.
        if (!eng::PrefabCatalog::Contains("test/preload_root")) {
            eng::PrefabCatalog::Register("test/preload_root", [](eng::GameObject*) {});
            eng::PrefabCatalog::Register("test/preload_actor", [](eng::GameObject* root) {
                root->AddComponent<game::FieldProxyActor>();
            });
            eng::PrefabCatalog::Register("test/preload_object", [](eng::GameObject* root) {
                root->AddComponent<game::MapObjectComponent>();
            });
        }
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        // This is the loader's own builder, not a fresh one as in the fixture above, so the
        // preloader adds its map to the builder the loader uses.
        scene = game::FieldMapLoader::GetBuilder();
        scene->SetHolder(eng::GameObject::Create("Holder")->transform());
        scene->GetPrefabs().mapRoot = engine().assets().LoadPrefab("test/preload_root");
        for (std::int32_t type : {0, 2, 3, 13, 14, 25, 26})
            scene->GetPrefabs().byType[type] = engine().assets().LoadPrefab("test/preload_object");
        scene->GetPrefabs().actor = engine().assets().LoadPrefab("test/preload_actor");
    }

    std::shared_ptr<game::FieldMapBuilder> scene;
};

TEST_F(MapPreloadRoadTest, AQueuedMapIsBuiltInTheBackgroundAndHeldWithoutBecomingCurrent) {
    auto preload = std::make_shared<game::MapPreloadBuilder>(*scene);
    auto road = std::make_shared<game::MapLoadRequest>();
    road->SetDestination(2, 1, 0);
    ASSERT_EQ(road->GetMapName(), kRoad);
    preload->Enqueue(road);
    auto task = game::MapPreloadBuilder::CreateUpdateTask(preload);
    task->Start();
    // The condition also does the work: each poll advances the preload by one task update. All
    // three checks are needed, because there is no current request before the first one is taken
    // either; the queue and the steps must be empty as well.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            task->Update();
            return preload->GetCurrentRequest() == nullptr && preload->GetPendingStepCount() == 0 &&
                   preload->GetQueuedCount() == 0;
        },
        2000))
        << "the preload never ended";
    // Checked before the map is looked up, so a failed load shows up as a load error and not just
    // as a missing map.
    EXPECT_FALSE(preload->TakeLoadError().has_value());
    game::FieldEntity* built = scene->GetHeldMap(kRoad);
    ASSERT_NE(built, nullptr) << "the scene's builder holds the map the preloader built";
    // The pointers are compared, so both builders must hand out the same entity and not two builds
    // of one map.
    EXPECT_EQ(preload->Find(kRoad), built);
    ASSERT_NE(built->GetChildren(), nullptr);
    EXPECT_EQ(built->GetChildren()->size(), 65u)
        << "every object of the road, as the scene's own load builds them";
    EXPECT_EQ(scene->GetCurrentMap(), nullptr) << "a preloaded map is not entered";
    EXPECT_TRUE(preload->CanEnqueue(*road)) << "a held map is always taken";
    task->End();
}

}  // namespace
