/*
 * Drives a map widget through opening, moving, dragging, zooming and marker changes, and reads the
 * outcome back from its picture material, its scroll state and the transforms of its markers.
 * SetUp builds the parts, hands them to the widget and then calls Init, whose two callbacks count
 * zoom changes; Show then supplies a picture and, if wanted, a shared marker list. The expected
 * numbers hang on the 800 x 600 rectangle: a picture pixel covers 4 units when zoomed in and 2
 * when zoomed out. Further tests reset and destroy a single marker, and repeat the set-up with no
 * marker template.
 */
#include "game/field/mapview/MapViewWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/field/mapview/MapMarker.h"
#include "game/field/mapview/MapMarkerData.h"
#include "game/field/mapview/MapMarkerView.h"
#include "game/field/mapview/MapViewParts.h"
#include "support/EngineTest.h"

namespace {

using game::MapViewWidget;

// A widget over an 800 x 600 picture rectangle with its four edges, its marker template and layers.
class MapViewWidgetTest : public EngineTest {
protected:
    // The widget has its parts and textures before Init is called. withTemplate is read while the
    // parts are built, so a derived fixture has to set it before it calls this.
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("MapView");
        parts = root->AddComponent<game::MapViewParts>();
        eng::GameObject* image = eng::GameObject::CreateUI("Map");
        dynamic_cast<eng::RectTransform*>(image->transform())->set_sizeDelta({800.0f, 600.0f});
        parts->mapImage = image->AddComponent<eng::RawImage>();
        parts->markerLayer = eng::GameObject::Create("Markers")->transform();
        parts->playerLayer = eng::GameObject::Create("Player")->transform();
        if (withTemplate) {
            eng::GameObject* marker = eng::GameObject::CreateUI("Marker");
            marker->AddComponent<game::MapMarkerView>();
            parts->markerPrefab = marker;
        }
        widget = root->AddComponent<MapViewWidget>();
        widget->parts = parts;
        widget->edgeBaseTexture = eng::Texture2D::Create(8, 8, "EdgeBase");
        // One index joins an edge image to its texture, so the two lists grow together; the tests
        // count on index 1 being the left edge and index 2 the right.
        for (int edge = 0; edge < 4; ++edge) {
            parts->edgeImages.emplace_back(eng::GameObject::CreateUI("Edge")->AddComponent<eng::Image>());
            widget->edgeTextures.emplace_back(eng::Texture2D::Create(16, 4, "Edge"));
        }
        widget->Init(
            nullptr, [this] { ++zoomedIn; }, [this] { ++zoomedOut; });
    }
    // Read from the material, not from the widget's own state, so the tests see what is set for
    // drawing. Per axis the scale is the view's size divided by the picture's: above 1, the view
    // reaches past the picture.
    eng::Vector2 Scale() const { return widget->MapMaterial()->GetTextureScale(Id()); }
    eng::Vector2 Offset() const { return widget->MapMaterial()->GetTextureOffset(Id()); }
    static int Id() { return eng::Shader::PropertyToID(MapViewWidget::kPictureProperty); }
    // Each call makes a new picture. Without entries the widget gets a null list and so has no
    // object markers.
    void Show(int width, int height, MapViewWidget::Entries entries = nullptr) {
        widget->SetMap(eng::Texture2D::Create(width, height, "Picture"), {0.0f, 0.0f}, {0.0f, 1.0f},
                       std::move(entries));
    }
    // The last field says whether the marker is shown: the first entry is, the second is hidden.
    // Each call returns a new list, so a test that hands the same list in twice has to keep the
    // pointer.
    static MapViewWidget::Entries TwoEntries() {
        auto entries = std::make_shared<std::vector<game::MapViewObjectEntry>>();
        entries->push_back({0, {30.0f, 20.0f, 0.0f}, 1, true});
        entries->push_back({0, {-10.0f, 0.0f, 0.0f}, 2, false});
        return entries;
    }

    bool withTemplate = true;
    game::MapViewParts* parts = nullptr;
    MapViewWidget* widget = nullptr;
    // Opening a picture counts as well as a later toggle, so the first Show already leaves one of
    // these two at 1.
    int zoomedIn = 0;
    int zoomedOut = 0;
};

