/*
 * Plays the lantern-lighting event script through the event manager and checks what the cut-scene
 * leaves behind, then tests the parser of the cut-scene stage files. The fixture builds the
 * windows, the asset loader, the command table, the event manager and the fader before a script
 * starts. The scripts and the tests meet in shared state: script flags 20 and 21 choose the
 * lantern's branch, and a story variable tells how the sequence ended. The parser test stands
 * alone and needs none of that set-up.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/app/SampleCutscenePrefabs.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/manager/EventManager.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneScreen.h"
#include "game/event/visual/CutsceneStageFile.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/ChoiceWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace {

using game::CutsceneHost;

class ErrorListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    // Errors and warnings go into one list, so an empty list shows that the event reported
    // neither.
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::vector<std::string> errors;
};

// The sample's data with its cut-scene prefabs registered as the running game registers them, the event
// manager with the large command table, and the message window.
class LanternCutscenePlayTest : public ChoiceWindowFixture {
protected:
    // The views are checked with EXPECT_TRUE because GoogleTest's ASSERT macros return from the
    // function and cannot be used in a constructor. A failed check here therefore does not stop
    // the set-up.
    LanternCutscenePlayTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
        game::SampleCutscenePrefabs::Register();
        // A loader is made only when none exists, so one that is already there is kept.
        if (!game::AssetLoader::HasInstance())
            eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        game::EventScriptCommands::SetSharedTable(&game::EventCommands::Table());
        manager = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        manager->MessageReady = 1;
        // The screen fader the cut-scene covers the picture with at its end.
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        fader = overlay->AddComponent<game::UiFader>();
        fader->graphic = overlay->AddComponent<eng::Image>();
        fader->Init();
    }
    // The shared table is static state that outlives the fixture, so it is cleared here and does
    // not carry over into the next test.
    ~LanternCutscenePlayTest() override { game::EventScriptCommands::SetSharedTable(nullptr); }

    static CutsceneHost* Player() {
        // The pointer form of any_cast gives null instead of throwing when the value is empty or
        // holds another type. Null from Player() thus covers both no player stored and a stored
        // reference that is empty.
        const auto* held =
            std::any_cast<eng::Ref<CutsceneHost>>(&game::EventCommands::State().SequencePlayer);
        return held != nullptr ? held->get() : nullptr;
    }
    // Reads 0 once a sequence has played to its end and 1 when it could not play; the tests below
    // check both.
    static std::int32_t Story() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VMapInt,
                                                     game::EventCommands::kStoryVariableIndex);
    }

    game::EventManager* manager = nullptr;
    game::UiFader* fader = nullptr;
    // The manager is given this object's address. It gathers the messages of every event a test
    // starts, so a test with several events can check the list once at its end.
    ErrorListener listener;
};

TEST_F(LanternCutscenePlayTest, TheShrinesScriptPlaysTheLanternsLightingToItsEndAndGoesOnWithTheFlamesLine) {
    const eng::TextAsset* script = engine().assets().LoadText("events/lantern_lighting");
    ASSERT_NE(script, nullptr);
    // The Hollow Warden has fallen; the lantern is not lit yet.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA0, 20, 1);
    ASSERT_TRUE(manager->StartEvent(script->text(), &listener, false));
    // The player is tested before its stage, since the first steps may run with no player yet.
    // Waiting for both lets the lines below use the player and its stage without further checks.
    ASSERT_TRUE(RunUntil([] { return Player() != nullptr && Player()->currentStage; }, 120));
    CutsceneHost* player = Player();
    EXPECT_TRUE(player->IsBusy());
    EXPECT_TRUE(manager->IsRunning()) << "the script waits on the scene";
    // The sample's stage: its camera renders into the screen, its six-second timeline plays.
    eng::GameObject* stage = player->currentStage.get();
    EXPECT_EQ(CutsceneHost::FindStageCamera(stage)->targetTexture(), player->screen->GetRenderTexture());
    ASSERT_NE(player->director.get(), nullptr);
    EXPECT_EQ(player->director->duration, 6.0);
    EXPECT_TRUE(player->screen->gameObject()->activeSelf());

    ASSERT_TRUE(RunUntil(
        [] { return game::MessageWindowPresenter::Instance().GetCurrentKey() == "story.shrine.flame"; },
        600));
    EXPECT_EQ(Story(), 0) << "the scene reached its end";
    // The player is looked up afresh, because the pointer taken while the scene ran may no longer
    // be valid once the screen is closed.
    EXPECT_EQ(Player(), nullptr) << "the screen was closed";
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VFlagA0, 21), 1) << "lit";
    EXPECT_TRUE(fader->IsTransparent()) << "the shrine is in view again after the covered end";
    EXPECT_TRUE(listener.errors.empty());
    // The console is checked as well as the listener, since a message logged there need not have
    // reached the listener.
    EXPECT_EQ(console().Count(eng::LogType::Error, "CutsceneHost"), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "CutsceneHost"), 0u);
}

// Before the Warden falls the lantern is cold, and once lit it only burns: neither opens the cut-scene screen
// or changes the lantern's flag.
TEST_F(LanternCutscenePlayTest, TheLanternIsColdBeforeTheWardenFallsAndOnlyBurnsOnceLit) {
    const eng::TextAsset* script = engine().assets().LoadText("events/lantern_lighting");
    ASSERT_NE(script, nullptr);
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    struct Case {
        int warden;
        int lit;
        std::string key;
    };
    // With flags 20 and 21 both 0 the script must show the cold line; with both 1 it must show the
    // lit line.
    for (const Case& state : {Case{0, 0, "story.shrine.cold"}, Case{1, 1, "story.shrine.lit"}}) {
        const int warden = state.warden;
        const int lit = state.lit;
        const std::string key = state.key;
        variables.Set(game::ScriptVariableKind::VFlagA0, 20, warden);
        variables.Set(game::ScriptVariableKind::VFlagA0, 21, lit);
        ASSERT_TRUE(manager->StartEvent(script->text(), &listener, false));
        ASSERT_TRUE(
            RunUntil([&key] { return game::MessageWindowPresenter::Instance().GetCurrentKey() == key; }, 60))
            << key;
        EXPECT_EQ(Player(), nullptr) << key;
        // The flag must still hold what this pass set: 0 stays 0 for the cold lantern and 1 stays
        // 1 for the lit one.
        EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 21), lit) << key;
        // The pass gets here with its message showing, so the event is stopped and waited out
        // before the next pass starts another on the same manager.
        manager->StopAll();
        ASSERT_TRUE(RunUntil([this] { return !manager->IsRunning(); }, 30)) << key;
    }
    EXPECT_TRUE(listener.errors.empty());
}

TEST_F(LanternCutscenePlayTest,
       ASequenceThatCannotPlayLeavesTheStoryVariableAtOneAndPlayingWithoutAViewStopsTheScript) {
    // The script opens a view, puts 102 in map integer 7, tries to play, closes the view twice and
    // then starts a sequence with no view open.
    ASSERT_TRUE(manager->StartEvent(
        R"({"Instructions": [
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["OpenSequenceView"]}},
            {"Command": "Calculate", "ContextKind": 1, "Operands": {"Texts": ["MapInt", "=", "Value"], "Ints": [7, 102]}},
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["PlayFixedSequenceAndWait"]}},
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["CloseSequenceView"]}},
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["CloseSequenceView"]}},
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["StartSequenceFromVariable"]}},
            {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    ASSERT_TRUE(RunUntil([this] { return !manager->IsRunning(); }, 30));
    EXPECT_EQ(Story(), 1) << "102 names no sequence";
    // Exactly one error means that neither the failed play nor the second close was reported to
    // the listener. The check is an ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_NE(listener.errors.front().find("StartSequenceFromVariable: no sequence view is open"),
              std::string::npos);
}

TEST(CutsceneStageFileTest, AStageFileBuildsItsTimelineAnimationAndChildrenAndABrokenOneNamesItsLine) {
    const game::CutsceneStageFile::Description read = game::CutsceneStageFile::Parse(
        "# a stage\ntimeline duration=6.5\n\nchild Props\nchild StageCamera camera\nchild Cue hidden\n", "s");
    // The comment line and the blank lines add nothing, and with no animation line its length
    // stays 0. The children keep the file's order: Props at 0, StageCamera at 1, Cue at 2.
    EXPECT_EQ(read.timeline, 6.5);
    EXPECT_EQ(read.animation, 0.0f);
    ASSERT_EQ(read.children.size(), 3u);
    EXPECT_TRUE(read.children[1].camera);
    EXPECT_TRUE(read.children[2].hidden);
    // Each message opens with the name given to Parse and a line number counted from 1. The second
    // "child A" is thus reported at s:2, and a fault in a one-line text at s:1.
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"timeline duration=0", "s:1: duration 0 is not above 0 and at most a day"},
             {"timeline duration=x", "s:1: duration 'x' is no number"},
             {"animation length=3\nanimation length=4", "s:2: a second animation"},
             {"child A\nchild A", "s:2: child 'A' is named twice"},
             {"child A camera camera", "s:1: 'camera' is given twice"},
             {"child A lit", "s:1: 'lit' is no flag of 'child'"},
             {"timeline duration=2 loop", "s:1: 'loop' is no setting here"},
             {"stage", "s:1: 'stage' is no statement"}}) {
        try {
            game::CutsceneStageFile::Parse(text, "s");
            // Reached only when Parse accepts the broken text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const eng::FormatException& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
