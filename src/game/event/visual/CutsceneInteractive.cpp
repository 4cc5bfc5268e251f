// Sequence 200 of the cut-scene host: seven animated stages with three choices and three button prompts,
// then the closing timeline, and its two early endings.
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneScreen.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/MessageWindowFacade.h"

namespace game {

namespace {

// Message keys of sequence 200's captions and endings.
constexpr const char* kCaption200A = "cutscene_200_a";
constexpr const char* kCaption201A = "cutscene_201_a";
constexpr const char* kCaption201X = "cutscene_201_x";
constexpr const char* kCaption202A = "cutscene_202_a";
constexpr const char* kCaption202B = "cutscene_202_b";
constexpr const char* kCaption202X = "cutscene_202_x";
constexpr const char* kCaption202Y = "cutscene_202_y";
constexpr const char* kCaption205A = "cutscene_205_a";
constexpr const char* kCaption205B = "cutscene_205_b";
constexpr const char* kCaption206A = "cutscene_206_a";
constexpr const char* kCaption206B = "cutscene_206_b";
constexpr const char* kCaption206C = "cutscene_206_c";
constexpr const char* kCaptionChoiceEnd = "cutscene_x_end";
constexpr const char* kCaptionTimeoutEnd = "cutscene_t_end";
// The option keys of the three choices: the A options go on, the B option of the first and the third and
// the A option of the second end the scene.
constexpr const char* kOption1A = "cutscene_option_1a";
constexpr const char* kOption1B = "cutscene_option_1b";
constexpr const char* kOption2A = "cutscene_option_2a";
constexpr const char* kOption2B = "cutscene_option_2b";
constexpr const char* kOption3A = "cutscene_option_3a";
constexpr const char* kOption3B = "cutscene_option_3b";
// The two stages whose picture shows the keepsake at the timeout ending.
constexpr const char* kKeepsakeStages[] = {"stage_205", "stage_206"};
// The sound effects of the endings: the sting, the closing loop and the last effect.
constexpr std::int32_t kStingEffect = 200;
constexpr std::int32_t kClosingEffect = 141;
constexpr std::int32_t kLastEffect = 140;

std::vector<std::string> OptionPair(const char* first, const char* second) {
    return {first, second};
}

// Gives null while no sound manager exists; callers test for it, so the scene keeps its course
// without sound.
SoundManager* Sound() {
    return SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
}

void ShowCaption(const char* key) {
    MessageWindowFacade::Instance().ShowSystemMessage(key, 0, false, 0, false, 5);
}

void CloseCaption() {
    MessageWindowFacade::Instance().Close();
}

void StopBothMusicChannels() {
    if (SoundManager* sound = Sound()) {
        sound->StopMusicChannel(0, 0.0f);
        sound->StopMusicChannel(1, 0.0f);
    }
}

// Closes a caption the player closed early again (so its text is cleared).
struct CaptionTracker {
    // Whether the window was open at the previous step. It starts false, so a window that is
    // closed from the beginning triggers nothing.
    bool wasOpen = false;
    // Meant to run once a frame. It compares this frame's state with the last one and acts on the
    // change from open to closed, so a caption that opens and closes between two steps goes
    // unnoticed.
    void Step() {
        const bool open = MessageWindowFacade::Instance().IsOpen();
        if (wasOpen && !open)
            CloseCaption();
        wasOpen = open;
    }
};

// A cue of a stage's time that fires once.
struct Once {
    // Also read directly by the stage 205 loop, which needs to know whether a prompt has been put
    // up yet.
    bool fired = false;
    // True on the first frame at or past the due time, so a slow frame delays a cue but does not
    // lose it. With due 5.0 and frames at 4.98, 5.01 and 5.03 the results are false, true, false.
    // Cues that fall due in the same frame run in the order of the caller's tests.
    bool At(double t, double due) {
        if (fired || t < due)
            return false;
        fired = true;
        return true;
    }
};

// Compares the start of the name, so an instantiated copy with a suffix, such as stage_205(Clone),
// still matches.
bool IsKeepsakeStage(const eng::GameObject* stage) {
    if (stage == nullptr)
        return false;
    for (const char* name : kKeepsakeStages)
        if (stage->name().starts_with(name))
            return true;
    return false;
}

}  // namespace

// Position within the state times its length: 0.25 of a 40 s animation gives 10 s. This is the
// clock of the stage loops, and it stands still while the animator is disabled, which is how a
// prompt holds the picture and all later cues. Loops that run to the full length end once the
// normalized time passes 1.
double CutsceneHost::StageTime() const {
    if (!animator)
        return 0.0;
    const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return static_cast<double>(info.normalizedTime) * info.length;
}

// Works on currentStage, so the stage must have been made current first. After a false the
// sequence has already been ended and the caller just returns.
bool CutsceneHost::TakeAnimator(std::int32_t id) {
    animator = currentStage ? currentStage->GetComponentInChildren<eng::Animator>(true) : nullptr;
    if (!animator) {
        FailSequence200(fmt::format("stage {} has no animation", id));
        return false;
    }
    // Loaded stages are stored with their animators disabled, and Update steps the animator only
    // while it is enabled.
    animator->set_enabled(true);
    // Starting at 0 makes StageTime count from the moment the stage is shown; the cue times rely
    // on that.
    animator->Play(kStageState, 0, 0.0f);
    return true;
}

// Does not stop the running coroutine, so a caller inside the sequence has to return right after
// it.
void CutsceneHost::FailSequence200(const std::string& what) {
    FailSequence(what);
    RestoreAfter200();
}

void CutsceneHost::RestoreAfter200() {
    animator = nullptr;
    // Forgets the handle without stopping anything. An empty handle tells TimeoutEndingRoutine
    // that there is no sequence left to stop.
    sequenceRoutine = eng::Coroutine();
    SetSceneCameras(true);
    if (SoundManager* sound = Sound())
        sound->mutedSeIds.reset();
}

// Does not wait for a load: the stage `id` must already be stored, which is why its load is
// started while an earlier stage plays. `previous` must be the id of currentStage, since one is
// released and the other hidden. The camera is passed by reference and leaves as the new stage's
// camera.
bool CutsceneHost::SwitchAnimatedStage(std::int32_t previous, eng::Camera*& camera, std::int32_t id,
                                       std::int32_t releaseFrames) {
    // The old camera lets go of the screen's texture before the new one takes it, so two stages do
    // not draw into the same picture.
    if (camera != nullptr)
        camera->set_targetTexture(nullptr);
    if (eng::GameObject* stage = currentStage.get())
        stage->SetActive(false);
    // The release runs on its own while the next stage plays. With 5 frames the asset is unloaded
    // about 35 frames after the switch, with 90 about 120.
    StartCoroutine(ReleaseObjectRoutine(previous, releaseFrames));
    animator = nullptr;
    const auto found = stageObjects.find(id);
    // An entry whose reference is empty counts as not loaded, just like a missing one.
    if (found == stageObjects.end() || !found->second) {
        FailSequence200(fmt::format("stage {} is not loaded", id));
        return false;
    }
    currentStage = found->second;
    currentStage->SetActive(true);
    camera = FindStageCamera(currentStage.get());
    if (camera == nullptr) {
        FailSequence200(fmt::format("stage {} has no camera", id));
        return false;
    }
    camera->set_enabled(true);
    camera->set_targetTexture(screen->GetRenderTexture());
    camera->depth = 0.0f;
    return TakeAnimator(id);
}

// Accepts the button from the moment the guide is shown, not just while the picture is held. An
// answer at 9 s to the prompt shown at 7.6 s therefore means no hold at 12 s. A second press on an
// answered prompt is ignored.
void CutsceneHost::PollPrompt() {
    if (!guideObject || !guideObject->activeSelf() || promptAcknowledged)
        return;
    if (InputManager::HasInstance() && InputManager::Instance() &&
        InputManager::Instance()->IsInput(InputAction::Decide, InputManager::kAllDevices))
        AcknowledgePrompt();
}

void CutsceneHost::StartTimeoutEnding() {
    // The sequence ends itself right after: nothing is left to stop.
    sequenceRoutine = eng::Coroutine();
    // The stage is handed over as a reference of the routine's own, because the keepsake picture
    // is set on it only after a wait.
    StartCoroutine(TimeoutEndingRoutine(currentStage));
}

// Runs the stages one after another, each in a loop that reads the stage time once a frame and
// fires the cues that are due. The next stage is loaded while the current one plays. Each way out
// must bring back the scene cameras and the muted effect: failures through RestoreAfter200, the
// early endings through EndingTail, the normal end in its last lines.
eng::Routine CutsceneHost::PlaySequence200() {
    const std::int32_t music = GetMusicId200();
    lateWindowOpen = false;
    finishRequested = false;
    watchdogFired = false;
    waitingForInput = false;
    capturedSprite = nullptr;
    // The answers are compared by key, so one left from an earlier run could end this one at the
    // first choice.
    choiceResult.clear();
    // Parentheses, not braces: one element with the value kMutedEffect. Braces would make a list
    // of two ids, 1 and 2.
    if (SoundManager* sound = Sound())
        sound->mutedSeIds = std::vector<std::int32_t>(1, kMutedEffect);
    StartCoroutine(LoadPromptSpritesRoutine());
    // A coroutine cannot hand back a plain result, so the opening writes it here. The variable
    // lives in this coroutine's frame and stays valid while the opening runs.
    bool ok = false;
    std::vector<std::int32_t> openingMusic(1, music);
    co_yield OpenSequence(200, std::move(openingMusic), false, &ok, true);
    // ActivateStage is not tried after a failed opening. Both have already ended the sequence as
    // failed by then, so only the second half of FailSequence200 is left to do.
    if (!ok || !ActivateStage(200)) {
        RestoreAfter200();
        co_return;
    }
    if (SoundManager* sound = Sound())
        sound->StopMusicChannel(0, 0.0f);
    eng::Camera* camera = FindStageCamera(currentStage.get());
    if (camera == nullptr) {
        FailSequence200("stage 200 has no camera");
        co_return;
    }
    camera->set_enabled(true);
    camera->set_targetTexture(screen->GetRenderTexture());
    camera->depth = 0.0f;
    camera->backgroundColor.a = 1.0f;
    screen->SetBackdropColor(eng::Color::black());
    if (!TakeAnimator(200))
        co_return;
    // Read after TakeAnimator has started the state, so it is the length of this stage's
    // animation.
    double end = animator->GetCurrentAnimatorStateInfo(0).length;
    Uncover();
    SetSceneCameras(false);
    StartCoroutine(LoadObjectRoutine(201, 5, 5, nullptr));
    // Stepped in stages 200 and 201 and, after a reset, in stage 300.
    CaptionTracker tracker;
    {
        Once musicCue, caption, fadeOut, fadeIn, fadeOutAgain;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            // The lateness of the cue goes along as an offset to keep music and picture in step: a
            // frame at 0.65 s passes 0.05.
            if (musicCue.At(t, 0.6))
                if (SoundManager* sound = Sound())
                    sound->PlayMusic(music, 0, 0.0f, static_cast<float>(t - 0.6), 0.0f);
            if (caption.At(t, 5.0)) {
                Caption(kCaption200A, 4);
                StartCoroutine(CaptionAlphaRoutine(0.0f, 1.0f, 1.0f));
            }
            if (fadeOut.At(t, 9.0))
                StartCoroutine(CaptionAlphaRoutine(1.0f, 0.0f, 1.0f));
            if (fadeIn.At(t, 11.0))
                StartCoroutine(CaptionAlphaRoutine(0.0f, 1.0f, 1.0f));
            if (fadeOutAgain.At(t, 17.0))
                StartCoroutine(CaptionAlphaRoutine(1.0f, 0.0f, 1.0f));
            tracker.Step();
            co_yield nullptr;
        }
    }

