// Mistwood Road's locked gate, ledge and mist and the Lantern Shrine's brazier and treasure room, built from
// the sample's maps the way the field builds them, and met by the running game's player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SamplePrefabs.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldFadeSprite.h"
#include "game/field/actors/FieldPartsActor.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldSwitchAreas.h"

namespace {

constexpr std::int32_t kGateRoadMapId = 2;
constexpr std::int32_t kTreasureShrineMapId = 3;
// The map flag (kind 0) of the road's gate.
constexpr std::int32_t kGateFlag = 30;

class SwitchKindsPlayTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterField();
        ASSERT_FALSE(game::MainSceneRoot::RequestFieldAssets(true));
        ASSERT_TRUE(host.RunUntil([] { return game::MainSceneRoot::RequestFieldAssets(false); }, 100));
        game::FieldCommonTables::InstallLoaded();
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        builder = game::FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("FieldHolder")->transform());
        builder->poolParent = eng::GameObject::Create("ViewPool")->transform();
        builder->LoadResources(game::FieldSpriteEffectManager::Instance());
    }

    // The field's map-load routine: load, update until done, run the build routine to its end, finish.
    game::FieldEntity* LoadAndBuild(std::int32_t mapId, const std::string& name) {
        game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
        game::MapLoadRequest request;
        request.SetDestination(mapId, 0, 0);
        loader.Load(request, true);
        const bool loaded = host.RunUntil(
            [&loader] {
                loader.Update();
                return loader.IsLoadDone();
            },
            2000);
        if (!loaded || loader.HasFailed())
            return nullptr;
        eng::Routine build = builder->BuildMapCoroutine(loader.GetRequest());
        loader.Finish();
        if (!host.RunUntil([&build] { return !build.MoveNext(); }, 400))
            return nullptr;
        return builder->GetHeldMap(name);
    }

    template <class T>
    static T* Only(game::FieldEntity& map) {
        std::vector<T*> found = map.GetRootObject()->GetComponentsInChildren<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }

    // The running game's player (the builder's cursor actor from the sample's prefab) among the map's
    // objects.
    game::FieldPlayerActor* PlacePlayer(const eng::Transform* parent, const eng::Vector3& at) {
        auto* player = dynamic_cast<game::FieldPlayerActor*>(builder->CreateCursorActor());
        if (player == nullptr)
            return nullptr;
        player->transform()->SetParent(const_cast<eng::Transform*>(parent), false);
        player->Place(at, 9, 1);
        host.RunFrames(2);
        return player;
    }

    // One step of a tile by (dx, dy), run until it is over; answers where the player ends.
    eng::Vector3 Step(game::FieldActor& who, int dx, int dy) {
        eng::Vector3 target = who.transform()->localPosition() + eng::Vector3{dx * 16.0f, dy * 16.0f, 0.0f};
        who.MoveTo(target, 0, "", false, std::nullopt, 0.25f);
        for (int i = 0; i < 120 && who.IsStepping(); ++i)
            host.RunFrames(1);
        return who.transform()->localPosition();
    }

    std::shared_ptr<game::FieldMapBuilder> builder;
};

// The gate's box is open towards down only: shut, it refuses a step up through it; once the gate's map flag
// is set the switch triggers on its next frame and the way is open.
TEST_F(SwitchKindsPlayTest, TheRoadsLockedGateRefusesThePlayerUntilItsFlagIsSet) {
    game::FieldEntity* road = LoadAndBuild(kGateRoadMapId, "location.mistwood_road");
    ASSERT_NE(road, nullptr) << game::FieldMapLoader::Instance().GetFailure() << builder->GetBuildError();
    auto* gate = Only<game::MapSwitchObject>(*road);
    auto* box = Only<game::FieldCollisionBox>(*road);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(gate->IsArmed()) << "the map's set-up arms it";
    EXPECT_FALSE(gate->IsTriggered());
    EXPECT_TRUE(box->gameObject()->activeSelf());

    const eng::Vector3 below = box->transform()->localPosition() - eng::Vector3{0.0f, 16.0f, 0.0f};
    game::FieldPlayerActor* player = PlacePlayer(box->transform()->parent(), below);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Step(*player, 0, 1).y, below.y) << "shut: the step up is refused";

    game::MapFlagUtil::SetFlag(0, kGateFlag, 1);
    host.RunFrames(1);
    EXPECT_TRUE(gate->IsTriggered());
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the triggered switch opens its box";
    EXPECT_EQ(Step(*player, 0, 1).y, below.y + 16.0f) << "open: the player walks through";

    gate->ResetSwitch();
    EXPECT_FALSE(game::MapFlagUtil::IsFlagOn(0, kGateFlag));
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "a reset shuts it again";
}

