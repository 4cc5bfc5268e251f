/*
 * Drives the chart viewer, its pointer, its input gate and its button guide through a running
 * scene set. A test first lays out destinations, flags and points, then brings the set up and
 * opens the chart on a group; input goes in as forced actions, pointer positions or scripted mouse
 * moves, and the results are read from state numbers, the recorded map loads and the sounds
 * playing. Layout comes before opening because the chart works from those shared tables. The
 * viewer and the set each have a state of their own, so a 4 on one is not a 4 on the other.
 */
#include "game/field/chartset/ChartViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/field/chartset/ChartMapView.h"
#include "game/field/chartset/ChartMarker.h"
#include "game/field/chartset/ChartPanel.h"
#include "game/field/chartset/ChartPanelView.h"
#include "game/field/chartset/ChartPointer.h"
#include "game/field/chartset/ChartSetTestSupport.h"
#include "game/field/chartset/ChartSiteCaption.h"
#include "game/field/chartset/PointerInputGate.h"
#include "game/field/chartset/RecordListController.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputFixture.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"

namespace {

using game::ChartViewer;

// Scene set B with the chart and its guide as the roots of their scenes (0 and 3), a chart of point groups
// made by hand, destination rows by group, and a map load that only records the maps it is asked for.
class ChartViewerTest : public chart_test::ChartSetFixture {
protected:
    ChartViewerTest() {
        // The maker installed by the base fixture is kept by value and called for scenes not
        // handled here; without that fallback the main scene would lose its host and BringUpSetB
        // could not work.
        const auto previous = scene_test::RootMaker();
        scene_test::RootMaker() = [previous](const game::SampleScenes::Entry& scene,
                                             eng::GameObject* sceneRoot) {
            const std::vector<std::string>& names = game::SceneSetControllerB::Data().sceneNames;
            if (scene.name == names[0]) {
                auto* chart = sceneRoot->AddComponent<ChartViewer>();
                // Display parent and gate are filled in by hand, in the place of references a
                // scene would carry. The same goes for the guide's canvas and object below.
                chart->displayParent = eng::GameObject::Create("Display")->transform();
                chart->inputGate = eng::GameObject::Create("Gate")->AddComponent<game::PointerInputGate>();
                return true;
            }
            if (scene.name == names[3]) {
                auto* panel = sceneRoot->AddComponent<game::ChartPanel>();
                panel->canvas = eng::GameObject::CreateUI("PanelCanvas")->AddComponent<eng::Canvas>();
                panel->panelObject = eng::GameObject::CreateUI("Guide");
                return true;
            }
            return previous(scene, sceneRoot);
        };
        // The table is read through the fixture at the time of the call, so rows a test adds after
        // construction are seen too.
        game::ChartBuilder::GameTables().destinations = [this] { return destinations; };
        input = input_test::CreateInputObjects().manager;
    }

    // A destination row (int 1 group, int 2 flag number, int 3 map id), also the cache's row of its group.
    void Destination(std::int32_t group, std::int32_t flag, std::int32_t mapId) {
        // Row ids count up from 1 in the order of the calls. The third argument is an index into
        // the flags, not the flag's value.
        rows.push_back(master_test::MakeRecord<game::Table18Record>(
            {{0, static_cast<std::int32_t>(destinations.size()) + 1}, {1, group}, {2, flag}, {3, mapId}}));
        destinations.push_back(rows.back().get());
        // The cache holds one row for a group, so a second call with the same group replaces the
        // first there, while the list above keeps both.
        game::ChartAssetCache::Instance().destinations[group] = rows.back().get();
    }
    // Replaces the whole flag list, and a flag number is the position in it: with {false, true,
    // false}, flag 1 is set and flag 2 is clear.
    static void Flags(std::vector<bool> flags) {
        game::SystemDataStore::Instance().Record().flags = std::move(flags);
    }

