/*
 * Checks how a FieldEventHost turns requests into triggers, queued tasks and field states, with
 * fakes on every side of it. FakeOwner queues the tasks and records the states, FakeMap supplies
 * scripts and keeps notes, and RecordingEvents takes the place of the event manager. A request
 * queues a task, owner.Run advances it, and an event task reaches RecordingEvents::StartEvent,
 * which keeps the trigger as its listener. RecordingEvents::End then calls that listener, and the
 * result comes back as a state and as map notes. A finished trigger stays current until
 * UpdateCurrentTrigger is called, so the tests run the owner first and make that call after it.
 */
#include "game/field/view/FieldEventHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/render/FieldRoutineObject.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/field/view/FieldTrigger.h"
#include "game/field/view/RecordingMoveSequencer.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/ScreenHost.h"
#include "support/EngineTest.h"

namespace {

using field_step_test::FakeMap;
using game::FieldConstants;
using game::FieldEventHost;
using game::FieldEventTrigger;
using game::FieldTrigger;

using field_step_test::FakeOwner;

// An event manager that records what it is asked to start and runs it until the test ends it.
class RecordingEvents : public game::IFieldEventManager {
public:
    // The accept field alone decides the answer: a start is not refused because another event is
    // running. Text, listener and party flag are recorded even for a refused start, and a start
    // without text is written down as "<pending>" so that it differs from an empty script.
    bool StartEvent(const std::optional<std::string>& text, game::IEventListener* l, bool manage) override {
        starts.push_back(text.value_or("<pending>"));
        listener = l;
        manageParty = manage;
        running = accept;
        return accept;
    }
    bool IsEventRunning() const override { return running; }
    void SetCurrentEventName(std::string name) override { names.push_back(std::move(name)); }
    // These calls leave no trace here, so a test cannot check them through this class, and
    // HasPendingEvent answers false whatever was set before.
    void SetPendingEvent(std::string) override {}
    void ClearPendingEvent() override {}
    bool HasPendingEvent() const override { return false; }
    void SetMapReady(bool) override {}
    void SetScriptProvider(game::IEventScriptProvider*) override {}
    void ClearScriptProvider(const game::IEventScriptProvider*) override {}
    void SetObjectProvider(game::IEventObjectProvider*) override {}
    void ClearObjectProvider(const game::IEventObjectProvider*) override {}
    void SetMapTransferHandler(game::MapTransferHandler*) override {}
    void ClearMapTransferHandler(const game::MapTransferHandler*) override {}
    void SetFieldHost(game::FieldEventHost* h) override { host = h; }
    void SetLoaderHost(game::FieldLoaderHost*) override {}
    void ClearLoaderHost(const game::FieldLoaderHost*) override {}
    // The running event ends with the kind.
    void End(int kind) {
        // Cleared before the listener is called, so a listener that asks whether an event runs
        // gets false. The listener pointer itself is kept: a second End would call the same object
        // again, which must then still be alive.
        running = false;
        if (listener != nullptr)
            listener->OnEnded(kind, 0, 0);
    }

    // Set to false by a test to have the next starts refused.
    bool accept = true;
    bool running = false;
    bool manageParty = false;
    std::vector<std::string> starts;
    std::vector<std::string> names;
    game::IEventListener* listener = nullptr;
    game::FieldEventHost* host = nullptr;
};

// A registered member of the scene-object registry, as field actors carry one.
class RegisteredMember : public game::GroupMember {
public:
    // Each member gives the same mask, so the tests tell actors apart by the id in their object
    // data and not by category.
    std::int32_t GetCategoryMask() const override { return 1; }
};

class FieldEventHostTest : public EngineTest {
protected:
    FieldEventHostTest() {
        // The manager has to be in place before Init, because Init is where the host hands itself
        // to the manager.
        game::FieldEventSeams::Current().manager = &events;
        host.Init(&owner);
        host.SetMapQueries(&map);
        host.SetMapContext(&map);
        // Names and texts differ on purpose of the lookup: asking for "elder" must reach the
        // manager as "elder script", so a recorded start shows that the host went through the map.
        map.scripts = {{"elder", "elder script"}, {"a", "script a"}, {"b", "script b"}};
    }
    // Runs while the owner, the events and the map are still alive, since members are destroyed
    // only after this body.
    ~FieldEventHostTest() override { host.Dispose(); }

    // A map object whose data starts the trigger kind.
    game::FieldActor* ObjectWith(const std::string& kind, const std::string& script = "elder",
                                 int soundId = 0, int layerMode = 0) {
        auto* actor = field_step_test::MakeActor({40, 40, 0});
        auto data = std::make_shared<game::FieldObjectData>();
        data->triggerKind = kind;
        data->scriptName = script;
        // The data has no field named for the sound: the host reads the id from triggerDelay. With
        // 0 no sound routine is queued.
        data->triggerDelay = soundId;
        data->layerMode = layerMode;
        actor->SetEntityData(data);
        return actor;
    }

