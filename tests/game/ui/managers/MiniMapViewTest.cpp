/*
 * Drives a MiniMapView the way its owner would: Setup with a map and a texture, then SetMapSize,
 * with marker and player updates that take effect only once the size is known. Results are read
 * back from material properties, the uv rectangle and marker transforms. The fixture builds the
 * graphics and templates by hand, and Prepare sets the widths from which the expected numbers
 * follow. One map tile counts as 16 texture pixels, so 10 tiles are 160 pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ui/managers/AreaMapPrefabCopies.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/MiniMapView.h"
#include "game/ui/managers/SpriteWidget.h"
#include "support/EngineTest.h"

namespace {

using game::MiniMapView;

// A map whose size and loop flags a test can change after the view has been given its address. The
// fixture holds it as a member, so the pointer stays good throughout a test.
class LoopingMap final : public game::IFieldMapInfo {
public:
    std::int32_t GetMapId() const override { return 2; }
    std::int32_t GetWidth() const override { return width; }
    std::int32_t GetHeight() const override { return height; }
    // Loop numbers count from 1, so number 3 reads loops[2]. A number outside 1 to 4 answers 0
    // instead of indexing past the array.
    std::int32_t GetLoop(std::int32_t number) const override {
        return number >= 1 && number <= 4 ? loops[number - 1] : 0;
    }
    eng::Vector2 GetOriginOffset() const override { return {0, 0}; }
    eng::Sprite* GetMarkerSprite(std::int32_t id) const override { return id == 7 ? sprite : nullptr; }

    std::int32_t width = 40, height = 10;
    std::array<std::int32_t, 4> loops{0, 0, 0, 0};
    eng::Sprite* sprite = eng::Sprite::Create("npc", eng::Rect(0, 0, 5, 5));
};

class MiniMapViewTest : public EngineTest {
protected:
    MiniMapViewTest() {
        game::RegisterAreaMapPrefabCopiers();
        // The field view size is static and Prepare overwrites it, so it is saved here and put
        // back by the destructor. Otherwise the next test would start with this one's width.
        savedView = game::FieldViewConstants::viewSize;
        view = eng::GameObject::CreateUI("MiniMap")->AddComponent<MiniMapView>();
        view->mapImage = eng::GameObject::CreateUI("Map")->AddComponent<eng::RawImage>();
        view->mapImage->set_material(eng::Material::Create("UI/Clip", "MapClip"));
        view->frameGraphic = eng::GameObject::CreateUI("Frame")->AddComponent<eng::Image>();
        view->frameGraphic->set_material(eng::Material::Create("UI/Clip", "FrameClip"));
        view->frameTexture = eng::Texture2D::Create(4, 4, "frame");
        view->maskTexture = eng::Texture2D::Create(4, 4, "mask");
        view->markerParent = eng::GameObject::CreateUI("Markers");
        view->markerTemplate = MakeTemplate("Marker");
        view->playerMarkerTemplate = MakeTemplate("Player");
    }
    ~MiniMapViewTest() override { game::FieldViewConstants::viewSize = savedView; }

    // Builds an inactive object whose widget points at an Image on that same object. Because the
    // template is inactive, a marker found active must have been switched on by the view.
    static eng::GameObject* MakeTemplate(const char* name) {
        eng::GameObject* prefab = eng::GameObject::CreateUI(name);
        prefab->SetActive(false);
        auto* widget = prefab->AddComponent<game::SpriteWidget>();
        widget->image = prefab->AddComponent<eng::Image>();
        return prefab;
    }

    // A view `viewWidth` wide over a square texture of `texture` pixels, the field view `fieldView` wide.
    void Prepare(float viewWidth, int texture, float fieldView) {
        // Both widths are in place before Setup runs; the view's own viewSize then matches the
        // rectangle given here.
        game::FieldViewConstants::viewSize = {fieldView, fieldView};
        dynamic_cast<eng::RectTransform*>(view->mapImage->transform())->set_sizeDelta({viewWidth, viewWidth});
        // A new texture for each call, so a filter mode set on an earlier one cannot pass for the
        // result of this one.
        mapTexture = eng::Texture2D::Create(texture, texture, "map");
        view->Setup(&map, mapTexture);
    }

    eng::Color Clip(const char* property) const { return view->mapImage->material()->GetColor(property); }
    float Snap() const { return view->mapImage->material()->GetFloat(MiniMapView::kPixelSnapProperty); }
    // Reads the frame's material, while Clip and Snap read the map image's. These helpers need a
    // live material, so they belong between Setup and Teardown, which leaves both graphics with
    // null.
    eng::Vector2 MaskScale() const {
        return view->frameGraphic->material()->GetTextureScale(
            eng::Shader::PropertyToID(MiniMapView::kMaskTextureProperty));
    }

    eng::Vector2 savedView;
    LoopingMap map;
    MiniMapView* view;
    eng::Texture2D* mapTexture = nullptr;
};

TEST_F(MiniMapViewTest, SetUpCopiesBothMaterialsAndTeardownFreesThem) {
    // Taken before Prepare, because Setup puts a copy in the image's place and the two pointers
    // are compared below.
    eng::Material* original = view->mapImage->material();
    Prepare(128, 256, 128);
    eng::Material* copy = view->mapImage->material();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), std::string("MapClip") + MiniMapView::kCopySuffix);
    EXPECT_EQ(copy->GetTexture(MiniMapView::kMapTextureProperty), mapTexture);
    EXPECT_EQ(copy->GetTexture(MiniMapView::kMaskTextureProperty), view->maskTexture.get());
    // The frame's copy uses the same map texture property as the map's copy, but filled with the
    // frame texture.
    EXPECT_EQ(view->frameGraphic->material()->GetTexture(MiniMapView::kMapTextureProperty),
              view->frameTexture.get());
    EXPECT_EQ(view->mapImage->texture(), mapTexture);
    EXPECT_EQ(view->viewSize, eng::Vector2(128, 128));
    EXPECT_TRUE(view->playerMarker.widget->gameObject()->activeSelf());

    // A Ref does not keep its object alive and turns false once it is destroyed, so it can still
    // be tested when the raw pointer no longer may be used.
    const eng::Ref<eng::Material> held = copy;
    view->Teardown();
    EXPECT_EQ(view->mapImage->material(), nullptr);
    EXPECT_EQ(view->mapImage->texture(), nullptr);
    EXPECT_EQ(view->frameGraphic->material(), nullptr);
    Frames(1);
    EXPECT_FALSE(held);
}

TEST_F(MiniMapViewTest, AMapAsWideAsTheWindowSamplesPointFilteredAndUnclipped) {
    Prepare(128, 256, 128);
    view->SetMapSize(10, 10);
    // The map is 160 pixels wide but the window shows 128 of the texture's 256: a uv size of 128 /
    // 256 = 0.5, starting at (1 - 0.5) / 2 = 0.25 to stay centred.
    EXPECT_EQ(view->mapImage->uvRect, eng::Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(view->GetVisibleSize(), eng::Vector2(128, 128));
    EXPECT_EQ(MaskScale(), eng::Vector2(1, 1));
    EXPECT_EQ(Clip(MiniMapView::kClipMinProperty), eng::Color(0, 0, 0, 0));
    EXPECT_EQ(Clip(MiniMapView::kClipMaxProperty), eng::Color(1, 1, 0, 0));
    // 128 texture pixels over 128 units is one to one, so neither smoothing nor the snap is used.
    EXPECT_FLOAT_EQ(Snap(), 0.0f);
    EXPECT_EQ(mapTexture->filterMode, eng::FilterMode::Point);
}

TEST_F(MiniMapViewTest, AMapSmallerThanTheWindowIsClippedAndItsMaskStretched) {
    Prepare(128, 256, 128);
    view->SetMapSize(4, 2);  // 64 × 32 pixels in a 128-pixel window
    // The mask scale is window over map: 128 / 64 = 2 across and 128 / 32 = 4 down.
    EXPECT_EQ(MaskScale(), eng::Vector2(2, 4));
    // Clip edges are uv values around the texture's centre, 0.5. Half the width is 32 / 256 =
    // 0.125 and half the height 16 / 256 = 0.0625, which gives 0.375 to 0.625 and 0.4375 to
    // 0.5625.
    EXPECT_EQ(Clip(MiniMapView::kClipMinProperty), eng::Color(0.375f, 0.4375f, 0, 0));
    EXPECT_EQ(Clip(MiniMapView::kClipMaxProperty), eng::Color(0.625f, 0.5625f, 0, 0));
    // The offset keeps the scaled mask centred: (1 - 2) / 2 = -0.5 and (1 - 4) / 2 = -1.5.
    EXPECT_EQ(view->frameGraphic->material()->GetTextureOffset(
                  eng::Shader::PropertyToID(MiniMapView::kMaskTextureProperty)),
              eng::Vector2(-0.5f, -1.5f));
}

TEST_F(MiniMapViewTest, TheSamplingFollowsHowManyTexturePixelsFillTheView) {
    struct Case {
        float viewWidth;
        float fieldView;
        std::int32_t tiles;
        float snap;
        eng::FilterMode filter;
    };
    // 160 pixels shown in 64 units, inside a 256-unit field view: bilinear without the snap; 128 shown in 64
    // units, as wide as the field view: bilinear with it.
    for (const Case& c : {Case{64, 256, 10, 0.0f, eng::FilterMode::Bilinear},
                          Case{64, 128, 20, 1.0f, eng::FilterMode::Bilinear}}) {
        // The second case runs Setup again on the same view with no Teardown between, so a
        // repeated Setup is covered too.
        Prepare(c.viewWidth, 512, c.fieldView);
        view->SetMapSize(c.tiles, c.tiles);
        EXPECT_FLOAT_EQ(Snap(), c.snap) << c.fieldView;
        EXPECT_EQ(mapTexture->filterMode, c.filter) << c.fieldView;
    }
}

TEST_F(MiniMapViewTest, MarkersFollowTheViewCentreHeldInsideAMapThatDoesNotLoop) {
    Prepare(128, 1024, 128);
    // The second marker has its flag off and an id for which the map returns no sprite.
    view->SetMarkers({{{-256, 0}, 7, true, {1, 0, 0}}, {{-200, 16}, 8, false, {0, 0, 0}}});
    ASSERT_EQ(view->markers.size(), 2u);
    game::SpriteWidget* first = view->markers[0].widget.get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->image->sprite(), map.sprite);
    EXPECT_EQ(first->transform()->localRotation(),
              eng::Quaternion::Euler(0, 0, game::SpriteWidget::DirectionAngles[1]));
    EXPECT_FALSE(view->markers[1].widget->gameObject()->activeSelf());

    view->UpdateMarkers(map, {-300, 0, 0});  // before the size: the markers stay put
    EXPECT_EQ(first->transform()->localPosition(), eng::Vector3(0, 0, 0));

    view->SetMapSize(40, 10);  // 640 pixels: the centre is held within ±256
    const float scale = view->viewSize.x / view->GetVisibleSize().x;
    view->UpdateMarkers(map, {-300, 0, 0});
    // The limit is 640 / 2 - 128 / 2 = 256, so a player at -300 gives a centre of -256. The first
    // marker then sits at 0 and the second at -200 + 256 = 56; being inactive does not stop it
    // from being placed.
    EXPECT_EQ(view->markers[0].content->position, eng::Vector2(0, 0));
    EXPECT_EQ(view->markers[1].content->position, eng::Vector2(scale * 56, scale * -16));
    // The sign of y differs between the two positions: map y 16 is -16 in the content and +16 in
    // the widget's local position.
    EXPECT_EQ(view->markers[1].widget->transform()->localPosition(), eng::Vector3(scale * 56, scale * 16, 0));
}

TEST_F(MiniMapViewTest, OnALoopingMapAFarMarkerIsDrawnOneMapWidthTowardsThePlayer) {
    Prepare(128, 1024, 128);
    // Numbers 1 and 3 make the map wrap along x here. They are set after Setup, so the view has to
    // read them later than that.
    map.loops = {1, 0, 1, 0};
    view->SetMarkers({{{-300, 0}, 7, true, {}}, {{250, 0}, 7, true, {}}});
    view->SetMapSize(40, 10);
    const float scale = view->viewSize.x / view->GetVisibleSize().x;
    // Unshifted, the first marker would be at -300 - 300 = -600, far outside the window. The
    // second is 50 away and keeps its own position.
    view->UpdateMarkers(map, {300, 0, 0});                              // the centre is not held: 300
    EXPECT_FLOAT_EQ(view->markers[0].content->position.x, scale * 40);  // -300 + 640
    EXPECT_FLOAT_EQ(view->markers[1].content->position.x, scale * -50);
}

TEST_F(MiniMapViewTest, ThePlayerMarkerScalesToTheViewAndAnEmptyListDestroysEveryMarker) {
    Prepare(128, 1024, 128);
    view->SetPlayerMarker({10, 20}, 2);  // not sized yet: unchanged
    EXPECT_EQ(view->playerPoint->position, eng::Vector2(0, 0));
    view->SetMapSize(40, 10);
    const float scale = view->viewSize.x / view->GetVisibleSize().x;
    view->SetPlayerMarker({10, 20}, 2);
    EXPECT_EQ(view->playerMarker.widget->transform()->localPosition(),
              eng::Vector3(scale * 10, scale * -20, 0));

    view->SetMarkers({{{0, 0}, 7, true, {}}, {{0, 0}, 7, true, {}}});
    // Collected before the list is emptied, because the slots that lead to these objects are gone
    // afterwards.
    std::vector<eng::Ref<eng::GameObject>> made;
    for (const game::SpriteSlot& slot : view->markers)
        made.emplace_back(slot.widget->gameObject());
    view->SetMarkers({});
    EXPECT_TRUE(view->markers.empty());
    Frames(1);
    for (const eng::Ref<eng::GameObject>& object : made)
        EXPECT_FALSE(object);
}

}  // namespace
