// The catalogue's page view over the sample's foes: the page clamp, markers reused and made, the cell scale
// on the page image's size, the placeholder and cover of an unrevealed entry, and pages whose area cannot be
// measured showing no markers.
#include "game/menu/grids/CatalogueMapView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/Table67Record.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::grids::CatalogueMapView;
using game::setup::OverrideFlags;
using testing_support::Child;

// Shows pages of catalogue entries on a page view and checks the image, the cover and where the
// markers end up. Setup makes a pool of markers, and ShowPage then picks the page, looks up the
// page's area through the two record callbacks, turns the area's cell counts into a scale and
// places one marker for each point. If any link in that chain is missing, the image can still show
// but the markers stay hidden. The fixture keeps page 7 complete and leaves a gap behind pages 8
// and 9, so one entry can reach the different outcomes.
constexpr std::int32_t kMistwoodPage = 7;
constexpr std::int32_t kSecondPage = 8;
constexpr std::int32_t kThirdPage = 9;

class CatalogueMapViewTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        markerAsset = eng::GameObject::CreateUI("MarkerAsset");
        // Registered in parts before the base set-up, as the view's Setup below makes its markers
        // from this asset.
        parts[CatalogueMapView::kMarkerAssetKey] = markerAsset;
        CatalogueFixture::SetUp();
        view = BuildView(eng::GameObject::CreateUI("Screen"));
        view->Setup(resources.get());
        for (std::int32_t id :
             {CatalogueMapView::kPlaceholderImage, kMistwoodPage, kSecondPage, kThirdPage}) {
            sprites.push_back(eng::Sprite::Create("page" + std::to_string(id)));
            // Each id gets its own sprite in the view's map, so a test can tell which image was
            // chosen by comparing pointers.
            view->sprites()[id] = sprites.back();
        }
        // Page 7 lies on area 3 of 20 x 10 cells; page 8's area 4 has no record; page 9 has no page record.
        pageTable.push_back(
            master_test::MakeRecord<game::Table67Record>({{0, 1}, {1, kMistwoodPage}, {3, 3}}));
        pageTable.push_back(master_test::MakeRecord<game::Table67Record>({{0, 2}, {1, kSecondPage}, {3, 4}}));
        areas.push_back(master_test::MakeRecord<game::Table67Record>({{0, 1}, {1, 3}, {3, 20}, {4, 10}}));
        // The callbacks build their pointer lists when called, so they see the tables as they
        // stand then. The fixture's vectors go on owning the records.
        view->pageRecords = [this] { return Pointers(pageTable); };
        view->areaRecords = [this] { return Pointers(areas); };
        // The Mistwood Road's foe (the second entry, revealed) has three pages with points on the first.
        mistwood = list[1];
        // The second argument marks the entry as revealed, the third as having a known location;
        // markers need both.
        SetFlags(mistwood, true, true);
        mistwood->pageImageIds = {kMistwoodPage, kSecondPage, kThirdPage};
    }

    // Builds a view with its parts but does not call Setup, so a test can make a second one and
    // try a failing Setup on it.
    static CatalogueMapView* BuildView(eng::GameObject* parent) {
        auto* view = Child(parent, "Pages")->AddComponent<CatalogueMapView>();
        view->headerLabel = Child(view->gameObject(), "Header")->AddComponent<eng::Text>();
        view->revealedLabel = Child(view->gameObject(), "Revealed")->AddComponent<eng::Text>();
        view->totalLabel = Child(view->gameObject(), "Total")->AddComponent<eng::Text>();
        view->pageImage = Child(view->gameObject(), "Page")->AddComponent<eng::Image>();
        // The expected marker positions are worked out from this 400 x 300 size.
        dynamic_cast<eng::RectTransform*>(view->pageImage->transform())->set_sizeDelta({400.0f, 300.0f});
        view->markerContainer = Child(view->pageImage->gameObject(), "Markers");
        view->cursorParent = Child(view->gameObject(), "Cursors");
        view->cover = Child(view->gameObject(), "Cover");
        view->cursorCompanion = Child(view->gameObject(), "Companion");
        return view;
    }
    template <class R>
    static std::vector<const game::MasterRecord*> Pointers(const std::vector<std::unique_ptr<R>>& owned) {
        std::vector<const game::MasterRecord*> out;
        for (const auto& record : owned)
            out.push_back(record.get());
        return out;
    }
    // Points along a row of cells: (10, 5), (20, 5), ...
    static std::vector<eng::Vector2> Points(int count) {
        std::vector<eng::Vector2> points;
        for (int i = 0; i < count; ++i)
            points.push_back({static_cast<float>(10 * (i + 1)), 5.0f});
        return points;
    }
    int ShownMarkers() const {
        int shown = 0;
        // Spare markers stay in the list while inactive, so the size of markers() says how many
        // were made and not how many show.
        for (const auto& marker : view->markers())
            shown += marker->activeSelf() ? 1 : 0;
        return shown;
    }
    // There is no range check, so the index must be below the number of markers made so far.
    eng::Vector3 MarkerAt(std::size_t i) const { return view->markers()[i]->transform()->localPosition(); }

    eng::GameObject* markerAsset = nullptr;
    CatalogueMapView* view = nullptr;
    OverrideFlags* mistwood = nullptr;
    std::vector<eng::Sprite*> sprites;
    std::vector<std::unique_ptr<game::Table67Record>> pageTable;
    std::vector<std::unique_ptr<game::Table67Record>> areas;
};

