/*
 * Runs script commands that change saved counters, look up ids, ask for a scene change, show a
 * notice or read the current map, and checks both what they return and what they leave behind.
 * Recording or fixed-answer objects stand behind the singletons and seams the commands go through,
 * so a test can read afterwards what was asked of them. Counter results are read back through the
 * save file, not from memory. Whatever registers a pointer or lambda to itself takes it out again
 * before it is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/data/hooks/ExposingHook.h"
#include "game/data/hooks/PartyMapRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/storage/StorageTestSupport.h"
#include "game/ui/managers/SceneUiSingleton.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "support/EngineTest.h"

namespace {

using game::EventCommands;
using game::SystemDataStore;
using Counters = std::map<std::int32_t, std::int32_t>;
using Gain = std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>;

// Keeps the requested states and acts on none of them, so a test sees the request without a scene
// being built.
class RecordingScene final : public game::MainSceneOwner {
public:
    void ChangeMainSceneState(int state, std::shared_ptr<game::ParameterSet>) override {
        states.push_back(state);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    void EnqueueTask(game::TaskPtr) override {}
    bool RequestScene(const std::string&) override { return true; }
    std::vector<int> states;
};

class SceneDataCommandsTest : public EngineTest {
protected:
    // The listener goes in before the test body runs, so gains holds the body's reports from its
    // first line on. The lambda captures this while the store is a singleton that outlives the
    // fixture, which is why the destructor has to clear it.
    SceneDataCommandsTest() {
        Store().Load();
        Store().SetProgressListener(
            [this](std::int32_t kind, std::int32_t amount, std::int32_t parameter, bool additive) {
                gains.emplace_back(kind, amount, parameter, additive);
            });
    }
    ~SceneDataCommandsTest() override { Store().SetProgressListener(nullptr); }

    static SystemDataStore& Store() { return SystemDataStore::Instance(); }
    // A restart: the record comes back only from the file.
    static Counters Reloaded() {
        Store().SetFromJson("");
        Store().Load();
        return Store().GetRecord().counters;
    }
    // Damages the system-data file, so the next load falls back to the copy the last write kept of the one
    // before it.
    static void DamageFile() {
        std::vector<std::uint8_t> bytes = storage_test::ReadBytes(SystemDataStore::FilePath());
        // Keeps the eight changed bytes inside the file: with 41 bytes they are 20 to 27. Flipping
        // one bit in each changes the content but not the length. A failed ASSERT leaves this
        // helper only, not the calling test.
        ASSERT_GT(bytes.size(), 40u);
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8; ++i)
            bytes[i] ^= 0x01;
        storage_test::WriteBytes(SystemDataStore::FilePath(), bytes);
    }

    game::ScriptContext context;
    std::vector<Gain> gains;
};

TEST_F(SceneDataCommandsTest, ACounterRaisedByAScriptIsHeldAtItsLimitWrittenAtOnceAndReportedAsAGain) {
    // From 9998 the command's 2 would make 10000, and the counter stops at 9999. The gain is still
    // reported as 2, the amount asked for, not the 1 that fitted. This direct call must not
    // report, or gains would hold a third entry.
    Store().AddCounters({{334, 9998}});
    EXPECT_EQ(EventCommands::AddSystemCounters260And334(context), 0);
    EXPECT_EQ(Reloaded(), (Counters{{260, 1}, {334, 9999}}));
    // One report per key, in the command's order: the kind-3 achievements advance by each amount.
    EXPECT_EQ(gains, (std::vector<Gain>{{3, 1, 0, true}, {3, 2, 0, true}}));

    EXPECT_EQ(EventCommands::AddSystemCounter301(context), 0);
    EXPECT_EQ(EventCommands::AddSystemCounter303(context), 0);
    EXPECT_EQ(EventCommands::AddSystemCounters304And361(context), 0);
    EXPECT_EQ(Reloaded(), (Counters{{260, 1}, {301, 1}, {303, 1}, {304, 1}, {334, 9999}, {361, 1}}));
}

TEST_F(SceneDataCommandsTest, AddingNothingToTwoNewCountersCreatesBothAndWritesTheFileOncePerKey) {
    EXPECT_EQ(EventCommands::AddSystemCounters265And266(context), 0);
    EXPECT_EQ(Reloaded(), (Counters{{265, 0}, {266, 0}}));
    // The copy the second write kept holds what the first one wrote: counter 265 alone.
    DamageFile();
    // Had both keys gone out in one write, the kept copy would date from before the command and
    // lack 265. Finding 265 without 266 proves two writes in that order.
    EXPECT_EQ(Reloaded(), (Counters{{265, 0}}));
}

// Membership gives 0 and everything else 1, so 4 and 12 answer 0 and 5 answers 1. The value -9
// beside the member 9 shows that the sign counts.
TEST_F(SceneDataCommandsTest, TheIdTableTestAnswersZeroForAMemberOfTheTableAndOneForAnyOtherValue) {
    game::EventCommandData data;
    data.IdTableG = {4, 9, 12};
    EventCommands::SetData(data);
    for (const auto& [value, answer] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 0}, {12, 0}, {5, 1}, {0, 1}, {-9, 1}}) {
        context.SetInt(0, value);
        EXPECT_EQ(EventCommands::IsRegisterInIdTableG(context), answer) << value;
        EXPECT_EQ(context.GetInt(0), value) << "the register is only read";
    }
}

TEST_F(SceneDataCommandsTest, TheFadeIntoSceneStateFourteenCoversTheScreenAndEndsTheScript) {
    EXPECT_THROW(EventCommands::FadeOutToMainState14(context), game::ScriptException) << "no main scene";
    eng::GameObject* cover = eng::GameObject::Create("Cover");
    game::UiFader* fader = cover->AddComponent<game::UiFader>();
    fader->graphic = cover->AddComponent<eng::Image>();
    fader->Init();
    // The cover has to start transparent: if it were already opaque, the later IsTransparent check
    // would be false without any fade having begun.
    fader->CrossFade(0.0f);
    host.RunFrames(2);
    ASSERT_TRUE(fader->IsTransparent());
    game::SceneUiSingleton* sceneUi =
        eng::GameObject::Create("SceneUi")->AddComponent<game::SceneUiSingleton>();
    // An empty function would satisfy the last check by itself, so a do-nothing lambda is stored
    // for the command to clear.
    sceneUi->signal = [] {};
    RecordingScene scene;
    eng::GameObject* root = eng::GameObject::Create("MainScene");
    game::MainSceneOwner::SetCurrent(&scene, root->transform());
    EXPECT_EQ(EventCommands::FadeOutToMainState14(context), 2);
    // The state is requested inside the call itself, before any frame of the fade has run.
    EXPECT_EQ(scene.states, std::vector<int>{14});
    host.RunFrames(3);
    EXPECT_FALSE(fader->IsTransparent()) << "the cover has started";
    EXPECT_FALSE(fader->IsAtTarget()) << "it takes 2 s";
    EXPECT_TRUE(host.RunUntil([&] { return fader->IsAtTarget(); }, 150)) << "opaque black after 2 s";
    EXPECT_FALSE(sceneUi->signal) << "the scene UI's target is cleared";
    // The scene lives on this test's stack, so the pointer must go before the function returns.
    // The checks after SetCurrent are EXPECTs, which do not return early and so cannot skip this
    // line.
    game::MainSceneOwner::SetCurrent(nullptr, nullptr);
}

// AddIfAbsent leaves an existing entry alone; the test compares the key and not the text, which
// holds either way.
class SceneNoticeTest : public MessageWindowFixture {
protected:
    SceneNoticeTest() {
        LoadSampleData();
        game::MessageTable::Instance()->AddIfAbsent("test.notice", "The way north is open.");
        game::EventCommandData data;
        data.NoticeKey = "test.notice";
        EventCommands::SetData(data);
    }
    game::ScriptContext context;
};

TEST_F(SceneNoticeTest, TheNoticeHoldsTheMessagePresetWhileItShowsAndTakesTheNextOneOnceClosed) {
    game::ObjectGroupRegistry& groups = game::ObjectGroupRegistry::Instance();
    game::MessageWindowPresenter& presenter = game::MessageWindowPresenter::Instance();
    // The command is called directly, with no interpreter to move the cursor, so the test sets the
    // frame itself: 1 for the call that opens the window, 2 and 3 for the polls after it.
    context.Cursor.Frame = 1;
    EXPECT_EQ(EventCommands::ShowNoticeWithGroupSwitch(context), 1);
    host.RunFrames(2);
    ASSERT_TRUE(presenter.IsOpen());
    EXPECT_EQ(presenter.GetCurrentKey(), "test.notice");
    EXPECT_EQ(groups.GetMask(), game::MainSceneSetController::GetCategoryMask(8));
    context.Cursor.Frame = 2;
    EXPECT_EQ(EventCommands::ShowNoticeWithGroupSwitch(context), 1) << "1 while the window is open";
    EXPECT_EQ(groups.GetMask(), game::MainSceneSetController::GetCategoryMask(8));

    presenter.Close();
    host.RunFrames(2);
    context.Cursor.Frame = 3;
    // The poll that finds the window closed answers 0, and by its return the mask has gone from
    // category 8 to category 12.
    EXPECT_EQ(EventCommands::ShowNoticeWithGroupSwitch(context), 0);
    EXPECT_EQ(groups.GetMask(), game::MainSceneSetController::GetCategoryMask(12));
}

// The command returns 0 with or without an end fade, so the story variable carries the result. It
// starts at 5 so that being left alone differs from a written 0 or 1. An empty slot is a normal
// answer, while a destroyed slot throws.
TEST_F(SceneDataCommandsTest, TheMarkerTestSetsTheStoryVariableOnlyWhileTheGatesSlotHoldsAnEndFade) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    variables.Set(game::ScriptVariableKind::VMapInt, EventCommands::kStoryVariableIndex, 5);
    EXPECT_EQ(EventCommands::TestMarkerChildPresent(context), 0);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VMapInt, EventCommands::kStoryVariableIndex), 5)
        << "an empty slot leaves the variable as it was";

    game::SequenceEndFade::Create(game::TimedGate::Ensure()->Slot());
    EXPECT_EQ(EventCommands::TestMarkerChildPresent(context), 0);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VMapInt, EventCommands::kStoryVariableIndex), 1);

    eng::GameObject::DestroyImmediate(game::TimedGate::Ensure()->Slot()->gameObject());
    EXPECT_THROW(EventCommands::TestMarkerChildPresent(context), eng::NullReferenceException);
}

// The map view and its objects as the map commands read them: the current map record, the map's optional
// value, the objects by id and the kind-5 resets asked for.
class MapField final : public game::IEventScriptProvider, public game::IEventObjectProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    const game::MasterRecord* GetMapRecord() const override { return record.get(); }
    std::optional<std::int32_t> GetOptionalMapValue() const override { return mapValue; }

    // An unknown id gives null and does not throw, so the NullReferenceException in the reset test
    // does not come from this lookup.
    eng::GameObject* GetObject(std::int32_t id) override {
        auto it = objects.find(id);
        return it != objects.end() ? it->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return nullptr; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    void ResetKind5Event(eng::GameObject& object) override { resets.push_back(object.name()); }

    std::unique_ptr<game::MasterRecord> record;
    std::optional<std::int32_t> mapValue;
    // Plain pointers, not owned here: erasing or replacing an entry hides an object from the
    // commands without destroying it.
    std::map<std::int32_t, eng::GameObject*> objects;
    std::vector<std::string> resets;
};

// A map rule that passes only the value it was made for, and records what it was asked.
class OneValueMapRule final : public game::PartyMapRule {
public:
    explicit OneValueMapRule(std::int32_t passing) : passing_(passing) {}
    std::int32_t VariantId() const override { return 0; }
    bool TestMapValue(std::int32_t value) const override {
        asked.push_back(value);
        return value == passing_;
    }
    mutable std::vector<std::int32_t> asked;

private:
    std::int32_t passing_;
};

// Routes the commands' view of the map to the member field through two seams. The lambdas capture
// this and the seams outlive the fixture, so the destructor empties them; its body runs before
// field is destroyed.
class SceneMapCommandsTest : public SceneDataCommandsTest {
protected:
    SceneMapCommandsTest() {
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &field; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &field; };
    }
    ~SceneMapCommandsTest() override {
        game::EventCommandSeams::Current().scriptProvider = nullptr;
        game::EventCommandSeams::Current().objectProvider = nullptr;
        MapRuleHook().SetProvider(nullptr);
    }
    static game::ExposingHook<game::PartyMapRule>& MapRuleHook() {
        return game::ServiceHub::Instance().GetSideHook<game::ExposingHook<game::PartyMapRule>>();
    }
    static std::int32_t Local0() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VLocal, 0);
    }
    std::int32_t Run(const std::string& command) { return EventCommands::Table().at(command)(context); }

    MapField field;
};

TEST_F(SceneMapCommandsTest, ThePairedValueIsTheValueOfTheSmallestKeyAmongPairsWithKeyAndValue) {
    // Pair i: the value in int column 2i + 1, its key in 2i + 2; a location record has eight pairs, the
    // rest count as 0.
    struct Case {
        const char* what;
        std::map<int, std::int32_t> columns;
        std::int32_t value;
    };
    // In the first case pair 0 is value 7 with key 5 and pair 1 is value 9 with key 3, so 9 wins.
    // Columns 15 and 16 are pair 7 (2 x 7 + 1 = 15), which shows that the search reaches the last
    // pair. Only 0 rules a key out, so -1 counts and beats 5. Pairs 2 and 3 share key 2 and the
    // earlier value, 11, stays.
    const std::vector<Case> cases{
        {"key 3 beats key 5", {{1, 7}, {2, 5}, {3, 9}, {4, 3}}, 9},
        {"a key 0 is never chosen", {{1, 7}, {2, 5}, {3, 9}, {4, 0}}, 7},
        {"a value 0 is never chosen", {{1, 0}, {2, 1}, {15, 4}, {16, 8}}, 4},
        {"the first of equal keys", {{5, 11}, {6, 2}, {7, 12}, {8, 2}}, 11},
        {"a negative key is smaller", {{1, 7}, {2, 5}, {3, 6}, {4, -1}}, 6},
    };
    for (const Case& c : cases) {
        field.record = master_test::MakeRecord<game::LocationRecord>(c.columns);
        EXPECT_EQ(Run("GetMapPairedValue"), c.value) << c.what;
    }

    // Pair 0 has value 7 but key 0, and pair 1 has key 3 but value 0, so nothing is left to
    // choose.
    field.record = master_test::MakeRecord<game::LocationRecord>({{1, 7}, {4, 3}});
    EXPECT_THROW(Run("GetMapPairedValue"), eng::IndexOutOfRangeException) << "no pair has both";
    field.record.reset();
    EXPECT_THROW(Run("GetMapPairedValue"), game::ScriptException) << "no map record";
    game::EventCommandSeams::Current().scriptProvider = nullptr;
    EXPECT_THROW(Run("GetMapPairedValue"), game::ScriptException) << "no field";
}

TEST_F(SceneMapCommandsTest, TheMapRuleAnswerGoesToLocalZeroAndAMapWithoutAValueIsTestedWithZero) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    variables.LoadLocals({"answer"}, nullptr);
    // The 5 makes a written 0 visible; a local already at 0 would hide a command that wrote
    // nothing.
    variables.Set(game::ScriptVariableKind::VLocal, 0, 5);
    field.mapValue = 4;
    EXPECT_EQ(Run("TestMapRule"), 0);
    EXPECT_EQ(Local0(), 0) << "no rule provider: the test fails";

    // This rule passes only 0, so the map value 4 is refused and the local gets 0. With the value
    // taken away the command asks about 0 and the local becomes 1. The command itself returns 0
    // each time.
    auto rule = std::make_shared<OneValueMapRule>(0);
    MapRuleHook().SetProvider(rule);
    EXPECT_EQ(Run("TestMapRule"), 0);
    EXPECT_EQ(Local0(), 0);
    field.mapValue.reset();
    EXPECT_EQ(Run("TestMapRule"), 0);
    EXPECT_EQ(Local0(), 1);
    EXPECT_EQ(rule->asked, (std::vector<std::int32_t>{4, 0}));
}

TEST_F(SceneMapCommandsTest, TheListedFieldEventsAreResetInTableOrderAndAnObjectOfAnotherKindStopsTheRun) {
    game::EventCommandData data;
    data.IdTableF = {40, 41, 42, 43, 44};
    EventCommands::SetData(data);
    for (std::int32_t id : data.IdTableF) {
        eng::GameObject* object = eng::GameObject::Create("event" + std::to_string(id));
        object->AddComponent<game::FieldEventObject>();
        field.objects[id] = object;
    }
    EXPECT_EQ(Run("ResetListedFieldEvents"), 0);
    EXPECT_EQ(field.resets,
              (std::vector<std::string>{"event40", "event41", "event42", "event43", "event44"}));

    field.resets.clear();
    // This object has no FieldEventObject, so the cast fails on the third of five ids. Resets
    // happen as the run goes: 40 and 41 are done, 43 and 44 are not reached. An erased id fails
    // differently, as a null object.
    field.objects[42] = eng::GameObject::Create("plain");
    EXPECT_THROW(Run("ResetListedFieldEvents"), eng::InvalidCastException);
    EXPECT_EQ(field.resets, (std::vector<std::string>{"event40", "event41"})) << "the ones before stay reset";
    field.objects.erase(42);
    EXPECT_THROW(Run("ResetListedFieldEvents"), eng::NullReferenceException);
}

}  // namespace