    game::ChartPointGroup& Group(std::int32_t key) {
        // The index operator creates the group on first use, so sites and links can be added in
        // any order and land in the same group.
        game::ChartPointGroup& group = game::ChartBuilder::Shared().pointGroups[key];
        group.key = key;
        return group;
    }
    void AddSite(std::int32_t key, float x, float y, bool known, const std::string& name) {
        game::ChartPointGroup& group = Group(key);
        game::ChartSitePoint site;
        site.x = x;
        site.y = y;
        // Site ids count from 1 within their group and have to be taken before the push, while the
        // size still is the number of earlier sites.
        site.siteId = static_cast<std::int32_t>(group.sitePoints.size()) + 1;
        site.known = known;
        site.name = name;
        group.sitePoints.push_back(site);
        // The combined list stores a kind and an index into the list of that kind, true for a
        // site. The index is the size after the push minus one: the first site gives {true, 0}.
        group.points.push_back({true, group.sitePoints.size() - 1});
    }
    void AddLink(std::int32_t key, float x, float y, game::ChartNode* node) {
        game::ChartPointGroup& group = Group(key);
        group.linkPoints.push_back({x, y, node});
        // False marks a link, and the index counts links alone: a link added after two sites is
        // {false, 0}.
        group.points.push_back({false, group.linkPoints.size() - 1});
    }

    // Set B up, the chart waiting for a destination (its state 2) with the recording map load.
    ChartViewer* BringUp() {
        root = BringUpSetB();
        if (root == nullptr)
            return nullptr;
        viewer = dynamic_cast<ChartViewer*>(set->GetViewerRoot());
        // The recording loader goes in while the viewer waits for a destination, before Open asks
        // for a map. Put in later, it would miss the first load that the tests count.
        if (viewer == nullptr || !host.RunUntil([&] { return viewer->CurrentState() == 2; }, 60))
            return nullptr;
        // The routine notes the map id and ends at once, so the chart goes on as after a finished
        // load although no map was built.
        viewer->MapView()->mapLoader =
            [this](std::shared_ptr<const game::MapLoadRequest> request) -> eng::Routine {
            loads.push_back(request->GetMapId());
            co_return;
        };
        return viewer;
    }
    // Opens the chart on the group and waits until it browses and has settled.
    bool Open(std::int32_t group) {
        auto parameters = std::make_shared<game::ParameterSet>();
        parameters->SetInt(game::ChartSetKeys::kViewerDestination, group);
        // The group travels as a set parameter, and the set is asked to change state; the viewer
        // is not called directly. Requires a successful BringUp, since root and viewer are null
        // before it.
        root->ChangeSetState(ChartViewer::kOwnState, parameters);
        // Viewer state 4 is browsing. A destination that cannot be opened does not get there, so
        // tests of that case change the set's state themselves instead of calling Open.
        if (!host.RunUntil([&] { return viewer->CurrentState() == 4; }, 200))
            return false;
        // Browsing forgets what was hovered once 0.2 s have passed; the tests point after that.
        const float settled = eng::Time::time() + 0.3f;
        // The wait goes by engine time, not by a count of frames: 0.3 s leaves a margin over the
        // 0.2 s after which the hover is dropped.
        return host.RunUntil([&] { return eng::Time::time() >= settled; }, 200);
        return true;
    }
    // One frame with the action pressed (and held), as the input manager's forced action.
    void Press(std::int32_t action) {
        // The forced action is taken back after the frame, otherwise the next frames would still
        // see it held and a single press could act again.
        input->SetForced(true);
        input->SetForcedAction(&game::InputAction::FromId(action));
        Frames(1);
        input->SetForced(false);
        input->SetForcedAction(nullptr);
    }
    // Puts the pointer at the place and lets the chart hover what is there.
    void PointAt(float x, float y) {
        // Sets the pointer directly and runs a frame, since the hovered marker is worked out by
        // the chart while it runs. The coordinates are the ones used for the sites and links.
        viewer->Pointer()->SetPosition({x, y});
        Frames(1);
    }
    // The sound effects of the id the sound manager plays now (each play is a playback of its own).
    int EffectPlays(std::int32_t id) {
        // Counts playbacks that exist at the moment of the call, so it has to be asked soon after
        // the press. Playbacks without an entry are passed over.
        int count = 0;
        sound->playbacks.ForEach([&](game::ISoundPlayback& playback) {
            count += playback.Entry() != nullptr && playback.Entry()->Id() == id ? 1 : 0;
            return true;
        });
        return count;
    }

