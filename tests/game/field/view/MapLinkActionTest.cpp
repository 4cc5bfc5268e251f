#include "game/field/view/MapLinkAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/input/UiFader.h"

namespace {

using game::MapLinkAction;

// The sample's master data: the link's target is the Lantern Shrine's first floor (location 3).
class MapLinkActionTest : public MasterDataTestBase {
protected:
    MapLinkActionTest() {
        EXPECT_TRUE(LoadAll());
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        auto* image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = image;
        fader->Init();
        link->targetMapId = 3;
        link->entryPoint = 1;
    }

    // Runs the link's task a frame at a time until the host has a map change; what each frame saw.
    struct Played {
        int frames = 0;
        // Frames on which the fader was covering but not yet covered.
        int fadingFrames = 0;
        bool coveredAtChange = false;
        bool busyWhilePlaying = false;
        bool busyAfter = true;
        bool done = false;
    };
    Played Play(const std::string& action, int cap = 600, eng::GameObject* linked = nullptr) {
        link->action = action;
        game::TaskPtr task = MapLinkAction::CreateTask(*host, link, linked);
        task->Start();
        Played played;
        while (played.frames < cap && host->GetMapChangeRequest() == nullptr) {
            task->Update();
            ++played.frames;
            played.fadingFrames += fader->IsFading() ? 1 : 0;
            played.busyWhilePlaying = played.busyWhilePlaying || host->IsBusy();
            if (host->GetMapChangeRequest() != nullptr)
                played.coveredAtChange = fader->IsAtTarget() && !fader->IsTransparent();
            Frames(1);
        }
        for (int i = 0; i < 5 && !task->IsDone(); ++i)
            task->Update();
        played.done = task->IsDone();
        played.busyAfter = host->IsBusy();
        return played;
    }

    // The error lines; the game log's general lines (which the console also files as errors) left out.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.type == eng::LogType::Error && entry.text.rfind("[General]", 0) != 0)
                errors.push_back(entry.text);
        return errors;
    }

    game::UiFader* fader = nullptr;
    // A new host per played link: its map change request is the link's.
    std::unique_ptr<game::FieldEventHost> host = std::make_unique<game::FieldEventHost>();
    std::shared_ptr<game::MapLinkData> link = std::make_shared<game::MapLinkData>();
};