TEST_F(CatalogueMapViewTest, APointIsScaledByTheAreasCellsAndPlacedOnThePageImagesSize) {
    mistwood->pagePoints[0] = {{100.0f, 50.0f}};
    view->ShowPage(0, mistwood);
    // The scale follows the area's cell counts at 0.02 a cell: 20 across gives 0.4 and 10 down
    // gives 0.2.
    EXPECT_FLOAT_EQ(view->PageScale(kMistwoodPage).x, 0.4f);
    EXPECT_FLOAT_EQ(view->PageScale(kMistwoodPage).y, 0.2f);
    // Reference point (250, 250) on a 400 x 300 image.
    EXPECT_FLOAT_EQ(MarkerAt(0).x, 125.0f);
    // Dividing by the scale takes the point (100, 50) to (250, 250). Then 250 * 400 / 800 = 125
    // across and 250 * 300 / 800 = 93.75 down, negative because y grows upwards on screen.
    EXPECT_FLOAT_EQ(MarkerAt(0).y, -93.75f);
    EXPECT_FLOAT_EQ(MarkerAt(0).z, 0.0f);
    EXPECT_EQ(ShownMarkers(), 1);
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[kMistwoodPage]);
    EXPECT_FALSE(view->cover->activeSelf());

    // Halves round to the even neighbour: 1 / 0.4 = 2.5 -> 2, 3 / 0.4 = 7.5 -> 8.
    mistwood->pagePoints[0] = {{1.0f, 0.5f}, {3.0f, 0.5f}};
    view->ShowPage(0, mistwood);
    // Here 2 gives 1.0 and 8 gives 4.0 on the image. Rounding halves away from zero would turn 2.5
    // into 3 and put the first marker at 1.5.
    EXPECT_FLOAT_EQ(MarkerAt(0).x, 400.0f / 800.0f * 2.0f);
    EXPECT_FLOAT_EQ(MarkerAt(1).x, 400.0f / 800.0f * 8.0f);
}

TEST_F(CatalogueMapViewTest, MarkersAreReusedMadeForExtraPointsAndParkedWhenAPageHasFewer) {
    // Setup makes ten markers in advance, so the twelve points below need two more.
    ASSERT_EQ(view->markers().size(), 10u);
    EXPECT_EQ(ShownMarkers(), 0) << "hidden after the set-up";
    mistwood->pagePoints[0] = Points(12);
    view->ShowPage(0, mistwood);
    ASSERT_EQ(view->markers().size(), 12u);
    EXPECT_EQ(ShownMarkers(), 12);
    // The twelfth point has x = 120: 120 / 0.4 is 300 once rounded, and half of that is 150.
    EXPECT_FLOAT_EQ(MarkerAt(11).x, 400.0f / 800.0f * std::nearbyint(120.0f / 0.4f));
    // A marker made later must hang under the same container, since its position is local to that
    // parent.
    EXPECT_EQ(view->markers()[11]->transform()->parent(), view->markerContainer->transform());

    mistwood->pagePoints[0] = Points(4);
    view->ShowPage(0, mistwood);
    EXPECT_EQ(view->markers().size(), 12u) << "the list only grows";
    EXPECT_EQ(ShownMarkers(), 4);
    // The markers left over from the first ten are moved back to the origin as well as hidden.
    for (std::size_t i = 4; i < 10; ++i) {
        EXPECT_FLOAT_EQ(MarkerAt(i).x, 0.0f) << "marker " << i;
        EXPECT_FLOAT_EQ(MarkerAt(i).y, 0.0f) << "marker " << i;
    }
}

