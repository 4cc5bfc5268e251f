// The sample's area map content in the booted game: the map points of its tables, the icon set, the area map
// overlay and the mini-map built from the sample's prefabs. The field HUD does not own them yet, so the test
// does what it will: it builds the points, builds the icon set and feeds both views.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/app/BootTestSupport.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/MapPointData.h"
#include "game/ui/managers/MiniMapView.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "support/EngineTest.h"

namespace {

using game::MapPointData;
using game::SampleAreaMapPrefabs;

// Mistwood Road as the mini-map reads it: 40 x 12 tiles, no loops; its marker icons are the icon set's.
class MistwoodRoadInfo final : public game::IFieldMapInfo {
public:
    explicit MistwoodRoadInfo(game::SpriteIconSet* icons) : icons_(icons) {}
    std::int32_t GetMapId() const override { return 2; }
    std::int32_t GetWidth() const override { return 40; }
    std::int32_t GetHeight() const override { return 12; }
    std::int32_t GetLoop(std::int32_t /*number*/) const override { return 0; }
    eng::Vector2 GetOriginOffset() const override { return {0.0f, 0.0f}; }
    eng::Sprite* GetMarkerSprite(std::int32_t iconId) const override { return icons_->GetSpriteById(iconId); }

    // A point of the 800-unit drawing (y downward) in the map's world pixels (centred on the origin, y up).
    eng::Vector2 ToWorld(const eng::Vector2& drawing) const {
        const float w = 16.0f * GetWidth(), h = 16.0f * GetHeight();
        return {drawing.x / 800.0f * w - w / 2.0f, h / 2.0f - drawing.y / 800.0f * h};
    }

private:
    game::SpriteIconSet* icons_;
};

class SampleAreaMapPlayTest : public EngineTest {
protected:
    // The map's points from the point table, set up with the location table's members and the map table's
    // titles, marked with `flag`, and linked among themselves.
    static std::vector<std::unique_ptr<MapPointData>> PointsOf(std::int32_t mapId, bool flag) {
        std::vector<const game::MasterRecord*> locations;
        for (const game::LocationRecord& location : *game::RecordLookup::All<game::LocationRecord>())
            locations.push_back(&location);
        std::vector<std::unique_ptr<MapPointData>> points;
        for (const game::Table34Record& record : *game::RecordLookup::All<game::Table34Record>())
            if (record.GetInt(1) == mapId) {
                points.push_back(std::make_unique<MapPointData>(record));
                points.back()->Setup(locations, *game::RecordLookup::All<game::MapRecord>(), flag);
            }
        std::vector<MapPointData*> all;
        for (const auto& point : points)
            all.push_back(point.get());
        for (MapPointData* point : all)
            point->CollectLinks(all);
        return points;
    }

    eng::GameObject* LoadPrefab(const char* name) {
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        EXPECT_TRUE(loader->TryLoadByName<eng::GameObject>(SampleAreaMapPrefabs::kGroup, name, false))
            << name;
        EXPECT_TRUE(
            host.RunUntil([&] { return loader->IsLoadedByName(SampleAreaMapPrefabs::kGroup, name); }, 60))
            << name;
        return loader->GetByName<eng::GameObject>(SampleAreaMapPrefabs::kGroup, name);
    }

    // The atlas sprite's name (the atlas hands out copies, named after their original).
    static std::string NameOf(const eng::Sprite* sprite) {
        if (sprite == nullptr)
            return "(none)";
        std::string name = sprite->name();
        const std::string suffix = "(Clone)";
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.erase(name.size() - suffix.size());
        return name;
    }
    static std::string SpriteName(const eng::Image* image) {
        return image != nullptr ? NameOf(image->sprite()) : std::string("(none)");
    }

    void BootToData() {
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 1200));
        ASSERT_NE(game::AssetLoader::Instance(), nullptr);
    }
};

TEST_F(SampleAreaMapPlayTest, TheSampleTablesGiveEachTownAndRoadPointItsTitleMembersAndLinks) {
    BootToData();
    const auto emberford = PointsOf(1, true);
    ASSERT_EQ(emberford.size(), 3u) << "the inn, the shop and the elder";
    const auto road = PointsOf(2, true);
    ASSERT_EQ(road.size(), 2u) << "the signpost and the gate";
    const MapPointData& gate = *road[1];
    EXPECT_EQ(gate.id, 202);
    EXPECT_EQ(gate.param, 14);
    EXPECT_EQ(gate.position, eng::Vector2(410, 367));
    EXPECT_EQ(gate.title, "map.mistwood_road");
    ASSERT_TRUE(gate.members.has_value());
    ASSERT_EQ(gate.members->size(), 1u) << "the road's one location";
    EXPECT_EQ((*gate.members)[0]->GetId(), 2);
    ASSERT_TRUE(gate.links.has_value());
    EXPECT_EQ(*gate.links, (std::vector<MapPointData*>{road[0].get(), road[1].get()}))
        << "each point of a map links to every point of it, itself included";
    EXPECT_EQ(emberford[2]->title, "map.emberford");
    EXPECT_EQ(emberford[2]->position, eng::Vector2(217, 200)) << "the elder's tile (6, 4) on 24 x 18";
}

