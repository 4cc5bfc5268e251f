/*
 * Calls single event commands by name and checks what they hand to the field, the guide window,
 * the script variables and the scene hook. The fixture points the current command seams at one
 * ViewField and one FieldEventHost, through which the commands reach the field. No interpreter
 * takes part: Run raises the frame count in the shared context and calls the table entry, which
 * answers 1 to be called again next frame and 0 when done. Commands that spread over several
 * frames start on frame 1, so Restart sets the count back where a test needs a fresh start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/SceneProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/GuideWindowManager.h"

namespace guide_view_commands_test {

using game::EventCommands;
using Feature = std::tuple<std::int32_t, bool, bool, std::int32_t>;

// The field's view and objects as the commands see them: the last values handed over.
class ViewField : public game::IEventScriptProvider, public game::IEventObjectProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void SetFeatureState(std::int32_t feature, bool immediate, bool on, std::int32_t extra) override {
        // The tuple keeps the order of the parameters: {3, true, false, 1} is feature 3, switched
        // at once, to off, with extra value 1.
        features.emplace_back(feature, immediate, on, extra);
    }
    // Starting only counts; it does not raise sequenceBusy, which a test sets itself to play the
    // view's part.
    void StartViewSequence() override { ++sequences; }
    bool IsViewSequenceBusy() const override { return sequenceBusy; }
    void SetObjectMode(std::int32_t id, std::int32_t mode) override { modes[id] = mode; }
    float GetFlightHeading() const override { return heading; }
    float GetFlightAltitude() const override { return altitude; }
    void SetFlightHeading(float value) override { heading = value; }
    void SetFlightAltitude(float value) override { altitude = value; }

    // An id that no test registered gives null, which is how the test without object 1001 gets its
    // failure. The pointers are borrowed from the objects the tests create.
    eng::GameObject* GetObject(std::int32_t id) override {
        auto it = objects.find(id);
        return it != objects.end() ? it->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return nullptr; }
    // Ids come back unchanged, so a test registers an object under the same id the command asks
    // for.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}

    std::vector<Feature> features;
    std::int32_t sequences = 0;
    bool sequenceBusy = false;
    std::map<std::int32_t, std::int32_t> modes;
    float heading = 0.0f;
    float altitude = 0.0f;
    std::map<std::int32_t, eng::GameObject*> objects;
};

// A map character whose motions are only counted.
class CountingCharacter : public game::FieldCharacter {
public:
    // The completion callback is dropped, so a command that waited for the motion's end would
    // never get past it here.
    void PlayMotion(const std::string& name, std::optional<std::int32_t>, std::optional<float> speed,
                    std::optional<std::int32_t> repeat, std::function<void()>) override {
        motions.push_back(name);
        lastSpeed = speed;
        lastRepeat = repeat;
    }
    std::vector<std::string> motions;
    std::optional<float> lastSpeed;
    std::optional<std::int32_t> lastRepeat;
};

// The actor's counterpart of CountingCharacter: it notes the names in order, so an empty list
// proves that no motion was asked for yet.
class CountingActor : public game::FieldActor {
public:
    void PlayMotion(const std::string& name, std::optional<bool>, std::optional<float>) override {
        motions.push_back(name);
    }
    std::vector<std::string> motions;
};

class RecordingScene : public game::SceneProvider {
public:
    std::int32_t VariantId() const override { return 1; }
    void NotifyEvent(std::int32_t code) override { codes.push_back(code); }
    std::vector<std::int32_t> codes;
};

class GuideViewCommandsTest : public MasterDataTestBase {
protected:
    // The members are already built when this body runs, so the lambdas can hand out their
    // addresses. They capture the fixture and read it at each call, which is why a test can change
    // leaderId between two runs and have the next command see the new leader.
    GuideViewCommandsTest() {
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &field; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &field; };
        seams.fieldHost = [this]() -> game::FieldEventHost* { return &host_; };
        seams.leaderObjectId = [this] { return leaderId; };
        guides = eng::GameObject::Create("Guides")->AddComponent<game::GuideWindowManager>();
    }
    // The hook is reached through the hub's single instance, so a provider set by one test would
    // otherwise still be there for the next.
    ~GuideViewCommandsTest() override {
        game::ServiceHub::Instance().Hook<game::SceneHook>()->SetProvider(nullptr);
    }

    // One frame of the named command on the context (frame counted as the interpreter does).
    std::int32_t Run(const std::string& command) {
        // Raised before the call, so the first Run after a Restart is frame 1. The count stays
        // raised when the command throws.
        ++context.Cursor.Frame;
        // A name that the table lacks makes at() throw, so a misspelled command fails the test
        // instead of passing unnoticed.
        return EventCommands::Table().at(command)(context);
    }
    void Restart() { context.Cursor.Frame = 0; }

    ViewField field;
    game::FieldEventHost host_;
    game::GuideWindowManager* guides = nullptr;
    game::ScriptContext context;
    std::int32_t leaderId = -1001;
};

// The command runs the field's guide sequence: the guide's state at once, the guide held and then opened by
// the sequence's tasks; the command waits while it is held or shows, and the sequence ends in state 12.
TEST_F(GuideViewCommandsTest, AGuideCommandRunsTheGuideSequenceAndWaitsUntilTheGuideCloses) {
    // The guide window needs the master records: guide 1 must have one for the sequence to open
    // it.
    ASSERT_TRUE(LoadAll());
    field_step_test::FakeOwner owner;
    host_.Init(&owner);
    EXPECT_EQ(Run("ShowGuide01"), 1);
    // The state changes within the command's own call, before the owner has run a frame.
    EXPECT_EQ(owner.states, std::vector<int>{game::FieldEventHost::kStateSequence});
    // The first owner frame only puts the hold on the guide and the second opens it. The command
    // has to wait in between as well, or the script would run on before the window appears.
    owner.Run(1);
    EXPECT_TRUE(guides->IsHeld());
    EXPECT_EQ(Run("ShowGuide01"), 1) << "held before it opens";
    owner.Run(1);
    ASSERT_TRUE(guides->IsBusy());
    EXPECT_EQ(guides->GuideId(), 1);
    owner.Run(3);
    EXPECT_EQ(Run("ShowGuide01"), 1) << "still showing";
    // The held guide reaches its end (the guide clears the hold); the sequence closes it.
    guides->SetHoldFlag(false);
    owner.Run(3);
    EXPECT_EQ(Run("ShowGuide01"), 0);
    owner.Run(3);
    EXPECT_EQ(owner.state, game::FieldEventHost::kStateGuideEnd);
    // The command was called four times, yet the owner holds one task: the calls after the first
    // frame only ask whether the guide is still held or busy.
    ASSERT_EQ(owner.tasks.size(), 1u);
    EXPECT_TRUE(owner.tasks[0]->IsDone());

    // A guide that has no record (its error logged) clears the hold, so the wait ends rather than lasting
    // for a window that never showed (the sample has a record for every guide command's guide).
    EXPECT_EQ(EventCommands::ShowGuideAndWait(500, true), 1);
    owner.Run(2);
    EXPECT_EQ(console().Count(eng::LogType::Error, "no guide record 500"), 1u);
    EXPECT_EQ(EventCommands::ShowGuideAndWait(500, false), 0);
    // The owner is a local and the host a fixture member that outlives it, so the host is disposed
    // while the owner still exists.
    host_.Dispose();
}

TEST_F(GuideViewCommandsTest, AGuideCommandWithoutAManagerNeverWaitsAndWithoutAFieldIsAScriptError) {
    // The object is gone at once, not at the end of a frame, so the next command already finds no
    // manager. The guides pointer must not be used after this.
    eng::Object::DestroyImmediate(guides->gameObject());
    // The first frame answers 1 without regard to the manager; the busy test begins with the
    // second.
    EXPECT_EQ(Run("ShowGuide92"), 1);
    EXPECT_EQ(Run("ShowGuide92"), 0) << "an absent manager is not busy";

    Restart();
    // The field host is needed on the frame that starts the sequence, hence the Restart before
    // this.
    game::EventCommandSeams::Current().fieldHost = nullptr;
    EXPECT_THROW(Run("ShowGuide64"), game::ScriptException);
}

TEST_F(GuideViewCommandsTest, TheFeatureCommandsSwitchTheirFeatureAtOnceWithItsExtraValue) {
    const std::vector<std::pair<const char*, Feature>> cases{
        {"SetFieldFeature1On", {1, true, true, 0}},   {"SetFieldFeature1Off", {1, true, false, 0}},
        {"SetFieldFeature2Off", {2, true, false, 0}}, {"SetFieldFeature3On", {3, true, true, 1}},
        {"SetFieldFeature3Off", {3, true, false, 1}}, {"SetFieldFeature4On", {4, true, true, 0}},
        {"SetFieldFeature4Off", {4, true, false, 0}}, {"SetFieldFeature5On", {5, true, true, 0}},
        {"SetFieldFeature5Off", {5, true, false, 0}}, {"SetFieldFeature6Off", {6, true, false, 0}},
        {"SetFieldFeature7On", {7, true, true, 0}},   {"SetFieldFeature8On", {8, true, true, 0}},
    };
    for (const auto& [command, expected] : cases) {
        // Cleared for each case, so the comparison with a one-element list also proves that the
        // command makes exactly one call.
        field.features.clear();
        Restart();
        EXPECT_EQ(Run(command), 0) << command;
        EXPECT_EQ(field.features, std::vector<Feature>{expected}) << command;
    }
}

TEST_F(GuideViewCommandsTest, TheViewSequenceStartsWithoutABusyTestThenWaitsWhileTheViewIsBusy) {
    // The view is busy before the command begins, and the sequence is started all the same; the
    // flag counts from the second frame on.
    field.sequenceBusy = true;
    EXPECT_EQ(Run("RunFieldViewSequence"), 1);
    EXPECT_EQ(field.sequences, 1);
    EXPECT_EQ(Run("RunFieldViewSequence"), 1);
    field.sequenceBusy = false;
    EXPECT_EQ(Run("RunFieldViewSequence"), 0);
    EXPECT_EQ(field.sequences, 1) << "started once";
}

TEST_F(GuideViewCommandsTest, TheFlightViewIsSavedAsHundredthsTruncatedAndRestoredFromThem) {
    // 0.129 becomes 12.9 and is stored as 12; 359.999 becomes 35999.9 and is stored as 35999.
    // Rounding would give 13 and 36000, so these values tell the two apart. Altitude goes to
    // shared integer 0 and heading to 1.
    field.altitude = 0.129f;
    field.heading = 359.999f;
    EXPECT_EQ(Run("SaveFlightView"), 0);
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VInt, 0), 12);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VInt, 1), 35999);

    // Other values are put in first, so the checks below pass only if the restore really writes
    // both.
    field.altitude = 3.0f;
    field.heading = 90.0f;
    EXPECT_EQ(Run("RestoreFlightView"), 0);
    EXPECT_FLOAT_EQ(field.altitude, 0.12f);
    EXPECT_FLOAT_EQ(field.heading, 359.99f);
}

TEST_F(GuideViewCommandsTest, MapObject1001SinksAPixelAFrameForOneSecondThenTheResetPutsItBack) {
    eng::GameObject* object = eng::GameObject::Create("Object1001");
    auto* character = object->AddComponent<CountingCharacter>();
    // The sink moves this child, not the character's own object, so its local height is what the
    // test reads.
    character->visualRoot = eng::GameObject::Create("Visual");
    character->visualRoot->transform()->SetParent(object->transform());
    character->Place(eng::Vector3{0.0f, 0.0f, 0.0f}, 0, 0);
    field.objects[1001] = object;
    const auto visualY = [&] { return character->visualRoot->transform()->localPosition().y; };

    host.SetNextFrameDuration(1.0 / 60.0);
    Frames(1);
    EXPECT_EQ(Run("SinkMapObject1001"), 1);
    EXPECT_EQ(visualY(), 0.0f) << "the first frame applies 0";
    EXPECT_EQ(character->motions, std::vector<std::string>{EventCommands::Data().SinkMotionName});
    EXPECT_EQ(character->lastSpeed, 0.25f);
    EXPECT_EQ(character->lastRepeat, 1);
    // The call above was frame 1 and applied no time. Sixty more frames of 1/60 s make up the
    // second, which gives 61; the margin of one covers rounding in the summed time.
    int frames = 1;
    std::int32_t result = 1;
    // The limit of 200 ends the loop if the command never finishes, and the check on the result
    // then fails.
    while (result == 1 && frames < 200) {
        host.SetNextFrameDuration(1.0 / 60.0);
        Frames(1);
        result = Run("SinkMapObject1001");
        ++frames;
    }
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(frames, 61, 1) << "one second at 60 frames a second";
    EXPECT_NEAR(visualY(), -60.0f, 1.5f) << "a pixel a frame";
    EXPECT_EQ(character->motions.size(), 1u) << "the motion starts once";

    // The reset is a command of its own and begins at frame 1; it needs just one call to bring the
    // height back to 0.
    Restart();
    EXPECT_EQ(Run("ResetMapObject1001Offset"), 0);
    EXPECT_EQ(visualY(), 0.0f);
}

TEST_F(GuideViewCommandsTest, AMissingOrWrongKindOfObject1001StopsTheScriptNamingIt) {
    try {
        // The lookup gives null here. The error has to carry the object's name, so that a script's
        // author can tell which object was absent.
        Run("SinkMapObject1001");
        FAIL() << "no object 1001";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("map object 1001"), std::string::npos) << error.what();
    }
    // Now the object exists but has no map character on it, which is a different error from a null
    // lookup.
    field.objects[1001] = eng::GameObject::Create("Plain");
    Restart();
    EXPECT_THROW(Run("ResetMapObject1001Offset"), eng::InvalidCastException);
}

TEST_F(GuideViewCommandsTest, TheLeaderTakesViewModeThreeThenPlaysItsMotionOnTheNextFrame) {
    for (const std::int32_t id : {-1001, -1010}) {
        // The seam reads this at the call, so each pass has a different leader, with a fresh actor
        // whose motion list starts empty.
        leaderId = id;
        auto* actor = eng::GameObject::Create("Leader")->AddComponent<CountingActor>();
        field.objects[id] = actor->gameObject();
        Restart();
        EXPECT_EQ(Run("PlayLeaderMotion"), 1);
        EXPECT_EQ(field.modes.at(id), 3);
        // The mode is set on frame 1 and the motion waits for frame 2; a motion at this point
        // would mean both were done in the same frame.
        EXPECT_TRUE(actor->motions.empty());
        EXPECT_EQ(Run("PlayLeaderMotion"), 0);
        EXPECT_EQ(actor->motions, std::vector<std::string>{EventCommands::Data().LeaderMotionName});
    }
}

TEST_F(GuideViewCommandsTest, TheHubSettingsHandTheSceneHookTheirValuesAndAreHarmlessWithoutAProvider) {
    // No provider is set yet, and the commands must still answer 0.
    for (const char* command : {"ApplyHubSetting4", "ApplyHubSetting5", "ApplyHubSetting1"})
        EXPECT_EQ(Run(command), 0);
    auto scene = std::make_shared<RecordingScene>();
    game::ServiceHub::Instance().Hook<game::SceneHook>()->SetProvider(scene);
    // There is no Restart between the loops, so these calls come on later frames and the commands
    // still act.
    for (const char* command : {"ApplyHubSetting4", "ApplyHubSetting5", "ApplyHubSetting1"})
        Run(command);
    // The codes are compared in call order, 4, 5, 1, and three entries show that the first loop
    // left nothing behind.
    EXPECT_EQ(scene->codes, (std::vector<std::int32_t>{4, 5, 1}));
}

}  // namespace guide_view_commands_test