    // The order of these members matters. The host keeps pointers to the three above it and is
    // declared last, so it is destroyed first.
    FakeOwner owner;
    RecordingEvents events;
    FakeMap map;
    FieldEventHost host;
};

TEST_F(FieldEventHostTest, InitRegistersTheHostWithTheEventManager) {
    EXPECT_EQ(events.host, &host);
}

TEST_F(FieldEventHostTest, TalkingToAnObjectRunsItsEventUntilTheEventEnds) {
    game::FieldActor* elder = ObjectWith(FieldConstants::kTriggerTalk);
    FieldTrigger* trigger = host.StartObjectInteraction(elder);
    ASSERT_NE(trigger, nullptr);
    auto* eventTrigger = dynamic_cast<FieldEventTrigger*>(trigger);
    ASSERT_NE(eventTrigger, nullptr);
    EXPECT_TRUE(host.HasCurrent());

    // StartObjectInteraction only queues the task; the event is started by the task's first
    // update.
    owner.Run(1);
    EXPECT_EQ(owner.state, FieldEventHost::kStateEvent);
    EXPECT_EQ(events.starts, (std::vector<std::string>{"elder script"}));
    EXPECT_EQ(events.listener, static_cast<game::IEventListener*>(eventTrigger));
    EXPECT_TRUE(events.manageParty);
    owner.Run(5);
    // The trigger is not done while its event runs, so this call has to leave it current. The
    // event manager still points to it as the listener.
    host.UpdateCurrentTrigger();
    EXPECT_EQ(owner.state, FieldEventHost::kStateEvent) << "the field waits while the event runs";
    EXPECT_TRUE(host.HasCurrent());

    events.End(0);
    // The state changes inside End, through the listener, with no owner update in between. The
    // update that follows lets the task see that its trigger is done, and UpdateCurrentTrigger
    // then lets the trigger go.
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    owner.Run(1);
    host.UpdateCurrentTrigger();
    EXPECT_FALSE(host.HasCurrent());
    // The order counts: both values are written first, then the end is noted, and the result is
    // reported last.
    EXPECT_EQ(map.notes, (std::vector<std::string>{"value 0", "value none", "ended", "result ok 0"}));
}

TEST_F(FieldEventHostTest, ARefusedEventGoesBackToWalkingAndChangesNoValue) {
    events.accept = false;
    game::FieldActor* elder = ObjectWith(FieldConstants::kTriggerEvent);
    host.StartObjectInteraction(elder);
    owner.Run(1);
    // One update is enough: the refused start sends the field back to walking by itself, as no
    // event end will arrive to do it.
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    host.UpdateCurrentTrigger();
    EXPECT_FALSE(host.HasCurrent());
    EXPECT_TRUE(map.notes.empty());

    auto trigger = host.CreateEventTrigger();
    // Drops the states recorded by the first half, so the empty list below speaks for this Fire
    // alone.
    owner.states.clear();
    EXPECT_FALSE(trigger->Fire("a", true, true));
    EXPECT_TRUE(owner.states.empty());
    EXPECT_TRUE(map.notes.empty());
    EXPECT_FALSE(host.HasCurrent()) << "a created trigger is not kept";
}

TEST_F(FieldEventHostTest, CreateGivesAnEventTriggerForEitherEventKind) {
    for (const char* kind : {FieldConstants::kTriggerTalk, FieldConstants::kTriggerEvent})
        EXPECT_NE(dynamic_cast<FieldEventTrigger*>(FieldTrigger::Create(kind, &owner, &host, &map).get()),
                  nullptr);
    // A kind the factory does not know still gives a trigger, a plain one that keeps the name it
    // was made with.
    auto plain = FieldTrigger::Create("chest", &owner, &host, &map);
    EXPECT_EQ(dynamic_cast<FieldEventTrigger*>(plain.get()), nullptr);
    EXPECT_TRUE(plain->Matches("chest"));
    // The matching name stands second, so MatchesAny has to look past the first entry.
    const std::string names[] = {"door", "chest"};
    EXPECT_TRUE(plain->MatchesAny(names));
}

TEST_F(FieldEventHostTest, EventResultsDecideTheNextState) {
    // Result 0 walks only with state3OnSuccess. Results 4 and 6 walk although the flag is false,
    // and 1, 2, 3 and 5 do not walk although it is true, so for a failure the number decides and
    // not the flag.
    const struct {
        int result;
        bool state3OnSuccess;
        bool walks;
        const char* report;
    } cases[] = {
        {0, true, true, "result ok 0"},      {0, false, false, "result ok 0"},
        {2, true, false, "result failed 2"}, {3, true, false, "result failed 3"},
        {4, false, true, "result failed 4"}, {6, false, true, "result failed 6"},
        {1, true, false, "result failed 1"}, {5, true, false, "result failed 5"},
    };
    for (const auto& c : cases) {
        auto trigger = host.CreateEventTrigger();
        ASSERT_TRUE(trigger->Fire("a", false, c.state3OnSuccess));
        // Set after Fire and just before the result, so a walking state found below can only come
        // from OnResult. The notes are cleared for the same reason.
        owner.state = FieldEventHost::kStateEvent;
        map.notes.clear();
        trigger->OnResult(c.result);
        EXPECT_TRUE(trigger->IsDone());
        EXPECT_EQ(owner.state == FieldEventHost::kStateWalking, c.walks) << c.result << c.state3OnSuccess;
        EXPECT_EQ(map.notes.back(), c.report);
    }
}

TEST_F(FieldEventHostTest, AFiredEventEntersTheStateAfterAnEvent) {
    auto trigger = host.CreateEventTrigger();
    ASSERT_TRUE(trigger->Fire("a", true, true));
    // The second argument of Fire is true here, and the accepted start moves the field on at once,
    // without any task or owner update.
    EXPECT_EQ(owner.state, FieldEventHost::kStateBattleEntry);
    // The flag is read on each Fire, so the same trigger fired again enters state 11 in place of
    // the battle entry.
    trigger->useState11 = true;
    ASSERT_TRUE(trigger->Fire("a", true, true));
    EXPECT_EQ(owner.state, FieldEventHost::kStateObjectRoutine);
}

// The event manager holds a fired event's trigger as its listener: the trigger lives until its event has
// ended, hears the end and gives the field back its walking state; a refused event keeps nothing.
TEST_F(FieldEventHostTest, AFiredEventsTriggerHearsTheEventsEndAndTheFieldWalksAgain) {
    ASSERT_TRUE(host.FireEvent("a"));
    ASSERT_NE(events.listener, nullptr);
    EXPECT_EQ(owner.state, FieldEventHost::kStateBattleEntry);
    // The event is still running, so the trigger must survive this call. If the host let it go
    // here, End would call a listener that no longer exists.
    host.UpdateCurrentTrigger();
    events.End(0);
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    EXPECT_EQ(map.notes.back(), "result ok 0");

    host.UpdateCurrentTrigger();
    // The fake keeps its listener after End, and the call above may have destroyed that trigger,
    // so the pointer is cleared before going on.
    events.listener = nullptr;
    events.accept = false;
    EXPECT_FALSE(host.FireEvent("b"));
    // A refused event must not leave the field in the battle entry state, where no event end would
    // bring it back.
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
}

TEST_F(FieldEventHostTest, AnEventWhileThePlayerStepsWaitsForTheEndOfTheStep) {
    auto* player = field_step_test::MakeActor();
    map.player = player;
    eng::Vector3 next{24, 8, 0};
    player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
    // Guards the rest of the test: with a standing player the event would start at once and
    // nothing would be deferred.
    ASSERT_TRUE(player->IsStepping());

    // The answer is true although nothing has started yet, so for the caller a deferred event
    // counts as accepted.
    EXPECT_TRUE(host.StartEvent("a", std::nullopt));
    EXPECT_TRUE(events.starts.empty());
    ASSERT_EQ(map.deferred.size(), 1u);
    // The fake map only stores the deferred function. The test ends the step first and then calls
    // it, in the order the map would.
    player->ClearPath(true);
    map.deferred[0]();
    EXPECT_EQ(events.starts, (std::vector<std::string>{"script a"}));
    // The first note shows that the field was prepared before the event's own notes were made.
    EXPECT_EQ(map.notes.front(), "position action");

    // Outside the walking state nothing is deferred.
    owner.state = FieldEventHost::kStateEvent;
    player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
    EXPECT_TRUE(host.StartEvent("b", std::nullopt));
    // The fake does not remove functions it has handed out, so the 1 is the entry from before and
    // no second one was added.
    EXPECT_EQ(map.deferred.size(), 1u);
    EXPECT_EQ(events.starts.back(), "script b");
}

// The guide sequence holds the guide window, opens the guide and waits while the hold flag is set (the guide
// clears it when the player reaches its end), then closes it and clears the shown flag. Guide 7 has no record
// here: its open clears the hold, so the test holds the window again itself to stand for a showing guide.
TEST_F(FieldEventHostTest, AGuideSequenceWaitsWhileTheGuideIsHeldAndEndsInItsEndMode) {
    auto* guides = eng::GameObject::Create("UiManagers")->AddComponent<game::GuideWindowManager>();
    // Both messages are empty, so the sequence goes straight to the guide. The last argument, 3,
    // is the state it ends in.
    host.ShowGuideSequence(7, "", "", {}, 3);
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateSequence}));
    // The first update sets the hold and the second opens the guide, so the two steps can be
    // checked apart.
    owner.Run(1);
    EXPECT_TRUE(guides->IsHeld());
    owner.Run(1);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no guide record 7"), 1u);
    EXPECT_FALSE(guides->IsHeld());
    // Has to come before the next update. Otherwise the sequence would find the hold cleared and
    // go on to its end.
    guides->SetHoldFlag(true);
    owner.Run(5);
    EXPECT_EQ(owner.state, FieldEventHost::kStateSequence) << "it waits while the guide is held";
    guides->SetHoldFlag(false);
    owner.Run(4);
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
    ASSERT_EQ(owner.tasks.size(), 1u);
    EXPECT_TRUE(owner.tasks[0]->IsDone());

    // A guide command's guide ends in its own end mode, 12, not in the walking state.
    owner.states.clear();
    host.ShowGuide(2);
    // Nothing sets the hold again here, so ten updates take the sequence through to its end.
    owner.Run(10);
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateSequence, 12}));
}

