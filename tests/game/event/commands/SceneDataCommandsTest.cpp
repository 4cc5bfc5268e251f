#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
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
        ASSERT_GT(bytes.size(), 40u);
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8; ++i)
            bytes[i] ^= 0x01;
        storage_test::WriteBytes(SystemDataStore::FilePath(), bytes);
    }

    game::ScriptContext context;
    std::vector<Gain> gains;
};

TEST_F(SceneDataCommandsTest, ACounterRaisedByAScriptIsHeldAtItsLimitWrittenAtOnceAndReportedAsAGain) {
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
    EXPECT_EQ(Reloaded(), (Counters{{265, 0}}));
}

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
    fader->CrossFade(0.0f);
    host.RunFrames(2);
    ASSERT_TRUE(fader->IsTransparent());
    game::SceneUiSingleton* sceneUi =
        eng::GameObject::Create("SceneUi")->AddComponent<game::SceneUiSingleton>();
    sceneUi->signal = [] {};
    RecordingScene scene;
    eng::GameObject* root = eng::GameObject::Create("MainScene");
    game::MainSceneOwner::SetCurrent(&scene, root->transform());
    EXPECT_EQ(EventCommands::FadeOutToMainState14(context), 2);
    EXPECT_EQ(scene.states, std::vector<int>{14});
    host.RunFrames(3);
    EXPECT_FALSE(fader->IsTransparent()) << "the cover has started";
    EXPECT_FALSE(fader->IsAtTarget()) << "it takes 2 s";
    EXPECT_TRUE(host.RunUntil([&] { return fader->IsAtTarget(); }, 150)) << "opaque black after 2 s";
    EXPECT_FALSE(sceneUi->signal) << "the scene UI's target is cleared";
    game::MainSceneOwner::SetCurrent(nullptr, nullptr);
}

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
    EXPECT_EQ(EventCommands::ShowNoticeWithGroupSwitch(context), 0);
    EXPECT_EQ(groups.GetMask(), game::MainSceneSetController::GetCategoryMask(12));
}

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

}  // namespace
