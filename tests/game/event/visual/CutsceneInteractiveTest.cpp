/*
 * Plays sequence 200, the interactive scene, from its opening through timed choices and button
 * prompts to the closing timeline. The fixture registers stages with known animation lengths, the
 * guide and the prompt sprites, then loads the first stage. Tests start the scene with Play, move
 * the stage's animation on with JumpTo and step the windows so that the host reacts to the new
 * time. Answering as the scene wants ends it finished; a wrong answer, the watchdog or a failed
 * asset ends it not finished. In each of those cases the host has to come to rest and stop being
 * busy.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/event/commands/ScreenAndSoundStage.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneStages.h"
#include "game/field/actors/CameraManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/ChoiceListPresenter.h"
#include "game/ui/message/ChoiceWindowFixture.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowFacade.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using game::CutsceneHost;

// Animation lengths of the animated stages by id (201 runs to its fixed end of 35 s, 204 to 17.2333 s).
const std::map<int, float> kLengths = {{200, 18.0f}, {201, 40.0f}, {202, 27.0f}, {203, 12.0f},
                                       {204, 20.0f}, {205, 33.0f}, {206, 76.0f}};

// An animated stage: an animator whose scene state has the stage's length, a camera child, and on 205 and
// 206 the guide's slot and the picture (205's shows the keepsake sprite). Stage 300 is a 31 s timeline.
void BuildInteractiveStage(eng::GameObject* root, int id) {
    const auto child = [root](const char* name) {
        eng::GameObject* made = eng::GameObject::Create(name);
        made->transform()->SetParent(root->transform(), false);
        return made;
    };
    child("StageCamera")->AddComponent<eng::Camera>();
    if (id == 300) {
        // Stage 300 has a timeline and no animator, so StageTime and JumpTo do not apply to it; a
        // test moves director->time instead.
        root->AddComponent<eng::PlayableDirector>()->duration = 31.0;
        return;
    }
    // at() throws for an id without a length, so a new animated stage needs an entry in kLengths
    // first.
    root->AddComponent<eng::Animator>()->DefineState(CutsceneHost::kStageState, false, kLengths.at(id));
    if (id == 205 || id == 206) {
        child(CutsceneHost::kGuideSlotName);
        auto* picture = child(CutsceneHost::kPictureName)->AddComponent<eng::SpriteRenderer>();
        // Only 205 brings a sprite of its own. The picture of 206 starts empty, so a sprite found
        // there later was put there by the host.
        if (id == 205)
            picture->set_sprite(eng::Sprite::Create(CutsceneHost::kKeepsakeSpriteName));
    }
}

// The guide: the entry holder with its guide entry, canvas group and animator (its second child holds the
// 200-wide text), the icon in its frame, and the marker, hidden.
void BuildGuide(eng::GameObject* root) {
    const auto child = [](eng::GameObject* parent, const char* name) {
        // UI objects come with a RectTransform, which the text below reads without adding one.
        eng::GameObject* made = eng::GameObject::CreateUI(name);
        made->transform()->SetParent(parent->transform(), false);
        return made;
    };
    eng::GameObject* holder = child(root, CutsceneHost::kGuideHolderName);
    holder->AddComponent<game::KeyGuideEntry>();
    holder->AddComponent<eng::CanvasGroup>()->set_alpha(0.5f);
    holder->AddComponent<eng::Animator>();
    child(holder, "Keys");
    // The width of 200 is what the test with answered prompts halves: it expects the icon at x =
    // 100.
    child(child(holder, "Body"), CutsceneHost::kGuideTextName)
        ->GetComponent<eng::RectTransform>()
        ->set_sizeDelta({200.0f, 40.0f});
    // The icon gets a frame around it because the host shifts the icon's parent, and the test
    // reads the position there.
    child(child(root, "IconFrame"), "Icon")->AddComponent<eng::Image>();
    child(root, CutsceneHost::kGuideMarkerName)->SetActive(false);
}

class CutsceneInteractiveTest : public ChoiceWindowFixture {
protected:
    CutsceneInteractiveTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
        // Twenty frames make a second. The limits in the tests follow from this: 900 frames are 45
        // s, enough for a watchdog that fires after 39.4 s.
        host.SetFrameDuration(0.05);
        auto* uiCamera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [uiCamera](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? uiCamera : nullptr;
        };
        // The scene hides the first of these cameras while it plays and has to show it again
        // however it ends, so the tests check it on both good and bad endings.
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 13; ++i)
            cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        auto store = std::make_unique<game::RegistryStore>();
        for (const std::string& group : game::ObjectRegistry::Instance().GetGroupNames()) {
            if (group.starts_with("cutscene_"))
                continue;  // the sample's stages give way to the ones made here
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [name, address] : game::ObjectRegistry::Instance().GetGroup(group)->entries())
                copy.Add(name, address);
        }
        // Both references are used again after a further AddGroup below, so this relies on the
        // store keeping its groups in place as it grows.
        game::RegistryGroup& second = store->AddGroup("cutscene_2");
        game::RegistryGroup& third = store->AddGroup("cutscene_3");
        second.Add(CutsceneHost::kScreenName, "cutscene/screen");
        second.Add(CutsceneHost::kGuideName, "cutscene/guide");
        // The prompt sprites are the sample's title sprites.
        second.Add(CutsceneHost::kPromptSpriteA, "ui/title/title_logo_a");
        second.Add(CutsceneHost::kPromptSpriteC, "ui/title/title_logo_b");
        store->AddGroup(CutsceneHost::kPromptGroupB).Add(CutsceneHost::kPromptSpriteB, "ui/title/title_logo");
        eng::PrefabCatalog::Register("cutscene/screen", cutscene_test::BuildScreen);
        eng::PrefabCatalog::Register("cutscene/guide", BuildGuide);
        for (const int id : {200, 201, 202, 203, 204, 205, 206, 300}) {
            const std::string name = "stage_" + std::to_string(id);
            const std::string address = "cutscene/" + name;
            (id < 300 ? second : third).Add(name, address);
            // The id is captured by value because the builder runs at load time, long after this
            // loop has ended.
            eng::PrefabCatalog::Register(address,
                                         [id](eng::GameObject* root) { BuildInteractiveStage(root, id); });
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        if (!game::AssetLoader::HasInstance())
            eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        host_ = CutsceneHost::Create();
        // Only the first stage is loaded by hand. The scene loads the later ones itself while it
        // plays: one test waits for 201 to appear during stage 200.
        host_->LoadObject(200);
    }

    // The host keeps no stage id here, so the current object is compared with the one stored under
    // the id. contains() comes first because at() would throw for a stage not loaded yet.
    bool OnStage(int id) const {
        return host_->currentStage && host_->stageObjects.contains(id) &&
               host_->stageObjects.at(id).get() == host_->currentStage.get();
    }
    bool RunUntilStage(int id, int frames = 2000) {
        return RunUntil([this, id] { return OnStage(id); }, frames);
    }
    // Steps the windows until `done` or the frames run out.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        // The condition is checked before each step and once more after the last, so with a limit
        // of 3 it is asked up to four times. A condition with side effects, like the one in
        // RunEnding, has to allow for that.
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    double StageTime() const {
        const eng::AnimatorStateInfo info = host_->animator->GetCurrentAnimatorStateInfo(0);
        // The animator counts in fractions of the state's length: 0.5 on stage 200, which is 18 s
        // long, is 9 s.
        return static_cast<double>(info.normalizedTime) * info.length;
    }
    // Moves the stage's animation on to `t` seconds.
    void JumpTo(double t) {
        eng::AnimatorStateInfo info = host_->animator->GetCurrentAnimatorStateInfo(0);
        // The reverse of StageTime: 7.6 s on stage 205, 33 s long, becomes about 0.23. Only the
        // stored time changes, so the host reacts to it no earlier than the next step. It works on
        // a held animation too, since the state is written directly.
        info.normalizedTime = static_cast<float>(t / info.length);
        host_->animator->SetCurrentStateInfo(0, info);
    }
    // Empty when no caption is up.
    std::string CaptionKey() const { return game::MessageWindowPresenter::Instance().GetCurrentKey(); }
    void AnswerPrompt() {
        // The key is scripted for the coming step and that step is then run, so a caller can check
        // the effect of the answer at once.
        script->Tap(eng::KeyCode::Return, Next());
        Step();
    }
    // Answers the second choice with B, letting the other two time out on the cursor's option A.
    void PlayThroughTheChoices() {
        // Play(200) must have been called before. A failed ASSERT leaves only this helper, and the
        // calling test goes on from there.
        ASSERT_TRUE(RunUntilStage(201));
        ASSERT_TRUE(StepUntil([this] { return host_->choiceResult == "cutscene_option_1a"; }, 200))
            << "the first choice timed out on the cursor";
        // Skips ahead in stage 201 to just before the second choice, which has to open within ten
        // steps.
        JumpTo(30.0);
        ASSERT_TRUE(StepUntil([] { return game::ChoiceListPresenter::Instance().IsShown(); }, 10));
        Step(4);
        // The second choice needs its cursor moved to index 1, option B. The answers 1a, 2b and 3a
        // together carry the scene on to stage 205.
        Panel(list->windowList()).Select(1);
        DecideInNextStep();
        ASSERT_TRUE(StepUntil([this] { return host_->choiceResult == "cutscene_option_2b"; }, 20));
        ASSERT_TRUE(StepUntil([this] { return OnStage(202); }, 200));
        JumpTo(23.0);
        ASSERT_TRUE(StepUntil([this] { return host_->choiceResult == "cutscene_option_3a"; }, 200));
        JumpTo(26.0);
        // From here the stages run at their own pace; 1000 frames at 0.05 s allow 50 s for
        // reaching 205.
        ASSERT_TRUE(StepUntil([this] { return OnStage(205); }, 1000));
    }
    // Closes every caption until the scene ends, keeping the keys it closed.
    bool RunEnding(int frames = 400) {
        return StepUntil(
            [this] {
                // The key is read before the close, because closing through the facade is what
                // makes the presenter let go of it. Captions are gathered in the order they were
                // shown, so tests can compare the whole list.
                if (game::MessageWindowFacade::Instance().IsOpen()) {
                    closedCaptions.push_back(CaptionKey());
                    game::MessageWindowFacade::Instance().Close();
                }
                return !host_->IsBusy();
            },
            frames);
    }
    // The registry again, with the stage at another address.
    static void Remap(const std::string& name, const std::string& address) {
        auto store = std::make_unique<game::RegistryStore>();
        for (const std::string& group : game::ObjectRegistry::Instance().GetGroupNames()) {
            game::RegistryGroup& copy = store->AddGroup(group);
            // The name is matched in every group, and other entries keep their address. It has to
            // be called before the stage is loaded, as the address counts only then.
            for (const auto& [entry, at] : game::ObjectRegistry::Instance().GetGroup(group)->entries())
                copy.Add(entry, entry == name ? address : at);
        }
        game::ObjectRegistry::Instance().SetStore(std::move(store));
    }

    std::vector<std::string> closedCaptions;

    game::CameraManager* cameras = nullptr;
    CutsceneHost* host_ = nullptr;
};

TEST_F(CutsceneInteractiveTest, AnsweredInTimeTheSceneRunsItsStagesWithoutHoldingAndEndsFinished) {
    host_->Play(200);
    EXPECT_TRUE(host_->IsBusy());
    ASSERT_TRUE(RunUntilStage(200));
    EXPECT_TRUE(host_->spritesReady);
    EXPECT_FALSE(cameras->GetCamera00()->gameObject()->activeSelf());
    EXPECT_EQ(CutsceneHost::FindStageCamera(host_->currentStage.get())->backgroundColor.a, 1.0f);
    // Held as a Ref so that the release of the first stage can be seen once the later ones are
    // playing.
    eng::Ref<eng::GameObject> first = host_->currentStage;
    PlayThroughTheChoices();
    EXPECT_FALSE(first) << "released";

    // Stage 205: both prompts answered before their windows, so the animation never holds.
    EXPECT_EQ(host_->guideObject->transform()->parent()->gameObject()->name(), CutsceneHost::kGuideSlotName);
    EXPECT_EQ(host_->guideIcon->sprite(), host_->promptSpriteA.get());
    // The guide shows within three steps of 7.6 s. An answer now comes more than 4 s before 12 s,
    // where an unanswered prompt holds the picture.
    JumpTo(7.6);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 3));
    AnswerPrompt();
    EXPECT_TRUE(host_->promptAcknowledged);
    ASSERT_TRUE(StepUntil([this] { return !host_->guideObject->activeSelf(); }, 20)) << "the guide left";
    JumpTo(18.9);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 10));
    EXPECT_EQ(host_->guideIcon->sprite(), host_->promptSpriteB.get());
    // The icon sits half the guide text's width along.
    EXPECT_EQ(host_->guideIcon->transform()
                  ->parent()
                  ->gameObject()
                  ->GetComponent<eng::RectTransform>()
                  ->anchoredPosition()
                  .x,
              100.0f);
    AnswerPrompt();
    EXPECT_TRUE(host_->capturedSprite) << "the keepsake was kept";
    // From 18.9 s to the end at 33 s are 14.1 s, or 282 frames, so 400 are enough as long as
    // nothing holds the animation.
    ASSERT_TRUE(StepUntil([this] { return OnStage(206); }, 400));
    EXPECT_FALSE(host_->waitingForInput);

    // Stage 206: its prompt answered, the captions follow the animation to the end.
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 40));
    AnswerPrompt();
    JumpTo(66.7);
    Step();
    EXPECT_EQ(CaptionKey(), "cutscene_206_c");
    // Just short of the stage's 76 s, so its own end leads on to stage 300.
    JumpTo(75.9);
    ASSERT_TRUE(RunUntilStage(300, 200));
    // The timeline is 31 s long, which leaves 0.6 s, or twelve frames, before the scene ends.
    host_->director->time = 30.4;
    ASSERT_TRUE(StepUntil([this] { return !host_->IsBusy(); }, 20));
    EXPECT_TRUE(host_->IsFinished());
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
    EXPECT_TRUE(cameras->GetCamera00()->gameObject()->activeSelf());
    EXPECT_FALSE(host_->sequenceRoutine);
}

TEST_F(CutsceneInteractiveTest, ACaptionThePlayerClosesEarlyIsClosedAgainByTheSceneTheNextFrame) {
    host_->Play(200);
    ASSERT_TRUE(RunUntilStage(200));
    JumpTo(5.0);
    Step(2);
    ASSERT_EQ(CaptionKey(), "cutscene_200_a");
    // The player closes the window itself: the presenter still holds the caption until the scene closes it.
    game::MessageWindow::Instance()->Close();
    EXPECT_EQ(CaptionKey(), "cutscene_200_a");
    ASSERT_TRUE(StepUntil([this] { return CaptionKey().empty(); }, 30));
    // Closing a caption early costs only the caption; the scene itself goes on.
    EXPECT_TRUE(host_->IsBusy());
}

TEST_F(CutsceneInteractiveTest, AWrongAnswerEndsTheSceneSixSecondsIntoItsStageNotFinished) {
    host_->Play(200);
    ASSERT_TRUE(RunUntilStage(201));
    ASSERT_TRUE(StepUntil([] { return game::ChoiceListPresenter::Instance().IsShown(); }, 20));
    Step(4);
    Panel(list->windowList()).Select(1);
    DecideInNextStep();
    ASSERT_TRUE(StepUntil([this] { return host_->choiceResult == "cutscene_option_1b"; }, 20));
    // These checks bracket the cutoff: two steps after 5.9 s the animation still runs, and the
    // step after the jump to 6.0 s stops it.
    JumpTo(5.9);
    Step(2);
    EXPECT_TRUE(host_->animator->enabled()) << "the answer's caption first";
    JumpTo(6.0);
    Step();
    EXPECT_FALSE(host_->animator->enabled());
    EXPECT_EQ(CaptionKey(), "cutscene_201_x");
    // The picture has stopped, but the scene stays busy until its captions are closed, which
    // RunEnding does.
    EXPECT_TRUE(host_->IsBusy());
    ASSERT_TRUE(RunEnding());
    EXPECT_EQ(closedCaptions, (std::vector<std::string>{"cutscene_201_x", "cutscene_x_end"}));
    EXPECT_FALSE(host_->IsFinished());
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
    EXPECT_TRUE(cameras->GetCamera00()->gameObject()->activeSelf());
}

TEST_F(CutsceneInteractiveTest, ALatePromptHoldsThePictureAndTheWatchdogEndsASceneStillHeld) {
    host_->Play(200);
    PlayThroughTheChoices();
    // Not answered by 12 s: the picture freezes at 12 s until the answer, and the cues keep to its time.
    JumpTo(11.9);
    // Four steps from 11.9 s would reach 12.1 s, so the hold at 12 s falls among them.
    Step(4);
    EXPECT_FALSE(host_->animator->enabled());
    EXPECT_TRUE(host_->waitingForInput);
    const double frozen = StageTime();
    Step(30);
    // Exact equality is right here: while the animator is disabled nothing moves its time.
    EXPECT_EQ(StageTime(), frozen);
    AnswerPrompt();
    Step(2);
    EXPECT_TRUE(host_->animator->enabled());
    EXPECT_GT(StageTime(), frozen);
    EXPECT_NE(CaptionKey(), "cutscene_205_b");
    // One step brings 21.65 s, still short of the cue at 21.7 s, and three more pass it. The scene
    // has meanwhile been held for over 1.5 s, so a cue that followed elapsed time instead of the
    // animation would have come too early.
    JumpTo(21.6);
    Step();
    EXPECT_NE(CaptionKey(), "cutscene_205_b");
    Step(3);
    EXPECT_EQ(CaptionKey(), "cutscene_205_b") << "at 21.7 s of the animation";
    // The second prompt is left unanswered: held at 25 s until the watchdog, 39.4 s after the stage began,
    // ends the scene and the picture shows the keepsake again.
    host_->stageObjects.at(205)
        ->transform()
        ->Find(CutsceneHost::kPictureName)
        ->gameObject()
        ->GetComponent<eng::SpriteRenderer>()
        ->set_sprite(nullptr);
    ASSERT_TRUE(StepUntil([this] { return host_->watchdogFired; }, 900));
    // Outside the late window the watchdog ends the scene on the spot, without moving on to stage
    // 206.
    EXPECT_TRUE(OnStage(205));
    ASSERT_TRUE(RunEnding());
    EXPECT_EQ(closedCaptions, std::vector<std::string>(1, "cutscene_t_end"));
    EXPECT_FALSE(host_->IsFinished());
    EXPECT_EQ(host_->stageObjects.at(205)
                  ->transform()
                  ->Find(CutsceneHost::kPictureName)
                  ->gameObject()
                  ->GetComponent<eng::SpriteRenderer>()
                  ->sprite(),
              host_->capturedSprite.get());
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
}

TEST_F(CutsceneInteractiveTest, AWatchdogInsideTheLateWindowAsksForTheEndWhichTheLastStageTakesAtItsStart) {
    host_->Play(200);
    PlayThroughTheChoices();
    JumpTo(7.6);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 3));
    AnswerPrompt();
    ASSERT_TRUE(StepUntil([this] { return !host_->guideObject->activeSelf(); }, 20));
    JumpTo(18.9);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 10));
    // The second prompt waits at 25 s; held there, the picture is moved on into the late window.
    JumpTo(24.9);
    ASSERT_TRUE(StepUntil([this] { return !host_->animator->enabled(); }, 10));
    JumpTo(31.5);
    Step();
    EXPECT_TRUE(host_->lateWindowOpen);
    // The watchdog runs on while the picture is held, since it counts from the start of the stage
    // and not by the animation's time.
    ASSERT_TRUE(StepUntil([this] { return host_->watchdogFired; }, 900));
    EXPECT_TRUE(host_->finishRequested) << "asked for, not ended: the late window was open";
    EXPECT_TRUE(OnStage(205));
    // The answer lifts the hold at 31.5 s, which leaves 1.5 s, or thirty frames, until stage 206
    // takes over.
    AnswerPrompt();
    ASSERT_TRUE(StepUntil([this] { return OnStage(206); }, 100));
    ASSERT_TRUE(StepUntil([this] { return !host_->animator->enabled(); }, 40)) << "ended at 0.8333 s";
    // Stage 206 is 76 s long, so a time below one second shows that it was cut off at its start
    // instead of playing through.
    EXPECT_LT(StageTime(), 1.0);
    EXPECT_FALSE(host_->lateWindowOpen);
    ASSERT_TRUE(RunEnding());
    EXPECT_EQ(closedCaptions, std::vector<std::string>(1, "cutscene_t_end"));
    EXPECT_FALSE(host_->IsFinished());
    EXPECT_EQ(host_->stageObjects.at(206)
                  ->transform()
                  ->Find(CutsceneHost::kPictureName)
                  ->gameObject()
                  ->GetComponent<eng::SpriteRenderer>()
                  ->sprite(),
              host_->capturedSprite.get())
        << "stage 206 shows the keepsake";
}

TEST_F(CutsceneInteractiveTest, AnUnansweredLastPromptStopsThePictureAndTheWatchdogEndsTheScene) {
    host_->Play(200);
    PlayThroughTheChoices();
    JumpTo(7.6);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 3));
    AnswerPrompt();
    ASSERT_TRUE(StepUntil([this] { return !host_->guideObject->activeSelf(); }, 20));
    JumpTo(18.9);
    ASSERT_TRUE(StepUntil([this] { return host_->guideObject->activeSelf(); }, 10));
    AnswerPrompt();
    ASSERT_TRUE(StepUntil([this] { return OnStage(206); }, 400));
    ASSERT_TRUE(StepUntil([this] { return !host_->animator->enabled(); }, 200)) << "stopped at 5.78 s";
    // The stop is noticed only on a frame: with frames 0.05 s apart, the first one past 5.78 s is
    // at 5.80 s. The tolerance is slightly more than one frame.
    EXPECT_NEAR(StageTime(), 5.8, 0.06);
    EXPECT_TRUE(host_->IsBusy());
    ASSERT_TRUE(StepUntil([this] { return host_->watchdogFired; }, 900));
    ASSERT_TRUE(RunEnding());
    EXPECT_EQ(closedCaptions, std::vector<std::string>(1, "cutscene_t_end"));
    EXPECT_FALSE(host_->IsFinished());
}

TEST_F(CutsceneInteractiveTest, AStageWithoutAnimationOrAGuideThatCannotLoadEndsTheSceneNotFinished) {
    // The stage has a camera but neither animator nor timeline, so it passes the camera check and
    // fails on the animation.
    eng::PrefabCatalog::Register("cutscene/still_stage", [](eng::GameObject* root) {
        eng::GameObject::Create("StageCamera")->transform()->SetParent(root->transform(), false);
        root->transform()->GetChild(0)->gameObject()->AddComponent<eng::Camera>();
    });
    Remap("stage_201", "cutscene/still_stage");
    host_->Play(200);
    ASSERT_TRUE(RunUntilStage(200));
    // Waits until 201 is loaded before skipping to the end of stage 200, so the error comes from
    // what the stage lacks and not from a stage still on its way.
    ASSERT_TRUE(RunUntil([this] { return host_->stageObjects.contains(201); }, 60));
    JumpTo(17.9);
    ASSERT_TRUE(StepUntil([this] { return !host_->IsBusy(); }, 200));
    EXPECT_FALSE(host_->IsFinished());
    EXPECT_EQ(console().Count(eng::LogType::Error, "the cut-scene ends early: stage 201 has no animation"),
              1u);
    EXPECT_TRUE(cameras->GetCamera00()->gameObject()->activeSelf());

    auto store = std::make_unique<game::RegistryStore>();
    store->AddGroup("cutscene_2").Add(CutsceneHost::kScreenName, "cutscene/screen");
    game::ObjectRegistry::Instance().SetStore(std::move(store));
    // This host finds the screen but neither guide nor sprites. Stage 200 was not loaded for it
    // either, yet the guide is what it reports, so the guide is checked first.
    CutsceneHost* lost = CutsceneHost::Create();
    lost->Play(200);
    ASSERT_TRUE(RunUntil([lost] { return !lost->IsBusy(); }, 100));
    EXPECT_FALSE(lost->IsFinished());
    EXPECT_EQ(
        console().Count(eng::LogType::Error,
                        "the cut-scene ends early: the button guide or its prompt sprites did not load"),
        1u);
}

TEST_F(CutsceneInteractiveTest,
       ItsMusicLoadedWhileThePromptsStillLoadAndPutInTheEntryCacheStillCountsAsReady) {
    // The sound manager puts a loaded music entry that nothing plays in its cache at its next update; the
    // opening waits for the prompt sprites as well, so by the time they are there the music is cached.
    screen_sound_test::AddScreenFaderAndSound(engine());
    const std::int32_t music = CutsceneHost::GetMusicId200();
    const std::string key = game::SoundEntry::MakeKey(game::SoundKind::Music, music);
    host_->Play(200);
    ASSERT_TRUE(RunUntil([&key] { return game::SoundEntry::FindCached(key) != nullptr; }, 200))
        << "the music loads and, unplayed, goes to the cache";
    // The entry has left the table for the cache, so a readiness check that looked only at the
    // table would never succeed; the host has to accept either place.
    EXPECT_FALSE(game::SoundManager::GetTableEntryValue(game::SoundKind::Music, music));
    ASSERT_TRUE(RunUntilStage(200)) << "the opening waits for good on a cached music entry";
    EXPECT_TRUE(host_->IsBusy());
    EXPECT_TRUE(host_->spritesReady);
}

}  // namespace