    game::InputManager* input = nullptr;
    // Points at rows owned by the base fixture.
    std::vector<const game::MasterRecord*> destinations;
    // Map ids in the order they were asked for; its size tells how many loads have happened since
    // BringUp.
    std::vector<std::int32_t> loads;
    game::SceneSetHostB* root = nullptr;
    // Belongs to the scene, not to the fixture; null until BringUp finds it.
    ChartViewer* viewer = nullptr;
};

TEST_F(ChartViewerTest, PageJumpsWrapRoundTheKeysAndPassOverALockedTarget) {
    // Keys 2, 3 and 5 on maps 1, 2 and 3; key 3's flag is clear.
    Destination(2, 1, 1);
    Destination(3, 2, 2);
    Destination(5, 3, 3);
    // Flags 1 and 3 are set and flag 2 is clear, which opens keys 2 and 5 and locks key 3.
    // Position 0 belongs to no row here.
    Flags({false, true, false, true});
    for (std::int32_t key : {2, 3, 5})
        AddSite(key, 0.0f, 0.0f, true, "site");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(5));
    EXPECT_TRUE(viewer->CanCycle());

    Press(ChartViewer::kNextAction);  // after the highest key, the lowest
    // Waiting for state 4 alone could pass at once, before the jump has begun; the load count
    // shows that the new map was asked for. It starts at 1 because Open has already loaded one.
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 4 && loads.size() == 2; }, 200));
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 2);
    Press(ChartViewer::kNextAction);  // key 3 is locked: on to 5
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 4 && loads.size() == 3; }, 200));
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 5);
    Press(ChartViewer::kPreviousAction);  // back past 3 again
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 4 && loads.size() == 4; }, 200));
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 2);
    // The groups visited are 5, 2, 5, 2, which by their rows are maps 3, 1, 3, 1. Map 2 is missing
    // because key 3 was passed over without a load.
    EXPECT_EQ(loads, (std::vector<std::int32_t>{3, 1, 3, 1}));
}

TEST_F(ChartViewerTest, WithOneUnlockedDestinationThePageInputsDoNothing) {
    Destination(2, 1, 1);
    Destination(3, 2, 2);
    // Only flag 1 is set, so group 3 has a point to show but stays locked, and CanCycle is false.
    Flags({false, true, false});
    AddSite(2, 0.0f, 0.0f, true, "site");
    AddSite(3, 0.0f, 0.0f, true, "site");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));
    EXPECT_FALSE(viewer->CanCycle());
    Press(ChartViewer::kNextAction);
    Press(ChartViewer::kPreviousAction);
    // Gives a wrongly started jump time to show itself as a second load or another state.
    Frames(30);
    EXPECT_EQ(viewer->CurrentState(), 4);
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 2);
    EXPECT_EQ(loads, (std::vector<std::int32_t>{1}));
}

TEST_F(ChartViewerTest, WithASinglePointGroupAPageJumpLoadsItsOwnMapAgain) {
    // Two destinations are open, so the page inputs act, but only group 2 has points: it is its own target.
    Destination(2, 1, 1);
    Destination(5, 3, 3);
    Flags({false, true, false, true});
    AddSite(2, 0.0f, 0.0f, true, "site");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));
    ASSERT_TRUE(viewer->CanCycle());
    // The search for the next key comes round to the group it started from. That still counts as a
    // jump, so map 1 is loaded a second time.
    Press(ChartViewer::kNextAction);
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 4 && loads.size() == 2; }, 200));
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 2);
    EXPECT_EQ(loads, (std::vector<std::int32_t>{1, 1}));
}