TEST_F(SampleAreaMapPlayTest, TheIconSetAnswersTheFixedIdsTheSampleTableAndWarnsForAnUnknownId) {
    BootToData();
    auto* icons = LoadPrefab(SampleAreaMapPrefabs::kIconSetName)->GetComponent<game::SpriteIconSet>();
    ASSERT_NE(icons, nullptr);
    icons->Build();
    const auto name = [&](std::int32_t id) { return NameOf(icons->GetSpriteById(id)); };
    EXPECT_EQ(name(0), "map_player");
    EXPECT_EQ(name(2), "map_point") << "a point's second icon is kind 7";
    EXPECT_EQ(name(3), "map_marker") << "the id markers' icon is kind 6";
    EXPECT_EQ(name(10), "map_inn");
    EXPECT_EQ(name(14), "map_gate");
    const std::size_t before = console().entries().size();
    EXPECT_EQ(icons->GetSpriteById(99), nullptr);
    ASSERT_EQ(console().entries().size(), before + 1);
    EXPECT_NE(console().entries().back().text.find("99"), std::string::npos);

    // The game's unload of unused assets (a map change, the return from a battle) frees the atlas read from
    // the store: the next lookup reads it again, without a warning.
    const std::shared_ptr<eng::AsyncOperation> unload = eng::Resources::UnloadUnusedAssets();
    ASSERT_TRUE(host.RunUntil([&unload] { return unload->isDone(); }, 10));
    EXPECT_FALSE(icons->atlas) << "the store's atlas was freed";
    EXPECT_EQ(name(0), "map_player");
    EXPECT_EQ(name(10), "map_inn");
    EXPECT_TRUE(icons->atlas);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no atlas"), 0u);
    icons->Release();
}

TEST_F(SampleAreaMapPlayTest, TheRoadsPointsShowOnTheAreaMapOverlayAndTheMiniMapFollowsThePlayer) {
    BootToData();
    auto* icons = LoadPrefab(SampleAreaMapPrefabs::kIconSetName)->GetComponent<game::SpriteIconSet>();
    ASSERT_NE(icons, nullptr);
    icons->Build();
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");

    // The area map: the marked points take the pool's last free slots, at their drawing positions, each
    // with its own icon; the player's icon is drawn over them.
    eng::GameObject* areaPrefab = LoadPrefab(SampleAreaMapPrefabs::kAreaMapName);
    ASSERT_NE(areaPrefab, nullptr);
    auto* overlay = eng::Instantiate(areaPrefab, canvas->transform())->GetComponent<game::MapMarkerOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->Setup(icons);
    ASSERT_EQ(overlay->pool.size(), 30u);
    overlay->SetTargets(PointsOf(2, true), false);
    overlay->Show();
    game::SpriteWidget* signpost = overlay->pool[29].widget.get();
    game::SpriteWidget* gate = overlay->pool[28].widget.get();
    EXPECT_EQ(SpriteName(signpost->image.get()), "map_signpost");
    EXPECT_EQ(SpriteName(gate->image.get()), "map_gate");
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_EQ(gate->image->transform()->localPosition(), eng::Vector3(410, -367, 0));
    overlay->SetPlayerMarker({110, 300, 0}, 1, 0.0f, true);
    EXPECT_EQ(SpriteName(overlay->playerSlot.widget->image.get()), "map_player");
    EXPECT_EQ(overlay->playerSlot.widget->transform()->GetSiblingIndex(),
              overlay->slotParent->childCount() - 1);

    // The mini-map over Mistwood Road: the view shows 544 x 416 of the texture's pixels in its 128 units;
    // with the player at the gate the gate's marker is at the view's centre column and the signpost's to its
    // left.
    eng::GameObject* miniPrefab = LoadPrefab(SampleAreaMapPrefabs::kMiniMapName);
    ASSERT_NE(miniPrefab, nullptr);
    auto* mini = eng::Instantiate(miniPrefab, canvas->transform())->GetComponent<game::MiniMapView>();
    ASSERT_NE(mini, nullptr);
    ASSERT_NE(mini->maskTexture.get(), nullptr) << "the prefab's mask texture";
    MistwoodRoadInfo road(icons);
    mini->Setup(&road, eng::Texture2D::Create(1024, 1024, "mistwood_minimap"));
    EXPECT_EQ(mini->viewSize, eng::Vector2(128, 128));
    mini->SetMapSize(road.GetWidth(), road.GetHeight());
    EXPECT_EQ(mini->GetVisibleSize(), eng::Vector2(544, 416)) << "the field view, narrower than the road";
    std::vector<game::MiniMapPointSource> sources;
    for (const auto& point : PointsOf(2, true))
        sources.push_back({road.ToWorld(point->position), point->param, point->visible, {0, -1, 0}});
    const eng::Vector2 atGate = sources[1].position;
    mini->SetMarkers(std::move(sources));
    ASSERT_EQ(mini->markers.size(), 2u);
    mini->UpdateMarkers(road, {atGate.x, atGate.y, 0});
    mini->SetPlayerMarker({0, 0}, 1);
    EXPECT_EQ(SpriteName(mini->markers[1].widget->image.get()), "map_gate");
    EXPECT_FLOAT_EQ(mini->markers[1].content->position.x, 0.0f);
    EXPECT_LT(mini->markers[0].content->position.x, 0.0f);
    EXPECT_EQ(SpriteName(mini->playerMarker.widget->image.get()), "map_player");

    mini->Teardown();
    overlay->Release();
    icons->Release();
}

}  // namespace