// Each action covers the screen before the map changes, over its own time, and the change is the link's:
// the door's 0.4 s fade once its transition has opened, the stairs' 1 s fade once the climb is two fifths
// done (the change when the three-second climb ends), the warp's 0.4 s fade with the change at full black.
TEST_F(MapLinkActionTest, EachActionCoversTheScreenBeforeTheLinksMapChange) {
    struct Case {
        const char* action;
        int minFadingFrames;
        int maxFadingFrames;
        int minFrames;
    };
    // At 60 frames a second: 0.4 s is 24 frames, 1 s 60; the stairs' climb takes 3 s (180 frames).
    for (const Case& c : {Case{"door", 20, 28, 20}, Case{"stairs", 55, 65, 175}, Case{"warp", 20, 28, 20}}) {
        SCOPED_TRACE(c.action);
        fader->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        Frames(2);
        ASSERT_TRUE(fader->IsTransparent());
        host = std::make_unique<game::FieldEventHost>();
        const Played played = Play(c.action);
        const std::shared_ptr<game::MapLoadRequest>& request = host->GetMapChangeRequest();
        ASSERT_NE(request, nullptr) << "the map never changed";
        EXPECT_EQ(request->GetMapId(), 3);
        EXPECT_EQ(request->GetEntrance(), 1);
        EXPECT_TRUE(played.coveredAtChange);
        EXPECT_GE(played.fadingFrames, c.minFadingFrames);
        EXPECT_LE(played.fadingFrames, c.maxFadingFrames);
        EXPECT_GE(played.frames, c.minFrames);
        EXPECT_EQ(request->GetLinkAction(), c.action) << "the next map's load knows the way it was entered";
        EXPECT_TRUE(played.busyWhilePlaying) << "the player's input waits";
        EXPECT_FALSE(played.busyAfter);
        EXPECT_TRUE(played.done);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Without fades (the host skips them) and for an action the game does not know (one warning), the map
// changes in the first frame, the screen untouched.
TEST_F(MapLinkActionTest, SkippedFadesAndUnknownActionsChangeTheMapAtOnce) {
    for (const bool skipped : {true, false}) {
        SCOPED_TRACE(skipped);
        fader->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        Frames(2);
        host = std::make_unique<game::FieldEventHost>();
        host->SetFadesSkipped(skipped);
        const Played played = Play(skipped ? "door" : "trapdoor");
        ASSERT_NE(host->GetMapChangeRequest(), nullptr);
        EXPECT_EQ(played.frames, 1);
        EXPECT_EQ(played.fadingFrames, 0);
        EXPECT_TRUE(fader->IsTransparent());
        EXPECT_TRUE(played.done);
    }
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
}

// A link to a map without a record changes nothing: one error line naming the map, the host no longer busy
// and the screen the action covered uncovered again, so the player is not left on black.
TEST_F(MapLinkActionTest, ALinkToAMapWithoutARecordUncoversTheScreenAgain) {
    fader->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Frames(2);
    link->targetMapId = 999;
    const Played played = Play("warp", 120);
    EXPECT_EQ(host->GetMapChangeRequest(), nullptr);
    EXPECT_TRUE(played.done);
    EXPECT_FALSE(played.busyAfter);
    for (int i = 0; i < 60 && !fader->IsTransparent(); ++i)
        Frames(1);
    EXPECT_TRUE(fader->IsTransparent());
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("cannot change to map 999"), std::string::npos) << errors.front();
}

// A door whose linked map object has a due event (event B with condition 0) is held shut: the object's
// event, named by its field event record (the sample's 2101), runs in place of the map change, and the
// screen is not covered. A linked object that is hidden (a bar whose open flag is set), has no event B or a
// condition the field does not meet leaves the door a plain one; an event id without a record is one
// error line naming it, and the door still stays shut. With fades skipped the event runs at once.
TEST_F(MapLinkActionTest, ADoorHeldByItsLinkedObjectsDueEventRunsTheEventInsteadOfTheMapChange) {
    struct Case {
        const char* name;
        std::int32_t eventIdB;
        std::int32_t condition;
        bool shown;
        bool changes;
        const char* line;
        bool skipped = false;
    };
    for (const Case& c :
         {Case{"due", 2101, 0, true, false, "its event 2101 (cellar_door_barred) runs instead"},
          Case{"hidden", 2101, 0, false, true, nullptr}, Case{"no event", 0, 0, true, true, nullptr},
          Case{"condition unmet", 2101, 5, true, true, nullptr},
          Case{"no record", 9999, 0, true, false, "names the field event 9999"},
          Case{"due, fades skipped", 2101, 0, true, false, "its event 2101", true}}) {
        SCOPED_TRACE(c.name);
        fader->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        Frames(2);
        console().Clear();
        host = std::make_unique<game::FieldEventHost>();
        host->SetFadesSkipped(c.skipped);
        game::FieldActor* bar = field_step_test::MakeActor();
        auto data = std::make_shared<game::FieldObjectData>();
        data->id = 24;
        data->eventIdB = c.eventIdB;
        data->conditionValue = c.condition;
        bar->SetEntityData(data);
        bar->gameObject()->SetActive(c.shown);
        const Played played = Play("door", c.changes ? 600 : 30, bar->gameObject());
        EXPECT_EQ(host->GetMapChangeRequest() != nullptr, c.changes);
        EXPECT_TRUE(played.done);
        EXPECT_FALSE(played.busyAfter);
        if (c.changes) {
            EXPECT_TRUE(played.coveredAtChange) << "the plain door's entry covers the screen";
            continue;
        }
        EXPECT_EQ(played.fadingFrames, 0) << "a door held shut leaves the screen shown";
        EXPECT_TRUE(fader->IsTransparent());
        bool logged = false;
        for (const eng::LogEntry& entry : console().entries())
            logged = logged || entry.text.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << c.line;
    }
}

// A fade link moves the player on the same map: the host busy (the field's input held) while the screen
// fades to black over 0.4 s, the player put on the link's tile at full black with its walk dropped, the
// screen faded in again, no map change. A field without a player is one error line naming the link.
TEST_F(MapLinkActionTest, AFadeLinkMovesThePlayerAtFullBlackWithoutAMapChange) {
    for (const bool withPlayer : {true, false}) {
        SCOPED_TRACE(withPlayer);
        fader->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        Frames(2);
        console().Clear();
        host = std::make_unique<game::FieldEventHost>();
        field_step_test::FakeMap field;
        game::FieldActor* player = field_step_test::MakeActor({40.0f, 168.0f, 349.0f});
        field.player = withPlayer ? player : nullptr;
        host->SetMapContext(&field);
        host->SetMapQueries(&field);
        link->id = 25;
        link->action = "fade";
        link->targetTile = {20, 10};
        game::TaskPtr task = MapLinkAction::CreateTask(*host, link);
        task->Start();
        bool coveredWhenMoved = false;
        bool busy = false;
        int frames = 0;
        for (; frames < 200 && !task->IsDone(); ++frames) {
            const eng::Vector3 before = player->transform()->position();
            const bool covered = fader->IsAtTarget() && !fader->IsTransparent();
            task->Update();
            busy = busy || host->IsBusy();
            if (player->transform()->position() != before)
                coveredWhenMoved = covered;
            Frames(1);
        }
        EXPECT_TRUE(task->IsDone());
        EXPECT_EQ(host->GetMapChangeRequest(), nullptr);
        EXPECT_TRUE(busy);
        EXPECT_FALSE(host->IsBusy());
        EXPECT_TRUE(fader->IsTransparent());
        EXPECT_GE(frames, 45) << "0.4 s out and 0.4 s in";
        if (withPlayer) {
            EXPECT_EQ(player->transform()->position(), (eng::Vector3{328.0f, 168.0f, 349.0f}));
            EXPECT_TRUE(coveredWhenMoved);
            EXPECT_TRUE(Errors().empty()) << Errors().front();
        } else {
            EXPECT_EQ(player->transform()->position(), (eng::Vector3{40.0f, 168.0f, 349.0f}));
            ASSERT_EQ(Errors().size(), 1u);
            EXPECT_NE(Errors().front().find("the fade link 25 has no player to move"), std::string::npos)
                << Errors().front();
        }
        host.reset();
    }
}

// The arriving side: a map entered through a door stays covered until the door's transition is a fifth
// through (0.6 s of 3 s), fades in over 0.4 s and ends with the transition; the other actions, and a door
// with fades skipped, have none and leave the load's cover as it is.
TEST_F(MapLinkActionTest, OnlyADoorHasAnArrivingSideThatUncoversTheScreenOnceItsTransitionHasBegun) {
    struct Case {
        const char* action;
        bool skipped;
        bool plays;
    };
    for (const Case& c : {Case{"door", false, true}, Case{"door", true, false}, Case{"stairs", false, false},
                          Case{"warp", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(std::string(c.action) + (c.skipped ? " skipped" : ""));
        EXPECT_EQ(MapLinkAction::HasArrival(c.action), std::string(c.action) == "door");
        fader->SetColorAndFade(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        Frames(2);
        ASSERT_TRUE(fader->IsAtTarget() && !fader->IsTransparent());
        game::TaskPtr task = MapLinkAction::CreateArrivalTask(c.action, 1, c.skipped);
        task->Start();
        int frames = 0;
        int coveredFrames = 0;
        int fadingFrames = 0;
        for (; frames < 400 && !task->IsDone(); ++frames) {
            task->Update();
            coveredFrames += fader->IsAtTarget() && !fader->IsTransparent() ? 1 : 0;
            fadingFrames += fader->IsFading() ? 1 : 0;
            Frames(1);
        }
        EXPECT_TRUE(task->IsDone());
        if (!c.plays) {
            EXPECT_LE(frames, 1);
            EXPECT_FALSE(fader->IsTransparent()) << "the load's cover is left to the load";
            continue;
        }
        // At 60 frames a second: black for 36 frames, 24 fading, the rest of the 180 shown.
        EXPECT_GE(coveredFrames, 33);
        EXPECT_LE(coveredFrames, 39);
        EXPECT_GE(fadingFrames, 20);
        EXPECT_LE(fadingFrames, 28);
        EXPECT_GE(frames, 175);
        EXPECT_TRUE(fader->IsTransparent());
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