// The screen sequence: its messages, walking again, then the menu screen's state while the held screen shows,
// and walking once more when it has closed.
TEST_F(FieldEventHostTest, TwoEmptyMessagesWalkThenShowTheHeldScreenUntilItCloses) {
    int opened = 0;
    auto* holder = eng::GameObject::Create("Screen");
    // Starts inactive, so finding it active further down shows that opening the screen switched it
    // on; the callback only counts.
    holder->SetActive(false);
    game::ScreenHost::Instance().Hold(holder, [&] { ++opened; });
    host.ShowMessagesThenScreen("", "", {});
    EXPECT_TRUE(owner.states.empty());
    owner.Run(1);
    // Both states appear within a single update: with no message to show, the sequence does not
    // yield between walking and the screen.
    EXPECT_EQ(owner.states, (std::vector<int>{FieldEventHost::kStateWalking, FieldEventHost::kStateScreen}));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(holder->activeSelf());
    owner.Run(5);
    ASSERT_EQ(owner.tasks.size(), 1u);
    EXPECT_FALSE(owner.tasks[0]->IsDone()) << "the sequence waits while the screen shows";
    game::ScreenHost::Instance().Close();
    // Close is noticed in this update, but the routine yields once more, so it takes the next one
    // to finish.
    owner.Run(1);
    EXPECT_FALSE(owner.tasks[0]->IsDone()) << "one update more after the screen closed";
    owner.Run(1);
    EXPECT_TRUE(owner.tasks[0]->IsDone());
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking) << "the screen closed: the field walks again";

    // Without a screen held: one warning and the sequence ends.
    game::ScreenHost::Instance().Hold(nullptr, nullptr);
    // Empties the queue so that index 0 means the new sequence and not the finished one.
    owner.tasks.clear();
    host.ShowMessagesThenScreen("", "", {});
    owner.Run(3);
    EXPECT_TRUE(owner.tasks[0]->IsDone());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no menu screen is held"), 1u);
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking) << "nothing opened: the field walks again";
}

