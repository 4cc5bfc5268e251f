#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/curves/PausableTimer.h"

namespace eng {
class Animator;
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class PlayableDirector;
class RenderTexture;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CutsceneScreen;

// Plays the game's hard-wired cut-scenes for the event commands: a catalogue of stage assets addressed by a
// three-digit id ((group + 1) x 100 + name index), the loaded stage objects, the caption window and the
// two-option choice popup, a one-shot timer and the flags the sequences share. Everything runs in
// coroutines on the main thread.
//
// A load that the asset loader gives up on ends the coroutine waiting for it with a log line naming the
// stage, and a sequence that meets a missing stage ends with `finished` and `busy` both false, so the event
// command polling IsBusy always ends.
class CutsceneHost : public eng::MonoBehaviour {
public:
    CutsceneHost();

    // A new object named after the host, parented under the UI fader's object, initialised.
    static CutsceneHost* Create();
    // Loads the caption window and the choice popup; a window that is already loaded counts as ready at once.
    void Initialize();
    bool IsReady() const { return captionReady && popupReady && screen; }

    void LoadObject(std::int32_t id);
    // Starts sequence 100, 101, 200 or 301; ignored while a sequence runs, and for an id that names no
    // sequence.
    void Play(std::int32_t id);
    bool IsBusy() const { return busy; }
    bool IsFinished() const { return finished; }
    // Destroys the stage object stored under the id; KeyNotFoundException for an id not stored.
    bool DestroyObject(std::int32_t id);
    // Whether the stage is stored or a load was asked for and has not given up.
    bool IsStageComing(std::int32_t id) const { return StageCanCome(id); }
    // Unloads and destroys everything the host holds and then the host itself. A second call does nothing.
    void Terminate();

    // The group name and the asset name of a stage id; IndexOutOfRangeException outside the tables.
    std::string GetGroupName(std::int32_t id) const;
    std::string GetAssetName(std::int32_t id) const;

    // The configured game language as a music track language: 2, 10 and 12 give 2; 8, 9 and 11 give 1.
    static std::int32_t GetSongLanguage();
    static std::int32_t GetMusicId101();
    static std::int32_t GetMusicId200();
    static std::int32_t GetMusicId301();
    static eng::RenderTexture* GetLayerTexture0();
    static eng::RenderTexture* GetLayerTexture1();
    static void SilenceMusicChannel0();
    static void PlayMusicZero();

    // Sets up the button-prompt guide.
    void Start() override;
    // The timer's end, and the animated stage on show stepped on by the frame's time while its animator is
    // enabled (the engine leaves animators to their owners).
    void Update() override;
    // The player answered the prompt: the guide leaves.
    void AcknowledgePrompt();
    // Puts the prompt icon beside the guide's text, half the text's width along; nothing while the guide's
    // marker is shown.
    void LayoutGuide();
    void StartTimer(float seconds, std::function<void()> callback);
    void StopTimer();
    // The camera of the first direct child of the stage that has one; null when none does.
    static eng::Camera* FindStageCamera(eng::GameObject* stage);