TEST_F(CatalogueMapViewTest, APageBeyondTheLastShowsTheLastAndUnmeasurablePagesShowNoMarkers) {
    // The page is given points, so the missing record is the one reason left for showing no
    // markers.
    mistwood->pagePoints[2] = Points(3);
    view->ShowPage(7, mistwood);
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[kThirdPage]) << "page 7 of three is page 2";
    EXPECT_EQ(ShownMarkers(), 0) << "page 9 has no page record";

    mistwood->pagePoints[1] = Points(3);
    view->ShowPage(1, mistwood);
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[kSecondPage]);
    EXPECT_EQ(ShownMarkers(), 0) << "page 8's area has no record";

    mistwood->pagePoints[0] = Points(3);
    SetFlags(mistwood, true, false);
    view->ShowPage(0, mistwood);
    EXPECT_EQ(ShownMarkers(), 0) << "revealed without a location: no scale, no markers";
    // Losing the scale affects the markers alone; the page image still appears.
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[kMistwoodPage]);

    // The location is restored first, so that this case differs from a working one just by its
    // missing points.
    SetFlags(mistwood, true, true);
    mistwood->pagePoints.erase(0);
    view->ShowPage(0, mistwood);
    EXPECT_EQ(ShownMarkers(), 0) << "a page without points";

    // The scale comes from the records and not from the picture, so the three markers show even
    // over the placeholder.
    view->sprites().erase(kMistwoodPage);
    mistwood->pagePoints[0] = Points(3);
    view->ShowPage(0, mistwood);
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[CatalogueMapView::kPlaceholderImage])
        << "an image the sprites lack shows the placeholder";
    EXPECT_EQ(ShownMarkers(), 3);
}

TEST_F(CatalogueMapViewTest, AnUnrevealedEntryShowsThePlaceholderUnderTheCoverWhateverItsLocationFlag) {
    mistwood->pagePoints[0] = Points(3);
    view->ShowPage(0, mistwood);
    // Proves that markers were on screen, so the zero below means they were taken away and not
    // that they were never shown.
    ASSERT_EQ(ShownMarkers(), 3);
    OverrideFlags* unknown = list[3];
    // The entry has a location, a page image and points; being unrevealed is enough to override
    // them all.
    SetFlags(unknown, false, true);
    unknown->pageImageIds = {kMistwoodPage};
    unknown->pagePoints[0] = Points(3);
    view->ShowPage(0, unknown);
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[CatalogueMapView::kPlaceholderImage]);
    EXPECT_EQ(ShownMarkers(), 0);
    EXPECT_TRUE(view->cover->activeSelf());

    view->ShowPage(0, list[0]);  // revealed, without pages
    EXPECT_EQ(view->pageImage->sprite(), view->sprites()[CatalogueMapView::kPlaceholderImage]);
    EXPECT_EQ(ShownMarkers(), 0);
    // A null entry is accepted and leaves no markers showing.
    view->ShowPage(0, nullptr);
    EXPECT_EQ(ShownMarkers(), 0);
}

TEST_F(CatalogueMapViewTest, CountsCursorAndHeaderAndSetupWithoutResourcesOrMarker) {
    // The total comes first and the revealed count second, the reverse of how the labels are
    // checked below.
    view->SetCounts(30, 12);
    EXPECT_EQ(view->revealedLabel->text(), "12");
    EXPECT_EQ(view->totalLabel->text(), "30");
    EXPECT_EQ(view->headerLabel->text(), game::MessageKeys::At(CatalogueMapView::kHeaderKey));
    ASSERT_NE(view->cursor(), nullptr);
    EXPECT_FALSE(view->IsCursorEnabled());
    // The companion object follows the cursor's visibility in both directions.
    EXPECT_FALSE(view->cursorCompanion->activeSelf());
    view->SetCursorVisible(true);
    EXPECT_TRUE(view->IsCursorEnabled());
    EXPECT_TRUE(view->cursorCompanion->activeSelf());

    auto* other = BuildView(eng::GameObject::CreateUI("Other"));
    EXPECT_THROW(other->Setup(nullptr), eng::NullReferenceException);
    // Resources that exist but hold no parts fail in the same way as a null pointer.
    game::setup::CatalogueResources without(nullptr, {});
    EXPECT_THROW(other->Setup(&without), eng::NullReferenceException) << "no marker part to make";
}

}  // namespace