// Without the main field camera a message counts as low on the screen, with a warning.
TEST_F(FieldEventHostTest, WithoutTheMainCameraAMessageTakesTheLowPlacement) {
    // The point is far up, at y 5000, so the low placement comes from the missing camera and not
    // from the height of the point.
    EXPECT_EQ(FieldEventHost::MessagePlacement({0, 5000, 0}), FieldEventHost::kMessagePlacementLow);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no main field camera"), 1u);
}

// Without a scene owner the sequences are built and dropped: no state changes, nothing runs.
TEST_F(FieldEventHostTest, AHostWithoutASceneOwnerBuildsItsSequencesAndDropsThem) {
    // Init is not called on this host, so it has no owner to queue tasks on or to change states
    // through. The fixture's own owner is checked at the end to show that nothing reached it
    // either.
    FieldEventHost alone;
    alone.ShowMessageAt("a", {}, 0);
    alone.ShowMessagesThenScreen("a", "b", {});
    alone.ShowGuideSequence(1, "a", "", {}, 3);
    alone.SwapObject(4, nullptr, 0);
    alone.StartEventWhenFree("a", nullptr);
    EXPECT_FALSE(alone.HasCurrent());
    EXPECT_TRUE(events.starts.empty());
    EXPECT_TRUE(owner.states.empty());
}

TEST_F(FieldEventHostTest, ATriggerWithoutATaskIsReleasedAtOnce) {
    for (const std::string& kind : {std::string(FieldConstants::kTriggerLayer), std::string("unknownKind")}) {
        FieldTrigger* trigger = host.StartObjectInteraction(ObjectWith(kind));
        // The pointer is only compared with null. The host has already let the trigger go when the
        // call returns, so it must not be used for anything else.
        EXPECT_NE(trigger, nullptr) << kind;
        EXPECT_FALSE(host.HasCurrent()) << kind;
        EXPECT_TRUE(owner.tasks.empty()) << kind;
    }
}

TEST_F(FieldEventHostTest, AnEmptyKindWarnsAndStartsNothing) {
    EXPECT_EQ(host.StartObjectInteraction(ObjectWith("")), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "without a name"), 1u);
    EXPECT_FALSE(host.HasCurrent());
    // Without an actor there is no data to read a kind from, and the answer is null as well.
    EXPECT_EQ(host.StartObjectInteraction(nullptr), nullptr);
}

TEST_F(FieldEventHostTest, AKindWhoseDataIsMissingOrOfAnotherTypeLogsAnErrorAndStartsNothing) {
    // An exit on plain object data (not a map link), and a script kind on an object without data.
    game::FieldActor* bare = field_step_test::MakeActor({40, 40, 0});
    const struct {
        game::FieldActor* actor;
        std::string kind;
    } cases[] = {{ObjectWith(FieldConstants::kTriggerExit), FieldConstants::kTriggerExit},
                 {bare, FieldConstants::kTriggerScript}};
    // Counts up with the cases: the first must bring the total to 1 and the second to 2, so each
    // logs exactly one error. The next check looks for the quoted kind in that error.
    std::size_t errors = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(host.StartObjectSequence(c.actor, c.kind, nullptr), nullptr) << c.kind;
        EXPECT_EQ(console().Count(eng::LogType::Error), ++errors) << c.kind;
        EXPECT_EQ(console().Count(eng::LogType::Error, "'" + c.kind + "'"), 1u) << c.kind;
        EXPECT_FALSE(host.HasCurrent()) << c.kind;
        EXPECT_TRUE(owner.tasks.empty()) << c.kind;
    }
}

TEST_F(FieldEventHostTest, TheRoutineKindRunsTheActorRoutineOverItsTrigger) {
    FieldTrigger* seenTrigger = nullptr;
    game::FieldActor* seenActor = nullptr;
    // The host calls this while it handles the interaction, before any owner update, which is why
    // both pointers are already set when they are checked below.
    host.routines.actorRoutine = [&](FieldTrigger& trigger, game::FieldActor* actor) {
        seenTrigger = &trigger;
        seenActor = actor;
        return game::ActionTask::Create([] { return true; });
    };
    game::FieldActor* statue = ObjectWith(FieldConstants::kTriggerRoutine);
    FieldTrigger* trigger = host.StartObjectInteraction(statue);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(seenTrigger, trigger);
    EXPECT_EQ(seenActor, statue);
    ASSERT_EQ(owner.tasks.size(), 1u);
    // The task returned by the routine is shared: the trigger and the owner's queue hold the same
    // one, so the trigger can tell when it is done.
    EXPECT_EQ(owner.tasks[0], trigger->GetTask());
}