    // Waits `framesBefore` frames, loads the stage, waits `framesAfter` frames, instantiates it hidden with
    // its cameras, animators and canvases disabled and stores it under the id. A load the asset loader gives
    // up on, or an id the registry does not know, ends the routine with a log line naming the stage.
    eng::Routine LoadObjectRoutine(std::int32_t id, std::int32_t framesBefore, std::int32_t framesAfter,
                                   std::function<void()> callback);
    // Destroys the stage object after `delayFrames` frames and unloads its asset 30 frames later.
    eng::Routine ReleaseObjectRoutine(std::int32_t id, std::int32_t delayFrames);
    // Asks the caption (when the key is not empty) and shows the options; the answer's key goes to
    // `choiceResult`. At the timeout (when above 0) the option under the cursor is taken.
    eng::Routine ChoiceRoutine(std::string captionKey, std::vector<std::string> optionKeys,
                               float timeoutSeconds, bool closeCaptionAfter);
    eng::Routine CaptionAlphaRoutine(float from, float to, float seconds);
    // Loads the guide prefab, then the three prompt sprites; `spritesReady` once all are there.
    eng::Routine LoadPromptSpritesRoutine();
    // The guide's speed parameter at `first`, and `waitSeconds` later at `second` while the guide is shown.
    eng::Routine GuideSpeedRoutine(float first, float waitSeconds, float second);
    // The guide's leave animation, then the guide hidden.
    eng::Routine HideGuideRoutine();
    // Loads the screen prefab, makes the screen under the host, sets it up and hides it.
    eng::Routine LoadScreenRoutine();
    // The single timeline of stage 100 on the screen, with music 33.
    eng::Routine PlaySequence100();
    // Stages 101 to 103 joined by cross-fades, the language's music from 73 s into the first, two captions.
    eng::Routine PlaySequence101();
    // Stages 301 and 302 with timed captions, music 38 and then the language's music; ends 50 s into 302.
    eng::Routine PlaySequence301();
    // The seven animated stages 200 to 206 with their choices and button prompts, then the timeline of
    // stage 300. A wrong answer or an unanswered last prompt ends it early, not finished.
    eng::Routine PlaySequence200();
    // 39.4 s after stage 205 began: a scene still held at a prompt ends (or, inside the late window, is
    // asked to end when stage 206 reaches its check).
    eng::Routine WatchdogRoutine();
    // The ending after a wrong answer: its caption, the closing caption, the cover; not finished.
    eng::Routine ChoiceEndingRoutine(std::string key);
    // The ending of an unanswered prompt: stops sequence 200 first, then its caption, the keepsake picture
    // on the stages that show it, the cover; not finished.
    eng::Routine TimeoutEndingRoutine(eng::Ref<eng::GameObject> stage);

    std::string TypeName() const override { return "CutsceneHost"; }

    // The asset groups of stages 100-103, 200-206 and 300-302.
    static constexpr std::array<const char*, 3> kGroupNames{"cutscene_1", "cutscene_2", "cutscene_3"};
    // The number of frames between the release of a stage object and the unload of its asset.
    static constexpr std::int32_t kUnloadDelayFrames = 30;
    // The screen prefab, in the second stage group.
    static constexpr const char* kScreenName = "CutsceneScreen";
    // The caption shown for one frame before a sequence shows its screen, so the window has its text ready.
    static constexpr const char* kPrimingKey = "cutscene_prime";
    // The child of stage 101 whose activation shows the second caption.
    static constexpr const char* kCueChildName = "CaptionCue";
    // The guide prefab and prompt sprites A and C (in the second stage group), prompt sprite B (in a group
    // of its own).
    static constexpr const char* kGuideName = "CutsceneGuide";
    static constexpr const char* kPromptSpriteA = "prompt_a";
    static constexpr const char* kPromptSpriteC = "prompt_c";
    static constexpr const char* kPromptGroupB = "cutscene_prompt";
    static constexpr const char* kPromptSpriteB = "prompt_b";
    // Children of the guide: the entry holder (key guide entry, canvas group, animator; its second child
    // holds the text element), the icon and the marker that keeps the icon where it is.
    static constexpr const char* kGuideHolderName = "Entry";
    static constexpr const char* kGuideTextName = "Text";
    static constexpr const char* kGuideIconName = "IconFrame/Icon";
    static constexpr const char* kGuideMarkerName = "Marker";
    // The guide animator's speed parameter and its two states.
    static constexpr const char* kGuideSpeedParameter = "Speed";
    static constexpr const char* kGuideLeaveState = "Leave";
    static constexpr const char* kGuideIdleState = "Idle";
    // The state an animated stage plays from its start when it is shown.
    static constexpr const char* kStageState = "Scene";
    // The child of stages 205 and 206 that holds the guide and the picture whose keepsake sprite is kept.
    static constexpr const char* kGuideSlotName = "GuideSlot";
    static constexpr const char* kPictureName = "Picture";
    static constexpr const char* kKeepsakeSpriteName = "keepsake";
    // The sound effect muted while sequence 200 runs.
    static constexpr std::int32_t kMutedEffect = 2;