    // Stage 201: the first choice at once, the second 30 s in.
    if (!SwitchAnimatedStage(200, camera, 201, 5))
        co_return;
    // A fixed end instead of the animation's length. The second choice opens at 30 s and times out
    // after 4, so its answer is there before stage 202 reads it.
    end = 35.0;
    StartCoroutine(LoadObjectRoutine(202, 5, 5, nullptr));
    StartCoroutine(ChoiceRoutine(kPrimingKey, OptionPair(kOption1A, kOption1B), 3.0f, true));
    // Stage 200 ended on a fade of the caption to 0; the window's value goes back to 1 before the
    // next captions.
    MessageWindowFacade::Instance().SetWindowValue(1.0f);
    {
        Once caption, secondChoice;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            // The first choice is settled after about 3 s, but a wrong answer waits until 6.0 s.
            // The test stands before the caption cue of the same time, so the ending's caption
            // comes instead of the normal one.
            if (choiceResult == kOption1B && t >= 6.0) {
                // This coroutine returns by itself, so nothing is left to stop. `busy` stays true
                // until EndingTail clears it, and the event command keeps waiting through the
                // ending.
                sequenceRoutine = eng::Coroutine();
                StartCoroutine(ChoiceEndingRoutine(kCaption201X));
                co_return;
            }
            if (caption.At(t, 6.0))
                ShowCaption(kCaption201A);
            if (secondChoice.At(t, 30.0))
                StartCoroutine(ChoiceRoutine("", OptionPair(kOption2A, kOption2B), 4.0f, false));
            tracker.Step();
            co_yield nullptr;
        }
    }

    // Stage 202: the second answer decides at once, the third choice 23 s in.
    if (!SwitchAnimatedStage(201, camera, 202, 5))
        co_return;
    end = animator->GetCurrentAnimatorStateInfo(0).length;
    // A wrong second answer lets stage 201 play out and takes effect here, so the ending freezes
    // the opening picture of stage 202.
    if (choiceResult == kOption2A) {
        sequenceRoutine = eng::Coroutine();
        StartCoroutine(ChoiceEndingRoutine(kCaption202X));
        co_return;
    }
    ShowCaption(kCaption202A);
    // Asked for after the exit above, so the early ending does not load a stage it will not show.
    StartCoroutine(LoadObjectRoutine(203, 5, 5, nullptr));
    {
        Once thirdChoice, caption;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            if (thirdChoice.At(t, 23.0))
                StartCoroutine(ChoiceRoutine("", OptionPair(kOption3A, kOption3B), 3.0f, false));
            // The third choice opens at 23 s and times out after 3, so it is settled at about 26
            // s, just before this test. Answers to earlier choices have other keys and cannot
            // match.
            if (choiceResult == kOption3B && t >= 26.3) {
                sequenceRoutine = eng::Coroutine();
                StartCoroutine(ChoiceEndingRoutine(kCaption202Y));
                co_return;
            }
            if (caption.At(t, 26.3))
                ShowCaption(kCaption202B);
            co_yield nullptr;
        }
    }

    // Stages 203 and 204 load the long stages ahead.
    if (!SwitchAnimatedStage(202, camera, 203, 90))
        co_return;
    end = animator->GetCurrentAnimatorStateInfo(0).length;
    // 60 frames before the load and 120 after it make at least 180, or 3 s at 60 frames a second,
    // plus the load itself. Stage 203 must last longer than that, or the switch to stage 204
    // fails.
    StartCoroutine(LoadObjectRoutine(204, 60, 120, nullptr));
    while (StageTime() <= end)
        co_yield nullptr;
    if (!SwitchAnimatedStage(203, camera, 204, 5))
        co_return;
    end = 17.2333;
    StartCoroutine(LoadObjectRoutine(205, 60, 120, [] {}));
    {
        Once fade;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            if (fade.At(t, 12.0))
                StartCoroutine(CaptionAlphaRoutine(1.0f, 0.0f, 2.0f));
            co_yield nullptr;
        }
    }

    // Stage 205: two button prompts; the animation holds while one waits inside its window.
    CloseCaption();
    MessageWindowFacade::Instance().SetWindowValue(1.0f);
    if (!SwitchAnimatedStage(204, camera, 205, 5))
        co_return;
    // The cues and the holds work through the animator. Holding a prompt disables the animator
    // alone, and an enabled timeline would not be stopped by that.
    if (auto* timeline = currentStage->GetComponentInChildren<eng::PlayableDirector>(true))
        timeline->set_enabled(false);
    end = animator->GetCurrentAnimatorStateInfo(0).length;
    StartCoroutine(LoadObjectRoutine(206, 5, 5, nullptr));
    // Its 39.4 s run on while a prompt holds the picture, so time spent waiting counts against the
    // player although the stage time stands still.
    StartCoroutine(WatchdogRoutine());
    eng::Transform* pictureChild = currentStage->transform()->Find(kPictureName);
    eng::Ref<eng::SpriteRenderer> picture(
        pictureChild != nullptr ? pictureChild->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr);
    // Everything below uses the guide and its icon without testing them again, in stage 206 as
    // well.
    if (!guideObject || !guideIcon) {
        FailSequence200("the button guide is missing");
        co_return;
    }
    // From here the guide is a child of stage 205, so it has to move to stage 206 before stage 205
    // is released, or it would go with its parent.
    if (eng::Transform* slot = currentStage->transform()->Find(kGuideSlotName))
        guideObject->transform()->SetParent(slot, false);
    // The first icon is prepared here, ahead of its cue; the later prompts do the same through
    // ShowPrompt. A 32 by 20 sprite becomes 128 by 80. The layout comes after the size has been
    // set.
    guideIcon->set_sprite(promptSpriteA.get());
    if (promptSpriteA)
        if (auto* rect = guideIcon->gameObject()->GetComponent<eng::RectTransform>())
            rect->set_sizeDelta({promptSpriteA->rect().width * 4.0f, promptSpriteA->rect().height * 4.0f});
    LayoutGuide();
    // While the prompt waits inside the window the picture freezes; the answer lets it go on.
    const auto hold = [this](bool inWindow) {
        // Disabling the animator also stops the stage time, so the time stays inside the window
        // and the hold lasts until the prompt is answered. `waitingForInput` is what permits the
        // watchdog to end the scene.
        if (inWindow && !promptAcknowledged) {
            animator->set_enabled(false);
            waitingForInput = true;
        } else if (promptAcknowledged && !animator->enabled()) {
            animator->set_enabled(true);
        }
    };
    {
        Once firstPrompt, captionA, closeA, secondPrompt, captionB, closeB, lateWindow;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            // The animation changes the picture's sprite, so the keepsake is caught on the first
            // frame it shows and kept for the timeout ending.
            if (!capturedSprite && picture && picture->sprite() != nullptr &&
                picture->sprite()->name() == kKeepsakeSpriteName)
                capturedSprite = picture->sprite();
            // The earlier answer is cleared before the guide appears. The guide starts at speed
            // 0.75 and goes to 1.2 after 2.4 s, at about 10.0 s of the stage.
            if (firstPrompt.At(t, 7.6)) {
                promptAcknowledged = false;
                guideObject->SetActive(true);
                StartCoroutine(GuideSpeedRoutine(0.75f, 2.4f, 1.2f));
            }
            if (captionA.At(t, 10.6667))
                ShowCaption(kCaption205A);
            // The first prompt, up since 7.6 s, can be answered for 4.4 s before the picture stops
            // at 12.0. The second, up since 18.93333 s, has about 6 s until 25.0. Between the two
            // windows nothing is held.
            if (firstPrompt.fired)
                hold((t >= 12.0 && t <= 17.93333) || (secondPrompt.fired && t >= 25.0));
            if (closeA.At(t, 14.06667))
                CloseCaption();
            if (secondPrompt.At(t, 18.93333))
                ShowPrompt(promptSpriteB.get(), 4.0666695f);
            if (captionB.At(t, 21.7))
                ShowCaption(kCaption205B);
            if (closeB.At(t, 22.96667))
                CloseCaption();
            // From here until the check at 0.8333 s of stage 206 the watchdog does not cut in; it
            // only leaves a request, so the change of stage is not interrupted.
            if (lateWindow.At(t, 31.46667))
                lateWindowOpen = true;
            // Comes after the hold test, so an answer given while held sets the animation going on
            // the next frame.
            PollPrompt();
            co_yield nullptr;
        }
    }

    // Stage 206: the last prompt; unanswered by 5.78 s the picture stops and the scene ends untold.
    if (eng::Transform* slot = stageObjects.contains(206) && stageObjects.at(206)
                                   ? stageObjects.at(206)->transform()->Find(kGuideSlotName)
                                   : nullptr)
        guideObject->transform()->SetParent(slot, false);
    // The guide already hangs in stage 206 and must not show with it, as the last prompt is due at
    // 1.0 s. Hidden, it also keeps PollPrompt from taking an early press.
    guideObject->SetActive(false);
    if (!SwitchAnimatedStage(205, camera, 206, 5))
        co_return;
    if (auto* timeline = currentStage->GetComponentInChildren<eng::PlayableDirector>(true))
        timeline->set_enabled(false);
    end = animator->GetCurrentAnimatorStateInfo(0).length;
    if (SoundManager* sound = Sound())
        sound->PreloadMusic(33);
    StartCoroutine(LoadObjectRoutine(300, 5, 5, nullptr));
    const double musicStopTime = end - 1.0;
    {
        Once prompt, lateCheck, caption1, caption2, close2, caption3, close3, musicStop;
        for (double t = StageTime(); t <= end; t = StageTime()) {
            if (prompt.At(t, 1.0))
                ShowPrompt(promptSpriteC.get(), 2.78f);
            if (caption1.At(t, 6.3666))
                ShowCaption(kCaption206A);
            if (caption2.At(t, 31.933))
                ShowCaption(kCaption206B);
            if (close2.At(t, 58.86667))
                CloseCaption();
            if (caption3.At(t, 66.633))
                ShowCaption(kCaption206C);
            if (close3.At(t, 74.6333))
                CloseCaption();
            PollPrompt();
            if (musicStop.At(t, musicStopTime))
                if (SoundManager* sound = Sound())
                    sound->StopMusicChannel(0, 1.0f);
            // Closes the late window and carries out an end the watchdog asked for during it,
            // normally before the last prompt appears at 1.0 s.
            if (lateCheck.At(t, 0.8333)) {
                lateWindowOpen = false;
                if (finishRequested) {
                    StartTimeoutEnding();
                    co_return;
                }
            }
            // The last prompt appears at 1.0 s, which leaves 4.78 s to answer it.
            if (t >= 5.78 && !promptAcknowledged && animator->enabled()) {
                animator->set_enabled(false);
                // The loop that would read a request is about to end, so the watchdog must take
                // its direct branch. With the late window still open it would leave a request
                // nobody reads, and `busy` would stay true.
                lateWindowOpen = false;
                waitingForInput = true;
                // Held: the watchdog ends the scene, or has already asked for its end.
                if (watchdogFired || finishRequested)
                    StartTimeoutEnding();
                else
                    sequenceRoutine = eng::Coroutine();
                co_return;
            }
            co_yield nullptr;
        }
    }

    // The closing timeline of stage 300.
    co_yield eng::WaitForSeconds{2.0f};
    if (camera != nullptr)
        camera->set_targetTexture(nullptr);
    // Done by hand instead of through SwitchAnimatedStage, which would fail a stage without an
    // animator; stage 300 is driven by its timeline.
    currentStage->SetActive(false);
    StartCoroutine(ReleaseObjectRoutine(206, 5));
    animator = nullptr;
    if (!ActivateStage(300)) {
        FailSequence200("stage 300 is not loaded");
        co_return;
    }
    screen->SetVerticalOffset(-110.0f);
    camera = FindStageCamera(currentStage.get());
    if (camera == nullptr) {
        FailSequence200("stage 300 has no camera");
        co_return;
    }
    camera->set_enabled(true);
    camera->set_targetTexture(screen->GetRenderTexture());
    camera->depth = 0.0f;
    director = currentStage->GetComponentInChildren<eng::PlayableDirector>(true);
    if (!director) {
        FailSequence200("stage 300 has no timeline");
        co_return;
    }
    if (SoundManager* sound = Sound())
        sound->PlayMusic(37, 0, 0.0f, 0.0f, 0.0f);
    // The tracker was last stepped in stage 201. An old "open" state would make its first step
    // close the window for no reason.
    tracker = CaptionTracker{};
    // A timeline that stops before 30.5 s ends the scene then.
    while (director && director->time <= 30.5 && DirectorPlaying()) {
        tracker.Step();
        co_yield nullptr;
    }
    // Covered first, so the return of the scene cameras is not seen. The lines after it undo what
    // RestoreAfter200 undoes; the animator was already dropped with stage 206.
    Cover();
    SetSceneCameras(true);
    if (SoundManager* sound = Sound())
        sound->mutedSeIds.reset();
    sequenceRoutine = eng::Coroutine();
    camera->set_targetTexture(nullptr);
    director = nullptr;
    CloseSequence();
}