// The ledge's jump area sends the player two tiles down once it stops in it, in move mode 6, and walking
// comes back once the jump is over. The field map controller runs this check every frame.
TEST_F(SwitchKindsPlayTest, ThePlayerJumpsDownTheRoadsLedge) {
    game::FieldEntity* road = LoadAndBuild(kGateRoadMapId, "location.mistwood_road");
    ASSERT_NE(road, nullptr) << game::FieldMapLoader::Instance().GetFailure() << builder->GetBuildError();
    auto* ledge = Only<game::FieldJumpArea>(*road);
    ASSERT_NE(ledge, nullptr);
    EXPECT_TRUE(ledge->IsEnabled());
    ASSERT_TRUE(ledge->IsJumpEnabled());

    // The middle of the area, in the map root's space (the area's rectangle is in it).
    const eng::Vector3 top{ledge->area.x + 8.0f, ledge->area.y - 8.0f, 0.0f};
    game::FieldPlayerActor* player = PlacePlayer(ledge->transform()->parent(), top);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(ledge->Contains(player->transform()->position()));
    ledge->CheckActor(*player);
    EXPECT_EQ(player->GetMoveMode(), game::FieldJumpArea::kJumpMoveMode);
    for (int i = 0; i < 120 && player->IsStepping(); ++i) {
        host.RunFrames(1);
        ledge->CheckActor(*player);
    }
    ledge->CheckActor(*player);
    const eng::Vector3 landed = player->transform()->localPosition();
    EXPECT_EQ((eng::Vector2{landed.x, landed.y}), (eng::Vector2{top.x, top.y - 32.0f})) << "two tiles down";
    EXPECT_EQ(player->GetMoveMode(), 0) << "walking again";
}

TEST_F(SwitchKindsPlayTest, TheRoadsMistIsAFadingSpriteOfItsPicture) {
    game::FieldEntity* road = LoadAndBuild(kGateRoadMapId, "location.mistwood_road");
    ASSERT_NE(road, nullptr) << game::FieldMapLoader::Instance().GetFailure() << builder->GetBuildError();
    auto* mist = Only<game::FieldFadeSprite>(*road);
    ASSERT_NE(mist, nullptr);
    ASSERT_NE(mist->GetSpriteTexture(), nullptr);
    mist->StartFadeByName(game::FieldFadeSprite::kFadeOutCommand, 0.25f);
    host.RunFrames(20);
    EXPECT_FALSE(mist->IsFading());
    EXPECT_EQ(mist->renderer->color().a, 0.0f);
}

// The brazier's flame frames are its parts; the treasure room groups its vault.
TEST_F(SwitchKindsPlayTest, TheShrinesBrazierPlaysItsFlameOnceAndItsTreasureRoomGroupsItsVault) {
    game::FieldEntity* shrine = LoadAndBuild(kTreasureShrineMapId, "location.lantern_shrine_1f");
    ASSERT_NE(shrine, nullptr) << game::FieldMapLoader::Instance().GetFailure() << builder->GetBuildError();
    auto* brazier = Only<game::FieldPartsActor>(*shrine);
    ASSERT_NE(brazier, nullptr);
    ASSERT_NE(brazier->GetParts(), nullptr);
    ASSERT_FALSE(brazier->GetParts()->empty()) << "the animated tiles under it";
    EXPECT_FALSE(brazier->IsBusy()) << "at its end until played";
    brazier->SetPhase(0.0f);
    brazier->PlayAllByMode(0);
    EXPECT_TRUE(brazier->IsBusy());
    host.RunFrames(40);
    EXPECT_FALSE(brazier->IsBusy()) << "one pass of 400 ms";

    std::vector<game::FieldTimerArea*> rooms =
        shrine->GetRootObject()->GetComponentsInChildren<game::FieldTimerArea>(true);
    ASSERT_EQ(rooms.size(), 2u);
    game::FieldTimerArea* room = rooms[0]->GetTimerKey() == "1_21" ? rooms[0] : rooms[1];
    game::FieldTimerArea* vault = room == rooms[0] ? rooms[1] : rooms[0];
    EXPECT_EQ(vault->GetTimerKey(), "1_22");
    ASSERT_NE(room->GetInnerAreas(), nullptr);
    ASSERT_EQ(room->GetInnerAreas()->size(), 1u);
    EXPECT_EQ(room->GetInnerAreas()->front().get(), vault);
    room->ToggleInnerAreas();
    EXPECT_FALSE(vault->IsEnabled());
}

}  // namespace