TEST_F(ChartViewerTest, ALockedFirstDestinationOpensTheFirstUnlockedOneAndNoneOpenLeavesForTheList) {
    Destination(2, 1, 1);
    Destination(3, 2, 2);
    // Group 2 depends on flag 1, which is clear, and group 3 on flag 2, which is set. Opening 2
    // therefore ends on 3 and loads map 2, not map 1.
    Flags({false, false, true});
    AddSite(2, 0.0f, 0.0f, true, "site");
    AddSite(3, 0.0f, 0.0f, true, "site");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));
    EXPECT_EQ(viewer->MapView()->GetCurrentGroup(), 3);
    EXPECT_EQ(loads, (std::vector<std::int32_t>{2}));

    Flags({false, false, false});
    auto parameters = std::make_shared<game::ParameterSet>();
    parameters->SetInt(game::ChartSetKeys::kViewerDestination, 2);
    viewer->RequestLeave();
    // The set has to be back in state 1 before the chart is asked for again, so that the second
    // request is an entry of its own.
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    root->ChangeSetState(ChartViewer::kOwnState, parameters);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120)) << "back to the list";
    // The one load is from the first opening; with nothing unlocked, no map is asked for.
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(ChartViewerTest, ConfirmOpensTheDestinationsOnlyForAKnownSiteAndComingBackOnlyRevealsTheMap) {
    Destination(2, 1, 1);
    // The pointer starts at the origin, away from both.
    AddSite(2, 30.0f, 0.0f, false, "unknown");
    AddSite(2, 100.0f, 0.0f, true, "Emberford");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));

    // The pointer need not hit a point exactly: (32, 1) is about 2.2 away from the site at (30, 0)
    // and still hovers it.
    PointAt(32.0f, 1.0f);
    ASSERT_NE(viewer->HoveredMarker(), nullptr);
    EXPECT_EQ(viewer->Caption()->GetText(), "unknown");
    Press(ChartViewer::kDecideAction);
    // Waits before looking at the state, since a choice would need running frames to change it.
    Frames(2);
    EXPECT_EQ(viewer->CurrentState(), 4) << "an unknown site is not chosen";
    EXPECT_EQ(EffectPlays(game::CommonSe::Confirm), 0);

    PointAt(99.0f, 0.0f);
    EXPECT_EQ(viewer->Caption()->GetText(), "Emberford");
    Press(ChartViewer::kDecideAction);
    EXPECT_EQ(EffectPlays(game::CommonSe::Confirm), 1);
    // Set state 3 is the destination screen. The chosen site reaches it through the set's
    // parameters, read from the host below.
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 3; }, 120));
    const auto& parameters = root->GetParameters();
    ASSERT_NE(parameters, nullptr);
    game::ChartSitePoint* site = parameters->Get<game::ChartSitePoint*>(game::ChartSetKeys::kDestinationSite);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->name, "Emberford");

    // Back from the destination screen: no second load, the reveal, browsing again.
    root->ChangeSetState(ChartViewer::kOwnState, nullptr);
    // No destination is passed on the way back, so the chart has to keep the group it had. The
    // load count of 1 below shows that the map was kept as well.
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 4; }, 120));
    EXPECT_TRUE(viewer->MapView()->IsRevealed());
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_TRUE(fader->IsTransparent());
    // The inputs reach the chart again.
    Press(ChartViewer::kCancelAction);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
}