// Its handle is not kept, so it outlives the sequence that started it and has to check on waking
// whether there is still a scene to end.
eng::Routine CutsceneHost::WatchdogRoutine() {
    co_yield eng::WaitForSeconds{39.4f};
    // A scene that has ended already (failed, or ended early) is left as it is.
    if (busy && waitingForInput) {
        // In the late window the music stops at once, while the ending itself waits for the check
        // in stage 206.
        if (lateWindowOpen) {
            finishRequested = true;
            StopBothMusicChannels();
        } else {
            StartCoroutine(TimeoutEndingRoutine(currentStage));
        }
    }
    // Set even when nothing was done: a last prompt that runs out after this moment then knows it
    // must start the ending itself.
    watchdogFired = true;
}

// The key is taken by value because the coroutine can outlive the caller's string.
eng::Routine CutsceneHost::ChoiceEndingRoutine(std::string key) {
    if (animator)
        animator->set_enabled(false);
    StopBothMusicChannels();
    ShowCaption(key.c_str());
    SoundManager* sound = Sound();
    if (sound != nullptr) {
        // Both effects are loaded during the wait below, ahead of their use.
        sound->PreloadSe(kClosingEffect);
        sound->PreloadSe(kLastEffect);
        sound->PlaySe(kStingEffect);
    }
    // Shows the caption for at least 4.3 s, then waits until it has been closed before the closing
    // caption replaces it.
    co_yield eng::WaitForSeconds{4.3f};
    while (MessageWindowFacade::Instance().IsOpen())
        co_yield nullptr;
    ShowCaption(kCaptionChoiceEnd);
    const std::int32_t kept = Sound() != nullptr ? Sound()->PlaySe(kClosingEffect) : 0;
    co_yield EndingTail(kept);
}