// The object data's sound id: the sound routine, then the trigger's task, run side by side (without a
// sound manager the sound routine plays nothing and yields once).
TEST_F(FieldEventHostTest, ASequencesSoundRunsBesideItsTask) {
    host.StartObjectInteraction(ObjectWith(FieldConstants::kTriggerScript, "a", 3));
    ASSERT_EQ(owner.tasks.size(), 2u) << "the sound routine, then the trigger's task";
    EXPECT_EQ(owner.tasks[1], host.GetCurrentTrigger()->GetTask());
    EXPECT_EQ(host.GetCurrentTrigger()->GetSoundId(), 3);
    // One update finishes the script's task, while the sound routine has yielded once and needs a
    // second update. Run one after the other, the second task could not be done first.
    owner.Run(1);
    EXPECT_TRUE(owner.tasks[1]->IsDone()) << "the two run side by side";
    EXPECT_FALSE(owner.tasks[0]->IsDone());
    owner.tasks.clear();
    // Sound id 0 queues no sound routine, so only the trigger's task is left.
    host.StartObjectInteraction(ObjectWith(FieldConstants::kTriggerScript, "a", 0));
    EXPECT_EQ(owner.tasks.size(), 1u);
}

TEST_F(FieldEventHostTest, TheLayerActionPutsTheObjectOnItsLayerAndDepth) {
    // Modes 0 to 2 give layer 9 + mode and depth 349 - 100 * mode, so mode 2 gives layer 11 and z
    // 149. Modes 3 and -1 lie outside that range and leave the object as it was, on layer 0 with z
    // 5.
    const struct {
        int mode;
        int layer;
        float z;
    } cases[] = {{0, 9, 349.0f}, {1, 10, 249.0f}, {2, 11, 149.0f}, {3, 0, 5.0f}, {-1, 0, 5.0f}};
    for (const auto& c : cases) {
        eng::GameObject* object = eng::GameObject::Create("Door");
        // x and y are set to 1 and 2 so that the check below also shows that only the depth is
        // replaced.
        object->transform()->set_localPosition({1, 2, 5});
        FieldTrigger::SetLayerAction(c.mode, object);
        EXPECT_EQ(object->layer(), c.layer) << c.mode;
        EXPECT_EQ(object->transform()->localPosition(), (eng::Vector3{1, 2, c.z})) << c.mode;
    }
    // A missing object still answers true, so a task built on this action ends instead of being
    // tried again.
    EXPECT_TRUE(FieldTrigger::SetLayerAction(2, nullptr));
}

TEST_F(FieldEventHostTest, AMapChangeRequestEntersTheMapChangeState) {
    auto request = std::make_shared<game::MapLoadRequest>();
    host.RequestMapChange(request, false, 4);
    EXPECT_EQ(host.GetMapChangeRequest(), request);
    EXPECT_FALSE(host.GetMapChangeFlag());
    EXPECT_EQ(owner.state, FieldEventHost::kStateMapChange);
    // Uses the same request but gives no flag, and the flag turns from the false stored above to
    // true.
    host.RequestMapChangeDefault(request);
    EXPECT_TRUE(host.GetMapChangeFlag());
}

TEST_F(FieldEventHostTest, TheScriptEventsNameBecomesTheManagersCurrentEventName) {
    EXPECT_TRUE(host.StartScriptEvent("elder", nullptr));
    // An empty name has no script text, so the manager is asked with nothing, recorded as
    // "<pending>", and starts the event it already has waiting.
    EXPECT_TRUE(host.StartScriptEvent("", nullptr));
    EXPECT_EQ(events.names, (std::vector<std::string>{"elder"})) << "an empty name leaves the pending one";
    EXPECT_EQ(events.starts, (std::vector<std::string>{"elder script", "<pending>"}));
}

TEST_F(FieldEventHostTest, AScriptEventAskedForWhileAnotherRunsLeavesTheRunningEventsName) {
    // The manager refuses a start while an event runs; the running event keeps its name (its end and a save
    // made meanwhile name it).
    events.running = true;
    // The fake would accept this start, so the return value says nothing here. What counts is that
    // the host asks whether an event runs before it sets a name.
    host.StartScriptEvent("wick", nullptr);
    EXPECT_TRUE(events.names.empty());
    events.running = false;
    EXPECT_TRUE(host.StartScriptEvent("wick", nullptr));
    EXPECT_EQ(events.names, (std::vector<std::string>{"wick"}));
}

using field_step_test::RecordingMoveSequencer;