TEST_F(ChartViewerTest, ALinkIsChosenOnlyWhenItsNodeIsObtainedAndOpensTheRecordViewerOnTheChart) {
    Destination(2, 1, 1);
    game::ChartNode* missing = AddNode(1);
    game::ChartNode* obtained = AddNode(2);
    // A default entry counts as not obtained, so only the second one has to be changed.
    game::CollectionEntry none;
    game::CollectionEntry have;
    have.obtained = true;
    missing->collectionEntry = &none;
    obtained->collectionEntry = &have;
    AddLink(2, 30.0f, 0.0f, missing);
    AddLink(2, 100.0f, 0.0f, obtained);
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));

    PointAt(30.0f, 0.0f);
    ASSERT_NE(viewer->HoveredMarker(), nullptr);
    // Hovering and choosing are separate: the marker is found, but the link's node has not been
    // obtained, so confirm leaves the chart browsing.
    EXPECT_FALSE(viewer->IsHoveredSelectable());
    EXPECT_EQ(viewer->Caption()->GetState(), game::ChartSiteCaption::kIdle) << "a link has no caption";
    Press(ChartViewer::kDecideAction);
    Frames(2);
    EXPECT_EQ(viewer->CurrentState(), 4);

    PointAt(100.0f, 0.0f);
    EXPECT_TRUE(viewer->IsHoveredSelectable());
    Press(ChartViewer::kDecideAction);
    // Set state 4 is the record viewer, reached from a link, where a known site leads to state 3.
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 4; }, 120));
    const auto& parameters = root->GetParameters();
    // The node itself is handed over, so comparing the pointers proves that it is the chart's node
    // and not another with equal values.
    EXPECT_EQ(parameters->Get<game::ChartNode*>(game::ChartSetKeys::kSelectedRecord), obtained);
    EXPECT_EQ(parameters->GetInt(game::ChartSetKeys::kViewMode, 0), 2);
}

TEST_F(ChartViewerTest, ThePointerFollowsTheMouseThroughTheChartsCamera) {
    Destination(2, 1, 1);
    AddSite(2, 0.0f, 0.0f, true, "near");
    AddSite(2, 400.0f, 300.0f, true, "far");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));
    // The pointer has to share the map view's camera, or the screen position worked out below
    // would lead it to a different place.
    eng::Camera* camera = viewer->MapView()->GetCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(viewer->Pointer()->GetCamera(), camera);
    // The screen point over the far site, as the camera stands after the reveal.
    const eng::Vector3 screen = camera->WorldToScreenPoint({400.0f, 300.0f, 0.0f});
    // The move is scripted for the coming frame, and the three frames run afterwards leave time
    // for the pointer to follow and the hover to change.
    eng::InputScript::Current().MouseMove({screen.x, screen.y}, eng::Time::frameCount() + 1);
    Frames(3);
    ASSERT_NE(viewer->HoveredMarker(), nullptr);
    EXPECT_EQ(viewer->Caption()->GetText(), "far");
}

TEST_F(ChartViewerTest, CancelPlaysTheCancelSoundOnceStopsTheMusicAndLeavesForTheList) {
    Destination(2, 1, 1);
    AddSite(2, 0.0f, 0.0f, true, "site");
    ASSERT_NE(BringUp(), nullptr);
    ASSERT_TRUE(Open(2));
    // The test starts the music itself and checks the channel, so the last check can tell stopped
    // music from music that was never there.
    sound->PlayMusic(game::RecordListController::kMusicId, 0);
    Frames(1);
    ASSERT_EQ(sound->GetMusicChannelSoundId(0), game::RecordListController::kMusicId);
    Press(ChartViewer::kCancelAction);
    Frames(3);
    // The sound is counted a few frames after the press: a cancel handled again in the frames that
    // follow would show up as 2.
    EXPECT_EQ(EffectPlays(game::CommonSe::Cancel), 1);
    // Viewer state 6 is the way out. The gate is closed already while the set is still changing
    // over, so further input does not reach the leaving chart.
    EXPECT_EQ(viewer->CurrentState(), 6);
    EXPECT_FALSE(viewer->inputGate->IsEnabled());
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    EXPECT_NE(sound->GetMusicChannelSoundId(0), game::RecordListController::kMusicId);
}

TEST_F(ChartViewerTest, ADestinationGroupTheCacheLacksIsAnErrorNamingItAndTheChartGoesBack) {
    Destination(2, 1, 1);
    ASSERT_NE(BringUp(), nullptr);
    auto parameters = std::make_shared<game::ParameterSet>();
    // The only row made above is for group 2, so 9 has no entry in the cache.
    parameters->SetInt(game::ChartSetKeys::kViewerDestination, 9);
    root->ChangeSetState(ChartViewer::kOwnState, parameters);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    EXPECT_TRUE(LogHas("destination group 9 is not in the chart's destination table"));
    // The lookup fails before a map is asked for. In the running chart the failure ends in a log
    // line and a return to the list; the direct call below lets the exception through.
    EXPECT_TRUE(loads.empty());
    EXPECT_THROW(viewer->GetMapIdForDestination(9), eng::KeyNotFoundException);
}