// At 4 units a pixel the view spans 200 x 150 picture pixels, more than the picture has, so the
// scale is 200 / 150 = 4/3 across and 150 / 100 = 1.5 up. Centring puts half of the excess on each
// side: (1 - 4/3) / 2 = -1/6 and (1 - 1.5) / 2 = -0.25.
TEST_F(MapViewWidgetTest, ASmallPictureOpensZoomedInCentredWithItsBoundsAndMarkerScale) {
    Show(150, 100, TwoEntries());
    EXPECT_TRUE(widget->IsZoomedIn());
    EXPECT_EQ(zoomedIn, 1);
    EXPECT_NEAR(Scale().x, 4.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Scale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(Offset().x, -1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(Offset().y, -0.25f, 1e-5f);
    EXPECT_NEAR(widget->UvBounds().x, -1.0f / 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(widget->Scroll().x, 0.0f);
    EXPECT_FLOAT_EQ(widget->Scroll().y, 0.0f);
    // The layer carries the zoom of 4, so marker positions can stay in picture pixels. The
    // markers' own 0.75 tempers it: they are drawn at 4 x 0.75 = 3 times their size.
    EXPECT_FLOAT_EQ(parts->markerLayer->localScale().x, 4.0f);
    ASSERT_EQ(widget->Markers().size(), 2u);
    EXPECT_FLOAT_EQ(widget->Markers()[0]->view()->transform()->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(widget->PlayerMarker()->view()->transform()->localScale().x, 0.75f);
    // A marker stands at its picture offset in local units (200 view units over 200 picture pixels).
    EXPECT_NEAR(widget->Markers()[0]->view()->transform()->localPosition().x, 30.0f, 1e-4f);
    EXPECT_NEAR(widget->Markers()[0]->view()->transform()->localPosition().y, 20.0f, 1e-4f);
    EXPECT_FALSE(widget->Markers()[1]->view()->gameObject()->activeSelf()) << "a hidden entry's marker";
    // The left and right edges stand at the picture's sides.
    EXPECT_NEAR(parts->edgeImages[1]->transform()->localPosition().x, -300.0f, 1e-3f);
    // 150 picture pixels at 4 units each make 600 units, so the sides lie 300 from the centre.
    EXPECT_NEAR(parts->edgeImages[2]->transform()->localPosition().x, 300.0f, 1e-3f);
    // Narrower than the view: horizontal moves change nothing.
    widget->Move({10.0f, 0.0f});
    EXPECT_FLOAT_EQ(widget->PendingMove().x, 0.0f);
    EXPECT_NEAR(Offset().x, -1.0f / 6.0f, 1e-5f);
}

// At 2 units a pixel the view shows 400 x 300 picture pixels, so the scale is 0.4 and 0.3 and the
// centred offsets are 0.3 and 0.35. An offset can run from 0 to 1 - scale, which is 0.6 across and
// 0.7 up. The scroll is the distance from the centre in picture pixels, so its limits are 300 and
// 350.
TEST_F(MapViewWidgetTest, ALargePictureOpensZoomedOutAndItsMovesAreClampedToThePicture) {
    Show(1000, 1000);
    EXPECT_FALSE(widget->IsZoomedIn());
    EXPECT_EQ(zoomedOut, 1);
    EXPECT_NEAR(Scale().x, 0.4f, 1e-5f);
    EXPECT_NEAR(Scale().y, 0.3f, 1e-5f);
    widget->Move({10.0f, 0.0f});
    // The move of 10 is held as 30 picture pixels, and 30 / 1000 adds 0.03 to the centred offset
    // of 0.3.
    EXPECT_FLOAT_EQ(widget->PendingMove().x, 30.0f);
    EXPECT_NEAR(Offset().x, 0.33f, 1e-5f);
    widget->Move({10.0f, 0.0f});
    EXPECT_FLOAT_EQ(widget->PendingMove().x, 30.0f) << "a second move replaces the first";
    // The drag overshoots on purpose. It leaves the pending move at 0, so the new offset comes
    // from the scroll alone: 0.3 + 300 / 1000 = 0.6.
    widget->Drag({670.0f, 0.0f});
    EXPECT_NEAR(Offset().x, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(widget->Scroll().x, 300.0f);
    EXPECT_FLOAT_EQ(widget->PendingMove().x, 0.0f);
    EXPECT_NEAR(Offset().y, 0.35f, 1e-5f) << "the vertical axis is clamped on its own";
    widget->Drag({0.0f, -900.0f});
    EXPECT_NEAR(Offset().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(widget->Scroll().y, -350.0f);
    widget->ToggleZoom();
    EXPECT_TRUE(widget->IsZoomedIn());
    EXPECT_EQ(zoomedIn, 1);
}

// A width of 200 is exactly 800 / 4 and falls on the zoomed-out side, so only a narrower picture
// opens zoomed in. The height does not tip it: 100 is below 600 / 4 = 150 here.
TEST_F(MapViewWidgetTest, APictureAQuarterOfTheRectangleWideOpensZoomedOut) {
    Show(200, 100);
    EXPECT_FALSE(widget->IsZoomedIn());
}

// The widget shares its list with the caller and empties the old one when another is set. The same
// list coming back must be spared, or its entries would be lost before markers are made from them.
// A null list drops the object markers but leaves the player marker.
TEST_F(MapViewWidgetTest, TheSameListAgainKeepsItsEntriesAndNoListDestroysTheMarkers) {
    MapViewWidget::Entries entries = TwoEntries();
    Show(1000, 1000, entries);
    ASSERT_EQ(widget->Markers().size(), 2u);
    widget->SetMarkers(entries);
    EXPECT_EQ(entries->size(), 2u) << "the list handed in again keeps its entries";
    ASSERT_EQ(widget->Markers().size(), 2u);
    // A Ref tests false once its object is destroyed, which a plain pointer cannot show.
    const eng::Ref<game::MapMarkerView> first(widget->Markers()[0]->view());
    widget->SetMarkers(nullptr);
    EXPECT_TRUE(widget->Markers().empty());
    EXPECT_TRUE(entries->empty()) << "the list stored before is emptied";
    Frames(1);
    EXPECT_FALSE(first) << "the object markers are destroyed";
    EXPECT_NE(widget->PlayerMarker(), nullptr);
}

using MapMarkerTest = EngineTest;

// A marker shown with an icon at a position: Reset hides it and clears its icon as well as dropping its data
// and moving it to the origin (a view reused for other data shows nothing of the last); Destroy resets it
// and the view's object goes.
TEST_F(MapMarkerTest, ResetHidesTheViewAndClearsItsIconAndDestroyResetsAndDestroysIt) {
    eng::GameObject* object = eng::GameObject::CreateUI("Marker");
    auto* view = object->AddComponent<game::MapMarkerView>();
    // The icon is a child object with its own active flag, so hiding the view's object alone would
    // leave that flag on; both are checked after Reset.
    eng::GameObject* icon = eng::GameObject::CreateUI("Icon");
    icon->transform()->SetParent(object->transform(), false);
    view->icon = icon->AddComponent<eng::Image>();
    game::MapMarkerView::SetIcon(view, eng::Sprite::Create("Mark", eng::Rect(0, 0, 8, 8)), 2.0f);
    game::MapMarkerView::SetLocalPosition(view, {30.0f, 20.0f});
    game::mapview::MapMarker marker(view);
    marker.SetData(std::make_unique<game::MapMarkerData>());
    ASSERT_TRUE(object->activeSelf());
    ASSERT_NE(view->icon->sprite(), nullptr);

    marker.Reset();
    EXPECT_FALSE(object->activeSelf()) << "the view's object is hidden";
    EXPECT_EQ(view->icon->sprite(), nullptr) << "the icon is cleared";
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(view->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(view->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(marker.data(), nullptr);
    EXPECT_EQ(marker.view(), view) << "the marker keeps its view";

    // Data is set again so that Destroy has something to drop. Once the frame has run, only the
    // Ref may be asked about the view, because the plain pointer then dangles.
    marker.SetData(std::make_unique<game::MapMarkerData>());
    const eng::Ref<game::MapMarkerView> kept(view);
    marker.Destroy();
    EXPECT_EQ(marker.view(), nullptr);
    EXPECT_EQ(marker.data(), nullptr);
    Frames(1);
    EXPECT_FALSE(kept) << "the view's object is destroyed";
}

class MapViewWidgetWithoutTemplateTest : public MapViewWidgetTest {
protected:
    void SetUp() override {
        // The flag has to be set first, because the base SetUp decides from it whether to make the
        // template.
        withTemplate = false;
        MapViewWidgetTest::SetUp();
    }
};

// A missing template or picture must not stop the caller: the step that fails logs a warning and
// returns. ComputeUvRect tells of the missing picture by a result that tests false.
TEST_F(MapViewWidgetWithoutTemplateTest, ErrorsInTheMarkerAndScrollStepsAreWarningsAndTheStepEnds) {
    EXPECT_EQ(widget->PlayerMarker(), nullptr);
    EXPECT_NO_THROW(widget->ApplyScroll()) << "no picture yet";
    EXPECT_FALSE(widget->ComputeUvRect({200.0f, 150.0f}));
    EXPECT_NO_THROW(Show(1000, 1000, TwoEntries()));
    EXPECT_FALSE(widget->IsZoomedIn());
    std::size_t warnings = 0;
    for (const eng::LogEntry& entry : console().entries())
        warnings += entry.type == eng::LogType::Warning ? 1 : 0;
    EXPECT_GE(warnings, 4u) << "the player marker, the scroll, the zoom and the object markers";
}

}  // namespace
