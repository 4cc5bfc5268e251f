/*
 * Checks warps between areas and what the controller does around them: map panel, callbacks,
 * effects, reskins, walk guide and cameras. The fixture loads six areas whose kinds decide most
 * outcomes, and gives each an actor whose position serves as the warp target. SwitchArea chooses
 * the current area, WarpToObject posts a request to the event host, and FinishWarp applies the
 * arrival rules for the current area. No map is held at first, so tests that need one call HoldMap
 * themselves. MapGraphics is never handed to the controller; creating the object is enough.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/movement/WalkGuide.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/ConfigProvider.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/RenderEffectPlayer.h"
#include "game/state/field/FieldGraphicsStateRecord.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::FieldMapController;
using party_test::Line;

// Areas of every kind the warp rules tell apart, each with an actor standing on the map: 1 on foot (kind 1),
// then areas 2 to 6 of kinds 5, 3, 8, 4 and 2.
class FieldMapControllerWarpsTest : public CopiedDataTest {
protected:
    // The table has to be written before LoadAll, and loaded before Initialize builds the area
    // state. Area i + 2 gets kinds[i], so area 4 is of kind 8 and area 6 of kind 2.
    FieldMapControllerWarpsTest() {
        std::string table = "header\n" + Line<game::Table50Record>({{0, 1}, {1, 1}, {7, 1}}) + "\n";
        const std::int32_t kinds[] = {5, 3, 8, 4, 2};
        for (std::int32_t i = 0; i < 5; ++i)
            table += Line<game::Table50Record>({{0, i + 2}, {1, 1}, {7, kinds[i]}}) + "\n";
        WriteTable("table50", table);
        EXPECT_TRUE(LoadAll());
        controller.Initialize(eng::GameObject::Create("FieldScene"), &host, builder);
        // Areas start unavailable and without an actor, so both are supplied here. Area 3, for
        // example, gets x = 3 * 16 + 8 = 56 and y = -(4 * 16) - 8 = -72.
        for (std::int32_t id = 1; id <= 6; ++id) {
            game::TransportEntry* entry = controller.GetAreaState()->Find(id);
            entry->available = true;
            entry->actor =
                eng::GameObject::Create("Area" + std::to_string(id))->AddComponent<game::FieldProxyActor>();
            // Area n stands at the centre of tile (n, n + 1).
            entry->actor->transform()->set_position(
                {static_cast<float>(id) * 16.0f + 8.0f, -static_cast<float>(id + 1) * 16.0f - 8.0f, 249.0f});
        }
    }
    // The host and the builder are still alive while this body runs, since members are destroyed
    // after it.
    ~FieldMapControllerWarpsTest() override { controller.Release(); }

    // A 20 x 15 map made current.
    void HoldMap() {
        // The name given to the view is the one ActivateMap looks up, so the two must match.
        auto view = field_map_test::MakeMapView("warps", 20, 15);
        builder->HoldMap(std::make_shared<game::FieldEntity>(1, view));
        builder->ActivateMap("warps");
    }

    // The builder and the host are declared before the controller, so they are destroyed after it.
    std::shared_ptr<game::FieldMapBuilder> builder = std::make_shared<game::FieldMapBuilder>();
    game::FieldEventHost host;
    FieldMapController controller;
};

TEST_F(FieldMapControllerWarpsTest, AWarpSendsTheTargetTileWithTheCurrentAreasArrivalMode) {
    struct Case {
        std::int32_t currentArea;  // 0: none
        std::int32_t areaId;
        std::int32_t arrivalMode;
    };
    // The request carries tile numbers, which depend on the size of the map: on this 20 x 15 map
    // the world place (56, -72) of area 3 becomes tile (13, 12).
    HoldMap();
    // The target is object 3 in each case; only the current area changes. Without one the request
    // names area 1. Areas 4 and 3 (kinds 8 and 3) arrive in mode 1, area 5 (kind 4) in mode 0. The
    // case without an area must come first, because later cases leave theirs current.
    for (const Case& c : {Case{0, 1, 0}, Case{4, 4, 1}, Case{3, 3, 1}, Case{5, 5, 0}}) {
        if (c.currentArea != 0)
            controller.SwitchArea(c.currentArea);
        // Without this a request left by the previous case could satisfy the checks.
        host.ClearMapChangeRequest();
        EXPECT_TRUE(controller.WarpToObject(2, 3));
        const auto& request = host.GetMapChangeRequest();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->GetMapId(), 2);
        EXPECT_EQ(request->GetAreaId(), c.areaId) << "current " << c.currentArea;
        EXPECT_EQ(request->GetArrivalMode(), c.arrivalMode) << "current " << c.currentArea;
        ASSERT_TRUE(request->HasPlacement());
        // Tile numbers as x and y (area 3 stands on tile (13, 12)), the object's own world z, facing down.
        EXPECT_EQ(request->GetPlacement()->positionA, (eng::Vector3{13.0f, 12.0f, 249.0f}));
        EXPECT_EQ(request->GetPlacement()->facingA, 4);
    }
}

TEST_F(FieldMapControllerWarpsTest, AMissingObjectOrOneOfNoWarpKindIsAnErrorCarryingItsIdAndSendsNothing) {
    struct Case {
        std::int32_t objectId;
        const char* text;
    };
    // Areas 2 and 1 exist but are of kinds 5 and 1, which are no destinations; 42 does not exist
    // at all. The two situations have different texts.
    for (const Case& c :
         {Case{2, FieldMapController::kNotDestinationText}, Case{1, FieldMapController::kNotDestinationText},
          Case{42, FieldMapController::kMissingObjectText}}) {
        // Placing and warping must refuse the same objects with the same message.
        for (bool place : {false, true}) {
            host.ClearMapChangeRequest();
            try {
                if (place)
                    controller.PlaceAtObject(c.objectId, false);
                else
                    controller.WarpToObject(2, c.objectId);
                ADD_FAILURE() << "no error for " << c.objectId;
            } catch (const eng::ArgumentException& error) {
                // The id is appended directly to the text, so the constant has to end in whatever
                // separates the two.
                EXPECT_EQ(std::string(error.what()), c.text + std::to_string(c.objectId));
            }
            EXPECT_EQ(host.GetMapChangeRequest(), nullptr);
        }
    }
}

TEST_F(FieldMapControllerWarpsTest, PlacingWithoutALeaderMovesOnlyThePlayer) {
    auto* player = eng::GameObject::Create("Player")->AddComponent<game::FieldProxyActor>();
    controller.SetPlayer(player);
    // Area 6 is of kind 2 and stands at x = 6 * 16 + 8 = 104, y = -(7 * 16) - 8 = -120. The player
    // takes over that world position, z included, and no map needs to be held for it.
    controller.PlaceAtObject(6, false);
    EXPECT_EQ(player->transform()->position(), (eng::Vector3{104.0f, -120.0f, 249.0f}));
}

TEST_F(FieldMapControllerWarpsTest, TheMapPanelRuleActsOnlyOnKindsThatMayShowOne) {
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    // The hook agrees to every value, so a panel that stays hidden can only be due to the area's
    // kind.
    controller.showsMapPanel = [](std::int32_t) { return true; };
    // Areas 2 (kind 5) and 6 (kind 2) are panel-free; 3, 4, 5 (kinds 3, 8, 4) show the panel.
    for (std::int32_t area : {2, 6, 3, 2, 4, 5}) {
        // Reset on each pass, so that a panel shown for area 3 is not mistaken for one shown for
        // area 2, which follows it.
        graphics->SetMapPanelShown(false);
        controller.SwitchArea(area);
        controller.FinishWarp(false, 5);
        const bool shows = area == 3 || area == 4 || area == 5;
        EXPECT_EQ(graphics->IsMapPanelShown(), shows) << "area " << area;
    }
}

TEST_F(FieldMapControllerWarpsTest, ArrivalCallbacksRunForTheirKindsAndExcludedKindsDropCallbacks) {
    int fourth = 0;
    int sixth = 0;
    controller.arrivalCallback4 = [&fourth] { ++fourth; };
    controller.arrivalCallback6 = [&sixth] { ++sixth; };
    // The second argument picks the callback: 4 and 6 run theirs once, while 5 and 0 run neither.
    for (std::int32_t kind : {4, 6, 5, 0})
        controller.FinishWarp(true, kind);
    EXPECT_EQ(fourth, 1);
    EXPECT_EQ(sixth, 1);

    int ran = 0;
    // With no current area there is no kind to exclude, so the callback runs at once.
    controller.RunUnlessKindExcluded([&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "no current area";
    controller.SwitchArea(6);
    controller.RunUnlessKindExcluded([&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "kind 2 drops it";
    controller.SwitchArea(5);
    controller.RunUnlessKindExcluded([&ran] { ++ran; });
    // The count goes from 1 to 2 and not to 3: the callback refused under area 6 was dropped, not
    // kept for later.
    EXPECT_EQ(ran, 2);
}

TEST_F(FieldMapControllerWarpsTest, BeforeAnyMapTheKindIsOneAndThereIsNoEncounterCell) {
    // With no map held the kind falls back to 1 and the encounter cell to 0, without an error.
    EXPECT_EQ(controller.GetMapKind(), 1);
    EXPECT_EQ(controller.GetEncounterCell({8.0f, 8.0f, 0.0f}), 0);
    HoldMap();
    EXPECT_EQ(controller.GetEncounterCell({8.0f, 8.0f, 0.0f}), 0) << "a map without an encounter grid";
}

// A configuration that knows variant 7 (character rows 1 and 2, colour red) and no other.
class SevenOnly : public game::ConfigProvider {
public:
    // Both ids are written even for an unknown variant, so only the return value tells whether
    // they mean anything.
    bool GetCharacterIds(std::int32_t variant, std::int32_t& first, std::int32_t& second) const override {
        first = 1;
        second = 2;
        return variant == 7;
    }
    const std::map<std::int32_t, eng::Color>* GetAppearanceTable() const override { return &table; }
    // Public so that a test can empty it after a reskin and see whether the controller reads it
    // again.
    std::map<std::int32_t, eng::Color> table{{7, eng::Color{1.0f, 0.0f, 0.0f, 1.0f}}};
};

// Counts the effects it plays.
class CountingEffects : public game::RenderEffectPlayer {
public:
    // The base class still does its own work on the actor and the context; the effect is noted
    // afterwards, in the order played.
    void Play(std::int32_t effect, game::FieldActor& actor, game::RenderEffectContext& context) override {
        RenderEffectPlayer::Play(effect, actor, context);
        played.push_back(effect);
    }
    std::vector<std::int32_t> played;
};

TEST_F(FieldMapControllerWarpsTest, AReskinNeedsAnActorAndAKnownVariantAndIsNotRepeated) {
    // The actor is character 40's keyed actor (character 40 is not in the party).
    auto* player = eng::GameObject::Create("Keyed")->AddComponent<game::FieldProxyActor>();
    // The key is positive, while ReskinActor is given -40 to reach this actor.
    controller.KeyedActors()[40] = player;
    auto config = std::make_shared<SevenOnly>();
    controller.configProvider = config;
    // No actor answers to -1033, so the call fails although variant 7 is known.
    EXPECT_THROW(controller.ReskinActor(-1033, 7), eng::ArgumentException);
    // Here the actor exists and the variant does not; the message ends with the variant, not with
    // the actor's id.
    try {
        controller.ReskinActor(-40, 3);
        ADD_FAILURE() << "variant 3 is unknown";
    } catch (const eng::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), std::string(FieldMapController::kUnknownVariantText) + "3");
    }
    controller.ReskinActor(-40, 7);
    ASSERT_NE(player->GetGraphic(), nullptr);
    EXPECT_EQ(player->GetAppearanceColour(), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The same variant again: the actor already shows the first row, so nothing changes (not even a colour
    // the table no longer gives).
    config->table.clear();
    EXPECT_NO_THROW(controller.ReskinActor(-40, 7));
    EXPECT_EQ(player->GetAppearanceColour(), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Taking the graphic away ends the "already shown" shortcut. The next call goes through to the
    // colour table, which is empty by now, and throws.
    player->PlayGraphic(nullptr);
    EXPECT_THROW(controller.ReskinActor(-40, 7), eng::KeyNotFoundException)
        << "variant missing from the table";
}

TEST_F(FieldMapControllerWarpsTest, AWarpsEndPlaysItsEffectReportsTheAreaAndResetsTheEffects) {
    auto* player = eng::GameObject::Create("Player")->AddComponent<game::FieldProxyActor>();
    controller.SetPlayer(player);
    auto effects = std::make_shared<CountingEffects>();
    controller.effectPlayer = effects;
    // With false no effect is played, yet the area is still reported.
    controller.FinishWarp(false, 5);
    EXPECT_TRUE(effects->played.empty());
    EXPECT_EQ(controller.configProvider->GetReportedArea(), 1) << "no current area reports area 1";
    controller.SwitchArea(4);
    controller.FinishWarp(true, 5);
    // Only the second FinishWarp passed true, so the list holds exactly one arrival effect.
    EXPECT_EQ(effects->played, (std::vector<std::int32_t>{game::RenderEffectPlayer::kArrivalEffect}));
    EXPECT_EQ(controller.GetEffectContext().playCount, 0) << "the context is reset after the effect";
    EXPECT_EQ(controller.configProvider->GetReportedArea(), 4);
    // One report for each FinishWarp, whether or not it played an effect.
    EXPECT_EQ(controller.configProvider->GetReportCount(), 2);
}

TEST_F(FieldMapControllerWarpsTest, APanelRowIsAppliedOnceAndAMissingRowChangesNothing) {
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    // Row 3 with its three values is the only row. ApplyPanelRecord is called without a controller
    // and finds this MapGraphics by itself.
    graphics->panelTable = {{3, {10, 30, 40}}};
    FieldMapController::ApplyPanelRecord(3);
    EXPECT_EQ(graphics->GetPanelId(), 3);
    EXPECT_EQ(graphics->GetPanelValues(), (std::array<std::int32_t, 3>{10, 30, 40}));
    // The 9 is a marker: applying row 3 a second time would overwrite the last refresh value.
    graphics->Refresh(9);
    FieldMapController::ApplyPanelRecord(3);
    EXPECT_EQ(graphics->GetLastRefresh(), 9) << "the panel shows row 3 already";
    // Row 4 is not in the table, so the panel keeps row 3 and the marker survives.
    FieldMapController::ApplyPanelRecord(4);
    EXPECT_EQ(graphics->GetPanelId(), 3);
    EXPECT_EQ(graphics->GetLastRefresh(), 9);
}

TEST_F(FieldMapControllerWarpsTest, TheWalkGuideForwardersActOnAGuideOnlyInItsStates) {
    EXPECT_NO_THROW(controller.HoldWalkGuide()) << "no guide: skipped";
    controller.walkGuide = std::make_shared<game::WalkGuide>();
    game::WalkGuide& guide = *controller.walkGuide;
    // The guide exists but has not been started, so holding and advancing leave its state and its
    // count at 0.
    controller.HoldWalkGuide();
    controller.AdvanceWalkGuide();
    EXPECT_EQ(guide.GetState(), 0);
    EXPECT_EQ(guide.GetHoldCount(), 0);
    int cancelled = 0;
    guide.Start(nullptr, {1.0f, 2.0f, 0.0f}, {5, 6}, [&cancelled] { ++cancelled; });
    // Two holds with an advance between them; only one of them is counted.
    controller.HoldWalkGuide();
    controller.AdvanceWalkGuide();
    controller.HoldWalkGuide();
    EXPECT_EQ(guide.GetState(), 2);
    EXPECT_EQ(guide.GetHoldCount(), 1) << "a hold acts only while guiding";
    controller.CancelWalkGuide();
    // The first cancel brings the guide back to state 0, so this one finds nothing to cancel and
    // the callback runs just once.
    controller.CancelWalkGuide();
    EXPECT_EQ(guide.GetState(), 0);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(FieldMapControllerWarpsTest, TheAreaObjectIsUsedWithThePendingValueOrTheGivenOne) {
    auto* player = eng::GameObject::Create("Player")->AddComponent<game::FieldProxyActor>();
    controller.SetPlayer(player);
    // A pending value is spent even when there is no object to use it.
    controller.GetAreaState()->SetPendingRequest(3);
    EXPECT_FALSE(controller.UseAreaObjectPending()) << "no current area";
    // The value is cleared although the call returned false, so it cannot act on an area entered
    // later.
    EXPECT_EQ(controller.GetAreaState()->GetPendingRequest(), 0);
    controller.SwitchArea(4);
    game::FieldActor* object = controller.GetAreaState()->Find(4)->actor.get();
    EXPECT_FALSE(controller.UseAreaObjectPending()) << "no pending value";
    EXPECT_EQ(player->GetHeldObject(), nullptr);
    // The value is given directly here and no pending one is needed. The object records it and the
    // player now holds the object.
    EXPECT_TRUE(controller.UseAreaObject(6));
    EXPECT_EQ(object->GetUseValue(), 6);
    EXPECT_EQ(player->GetHeldObject(), object);
    // The pending 2 reaches the same object while the player holds it, and after this use the
    // player holds nothing.
    controller.GetAreaState()->SetPendingRequest(2);
    EXPECT_TRUE(controller.UseAreaObjectPending());
    EXPECT_EQ(object->GetUseValue(), 2);
    EXPECT_EQ(player->GetHeldObject(), nullptr);
}

TEST_F(FieldMapControllerWarpsTest, TheDisplayFollowsTheAreasAndLearnsTheRestoredMapOnce) {
    auto* graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    HoldMap();
    // From here on a switch of area is passed to the map graphics, which is how the area id 3 gets
    // there.
    controller.BindAreaChangeHandler();
    controller.SwitchArea(3);
    EXPECT_EQ(graphics->GetAreaId(), 3);
    game::FieldGraphicsStateRecord record;
    // The 12 is kept by the graphics and comes back as the restored value once the display is told
    // of the restored map.
    record.graphicsValue1 = 12;
    graphics->ApplyGraphicsRecord(record);
    // Restoring only notes that the display has to be told; the next SwitchArea delivers it.
    controller.RestoreAreaObjects(1);
    EXPECT_EQ(graphics->GetRestoredMapId(), 0) << "told when an area is entered";
    controller.SwitchArea(4);
    EXPECT_EQ(graphics->GetRestoredMapId(), 1);
    EXPECT_EQ(graphics->GetRestoredValue(), 12);
    // Zeroes what was delivered, so that a second delivery on the next switch would show as a
    // non-zero map id.
    graphics->OnAreaObjectsRestored(0, 0);
    controller.SwitchArea(5);
    EXPECT_EQ(graphics->GetRestoredMapId(), 0) << "only once";
    EXPECT_EQ(graphics->GetAreaId(), 5);
}

TEST_F(FieldMapControllerWarpsTest, TheRiddenGraphicIsThatOfACarriedExtraActor) {
    // -1 means there is no ridden graphic, here because nothing is carried.
    EXPECT_EQ(controller.GetRiddenGraphicId(), -1);
    auto* other = eng::GameObject::Create("Other")->AddComponent<game::FieldProxyActor>();
    auto graphic = std::make_shared<game::FieldGraphic>();
    graphic->rowId = 8;
    other->PlayGraphic(graphic);
    // The carried actor does show a graphic, row 8, but that is not enough: it is not one of the
    // extra actors, so the answer stays -1.
    controller.GetRiddenObjectHolder().carried = other;
    EXPECT_EQ(controller.GetRiddenGraphicId(), -1) << "not an extra actor";
}

TEST_F(FieldMapControllerWarpsTest, WithoutAPerspectiveCameraOnlyItsFloatIsSkipped) {
    // The float is silently ignored without a camera, whereas the value and the target throw.
    EXPECT_NO_THROW(controller.SetPerspectiveFloat(1.0f));
    EXPECT_THROW(controller.SetPerspectiveValue("pivotHeight", 1.0f), eng::NullReferenceException);
    EXPECT_THROW(controller.SetPerspectiveTarget("emberford_tilt", 0), eng::NullReferenceException);
}

TEST_F(FieldMapControllerWarpsTest,
       APerspectiveCameraHearsTheTargetTheWarpsProjectionAndTheSpecialKindsPanel) {
    // The fixture has already initialized the controller without any cameras. It is released and
    // initialized again, this time with the camera manager in place beforehand.
    controller.Release();
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    controller.Initialize(eng::GameObject::Create("FieldScene"), &host, builder);
    // The second Initialize builds new area entries, so they have to be made available again.
    // Their positions are not set, as no tile is checked here.
    for (std::int32_t id = 1; id <= 6; ++id) {
        game::TransportEntry* entry = controller.GetAreaState()->Find(id);
        entry->available = true;
        entry->actor = eng::GameObject::Create("Area")->AddComponent<game::FieldProxyActor>();
    }
    game::PerspectiveFieldCamera* camera = controller.GetPerspectiveCamera();
    ASSERT_NE(camera, nullptr);
    controller.SetPerspectiveTarget("emberford_tilt", 2);
    EXPECT_EQ(camera->GetTargetKeySetting(), 2);
    controller.SetPerspectiveValue("pivotHeight", 3.0f);
    EXPECT_EQ(camera->GetValue("pivotHeight"), 3.0f);
    eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
    controller.showsMapPanel = [](std::int32_t) { return true; };
    controller.SwitchArea(5);  // kind 4: the map panel, not the camera's
    controller.FinishWarp(false, 0);
    EXPECT_FALSE(camera->IsPanelShown());
    controller.SwitchArea(4);  // kind 8
    // Both panels depend on the kind: area 5 (kind 4) left the camera's panel hidden, and area 4
    // (kind 8) shows it.
    controller.FinishWarp(false, 0);
    EXPECT_TRUE(camera->IsPanelShown());
    EXPECT_EQ(camera->GetProjectionOffset(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
