/*
 * Exercises the manager that creates a map's screen filters, hands them out, looks them up and
 * takes them back. The fixture supplies what it works on: a camera list, a holder transform and a
 * builder carrying one prefab per filter role. From there a test either calls Create and then
 * BuildForMap, or lets Build do both. Colour, shader-quad and overlay filters move between pools
 * and use, while the two render-texture filters stay with the manager and take turns being shown.
 * Ids starting at 10000 tie a filter to its lookup number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/FieldFilter.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/RenderTextureFilter.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldFilterManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldFilterManager;
using game::FieldMapBuilder;

// Shared setup for the tests. It stops short of creating filters, so a test can still replace
// prefabs or bind again before the pools are filled.
class FieldFilterManagerTest : public EngineTest {
protected:
    FieldFilterManagerTest() {
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The tests read cameras 10, 15 and 20 by index, so the list must reach at least that far.
        // Camera 10 carries the filtered layers, 15 draws for render filter A and 20 for B.
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        builder->SetHolder(eng::GameObject::Create("Holder")->transform());
        // Position in this list is the role index into the builder's filter prefabs, so the order
        // has to agree with the role constants such as kColorFilter and kRenderFilter.
        const std::vector<void (*)(eng::GameObject*)> builds{
            game::FieldFilterPrefabs::BuildColorFilter, game::FieldFilterPrefabs::BuildShaderQuad,
            game::FieldFilterPrefabs::BuildRenderFilter, game::FieldFilterPrefabs::BuildOverlay,
            game::FieldFilterPrefabs::BuildFilterMaterial};
        for (std::size_t role = 0; role < builds.size(); ++role) {
            const std::string address = "test/filters/" + std::to_string(role);
            // The constructor runs again for each test and the catalog is reached through static
            // calls, so an address may already be registered by an earlier test.
            if (!eng::PrefabCatalog::Contains(address))
                eng::PrefabCatalog::Register(address, builds[role]);
            builder->GetPrefabs().filters[role] = engine().assets().LoadPrefab(address);
        }
        manager.Bind(builder, nullptr);
    }

    // Gives -1 for a filter without entity data, which turns a missing record into a failed
    // comparison instead of a null dereference. The filter itself must not be null.
    static std::int32_t IdOf(const game::FieldFilter* filter) {
        return filter->GetEntityData() != nullptr ? filter->GetEntityData()->id : -1;
    }

    game::CameraManager* cameras = nullptr;
    std::shared_ptr<FieldMapBuilder> builder = std::make_shared<FieldMapBuilder>();
    FieldFilterManager manager;
};

TEST_F(FieldFilterManagerTest, CreateFillsThePoolsWithHiddenFiltersAndBuildForMapHandsThemOutInOrder) {
    manager.Create(*builder);
    ASSERT_EQ(manager.GetColorPoolSize(), 3u);
    EXPECT_EQ(manager.GetOverlayPoolSize(), 2u);
    EXPECT_EQ(manager.GetShaderQuadPoolSize(), 1u);
    ASSERT_NE(manager.RenderFilterA(), nullptr);
    ASSERT_NE(manager.RenderFilterB(), nullptr);
    EXPECT_EQ(IdOf(manager.FirstColorFilter()), 10000);
    EXPECT_FALSE(manager.FirstColorFilter()->gameObject()->activeSelf());
    EXPECT_FALSE(manager.RenderFilterA()->gameObject()->activeSelf());
    EXPECT_EQ(cameras->cameras[20]->targetTexture(), manager.RenderFilterB()->GetRenderTexture());
    EXPECT_EQ(cameras->cameras[15]->targetTexture(), manager.RenderFilterA()->GetRenderTexture());
    EXPECT_THROW(manager.Create(*builder), eng::ArgumentException) << "the ids are made already";

    const std::vector<game::FieldFilter*> filters = manager.BuildForMap(*builder);
    // Six is 3 colour filters, 1 shader quad and 2 render filters. The overlays stay in their pool
    // until asked for.
    ASSERT_EQ(filters.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(IdOf(filters[i]), 10000 + i);
        auto* colour = dynamic_cast<game::ColorFadeFilter*>(filters[i]);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->Parameter()->Color.r, FieldFilterManager::kDefaultColor.r);
        EXPECT_EQ(colour->Parameter()->Color.a, 0.0f);
        EXPECT_EQ(colour->GetMaterial()->renderQueue, 2454);
        EXPECT_EQ(colour->transform()->parent(), builder->GetHolder());
        EXPECT_EQ(colour->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 1.0f}));
    }
    EXPECT_EQ(IdOf(filters[3]), 10003);
    EXPECT_EQ(filters[4], manager.RenderFilterA());
    EXPECT_EQ(filters[5], manager.RenderFilterB());
    EXPECT_EQ(manager.GetColorPoolSize(), 0u);
    // The masked value is non-zero as soon as one filtered layer is set, whereas the EXPECT_FALSE
    // form used elsewhere needs all of them cleared.
    EXPECT_TRUE(cameras->cameras[10]->cullingMask & FieldFilterManager::kFilteredLayers)
        << "a map without a filter record draws layers 17 and 19";
    EXPECT_FALSE(cameras->cameras[15]->gameObject()->activeSelf());

    // The second number is the offset from 10000: kind 1 with number 2 finds id 10002, and kind 3
    // with number 3 finds id 10003.
    EXPECT_EQ(manager.FindFilter(1, 2), filters[2]);
    EXPECT_EQ(manager.FindFilter(3, 3), filters[3]);
    EXPECT_EQ(manager.FindFilter(4, 0), nullptr) << "render-texture filters are not found by number";
    EXPECT_EQ(manager.BuildForMap(*builder).size(), 2u) << "empty pools give only the render filters";
}

TEST_F(FieldFilterManagerTest, ReturningKeepsTheRenderFiltersAndOverlaysAreFoundByTheirRecord) {
    manager.Create(*builder);
    manager.BuildForMap(*builder);
    game::FieldFilter* overlay = manager.AcquireOverlay(3000);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(manager.GetOverlayPoolSize(), 1u);
    EXPECT_EQ(overlay->Parameter()->Kind, game::FilterKind::None) << "an overlay keeps its own parameter";
    // Works on a copy, so the changed kind and entity data reach the overlay only through the two
    // calls below.
    game::FilterParameter parameter = *overlay->Parameter();
    parameter.Kind = game::FilterKind::Overlay;
    game::MapObjectDef settings(10005);
    parameter.EntityData = game::FieldObjectData::Create<game::FieldObjectData>(settings);
    parameter.EntityData->id = 10005;
    overlay->StoreParameter(parameter);
    overlay->SetEntityData(parameter.EntityData);
    // Id 10005 gives number 5, and the stored Overlay kind matches the 2.
    EXPECT_EQ(manager.FindFilter(2, 5), overlay);

    // One filter of each behaviour: the render filter must stay in the list, while the overlay and
    // the colour filter leave it for their pools.
    std::vector<eng::Ref<game::FieldFilter>> list{manager.RenderFilterA(), overlay, manager.FindFilter(1, 0)};
    manager.ReturnToPools(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), manager.RenderFilterA());
    EXPECT_EQ(manager.GetOverlayPoolSize(), 2u);
    EXPECT_EQ(manager.GetColorPoolSize(), 1u);

    manager.ReleaseAll();
    // One colour filter was already back, and the two still in use join it.
    EXPECT_EQ(manager.GetColorPoolSize(), 3u);
    EXPECT_TRUE(manager.GetFilters().empty());
    EXPECT_EQ(manager.BuildForMap(*builder).size(), 6u) << "the released filters are handed out again";
}

TEST_F(FieldFilterManagerTest, SwitchingTheRenderFiltersMovesTheCamerasAndCopiesTheShownFiltersValues) {
    manager.Create(*builder);
    manager.BuildForMap(*builder);
    game::RenderTextureFilter* a = manager.RenderFilterA();
    game::RenderTextureFilter* b = manager.RenderFilterB();
    manager.SwitchRenderFilter(true, true);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "nothing happens while neither filter is shown";

    game::FilterSettings settings;
    settings.Set("tintB", 0.5f);
    manager.EnableRenderFilters(settings, *builder, 0);
    EXPECT_FALSE(cameras->cameras[10]->cullingMask & FieldFilterManager::kFilteredLayers);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(cameras->cameras[15]->gameObject()->activeSelf());
    EXPECT_EQ(a->renderer->material()->GetFloat("_TintB"), 0.5f);

    // Moves A away from the 0.5 set on enabling, so that 0.9 on B can only have come from A.
    a->SetProperty("tintB", 0.9f, nullptr);
    const int renders = cameras->cameras[20]->GetRenderCount();
    manager.SwitchRenderFilter(true, true);
    EXPECT_EQ(b->renderer->material()->GetFloat("_TintB"), 0.9f) << "B takes the values of A, shown before";
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(cameras->cameras[15]->gameObject()->activeSelf());
    // The switch itself renders camera 20 once, the camera whose target is B's texture.
    EXPECT_EQ(cameras->cameras[20]->GetRenderCount(), renders + 1);

    // B holds 0.9 at this point, so reading 1.0 after a single Update shows that the tween reached
    // its end value.
    manager.StartRenderFilterTweens("tintB", 0.0f, 1.0f, 0.0f, true);
    engine().time().deltaTime = 0.1;
    b->Update();
    EXPECT_EQ(b->renderer->material()->GetFloat("_TintB"), 1.0f);

    manager.DisableRenderFilters();
    EXPECT_TRUE(cameras->cameras[10]->cullingMask & FieldFilterManager::kFilteredLayers);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(FieldFilterManagerTest, APrefabWithoutItsComponentLogsAndMakesNoFilter) {
    eng::PrefabCatalog::Register("test/filters/bare", [](eng::GameObject*) {});
    // The prefabs must be swapped before Create, which makes the filters from them.
    builder->GetPrefabs().filters[FieldMapBuilder::kRenderFilter] =
        engine().assets().LoadPrefab("test/filters/bare");
    builder->GetPrefabs().filters[FieldMapBuilder::kColorFilter] = nullptr;
    manager.Create(*builder);
    EXPECT_EQ(manager.RenderFilterA(), nullptr);
    EXPECT_EQ(manager.RenderFilterB(), nullptr);
    EXPECT_EQ(manager.GetColorPoolSize(), 0u);
    EXPECT_EQ(manager.GetShaderQuadPoolSize(), 1u);
    bool logged = false;
    for (const auto& entry : console().entries())
        logged = logged || entry.text.find("has no render-texture component") != std::string::npos;
    EXPECT_TRUE(logged);
    const std::vector<game::FieldFilter*> filters = manager.BuildForMap(*builder);
    ASSERT_EQ(filters.size(), 1u) << "missing filters are skipped";
    // The shader quad keeps id 10003 although no colour filter was made, so a missing prefab does
    // not shift the ids of the others.
    EXPECT_EQ(IdOf(filters[0]), 10003);
}

TEST_F(FieldFilterManagerTest, TheControllersBuildRegistersTheFiltersAndResetReturnsThem) {
    int built = 0;
    // The callback refers to a local, while the manager belongs to the fixture and outlives the
    // test body, so it must not run after the body ends.
    manager.Bind(builder, [&built] { ++built; });
    // No Create call comes first: Build fills the pools itself.
    EXPECT_EQ(manager.Build().size(), 6u);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(manager.TakeCreated().size(), 6u);
    // Taking the created filters empties that list, so a second call has nothing to give.
    EXPECT_TRUE(manager.TakeCreated().empty());
    manager.SetViewMode(1);
    // View mode 1 moves the filter from the builder's holder to camera 10.
    EXPECT_EQ(manager.FindFilter(1, 0)->transform()->parent(), cameras->cameras[10]->transform());
    manager.Reset();
    EXPECT_TRUE(manager.GetFilters().empty());
    EXPECT_EQ(manager.Build().size(), 6u) << "the next map takes the pooled filters";
    // The second Build used up the three returned colour filters; a newly made set would not be
    // needed to reach six.
    EXPECT_EQ(manager.GetColorPoolSize(), 0u);
    manager.Dispose();
    EXPECT_TRUE(manager.GetFilters().empty());
    EXPECT_TRUE(manager.Build().empty()) << "no builder once disposed";
}

}  // namespace
