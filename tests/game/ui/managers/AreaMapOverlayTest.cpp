/*
 * Checks the sprite lookup of SpriteIconSet and the map overlay that shows points, markers and the
 * player with pooled widgets. The icon set has to be built before a lookup; it then turns a kind,
 * an index or an id into an atlas sprite, and a miss gives null. The overlay is wired by hand,
 * then Setup fills its pool and hides it, and later calls tie map points to slots and ask an icon
 * source for their sprites. Release ends both: it destroys what they made, and the objects
 * themselves go with the next frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/hooks/IconIndexProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/managers/AreaMapPrefabCopies.h"
#include "game/ui/managers/IMapIconSource.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/managers/SpriteWidget.h"
#include "support/EngineTest.h"

namespace {

using game::MapMarkerOverlay;
using game::MapPointData;
using game::SpriteIconSet;

// The atlas hands out copies whose names carry a suffix, so the expected name is the plain one
// with that suffix added.
std::string Copy(const char* name) {
    return std::string(name) + eng::SpriteAtlas::kCopySuffix;
}

std::size_t Warnings(const eng::Console& console) {
    return console.Count(eng::LogType::Warning);
}

// Maps id 20 to sprite index 1, which is "dot" in the fixture's index names, and id 21 to a
// negative index for the error path.
class IndexTable final : public game::IconIndexProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::map<std::int32_t, std::int32_t> GetIndexTable() const override { return {{20, 1}, {21, -1}}; }
};

class SpriteIconSetTest : public EngineTest {
protected:
    SpriteIconSetTest() {
        set = eng::GameObject::CreateUI("Icons")->AddComponent<SpriteIconSet>();
        set->atlas = eng::SpriteAtlas::Create(
            "icons", {eng::Sprite::Create("weapon"), eng::Sprite::Create("key"), eng::Sprite::Create("dot")});
        // Kind 7 is the key item's; kind 2 has no name; "ghost" is not in the atlas.
        set->kindNames = {"weapon", "ghost", "", "", "", "", "", "key"};
        // Index 0 has an empty name and index 3 lies just past the end, so both kinds of miss can
        // be tried. "key" stands here and among the kind names on purpose, to make the two lists
        // meet in one sprite.
        set->indexNames = {"", "dot", "key"};
    }
    SpriteIconSet* set;
};

TEST_F(SpriteIconSetTest, KindsAndIndicesMissWithTheirWarningsAndNegativesAreIndexErrors) {
    EXPECT_THROW(set->GetSpriteByKindValue(0), eng::NullReferenceException);  // before Build
    set->Build();
    EXPECT_EQ(set->GetSpriteByKindValue(0)->name(), Copy("weapon"));
    // Counted before the lookup because a name that the atlas lacks is a silent miss, unlike an
    // empty name or a number past the list, which warn.
    const std::size_t before = Warnings(console());
    EXPECT_EQ(set->GetSpriteByKindValue(1), nullptr);  // not in the atlas: no warning
    EXPECT_EQ(Warnings(console()), before);
    EXPECT_EQ(set->GetSpriteByKindValue(2), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "icon kind 2 has no sprite name"), 1u);
    EXPECT_EQ(set->GetSpriteByKindValue(8), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "icon kind 8 is past"), 1u);
    EXPECT_EQ(set->GetSpriteByIndex(0), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "sprite index 0 has no sprite name"), 1u);
    EXPECT_EQ(set->GetSpriteByIndex(3), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "sprite index 3 is past"), 1u);
    // A negative number is an error by exception, not a warning and null, and the message has to
    // contain the number that was asked for.
    for (std::int32_t negative : {-1, -40}) {
        try {
            set->GetSpriteByKindValue(negative);
            ADD_FAILURE() << negative;
        } catch (const eng::IndexOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(negative)), std::string::npos) << e.what();
        }
        EXPECT_THROW(set->GetSpriteByIndex(negative), eng::IndexOutOfRangeException);
    }

    // The same name in both lists was fetched twice: the map holds the later copy.
    const eng::Ref<eng::Sprite> key = set->GetSpriteByIndex(2);
    EXPECT_EQ(set->GetSpriteByKindValue(7), key.get());

    // Taking the atlas away after Build makes the next lookup warn. The result is left unchecked;
    // only the warning matters here.
    set->atlas = nullptr;
    set->GetSpriteByKindValue(0);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no atlas"), 1u);
    set->Release();
    // Destruction is carried out with the frame, so the sprite copy can be tested as gone only
    // after one has run.
    Frames(1);
    // A Ref reads as false once its object is destroyed, which shows that Release destroys the
    // atlas copies and does not just forget them.
    EXPECT_FALSE(key);
    EXPECT_THROW(set->GetSpriteByIndex(1), eng::NullReferenceException);
}

TEST_F(SpriteIconSetTest, FixedIdsAreKindsAndOtherIdsGoThroughTheProvidersTable) {
    set->Build();
    EXPECT_EQ(set->GetSpriteById(2)->name(), Copy("key"));  // id 2 is kind 7
    EXPECT_EQ(set->GetSpriteById(0)->name(), Copy("weapon"));
    const std::size_t warnings = Warnings(console());
    // Id 20 is not one of the fixed ids, so it needs the provider's table. Without a provider the
    // lookup gives null and exactly one warning.
    EXPECT_EQ(set->GetSpriteById(20), nullptr);  // no provider: no table
    EXPECT_EQ(Warnings(console()), warnings + 1);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "icon id 20 has no sprite index"), 1u);

    game::ServiceHub::Instance().InstallProvider(std::make_shared<IndexTable>());
    // With the table in place the path is id 20, index 1, name "dot". GetIconSprite, the call that
    // the map uses, must take the same path.
    EXPECT_EQ(set->GetSpriteById(20)->name(), Copy("dot"));
    EXPECT_EQ(set->GetIconSprite(20)->name(), Copy("dot"));
    // Asking for a negative index directly throws, but one that comes out of the table must not:
    // bad table data costs one error line and a null sprite.
    const std::size_t errors = console().Count(eng::LogType::Error);
    EXPECT_EQ(set->GetSpriteById(21), nullptr);  // a negative index from the table: logged, not thrown
    EXPECT_EQ(console().Count(eng::LogType::Error), errors + 1);
}

// Writes down each code asked for, so tests can see which icon a refresh chose and how often it
// asked. Code 5 alone has a sprite.
class RecordingIcons final : public game::IMapIconSource {
public:
    eng::Sprite* GetIconSprite(std::int32_t code) override {
        codes.push_back(code);
        return code == 5 ? sprite : nullptr;
    }
    std::vector<std::int32_t> codes;
    // The size of 8 by 8 matters to the refresh test, which expects the widget to be sized from
    // the sprite.
    eng::Sprite* sprite = eng::Sprite::Create("five", eng::Rect(0, 0, 8, 8));
};

class MapMarkerOverlayTest : public EngineTest {
protected:
    MapMarkerOverlayTest() {
        // Done before Setup, since Setup instantiates the prefab and the copies need their own
        // component fields filled in.
        game::RegisterAreaMapPrefabCopiers();
        eng::GameObject* root = eng::GameObject::CreateUI("AreaMap");
        overlay = root->AddComponent<MapMarkerOverlay>();
        eng::GameObject* backgroundObject = eng::GameObject::CreateUI("Background");
        backgroundObject->transform()->SetParent(root->transform(), false);
        overlay->background = backgroundObject->AddComponent<game::MapBackgroundView>();
        overlay->background->backgroundImage = backgroundObject->AddComponent<eng::Image>();
        eng::GameObject* parent = eng::GameObject::CreateUI("Icons");
        parent->transform()->SetParent(root->transform(), false);
        overlay->slotParent = parent->transform();
        prefab = eng::GameObject::CreateUI("IconPrefab");
        // The prefab is a template and stays inactive itself; a refresh switches the copies on or
        // off.
        prefab->SetActive(false);
        auto* widget = prefab->AddComponent<game::SpriteWidget>();
        widget->image = prefab->AddComponent<eng::Image>();
        overlay->slotPrefab = prefab;
        // Three steps with different scales, so that one full cycle is three calls to NextZoom.
        // The list is static and shared by every overlay.
        MapMarkerOverlay::ZoomScales = {1.0f, 1.5f, 2.0f};
        // Comes last because it uses the background, the slot parent and the prefab that were set
        // above. The icon source belongs to the fixture and is passed by pointer.
        overlay->Setup(&icons);
    }

    // Makes one visible point of code 5 for each flag, in the same order, so a test can tell the
    // points apart by position.
    std::vector<std::unique_ptr<MapPointData>> Points(const std::vector<bool>& flagsA) {
        std::vector<std::unique_ptr<MapPointData>> points;
        for (bool flag : flagsA) {
            points.push_back(std::make_unique<MapPointData>(5));
            points.back()->flagA = flag;
            points.back()->visible = true;
        }
        return points;
    }

    float BackgroundScale() const {
        return overlay->background->backgroundImage->transform()->localScale().x;
    }

    RecordingIcons icons;
    eng::GameObject* prefab;
    MapMarkerOverlay* overlay;
};

TEST_F(MapMarkerOverlayTest, SetUpIsHiddenWithThirtyWidgetsAndTheZoomStepsCycle) {
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->pool.size(), 30u);
    EXPECT_EQ(overlay->slotParent->childCount(), 31);  // the pool and the player
    EXPECT_FLOAT_EQ(BackgroundScale(), 1.0f);
    std::vector<float> scales;
    // From step 0 the calls reach 1, 2 and then 0 again, which gives the scales 1.5, 2 and 1.
    for (int i = 0; i < 3; ++i) {
        overlay->NextZoom();
        scales.push_back(BackgroundScale());
    }
    EXPECT_EQ(scales, (std::vector<float>{1.5f, 2.0f, 1.0f}));
    EXPECT_EQ(overlay->GetZoomIndex(), 0);
    overlay->SetZoom(3);  // past the steps: unchanged
    EXPECT_FLOAT_EQ(BackgroundScale(), 1.0f);
    overlay->background->Press();  // the background's action is the next zoom step
    EXPECT_EQ(overlay->GetZoomIndex(), 1);
}

TEST_F(MapMarkerOverlayTest, FlaggedPointsTakeSlotsFromTheEndAndAreRetiedByPosition) {
    auto points = Points({false, true, false});
    // The raw pointers are taken before the list is moved away. They stay good because the move
    // hands over the unique_ptrs and leaves the points at their addresses.
    MapPointData* a = points[0].get();
    MapPointData* b = points[1].get();
    MapPointData* c = points[2].get();
    // Watch the slots' contents as SetTargets chooses them, before ShowTargetSlots ties them by position.
    overlay->SetTargets(std::move(points), false);
    // The second pass ties point 0 to slot 0 and so on, whatever slot a point was given while
    // choosing. B is the only flagged point, so in a pool of 30 it had first taken slot 29.
    EXPECT_EQ(overlay->pool[0].content, a);
    EXPECT_EQ(overlay->pool[1].content, b);
    EXPECT_EQ(overlay->pool[2].content, c);
    // Slot 29 kept B's icon from the choice; the point-bound slots 0 to 2 are shown only for B (flag A).
    EXPECT_EQ(overlay->pool[29].widget->image->sprite(), icons.sprite);
    EXPECT_TRUE(overlay->pool[29].widget->gameObject()->activeSelf());
    // Not forced, a point needs flag A to be shown, even though its visible field is true.
    EXPECT_FALSE(overlay->pool[0].widget->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->pool[1].widget->gameObject()->activeSelf());
}

TEST_F(MapMarkerOverlayTest, MorePointsThanWidgetsGrowThePoolAndEveryPointIsRefreshed) {
    // 45 points against 30 widgets make the pool grow by 15. The second argument forces every
    // point to be shown.
    overlay->SetTargets(Points(std::vector<bool>(45, false)), true);
    EXPECT_EQ(overlay->pool.size(), 45u);
    // One request for each point. The total also shows that Setup itself asked for no icon.
    EXPECT_EQ(icons.codes.size(), 45u);
    EXPECT_EQ(icons.codes.front(), 2);  // forced without flag A: the point's second code
    for (const game::SpriteSlot& slot : overlay->pool)
        EXPECT_TRUE(slot.widget->gameObject()->activeSelf());
    overlay->SetTargets(Points({true}), true);
    EXPECT_EQ(icons.codes.back(), 5);  // forced with flag A: the point's own code
    // A second call replaces the earlier points and does not add to them.
    EXPECT_EQ(overlay->targets.size(), 1u);
}

TEST_F(MapMarkerOverlayTest, RefreshPlacesTheWidgetAndFlagBSwitchesItsImageOff) {
    // The point lives on the stack and is lent to the slot by a plain pointer, which is enough
    // because the overlay owns only the points given to SetTargets.
    MapPointData point(5);
    point.position = {100, 200};
    point.visible = false;
    point.flagB = true;
    game::SpriteSlot& slot = overlay->pool[4];
    slot.content = &point;
    overlay->RefreshSlot(&slot, false);
    EXPECT_FALSE(slot.widget->gameObject()->activeSelf());
    // Map y grows downwards while UI y grows upwards, so y 200 becomes -200. The position is
    // written even though the widget is hidden.
    EXPECT_EQ(slot.widget->transform()->localPosition(), eng::Vector3(100, -200, 0));
    // Flag B acts on the image alone, separately from the object's active state, which follows
    // visibility.
    EXPECT_FALSE(slot.widget->image->enabled());
    // The widget is twice the sprite's size: 8 by 8 gives 16 by 16.
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(slot.widget->transform())->sizeDelta(), eng::Vector2(16, 16));
    // A null slot is accepted and does nothing.
    overlay->RefreshSlot(nullptr, true);
}

TEST_F(MapMarkerOverlayTest, MarkersAndThePlayerMoveByIdAndUnknownIdsAreIgnored) {
    // Id 9 has not been added yet, so both calls have to be ignored without creating a marker.
    overlay->UpdateMarker(9, {1, 2, 0}, true);
    overlay->HideMarker(9);
    overlay->AddMarker(9);
    game::SpriteSlot& marker = overlay->markers.at(9);
    EXPECT_EQ(marker.content->param, 3);
    overlay->UpdateMarker(9, {30, 40, 0}, true);
    EXPECT_TRUE(marker.widget->gameObject()->activeSelf());
    EXPECT_EQ(marker.widget->transform()->localPosition(), eng::Vector3(30, -40, 0));
    EXPECT_EQ(marker.widget->transform()->localRotation(),
              eng::Quaternion::Euler(0, 0, game::SpriteWidget::DirectionAngles[2]));
    // Hiding a marker switches its image off and keeps the marker, so the next update can switch
    // the image on again.
    overlay->HideMarker(9);
    EXPECT_FALSE(marker.widget->image->enabled());
    overlay->UpdateMarker(9, {30, 40, 0}, true);
    EXPECT_TRUE(marker.widget->image->enabled());

    overlay->SetPlayerMarker({50, 60, 0}, 1, 10.0f, true);
    eng::Transform* player = overlay->playerSlot.widget->transform();
    // The last sibling is drawn over the others, which keeps the player on top of all the point
    // icons.
    EXPECT_EQ(player->GetSiblingIndex(), overlay->slotParent->childCount() - 1);
    EXPECT_EQ(player->localPosition(), eng::Vector3(50, -60, 0));
    // The rotation is the angle of heading 1 plus the extra 10 degrees, added before the
    // quaternion is made.
    EXPECT_EQ(player->localRotation(),
              eng::Quaternion::Euler(0, 0, game::SpriteWidget::DirectionAngles[1] + 10.0f));
    // The player's icon has code 0. The recording source has no sprite for it, so only the request
    // is checked.
    EXPECT_EQ(icons.codes.back(), 0);
}

TEST_F(MapMarkerOverlayTest, HeadingsFollowTheVectorWithXFirst) {
    game::SpriteWidget* widget = overlay->pool[0].widget.get();
    struct Case {
        eng::Vector3 vector;
        std::int32_t heading;
    };
    // x decides before y: -1, -1 gives heading 3 by its x, although its y alone would give 2. A
    // zero vector falls to heading 0, the same as up.
    for (const Case& c : {Case{{-1, -1, 0}, 3}, Case{{0, -1, 0}, 2}, Case{{1, 0, 0}, 1}, Case{{0, 0, 0}, 0},
                          Case{{0, 1, 0}, 0}}) {
        widget->SetDirectionFromVector(c.vector, 0);
        EXPECT_EQ(widget->transform()->localRotation(),
                  eng::Quaternion::Euler(0, 0, game::SpriteWidget::DirectionAngles[c.heading]))
            << c.vector.x << "," << c.vector.y;
    }
    // Headings run from 0 to 3, so 4 must leave the rotation of the last case untouched.
    const eng::Quaternion before = widget->transform()->localRotation();
    widget->SetDirection(4, 0);
    EXPECT_EQ(widget->transform()->localRotation(), before);
}

TEST_F(MapMarkerOverlayTest, TheLoadedPictureShowsAtOnceAndAnotherWaitsForItsRequest) {
    eng::GameObject* backgroundObject = overlay->background->gameObject();
    overlay->backgroundGroup = "ui_map";
    overlay->backgroundName = "emberford";
    overlay->backgroundSprite = eng::Sprite::Create("emberford");
    // Group and name both match the picture already held, so it is shown immediately and no
    // callback is put on the request.
    game::AssetLoadRequest same;
    same.group = "ui_map";
    same.name = "emberford";
    overlay->RequestBackground(&same);
    EXPECT_TRUE(backgroundObject->activeSelf());
    EXPECT_EQ(overlay->background->backgroundImage->sprite(), overlay->backgroundSprite.get());
    EXPECT_FALSE(same.onLoaded);

    game::AssetLoadRequest other;
    other.group = "ui_map";
    other.name = "mistwood";
    // A different name drops the held sprite and hides the background until the request's onLoaded
    // is called.
    overlay->RequestBackground(&other);
    EXPECT_FALSE(backgroundObject->activeSelf());
    EXPECT_FALSE(overlay->backgroundSprite);
    ASSERT_TRUE(other.onLoaded);

    // The picture never arrived in the registry: one error, the background stays hidden.
    eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    // An empty registry makes the lookup fail inside the callback, which is called by hand below
    // in place of a real load.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    const std::size_t errors = console().Count(eng::LogType::Error, "is not loaded");
    other.onLoaded("ui_map", "mistwood");
    EXPECT_EQ(console().Count(eng::LogType::Error, "is not loaded"), errors + 1);
    EXPECT_FALSE(backgroundObject->activeSelf());
    EXPECT_EQ(overlay->backgroundName, "mistwood");
    // A null request is accepted and does nothing harmful to the state checked above.
    overlay->RequestBackground(nullptr);
}

TEST_F(MapMarkerOverlayTest, AnchorsAreCopiedAndMirroredAndOnlyRectTargetsTakeThem) {
    overlay->mirrorRect = eng::GameObject::CreateUI("Mirror")->GetComponent<eng::RectTransform>();
    overlay->sideImage = eng::GameObject::CreateUI("Side")->AddComponent<eng::Image>();
    auto* source = eng::GameObject::CreateUI("Source")->GetComponent<eng::RectTransform>();
    // Mirroring turns x into 1 - x: the anchor at 0.2 becomes 0.8 and the pivot at 0 becomes 1.
    // The side image is flipped by a negative x scale.
    source->set_anchorMin({0.2f, 0.0f});
    source->set_anchorMax({0.2f, 1.0f});
    source->set_pivot({0.0f, 0.5f});
    overlay->ApplyAnchorLayout(*source);
    auto* own = dynamic_cast<eng::RectTransform*>(overlay->transform());
    EXPECT_EQ(own->anchorMin(), eng::Vector2(0.2f, 0.0f));
    EXPECT_EQ(overlay->mirrorRect->anchorMax(), eng::Vector2(0.8f, 0.0f));
    EXPECT_EQ(overlay->mirrorRect->pivot(), eng::Vector2(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(overlay->sideImage->transform()->localScale().x, -1.0f);
    // A plain object has a Transform but no RectTransform, so there are no anchors to write and
    // the copy throws.
    EXPECT_THROW(MapMarkerOverlay::CopyAnchors(eng::GameObject::Create("Plain")->transform(), *source),
                 eng::InvalidOperationException);
}

TEST_F(MapMarkerOverlayTest, ReleaseDestroysTheWidgetsAndDropsThePoints) {
    overlay->SetTargets(Points({false, false}), false);
    overlay->AddMarker(1);
    // Taken before Release so that the parent can still be asked for its children afterwards. It
    // hides the fixture's icons within this test.
    const eng::Ref<eng::Transform> icons = overlay->slotParent;
    overlay->Release();
    EXPECT_TRUE(overlay->pool.empty());
    EXPECT_TRUE(overlay->markers.empty());
    EXPECT_TRUE(overlay->targets.empty());
    // The widgets leave the parent when the frame carries out their destruction, while the
    // overlay's own lists are empty at once.
    Frames(1);
    EXPECT_EQ(icons->childCount(), 0);
}

}  // namespace
