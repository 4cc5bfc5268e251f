/*
 * Checks how map positions, headings and linked ids are worked out, and how points, markers and
 * sprite slots are filled, bound and released. Small fakes supply map size, actor placement, flags
 * and record states as plain numbers, so that expected values can be calculated by hand. Positions
 * run from world units to tiles and then to a drawing 800 units wide and high, whatever the size
 * of the map. The view size and the service hub are shared beyond a single tracker, so the order
 * of steps matters where a test changes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/core/common/ListUtil.h"
#include "game/data/hooks/MapPositionProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/IFacingSource.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/IFieldMapSource.h"
#include "game/ui/managers/IMapMarkerEntity.h"
#include "game/ui/managers/MapDisplayState.h"
#include "game/ui/managers/MapEntityLink.h"
#include "game/ui/managers/MapEntityTracker.h"
#include "game/ui/managers/MapLocation.h"
#include "game/ui/managers/MapMarker.h"
#include "game/ui/managers/MapPointData.h"
#include "game/ui/managers/SpriteSlot.h"
#include "game/ui/managers/SpriteWidget.h"
#include "support/EngineTest.h"

namespace {

using game::MapEntityTracker;
using game::MapPointData;
using game::MapTracker;

// Only the id and the size vary; loop, origin offset and marker sprite stay neutral so that they
// add nothing to the expected positions.
class FakeMapInfo final : public game::IFieldMapInfo {
public:
    FakeMapInfo(std::int32_t id, std::int32_t width, std::int32_t height)
        : id_(id), width_(width), height_(height) {}
    std::int32_t GetMapId() const override { return id_; }
    std::int32_t GetWidth() const override { return width_; }
    std::int32_t GetHeight() const override { return height_; }
    std::int32_t GetLoop(std::int32_t) const override { return 0; }
    eng::Vector2 GetOriginOffset() const override { return {}; }
    eng::Sprite* GetMarkerSprite(std::int32_t) const override { return nullptr; }

private:
    std::int32_t id_, width_, height_;
};

// A map of 16-unit tiles whose tile is the world position divided by 16.
class FakeMapSource final : public game::IFieldMapSource {
public:
    eng::Vector3 WorldToTile(const eng::Vector3& world) const override {
        return {world.x / 16, world.y / 16, 0};
    }
    std::int32_t GetWidth() const override { return width; }
    std::int32_t GetHeight() const override { return height; }
    eng::Vector2 GetOrigin() const override { return origin; }
    eng::Rect GetAreaRect(const eng::Vector3&) const override { return area; }
    bool IsActorPlaced() const override { return placed; }
    // Answers true for flag 1 alone, so a tracker that asked for another flag would not hide the
    // heading.
    bool QueryFlag(std::int32_t flag) const override { return flag == 1 && flagOne; }

    std::int32_t width = 10, height = 10;
    eng::Vector2 origin{0, 0};
    // An area without width or height leaves the map's own size to limit the view centre; a test
    // that wants the area rule has to set one.
    eng::Rect area{0, 0, 0, 0};
    bool placed = true;
    bool flagOne = false;
};

// One component serves both needs of the tracker: its transform gives the position and the
// interface gives the facing.
class FacingActor final : public eng::MonoBehaviour, public game::IFacingSource {
public:
    eng::Vector3 GetFacing() const override { return facing; }
    std::string TypeName() const override { return "FacingActor"; }
    eng::Vector3 facing{0, 0, 0};
};

class MapRecordsTest : public EngineTest {
protected:
    FacingActor* MakeActor(eng::Vector3 at) {
        auto* actor = eng::GameObject::Create("Actor")->AddComponent<FacingActor>();
        actor->transform()->set_position(at);
        return actor;
    }
};

TEST_F(MapRecordsTest, TilesMapOntoTheEightHundredUnitDrawingByTheirCentres) {
    struct Case {
        float x, y, w, h, mapX, mapY;
    };
    // A tile's centre is (tile + 0.5) * 800 / size: tile 0 of 10 gives 40 and tile 9 gives 760. A
    // size of zero or less cannot be divided by and gives 800 on that axis alone, so the third
    // case still has y = 2.5 * 80 = 200.
    for (const Case& c : {Case{0, 0, 10, 10, 40, 40}, Case{9, 9, 10, 10, 760, 760},
                          Case{3, 2, 0, 10, 800, 200}, Case{3, 2, 10, -1, 280, 800}}) {
        // The z of 7 is there to show that the conversion leaves it alone.
        eng::Vector3 out{0, 0, 7};
        MapTracker::TileToMapPosition(out, c.x, c.y, c.w, c.h);
        EXPECT_FLOAT_EQ(out.x, c.mapX) << c.x << "," << c.y << " on " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(out.y, c.mapY) << c.x << "," << c.y << " on " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(out.z, 7);
    }
    eng::Vector3 centre;
    // The middle tile is found by whole-number division: 5 / 2 is 2, and 2.5 * 160 gives 400,
    // where a fractional half would give 480. For the height, 4 / 2 is 2 and 2.5 * 200 gives 500.
    MapEntityTracker::CenterOf(centre, FakeMapInfo(1, 5, 4));
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 500);
}

TEST_F(MapRecordsTest, TheHeadingTestsXFirstAndMapFlagOneHidesIt) {
    FakeMapSource source;
    MapEntityTracker tracker;
    EXPECT_EQ(tracker.GetHeading(), 0);  // no actor
    FacingActor* actor = MakeActor({0, 0, 0});
    tracker.Set(&source, actor, nullptr);
    struct Case {
        eng::Vector3 facing;
        std::int32_t heading;
    };
    // The first case has both axes negative and answers 3, so x decides before y is looked at.
    // With x at zero, a negative y gives 2, while a positive y and no facing at all both give 0.
    for (const Case& c : {Case{{-1, -1, 0}, 3}, Case{{0, -1, 0}, 2}, Case{{1, 0, 0}, 1}, Case{{0, 1, 0}, 0},
                          Case{{0, 0, 0}, 0}}) {
        actor->facing = c.facing;
        EXPECT_EQ(tracker.GetHeading(), c.heading) << c.facing.x << "," << c.facing.y;
    }
    actor->facing = {-1, 0, 0};
    source.flagOne = true;
    EXPECT_EQ(tracker.GetHeading(), 0);
    // The qualified call runs the base class version, which does not heed the flag and still
    // answers 3 for a facing to negative x.
    EXPECT_EQ(tracker.MapTracker::GetHeading(), 3);

    eng::Object::DestroyImmediate(actor->gameObject());
    EXPECT_EQ(tracker.GetHeading(), 0);
}

// Moves x by the map's id, so the shift is easy to tell from the plain result: map 7 turns 440
// into 447.
class ShiftRight final : public game::MapPositionProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void AdjustMapPosition(const game::MapEntityLink*, const game::IFieldMapInfo* info,
                           eng::Vector3& position) const override {
        position.x += static_cast<float>(info->GetMapId());
    }
};

TEST_F(MapRecordsTest, TheReferencePointIsThePlacedActorThenTheFirstMatchingPointThenTheHook) {
    FakeMapSource source;
    MapEntityTracker tracker;
    // World (32, 48) is tile (2, 3), whose centre on a 10 by 10 map is (2.5 * 80, 3.5 * 80), or
    // (200, 280).
    tracker.Set(&source, MakeActor({32, 48, 0}), nullptr);
    const FakeMapInfo info(7, 10, 10);
    eng::Vector3 placed = MapEntityTracker::ComputePosition(tracker, info, nullptr);
    EXPECT_FLOAT_EQ(placed.x, 200);  // tile (2, 3)
    EXPECT_FLOAT_EQ(placed.y, 280);

    // With the actor no longer placed, the search through the points takes over.
    source.placed = false;
    MapPointData wrongKind, first, second;
    // Its group is the right one and it stands first in the array, so it is passed over for its
    // kind alone. The two after it both match, and the earlier one wins.
    wrongKind.kind = 1;
    wrongKind.groupId = 7;
    first.groupId = second.groupId = 7;
    first.position = {11, 12};
    second.position = {21, 22};
    std::vector<MapPointData*> points{&wrongKind, &first, &second};
    eng::Vector3 found = MapEntityTracker::ComputePosition(tracker, info, &points);
    EXPECT_FLOAT_EQ(found.x, 11);
    EXPECT_FLOAT_EQ(found.y, 12);

    // No match: the centre, unchanged without a provider, moved by an installed one.
    std::vector<MapPointData*> none{&wrongKind};
    // The centre tile is 10 / 2 = 5, and 5.5 * 80 gives 440.
    EXPECT_FLOAT_EQ(MapEntityTracker::ComputePosition(tracker, info, &none).x, 440);
    // Installed only after the plain centre has been checked, because from here on the provider
    // adjusts the fallback result.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<ShiftRight>());
    EXPECT_FLOAT_EQ(MapEntityTracker::ComputePosition(tracker, info, nullptr).x, 447);

    // The null entry stands before the match, so the search reaches it and throws; null points are
    // not skipped here.
    std::vector<MapPointData*> broken{&wrongKind, nullptr, &first};
    EXPECT_THROW(MapEntityTracker::ComputePosition(tracker, info, &broken), eng::NullReferenceException);
}

TEST_F(MapRecordsTest, TheViewRelativePositionHoldsTheCentreInsideMapsWithoutAnAreaAxis) {
    FakeMapSource source;
    MapEntityTracker tracker;
    EXPECT_FLOAT_EQ(tracker.GetViewRelativePosition().x, 0);  // no actor: unchanged
    // The view size is static and outlives the tracker, so it is put back at the end. The checks
    // in between are EXPECT ones, which carry on after a failure and so cannot skip the restore.
    const eng::Vector2 saved = game::FieldViewConstants::viewSize;
    game::FieldViewConstants::viewSize = {160, 160};
    source.width = 8;    // 128 units: narrower than the view, so the centre stays at 0
    source.height = 30;  // 480 units: the centre is held within ±160
    tracker.Set(&source, MakeActor({50, 300, 0}), nullptr);
    // On the tall axis the centre may move (480 - 160) / 2 = 160 units, so the actor's 300 is cut
    // to 160. The two axes subtract in opposite order: x is actor minus centre, 50 - 0, and y is
    // centre minus actor, 160 - 300 = -140.
    eng::Vector3 p = tracker.GetViewRelativePosition();
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 160 - 300);

    source.area = eng::Rect(0, 0, 10, 10);  // the area holds the view: the offset is taken as it is
    source.origin = {10, 20};
    // The centre is now the actor's position less the origin, (40, 280), with no limit applied.
    // That gives x = 50 - 40 = 10 and y = 280 - 300 = -20.
    p = tracker.GetViewRelativePosition();
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, (300 - 20) - 300);
    game::FieldViewConstants::viewSize = saved;
}

// The state is optional so that a missing record can be told apart from a record whose state is 0.
class FakeLink final : public game::MapEntityLink {
public:
    std::int32_t GetCurrentId() const override { return id; }
    std::optional<std::int32_t> GetRecordState(std::int32_t) const override { return state; }
    std::int32_t id = 12;
    std::optional<std::int32_t> state;
};

TEST_F(MapRecordsTest, TheLinkedIdNeedsARecordWhoseStateIsNotOne) {
    MapEntityTracker tracker;
    EXPECT_EQ(tracker.GetLinkedId(), 0);
    FakeLink link;
    // Source and actor are left null, since the linked id depends on the link alone.
    tracker.Set(nullptr, nullptr, &link);
    // A missing record and state 1 both answer 0, while the states 0 and 2 let the link's id 12
    // through. State 0 is therefore a valid state and must not be treated like a missing one.
    for (const auto& [state, id] : {std::pair{std::optional<std::int32_t>{}, 0},
                                    {std::optional{1}, 0},
                                    {std::optional{0}, 12},
                                    {std::optional{2}, 12}}) {
        link.state = state;
        // The -99 only marks a missing state in the failure message.
        EXPECT_EQ(tracker.GetLinkedId(), id) << state.value_or(-99);
    }
    tracker.Clear();
    EXPECT_EQ(tracker.entityLink, nullptr);
    EXPECT_EQ(tracker.GetActor(), nullptr);
}

TEST_F(MapRecordsTest, APointFromARecordTakesItsGroupTitleMembersAndLinks) {
    // Values 1 and 2 are both 9, which gives the point a group id equal to its own kind; the link
    // check further down relies on that.
    auto record =
        master_test::MakeRecord<game::Table34Record>({{0, 4}, {1, 9}, {2, 9}, {3, 120}, {4, 340}, {5, 6}});
    MapPointData point(*record);
    EXPECT_EQ(point.id, 4);
    EXPECT_EQ(point.param, 6);
    // The 2 is not among the record's values, so the constructor sets this mode itself.
    EXPECT_EQ(point.mode, 2);
    EXPECT_FLOAT_EQ(point.position.x, 120);
    EXPECT_FLOAT_EQ(point.position.y, 340);
    EXPECT_EQ(point.GetLabelA().key, game::MessageKeys::At(game::MessageKeys::MapPointLabelA));
    EXPECT_FALSE(point.links.has_value());

    game::RecordDictionary<game::Table49Record> groups;
    auto member = master_test::MakeRecord<game::Table38Record>({{0, 1}, {11, 9}});
    auto stranger = master_test::MakeRecord<game::Table38Record>({{0, 2}, {11, 3}});
    // The group table is still empty, so looking up group 9 throws. The same point is set up again
    // below with the group present, and that call succeeds.
    EXPECT_THROW(point.Setup({member.get()}, groups, true), eng::KeyNotFoundException);
    groups.Put(master_test::MakeRecord<game::Table49Record>({{0, 9}}, {{0, "map.point.inn"}}));
    // Members are picked by their value 11: the first carries the point's group 9 and is kept, the
    // second carries 3 and is dropped, and the null entry is skipped.
    point.Setup({member.get(), stranger.get(), nullptr}, groups, true);
    EXPECT_EQ(point.title, "map.point.inn");
    ASSERT_EQ(point.members->size(), 1u);
    EXPECT_EQ((*point.members)[0], member.get());
    EXPECT_TRUE(point.visible && point.flagA && !point.flagB);

    // Its group id equals its own kind: it links to itself, in array order with the others.
    MapPointData other;
    other.kind = 9;
    // Links are the points whose kind equals this point's group id, 9. The null is passed over,
    // and the point itself is not excluded.
    point.CollectLinks({&other, nullptr, &point});
    EXPECT_EQ(*point.links, (std::vector<MapPointData*>{&other, &point}));

    // The record is destroyed at the end of this statement, so the value read from the cell below
    // must have been copied out of it.
    point.AddCells({master_test::MakeRecord<game::Table34Record>({{0, 5}, {2, 6}, {3, 7}, {4, 8}}).get()});
    ASSERT_EQ(point.cells->size(), 1u);
    EXPECT_EQ((*point.cells)[0].c, 8);
    // The lists become absent, not merely empty, and AddCells does not create a missing one.
    point.ClearLists();
    EXPECT_FALSE(point.members || point.links || point.cells);
    point.AddCells({record.get()});  // no list any more: nothing
    EXPECT_FALSE(point.cells);
}

TEST_F(MapRecordsTest, GroupZeroHasNoLinksAndANegativeGroupGetsItsListWhenAPointMatches) {
    game::RecordDictionary<game::Table49Record> groups;
    MapPointData plain(3);
    // The group table is empty, yet this does not throw as it did for group 9: group 0 is not
    // looked up. The same holds for the negative group below.
    plain.Setup({}, groups, false);
    EXPECT_FALSE(plain.links.has_value());
    plain.CollectLinks({&plain});
    EXPECT_FALSE(plain.links.has_value());

    MapPointData negative;
    negative.groupId = -2;
    negative.Setup({}, groups, false);
    MapPointData match;
    match.kind = -2;
    // The match is by equality, kind -2 against group -2; the sign does not rule a group out, only
    // zero does.
    negative.CollectLinks({&match});
    ASSERT_TRUE(negative.links.has_value());
    EXPECT_EQ(negative.links->size(), 1u);
}

// The stored position is optional, so a test can tell whether a position was handed over at all.
class FakeEntity final : public game::IMapMarkerEntity {
public:
    bool PlacesItself() const override { return placesItself; }
    eng::Vector3 GetOwnMapPosition() const override { return {1, 2, 3}; }
    void SetMapPosition(const eng::Vector3& p) override { stored = p; }
    bool placesItself = false;
    std::optional<eng::Vector3> stored;
};

TEST_F(MapRecordsTest, MarkersBindByIdAndFindTheirEntitysPlace) {
    std::vector<std::unique_ptr<game::MapMarker>> markers;
    // Without a list to hold it no marker is made; the markers created below are owned by the
    // list, and the returned pointers only refer to them.
    EXPECT_EQ(game::MapMarker::Create(nullptr, 1, 0, nullptr), nullptr);
    game::MapMarker* a = game::MapMarker::Create(&markers, 1, 5, nullptr);
    game::MapMarker* b = game::MapMarker::Create(&markers, 2, 6, nullptr);
    // Only the addresses of these two matter, as owners that can be told apart.
    int ownerA = 0, ownerB = 0;
    game::MapMarker::BindById(&markers, &ownerA, 3, &ownerB);  // no marker has id 3
    EXPECT_FALSE(a->bound || b->bound);
    // Id 2 belongs to the second marker, which takes both owners; the calls with id 3 before and
    // after this change nothing.
    game::MapMarker::BindById(&markers, &ownerA, 2, &ownerB);
    EXPECT_TRUE(b->bound);
    EXPECT_EQ(b->ownerB, &ownerB);
    game::MapMarker::UnbindById(&markers, 3);
    EXPECT_TRUE(b->bound);
    game::MapMarker::UnbindAll(&markers);
    EXPECT_FALSE(b->bound);
    EXPECT_EQ(b->ownerA, nullptr);
    // A null list is accepted and ignored.
    game::MapMarker::UnbindAll(nullptr);

    // Map id -1 counts as the right map even without a location. Any other id needs a location on
    // that same map, so map 4 fails without one and passes with location map 4.
    const FakeMapInfo onMapMinusOne(-1, 10, 10), onMapFour(4, 10, 10);
    const game::MapLocation location{4, 9, 0};
    EXPECT_TRUE(game::MapMarker::IsOnMap(onMapMinusOne, nullptr));
    EXPECT_FALSE(game::MapMarker::IsOnMap(onMapFour, nullptr));
    EXPECT_TRUE(game::MapMarker::IsOnMap(onMapFour, &location));

    FakeEntity entity;
    // Without a location the entity's own position is used, recognisable by its z of 3.
    EXPECT_FLOAT_EQ(game::MapMarker::GetMapPosition(entity, onMapFour, nullptr).z, 3);
    // Tile (9, 0) on a 10 by 10 map gives (9.5 * 80, 0.5 * 80), or (760, 40). The result is also
    // written back to the entity, which the stored value shows.
    eng::Vector3 p = game::MapMarker::GetMapPosition(entity, onMapFour, &location);
    EXPECT_FLOAT_EQ(p.x, 760);
    EXPECT_FLOAT_EQ(p.y, 40);
    ASSERT_TRUE(entity.stored.has_value());
    EXPECT_FLOAT_EQ(entity.stored->x, 760);
    // An entity that places itself keeps its own position even when a location is given.
    entity.placesItself = true;
    EXPECT_FLOAT_EQ(game::MapMarker::GetMapPosition(entity, onMapFour, &location).x, 1);
}

TEST_F(MapRecordsTest, ASlotReleasesItsWidgetToTheOriginAndDestroysItOnRequest) {
    eng::GameObject* object = eng::GameObject::CreateUI("Icon");
    auto* widget = object->AddComponent<game::SpriteWidget>();
    widget->image = object->AddComponent<eng::Image>();
    // The size is the sprite's rectangle times the scale: 6 by 4 at scale 2 becomes 12 by 8.
    widget->SetSprite(eng::Sprite::Create("dot", eng::Rect(0, 0, 6, 4)), 2);
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(object->transform())->sizeDelta(), eng::Vector2(12, 8));
    // The drawing counts y downwards and the transform upwards, so y changes sign; z is dropped.
    widget->SetPosition({100, 200, 9});
    EXPECT_EQ(object->transform()->localPosition(), eng::Vector3(100, -200, 0));

    game::SpriteSlot slot;
    MapPointData point;
    slot.widget = widget;
    slot.content = &point;
    // Release resets and hides the widget but keeps hold of it, so that Destroy can still remove
    // the object afterwards.
    slot.Release();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(widget->image->sprite(), nullptr);
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(object->transform())->sizeDelta(), eng::Vector2(0, 0));
    EXPECT_EQ(object->transform()->localPosition(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(slot.content, nullptr);
    // This reference turns false once the object is destroyed. The slot forgets its widget at
    // once, while the object itself is checked after a further frame.
    const eng::Ref<eng::GameObject> held = object;
    slot.Destroy();
    EXPECT_FALSE(slot.widget);
    Frames(1);
    EXPECT_FALSE(held);
    slot.Destroy();  // nothing held: harmless
}

TEST_F(MapRecordsTest, ListConversionsTestEachElementAndAnswerNoneForNothing) {
    std::vector<eng::Object*> objects{eng::Sprite::Create("a"), nullptr};
    // A null element stays in its place as null, so positions in the result match those in the
    // source.
    std::vector<eng::Sprite*> sprites = game::ListUtil::ToArrayOf<eng::Sprite>(objects);
    EXPECT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1], nullptr);
    objects.push_back(eng::GameObject::Create("not a sprite"));
    // One element of the wrong type fails the whole conversion; it is not dropped or turned into
    // null.
    EXPECT_THROW(game::ListUtil::ToArrayOf<eng::Sprite>(objects), eng::InvalidCastException);

    const std::vector<int> numbers{1, 2};
    EXPECT_EQ(game::ListUtil::ProjectAll<double>(&numbers), (std::vector<double>{1.0, 2.0}));
    const std::vector<int> empty;
    // An empty source gives no value at all, not an empty vector, and a null source is treated the
    // same way. Callers must test the result before reading it.
    EXPECT_FALSE(game::ListUtil::ProjectAll<double>(&empty).has_value());
    EXPECT_FALSE(
        game::ListUtil::ProjectAll<double>(static_cast<const std::vector<int>*>(nullptr)).has_value());

    game::MapDisplayState state;
    // Any non-null address would do here; the state points to itself for want of another object.
    state.refA = &state;
    state.value = 3;
    state.enabled = false;
    state.Clear();
    EXPECT_EQ(state.refA, nullptr);
    EXPECT_EQ(state.value, 0);
    EXPECT_FALSE(state.enabled);
}

}  // namespace