TEST_F(FieldEventHostTest, MoveRequestsGoToTheSequencerTheHostMadeAndNowhereWithoutOne) {
    // Without a sequencer the requests are dropped and nothing is ever move-busy.
    host.StartMove(1);
    host.RunMoveSequence("known", 0, {});
    EXPECT_FALSE(host.IsMoveBusy());
    EXPECT_TRUE(owner.tasks.empty());

    std::vector<std::string> calls;
    RecordingMoveSequencer* sequencer = nullptr;
    std::vector<game::FieldMapQueries*> madeWith;
    host.routines.createMoveSequencer = [&](game::FieldSceneOwner* sceneHost, game::FieldMapQueries* queries,
                                            game::FieldMapContext*, std::function<void()>) {
        EXPECT_EQ(sceneHost, &owner);
        madeWith.push_back(queries);
        // The host owns the sequencer. The test keeps only a raw pointer, which is good until the
        // host replaces or disposes it.
        auto made = std::make_unique<RecordingMoveSequencer>(calls);
        sequencer = made.get();
        return made;
    };
    host.CreateMoveSequencer();
    ASSERT_NE(sequencer, nullptr);
    EXPECT_EQ(host.GetMoveSequencer(), sequencer);

    host.SetMoveValue([] {});
    // Each call is passed on with its own arguments. The two point calls differ by the number
    // after "point": MoveToPoint(5, {3, 4, 0}, 9) arrives as "point 1 5 3,4 9" and the second form
    // as "point 2 6 7,8 10".
    host.StartMove(2);
    host.MoveToPoint(5, {3, 4, 0}, 9, nullptr, nullptr);
    host.MoveToPointSecond(6, {7, 8, 0}, 10, nullptr, nullptr);
    host.MoveActor(4, nullptr, {});
    host.SetMoveEntry(11, 12);
    host.MoveStep(1, 2, {});
    host.MoveWithObject(nullptr, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"value", "start 2", "point 1 5 3,4 9", "point 2 6 7,8 10",
                                               "actor 4", "entry 11 12", "step 1 2", "with 3"}));
    // The walk's callback leads back into the host: walking again.
    owner.state = FieldEventHost::kStateEvent;
    // The calls above passed nullptr for their last two arguments, so the callable found here was
    // supplied by the host itself.
    ASSERT_TRUE(sequencer->pointCallback);
    sequencer->pointCallback();
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);

    sequencer->busy = true;
    EXPECT_TRUE(host.IsMoveBusy());

    // A named sequence runs on the scene host; an unknown name or an empty one runs nothing.
    calls.clear();
    // The empty name stops in the host. The unknown one does reach the sequencer, which has
    // nothing to run for it, so the list below holds two calls while only one task is queued.
    host.RunMoveSequence("", 1, {});
    host.RunMoveSequence("unknown", 1, {});
    EXPECT_TRUE(owner.tasks.empty());
    host.RunMoveSequence("known", 1, {});
    EXPECT_EQ(owner.tasks.size(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"sequence unknown 1", "sequence known 1"}));

    // A new sequencer disposes the old one; so does the host's disposal.
    calls.clear();
    host.CreateMoveSequencer();
    EXPECT_EQ(calls, (std::vector<std::string>{"dispose"}));
    // The fixture disposes the host again later, when the local call list is gone. Disposing here
    // first leaves no sequencer that could still write to it.
    host.Dispose();
    EXPECT_EQ(calls, (std::vector<std::string>{"dispose", "dispose"}));
    EXPECT_EQ(host.GetMoveSequencer(), nullptr);
    EXPECT_FALSE(host.IsMoveBusy());
}

TEST_F(FieldEventHostTest, AnObjectWithAMoveRecordHandsItToTheMoveSequencer) {
    std::vector<std::string> calls;
    RecordingMoveSequencer* sequencer = nullptr;
    host.routines.createMoveSequencer = [&](game::FieldSceneOwner*, game::FieldMapQueries*,
                                            game::FieldMapContext*, std::function<void()>) {
        auto made = std::make_unique<RecordingMoveSequencer>(calls);
        sequencer = made.get();
        return made;
    };
    host.CreateMoveSequencer();
    // Refers to a list inside the sequencer, so it may be read only until that sequencer is
    // replaced at the end of the test.
    auto& moves = sequencer->moves;
    auto* mover = field_step_test::MakeActor({40, 40, 0});
    game::MapObjectDef settings(7);
    // The script name of the settings becomes the record name that the trigger and the sequencer
    // use.
    settings.scriptName = "crate_push";
    settings.triggerKind = FieldConstants::kTriggerTalk;
    mover->SetEntityData(game::FieldObjectData::Create<game::MoveRecordData>(settings));

    FieldTrigger* trigger = host.StartObjectInteraction(mover);
    auto* objectTrigger = dynamic_cast<game::FieldObjectEventTrigger*>(trigger);
    ASSERT_NE(objectTrigger, nullptr) << "the move record wins over the talk kind";
    EXPECT_EQ(objectTrigger->GetRecordName(), "crate_push");
    EXPECT_EQ(host.GetCurrentTrigger(), trigger);
    ASSERT_EQ(owner.tasks.size(), 1u);
    EXPECT_TRUE(moves.empty()) << "the task runs on the scene host's queue";
    // The sequencer gets the record and the actor in this update, and the task is then done, so
    // the next UpdateCurrentTrigger lets the trigger go.
    owner.Run(1);
    EXPECT_EQ(moves, (std::vector<std::pair<std::string, game::FieldActor*>>{{"crate_push", mover}}));
    host.UpdateCurrentTrigger();
    EXPECT_FALSE(host.HasCurrent());

    // A trigger replaced before its task ran leaves the task harmless.
    host.StartObjectInteraction(mover);
    // A layer trigger has no task and is released at once, so nothing is current any more while
    // the mover's task still waits in the queue.
    host.StartObjectInteraction(ObjectWith(FieldConstants::kTriggerLayer));
    host.UpdateCurrentTrigger();
    owner.Run(1);
    // Still 1: the left-over task ran without its trigger and asked for no second move.
    EXPECT_EQ(moves.size(), 1u);
    // The recorder writes into this test's list: disposed while the list lives.
    host.routines.createMoveSequencer = nullptr;
    host.CreateMoveSequencer();
}

TEST_F(FieldEventHostTest, AnEventByIdRunsTheEventRoutineOverObjectDataOfThatNumber) {
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    // Keeps the routine the host came with. The replacement notes the numbers and then calls it,
    // so the event itself still runs as usual.
    auto least = host.routines.eventRoutine;
    host.routines.eventRoutine = [&](FieldEventTrigger& trigger, const game::FieldObjectData& data) {
        seen.emplace_back(data.id, data.extraValue);
        return least(trigger, data);
    };
    game::FieldObjectData record;
    record.id = 12;
    host.StartEventById(record, 5);
    // Already filled before the owner runs, so the routine is called while StartEventById is at
    // work. The number 5 arrives as extraValue beside the record's id 12.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 5}}));
    ASSERT_NE(dynamic_cast<FieldEventTrigger*>(host.GetCurrentTrigger()), nullptr);
    owner.Run(1);
    EXPECT_EQ(owner.state, FieldEventHost::kStateEvent);
    EXPECT_EQ(events.starts, (std::vector<std::string>{"<pending>"})) << "no script name: the pending event";
    events.End(0);
    owner.Run(1);
    host.UpdateCurrentTrigger();
    EXPECT_FALSE(host.HasCurrent());
    EXPECT_EQ(owner.state, FieldEventHost::kStateWalking);
}