TEST_F(ChartViewerTest, CreateParametersTakesTheNodesGroupOnlyOnceItsEntryIsObtained) {
    game::ChartNode node;
    // The index given to CreateParameters picks from these keys: index 1 gives group 6.
    node.pointSetKeys = {4, 6};
    game::CollectionEntry entry;
    node.collectionEntry = &entry;
    struct Case {
        bool obtained;
        std::int32_t index;
        std::int32_t group;
    };
    // Group 1 is the fallback: an entry not obtained, index 2 just past the two keys, and -1 all
    // give it, while obtained with index 1 gives 6. As 1 is not among the keys, a fallback cannot
    // be mistaken for a pick.
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 6}, Case{true, 2, 1}, Case{true, -1, 1}}) {
        entry.obtained = c.obtained;
        const auto parameters = ChartViewer::CreateParameters(&node, c.index);
        EXPECT_EQ(parameters->GetInt(game::ChartSetKeys::kViewerDestination, 0), c.group)
            << c.obtained << " " << c.index;
        // The node is passed along in all four cases, also when its group is not used.
        EXPECT_EQ(parameters->Get<game::ChartNode*>(game::ChartSetKeys::kSelectedRecord), &node);
    }
    // Without a node no destination is stored at all: the default of -7 comes back, not the
    // fallback group 1.
    EXPECT_EQ(ChartViewer::CreateParameters(nullptr, 0)->GetInt(game::ChartSetKeys::kViewerDestination, -7),
              -7);
}

TEST_F(ChartViewerTest, TheInputGateAnswersNothingWhileClosedAndClosingOnAHeldCancelEndsThePointersHold) {
    auto* gate = eng::GameObject::Create("LoneGate")->AddComponent<game::PointerInputGate>();
    auto* pointer = eng::GameObject::Create("LonePointer")->AddComponent<game::ChartPointer>();
    // The gate can end the hold only of pointers it knows, so the pointer has to be added before
    // the gate is closed.
    gate->AddPointer(pointer);
    input->SetForced(true);
    input->SetForcedAction(&game::InputAction::Cancel);
    EXPECT_FALSE(gate->IsPressed(ChartViewer::kCancelAction)) << "a gate starts closed";
    gate->SetEnabled(true);
    EXPECT_TRUE(gate->IsPressed(ChartViewer::kCancelAction));
    EXPECT_TRUE(gate->IsHeld(ChartViewer::kCancelAction));
    pointer->hold = true;
    // Cancel is still forced at this moment, and that is what makes closing clear the hold.
    gate->SetEnabled(false);
    EXPECT_FALSE(pointer->hold);
    EXPECT_FALSE(gate->IsHeld(ChartViewer::kCancelAction));

    // Closing while the cancel action is neither held nor released leaves the hold alone.
    input->SetForcedAction(&game::InputAction::Decide);
    gate->SetEnabled(true);
    pointer->hold = true;
    gate->SetEnabled(false);
    EXPECT_TRUE(pointer->hold);
    // The input manager is put back to unforced, as Press does after its frame.
    input->SetForced(false);
    input->SetForcedAction(nullptr);
}

// --- the button guide -------------------------------------------------------------------------------------

