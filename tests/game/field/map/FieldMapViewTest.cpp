/*
 * Checks the record a loaded field map keeps: its name, area, root, keyed tables, assets and
 * collision data, and how these are given back. Each test works on a fresh view from the fixture,
 * which also supplies a real asset loader and a small registry of two addresses. Tables are filled
 * first, then read back or refused, and the release test shows that a released view drops its
 * contents and takes no further routes.
 */
#include "game/field/map/FieldMapView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapView;

// Counts its releases.
class CountedCell : public game::DecodedMapCell {
public:
    // The counter stays with the caller and is held by reference, so it must outlive any Release
    // call made on the cell.
    explicit CountedCell(int& count) : count_(count) {}
    void Release() override { ++count_; }

private:
    int& count_;
};

class FieldMapViewTest : public EngineTest {
protected:
    // The view is a member initialised before this body runs, so it is constructed before the
    // loader exists. The registry maps a group and a name to an address: "master" with "item"
    // gives "master/item", the address the release test loads.
    FieldMapViewTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}}]})"));
    }
    game::AssetLoader* loader;
    FieldMapView view{"town"};
};

TEST_F(FieldMapViewTest, AFreshViewIsNamedEmptyAndNotReady) {
    EXPECT_EQ(view.name, "town");
    EXPECT_FALSE(view.isLoaded);
    EXPECT_EQ(view.area, (game::MapRect{0, 0, 0, 0}));
    EXPECT_EQ(view.GetMapData(), nullptr);
    EXPECT_EQ(view.FindAsset<eng::Object>(""), nullptr);
    EXPECT_EQ(view.FindEntry(""), nullptr);
    // Readiness is set by hand: the view reads as not loaded until this call, whatever it holds.
    view.MarkReady();
    EXPECT_TRUE(view.isLoaded);

    eng::GameObject* root = eng::GameObject::Create("Root");
    view.SetRoot(root);
    EXPECT_EQ(view.GetRoot(), root);
    EXPECT_THROW(view.SetRoot(root), eng::InvalidOperationException) << "the root is set once";
}

TEST_F(FieldMapViewTest, KeyedTablesRefuseADuplicateNamingItAndAMissingRouteNamesItsId) {
    view.AddRoute(7, game::MapRoute{{{8.0f, 8.0f, 0.0f}}});
    try {
        // The refused route is empty while the stored one has a single point, so the size of 1
        // read below shows that the first route was not overwritten.
        view.AddRoute(7, game::MapRoute{});
        ADD_FAILURE() << "a duplicate route was added";
    } catch (const eng::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("route id 7"), std::string::npos) << e.what();
    }
    EXPECT_EQ(view.GetRoute(7).points.size(), 1u);
    try {
        view.GetRoute(8);
        ADD_FAILURE() << "a missing route was found";
    } catch (const eng::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("route id 8"), std::string::npos) << e.what();
    }
    // A null routine still takes its key. The second add fails because id 3 is in use, not because
    // of the value given.
    view.AddRoutine(3, nullptr);
    EXPECT_THROW(view.AddRoutine(3, nullptr), eng::ArgumentException);
    view.AddValue("colour", 4);
    EXPECT_THROW(view.AddValue("colour", 5), eng::ArgumentException);
    EXPECT_EQ(std::any_cast<int>(*view.FindValue("colour")), 4);
}

TEST_F(FieldMapViewTest, ReleaseGivesEverythingBackButAnAssetAskedToBeKept) {
    loader->LoadAs<eng::TextAsset>("master/item");
    loader->LoadAs<eng::TextAsset>("master/enemy");
    // The assertion stops the test here if either text is not loaded in time, since the lines
    // below hand both to the view.
    ASSERT_TRUE(host.RunUntil(
        [&] { return loader->IsLoaded("master/item") && loader->IsLoaded("master/enemy"); }, 5));
    // The last argument is the keep flag. The two assets differ in it, and so one address survives
    // the release and the other does not.
    view.AddAsset("kept", loader->Get<eng::TextAsset>("master/item"), "master", "item", true);
    view.AddAsset("plain", loader->Get<eng::TextAsset>("master/enemy"), "master", "enemy", false);
    EXPECT_NE(view.FindAsset<eng::TextAsset>("kept"), nullptr);
    EXPECT_EQ(view.FindAsset<eng::GameObject>("kept"), nullptr) << "another type reads as none";

    int cellReleases = 0;
    view.collision.CollisionMap =
        game::MapDocumentReader::ReadMapDocument(R"({"layers": [{"id": 1}]})", "walls");
    view.collision.Cells = std::make_shared<std::vector<std::shared_ptr<game::DecodedMapCell>>>();
    view.collision.Cells->push_back(std::make_shared<CountedCell>(cellReleases));
    view.collision.Cells->push_back(std::make_shared<CountedCell>(cellReleases));
    // The optional is filled first so that its absence after the release is a change the test can
    // see.
    view.overlay = game::MapCollisionInfo{};
    view.AddRoute(1, game::MapRoute{});
    view.AddTileSet("water", game::MapTileInfo{});

    view.Release();
    EXPECT_TRUE(loader->IsLoaded("master/item")) << "kept by its flag";
    EXPECT_FALSE(loader->IsLoaded("master/enemy"));
    // Two cells with one shared counter: a total of 2 means that one Release of the view reached
    // both.
    EXPECT_EQ(cellReleases, 2);
    EXPECT_EQ(view.collision.CollisionMap, nullptr);
    EXPECT_FALSE(view.overlay.has_value()) << "an optional record reads absent after release";
    EXPECT_EQ(view.RouteCount(), 0u);
    // A route id not used before is still refused, with the error for a wrong state and not the
    // one for a duplicate key.
    EXPECT_THROW(view.AddRoute(2, game::MapRoute{}), eng::InvalidOperationException);
    view.Release();  // once only
}

}  // namespace