eng::Routine CutsceneHost::TimeoutEndingRoutine(eng::Ref<eng::GameObject> stage) {
    // Needed when the watchdog cuts in while the stage loop still runs; otherwise the loop would
    // go on under the ending. Started from inside the sequence, this would stop its own caller, so
    // StartTimeoutEnding empties the handle first.
    if (sequenceRoutine) {
        const eng::Coroutine running = sequenceRoutine;
        sequenceRoutine = eng::Coroutine();
        StopCoroutine(running);
    }
    if (animator)
        animator->set_enabled(false);
    CloseCaption();
    StopBothMusicChannels();
    SoundManager* sound = Sound();
    if (sound != nullptr) {
        sound->PreloadSe(kClosingEffect);
        sound->PreloadSe(kLastEffect);
    }
    if (guideObject)
        guideObject->SetActive(false);
    if (sound != nullptr)
        sound->PlaySe(kStingEffect);
    co_yield eng::WaitForSeconds{4.3f};
    ShowCaption(kCaptionTimeoutEnd);
    const std::int32_t kept = Sound() != nullptr ? Sound()->PlaySe(kClosingEffect) : 0;
    // The animator was disabled above, so the animation does not write its own sprite over this
    // one. The stage test also covers a null stage.
    if (IsKeepsakeStage(stage.get()))
        if (eng::Transform* child = stage->transform()->Find(kPictureName))
            if (auto* renderer = child->gameObject()->GetComponent<eng::SpriteRenderer>())
                renderer->set_sprite(capturedSprite.get());
    co_yield EndingTail(kept);
}

// Expects the closing caption to be on show. `keptEffect` is the handle of the closing effect,
// which sounds until the fade is complete.
eng::Routine CutsceneHost::EndingTail(std::int32_t keptEffect) {
    while (MessageWindowFacade::Instance().IsOpen())
        co_yield nullptr;
    UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr;
    if (fader != nullptr) {
        fader->CrossFadeToColor(1.0f);
        // The fader is looked up anew on every pass because it may go away between frames; the
        // wait then ends instead of using a dead object.
        while (UiFader::HasInstance() && UiFader::Instance() && !UiFader::Instance()->IsAtTarget())
            co_yield nullptr;
    }
    if (SoundManager* sound = Sound()) {
        sound->StopByHandle(keptEffect, 0.5f);
        sound->PlaySe(kLastEffect);
        sound->mutedSeIds.reset();
    }
    SetSceneCameras(true);
    if (screen)
        screen->Hide();
    // Drops the reference alone. The stage object stays in stageObjects until DestroyObject or
    // Terminate removes it.
    currentStage = nullptr;
    finished = false;
    eng::Resources::UnloadUnusedAssets();
    // Cleared last, so whoever sees IsBusy turn false finds the screen hidden and `finished`
    // settled.
    busy = false;
}

}  // namespace game