TEST_F(ChartViewerTest, TheGuideListsThePageEntryOnlyWhenMoreThanOneDestinationIsOpen) {
    Destination(2, 1, 1);
    Destination(3, 2, 2);
    AddSite(2, 0.0f, 0.0f, true, "site");
    AddSite(3, 0.0f, 0.0f, true, "site");
    // Both groups have rows and points, but only flag 1 is set, so one destination is open and the
    // guide leaves the page entry out.
    Flags({false, true, false});
    ASSERT_NE(BringUp(), nullptr);
    auto* panel = eng::FindObjectOfType<game::ChartPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Open(2));
    EXPECT_EQ(panel->Viewer(), viewer);
    EXPECT_TRUE(panel->panelObject->activeSelf());
    EXPECT_FALSE(panel->View()->Lists(game::ChartPanelView::kPageEntry));

    // The flag changes while the chart is open; the test then leaves and enters again, so the
    // entry is expected from the next opening on.
    Flags({false, true, true});
    viewer->RequestLeave();
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 1; }, 120));
    EXPECT_FALSE(panel->panelObject->activeSelf()) << "hidden when the set leaves the chart";
    ASSERT_TRUE(Open(2));
    EXPECT_TRUE(panel->View()->Lists(game::ChartPanelView::kPageEntry));
}

TEST_F(ChartViewerTest, TheGuidesSelectEntryFollowsTheHoveredPointAndIsDeadWithoutIt) {
    Destination(2, 1, 1);
    game::ChartNode* node = AddNode(1);
    game::CollectionEntry none;
    node->collectionEntry = &none;
    AddSite(2, 30.0f, 0.0f, false, "unknown");
    AddLink(2, 60.0f, 0.0f, node);
    AddSite(2, 100.0f, 0.0f, true, "known");
    ASSERT_NE(BringUp(), nullptr);
    auto* panel = eng::FindObjectOfType<game::ChartPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Open(2));

    // The unknown site stands at 30 and the link to a node not obtained at 60: both are hovered,
    // and neither can be chosen.
    for (float x : {30.0f, 60.0f}) {
        PointAt(x, 0.0f);
        Frames(1);
        ASSERT_NE(viewer->HoveredMarker(), nullptr) << x;
        EXPECT_FALSE(panel->View()->Lists(game::ChartPanelView::kSelectEntry)) << x;
        EXPECT_FALSE(panel->View()->Click(game::ChartPanelView::kSelectEntry));
        // Calls the handler directly, past the list that no longer offers the entry, so the
        // handler has to check the hovered point itself.
        panel->OnSelectEntry();
        EXPECT_EQ(EffectPlays(game::CommonSe::Confirm), 0);
        EXPECT_EQ(viewer->CurrentState(), 4);
    }
    PointAt(100.0f, 0.0f);
    // PointAt has already run one frame for the hover; this one lets the guide take up the change.
    Frames(1);
    ASSERT_TRUE(panel->View()->Lists(game::ChartPanelView::kSelectEntry));
    // A click on the listed entry does the same as the confirm action: one confirm sound, then set
    // state 3.
    EXPECT_TRUE(panel->View()->Click(game::ChartPanelView::kSelectEntry));
    EXPECT_EQ(EffectPlays(game::CommonSe::Confirm), 1);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 3; }, 120));
}

TEST_F(ChartViewerTest, TheGuidesLeaveEntryPlaysTheCancelSoundEvenWithoutAViewer) {
    eng::GameObject* object = eng::GameObject::CreateUI("LonePanel");
    auto* panel = object->AddComponent<game::ChartPanel>();
    panel->canvas = object->AddComponent<eng::Canvas>();
    panel->panelObject = eng::GameObject::CreateUI("LoneGuide");
    // The panel is set up by hand outside the scene set, Initialize before SetupPanel, and so has
    // no viewer to pass the leave request to.
    panel->Initialize();
    panel->SetupPanel();
    ASSERT_EQ(panel->Viewer(), nullptr);
    EXPECT_TRUE(panel->View()->Click(game::ChartPanelView::kLeaveEntry));
    // The sound is played by the panel's own path, so a missing viewer neither silences it nor
    // makes the click throw.
    EXPECT_EQ(EffectPlays(game::CommonSe::Cancel), 1);
    EXPECT_FALSE(panel->panelObject->activeSelf()) << "created hidden";

    // This panel was given no canvas, and Initialize throws for that, before any entry could be
    // listed.
    auto* bare = eng::GameObject::CreateUI("NoCanvas")->AddComponent<game::ChartPanel>();
    EXPECT_THROW(bare->Initialize(), eng::NullReferenceException);
}

}  // namespace