// A registered actor whose object data has the id.
game::FieldActor* ActorWithId(std::int32_t id, bool registered) {
    game::FieldActor* actor = field_step_test::MakeActor();
    auto data = std::make_shared<game::FieldObjectData>();
    data->id = id;
    actor->SetEntityData(data);
    // The swap finds actors through this registry. One that is not registered is passed over even
    // when its id matches.
    if (registered)
        game::ObjectGroupRegistry::Instance().Register(actor->gameObject()->AddComponent<RegisteredMember>());
    return actor;
}

TEST_F(FieldEventHostTest, AnObjectSwapHidesTheOtherActorsOfItsIdAndWaitsWithoutAVisual) {
    game::FieldActor* target = ActorWithId(4, true);
    game::FieldActor* twin = ActorWithId(4, true);
    game::FieldActor* other = ActorWithId(5, true);
    // Has the same id as the target but is not in the registry, so it has to stay visible.
    game::FieldActor* unregistered = ActorWithId(4, false);

    // A swap is accepted only while the field walks. This first call has to leave actors, flag and
    // states untouched.
    owner.state = FieldEventHost::kStateEvent;
    host.SwapObject(4, target, 0);
    EXPECT_TRUE(twin->gameObject()->activeSelf()) << "nothing happens outside the walking state";
    EXPECT_FALSE(target->IsMarkedHidden());
    EXPECT_TRUE(owner.states.empty());

    // No routine object of the id: the others hide, the state is 11 and the target carries the flag, but
    // no task runs (the line names the id).
    owner.state = FieldEventHost::kStateWalking;
    host.SwapObject(4, target, 0);
    EXPECT_EQ(owner.state, FieldEventHost::kStateObjectRoutine);
    EXPECT_TRUE(target->IsMarkedHidden());
    EXPECT_TRUE(target->gameObject()->activeSelf())
        << "the target's own id does not hide it in the first pass";
    EXPECT_FALSE(twin->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_TRUE(unregistered->gameObject()->activeSelf());
    EXPECT_TRUE(owner.tasks.empty());
    // The missing visual is reported once. The hiding and the state change have already happened
    // by then, and no task is queued to undo them.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no routine object has the number 4"), 1u);
}

TEST_F(FieldEventHostTest, AnObjectSwapPlaysItsPartsThenHidesTheTargetAndWalksOnlyFromItsState) {
    auto* visual = eng::GameObject::Create("Routine")->AddComponent<game::FieldRoutineObject>();
    // The swap looks for the routine object by this number, which has to equal the id given to
    // SwapObject. It must be registered as well.
    visual->number = 4;
    visual->partSeconds = 0.25f;
    game::ObjectGroupRegistry::Instance().Register(visual);
    // The state when the parts have played: still the swap's, or changed meanwhile.
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed meanwhile" : "still swapping");
        // Each pass needs a new target, as the one before has been hidden by its own swap.
        game::FieldActor* target = ActorWithId(4, true);
        owner.state = FieldEventHost::kStateWalking;
        owner.tasks.clear();
        host.SwapObject(4, target, 0);
        ASSERT_EQ(owner.tasks.size(), 1u);
        // The first update starts the parts; the target is hidden only after they have played.
        owner.Run(1);
        EXPECT_TRUE(visual->IsBusy());
        EXPECT_TRUE(target->gameObject()->activeSelf()) << "the target stays while the parts play";
        if (changedMeanwhile)
            owner.state = FieldEventHost::kStateEvent;
        // A frame passes before each owner update, so time moves on before the task looks at the
        // parts again. The limit of 60 ends the loop if they do not finish.
        for (int i = 0; i < 60 && !owner.tasks[0]->IsDone(); ++i) {
            Frames(1);
            owner.Run(1);
        }
        EXPECT_TRUE(owner.tasks[0]->IsDone());
        EXPECT_FALSE(target->gameObject()->activeSelf());
        // The swap gives back only the state it set itself. If something else changed the state
        // meanwhile, that one stays, while the target is hidden in either case.
        EXPECT_EQ(owner.state,
                  changedMeanwhile ? FieldEventHost::kStateEvent : FieldEventHost::kStateWalking);
    }
}

// The player on a step (or standing) and the countdown's end event.
class CountdownEventTest : public FieldEventHostTest {
protected:
    CountdownEventTest() {
        player = field_step_test::MakeActor();
        // The host holds a pointer to the map, so a player set after the base constructor is still
        // seen.
        map.player = player;
        entry = std::make_shared<game::TimedEntry>();
        // The states in which the end event may fire: 3 is walking, so the event state does not
        // count as accepting.
        entry->tags = {3};
    }
    void Step() {
        eng::Vector3 next{24, 8, 0};
        player->MoveTo(next, std::nullopt, "", false, std::nullopt, 0.5f);
        // A failed assertion leaves only this helper and not the calling test, which goes on with
        // the failure recorded.
        ASSERT_TRUE(player->IsStepping());
    }

    game::FieldActor* player = nullptr;
    std::shared_ptr<game::TimedEntry> entry;
};