    std::array<std::string, 3> groupNames;
    std::array<std::string, 4> group1Names;
    std::array<std::string, 7> group2Names;
    std::array<std::string, 3> group3Names;
    std::map<std::int32_t, eng::Ref<eng::GameObject>> stageObjects;
    eng::Ref<CutsceneScreen> screen;
    eng::Ref<eng::PlayableDirector> director;
    eng::Ref<eng::GameObject> currentStage;
    bool busy = false;
    // Dropped by Terminate.
    std::unique_ptr<PausableTimer> timer;
    bool timerElapsed = false;
    std::function<void()> timerCallback;
    std::string choiceResult;
    bool finished = false;
    bool captionReady = false;
    bool popupReady = false;
    bool promptAcknowledged = false;
    bool spritesReady = false;
    bool waitingForInput = false;
    eng::Ref<eng::GameObject> guideObject;
    eng::Ref<eng::Image> guideIcon;
    eng::Ref<eng::Animator> guideAnimator;
    eng::Ref<eng::CanvasGroup> guideGroup;
    eng::Ref<eng::Sprite> promptSpriteA;
    eng::Ref<eng::Sprite> promptSpriteB;
    eng::Ref<eng::Sprite> promptSpriteC;
    eng::Ref<eng::Sprite> capturedSprite;
    eng::Coroutine sequenceRoutine;
    bool lateWindowOpen = false;
    bool finishRequested = false;
    bool watchdogFired = false;
    // The animator of the animated stage on show.
    eng::Ref<eng::Animator> animator;

private:
    // The shared opening: busy, wait until ready, prime the caption, show the screen, wait for the first
    // stage. False (the sequence already ended as failed) when the screen or the stage cannot come.
    eng::Routine OpenSequence(std::int32_t firstStage, std::vector<std::int32_t> music, bool offset, bool* ok,
                              bool prompts = false);
    // Shows the stored stage as the current one; null (the sequence ended as failed) when it is not stored.
    eng::GameObject* ActivateStage(std::int32_t id);
    // The stage's timeline as `director`; false (the sequence ended as failed) without one.
    bool TakeDirector(std::int32_t id);
    // Hides the shown stage, unhooks its camera and releases it 5 frames later.
    void LeaveStage(std::int32_t id, eng::Camera* camera);
    static void PullBack(eng::Camera* camera);
    static void SetSceneCameras(bool on);
    static void Cover();
    static void Uncover();
    static void Caption(const std::string& key, std::int32_t mode);
    bool DirectorPlaying() const;
    // The stage's camera rendering into the screen; null (the sequence ended as failed) without one.
    eng::Camera* HookStageCamera(std::int32_t id, bool depthZero = false);
    // Ends the running sequence without its normal end: a log line naming what was missing, the screen
    // hidden, `finished` and `busy` false.
    void FailSequence(const std::string& what);
    // The common normal end after the picture is covered.
    void CloseSequence();
    bool StageCanCome(std::int32_t id) const;
    // Instantiates the loaded guide under the host and takes its parts; false (and a log line) when the
    // guide cannot be made.
    bool SetUpGuide();
    eng::Routine SetUpGuideRoutine();
    // The prompt sprite on the icon at four times its size, laid out, the guide shown and sped up.
    void ShowPrompt(eng::Sprite* sprite, float waitSeconds);
    // Sequence 200's stage change: the previous stage left and released after `releaseFrames`, stage `id`
    // shown with its camera (depth 0) and its animation from the start. False: the sequence ended failed.
    bool SwitchAnimatedStage(std::int32_t previous, eng::Camera*& camera, std::int32_t id,
                             std::int32_t releaseFrames);
    // Shows the stored animated stage with its animation from the start as `animator`; false (the sequence
    // ended as failed) without one.
    bool TakeAnimator(std::int32_t id);
    // The stage time of the animation on show.
    double StageTime() const;
    // Confirm pressed while a prompt waits: the prompt is answered.
    void PollPrompt();
    // Sequence 200's failed end: the failed end of every sequence, then the scene cameras on and nothing
    // muted. RestoreAfter200 is that second half alone.
    void FailSequence200(const std::string& what);
    void RestoreAfter200();
    // The shared tail of the two early endings, from the closing caption's end on.
    eng::Routine EndingTail(std::int32_t keptEffect);
    // Starts the ending of an unanswered prompt from inside sequence 200, which ends right after.
    void StartTimeoutEnding();
    bool guideFailed_ = false;

    // Stages a load was asked for, those whose load gave up, and whether the screen's load gave up.
    std::set<std::int32_t> requestedStages_;
    std::set<std::int32_t> failedStages_;
    bool screenFailed_ = false;

    // Waits while the pair is loading; false (and a log line naming the stage) when it did not load.
    eng::Routine WaitForAsset(std::string group, std::string name, std::string what, bool* loaded,
                              bool sprite = false);
    const std::string* FindAsset(std::int32_t id) const;
};

}  // namespace game