TEST_F(CountdownEventTest, TheEndEventFiresAtOnceAfterThePreparationOrAfterTheStep) {
    // Outside the walking state: at once, without the preparation.
    owner.state = FieldEventHost::kStateEvent;
    host.StartEventWhenFree("a", entry);
    EXPECT_EQ(events.starts, (std::vector<std::string>{"script a"}));
    // The notes are not cleared in this test, so the count runs on: 0 after the first start, 1
    // after the second, 2 after the third.
    auto preparations = [this] { return std::count(map.notes.begin(), map.notes.end(), "position action"); };
    EXPECT_EQ(preparations(), 0);

    // Walking, the player standing: the field prepares, then the event.
    events.End(0);
    owner.state = FieldEventHost::kStateWalking;
    host.StartEventWhenFree("b", entry);
    EXPECT_EQ(events.starts.back(), "script b");
    EXPECT_EQ(preparations(), 1);

    // Walking on a step: it waits for the step's end.
    events.End(0);
    owner.state = FieldEventHost::kStateWalking;
    Step();
    host.StartEventWhenFree("a", entry);
    // Still the two starts from before: the third waits in the map's deferred list until the step
    // is over.
    EXPECT_EQ(events.starts.size(), 2u);
    ASSERT_EQ(map.deferred.size(), 1u);
    player->ClearPath(true);
    map.deferred[0]();
    EXPECT_EQ(events.starts.back(), "script a");
    EXPECT_EQ(preparations(), 2) << "the step's end prepares the field too";
    EXPECT_FALSE(host.HasPendingEvent());
}

TEST_F(CountdownEventTest, ARefusedStepLeavesItPendingUntilAnAcceptingStateAndACancelStopsIt) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "not cancelled");
        // The second pass uses the same fake, so the starts and the tasks of the first have to go.
        events.starts.clear();
        owner.tasks.clear();
        owner.state = FieldEventHost::kStateWalking;
        Step();
        host.StartEventWhenFree("a", entry);
        // The step ends refused: the event goes pending.
        host.OnStepEnded(false);
        EXPECT_TRUE(host.HasPendingEvent());
        // The waiting is done by one task in the owner's queue, so a pending event moves on only
        // when the owner runs.
        ASSERT_EQ(owner.tasks.size(), 1u);
        // A state outside the entry's list: it waits.
        owner.state = FieldEventHost::kStateEvent;
        owner.Run(3);
        EXPECT_TRUE(events.starts.empty());
        // It sees an accepting state; a cancel before its next update keeps it from firing.
        owner.state = FieldEventHost::kStateWalking;
        // This update only notes the accepting state and does not fire yet. That gap of one update
        // is where the cancel has to take effect.
        owner.Run(1);
        if (cancelled)
            host.CancelPendingEvent();
        owner.Run(2);
        // The task ends in both passes, by firing or by the cancel, so none is left waiting in the
        // queue.
        EXPECT_TRUE(owner.tasks[0]->IsDone());
        EXPECT_FALSE(host.HasPendingEvent());
        EXPECT_EQ(events.starts,
                  cancelled ? std::vector<std::string>{} : std::vector<std::string>{"script a"});
        events.End(0);
        // Ends the step begun in this pass, so that the next pass can start a new one.
        player->ClearPath(true);
    }
}

TEST_F(CountdownEventTest, TheTimerManagerHandsTheHostItsExpiredCountdownAndCancelsWhenItIsRemoved) {
    // The timer manager takes a shared pointer, but the host is a member of the fixture. The empty
    // deleter keeps the last shared owner from destroying it.
    auto shared = std::shared_ptr<FieldEventHost>(&host, [](FieldEventHost*) {});
    game::TimerManager& timers = game::TimerManager::Instance();
    timers.Init();
    timers.SetEventHost(shared);
    owner.state = FieldEventHost::kStateWalking;
    // A countdown without event names has no end event.
    timers.SetMainTimer(0.01f, {3}, std::nullopt, 0);
    Frames(2);
    // The argument is the current state. It has to be in the timer's list {3} for the expired
    // countdown to be handed over.
    timers.Update(3);
    EXPECT_TRUE(events.starts.empty());
    timers.SetMainTimer(0.01f, {3}, std::vector<std::string>{"a"}, 0);
    Frames(2);
    timers.Update(3);
    EXPECT_EQ(events.starts, (std::vector<std::string>{"script a"}));

    owner.state = FieldEventHost::kStateWalking;
    // Called by hand with a refused step, so that the host has a pending event for the timer
    // manager to cancel.
    host.OnStepEnded(false);
    ASSERT_TRUE(host.HasPendingEvent());
    // Removing the timer has to reach the host too. Otherwise the end event of a countdown that no
    // longer exists could still fire.
    timers.ClearMainTimer();
    EXPECT_FALSE(host.HasPendingEvent());
    timers.Clear();
}

TEST_F(FieldEventHostTest, TheEndOfAnEventIsMarkedForTheFrameItEndsIn) {
    EXPECT_FALSE(host.EventEndedThisFrame());
    host.StartObjectInteraction(ObjectWith(FieldConstants::kTriggerTalk));
    owner.Run(1);
    EXPECT_FALSE(host.EventEndedThisFrame()) << "the event runs";
    events.End(0);
    EXPECT_TRUE(host.EventEndedThisFrame());
    // Only the engine's frame moves on; neither the owner nor the host is updated. The mark
    // therefore belongs to the frame and needs no call to clear it.
    Frames(1);
    EXPECT_FALSE(host.EventEndedThisFrame());
}

}  // namespace
