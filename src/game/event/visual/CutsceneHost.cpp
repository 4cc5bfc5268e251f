/*
 * Loads cut-scene stages as hidden prefab instances and plays them in coroutines paced by each
 * stage's timeline. LoadObject must have been asked for a sequence's first stage before its run
 * gets to it; Play starts the sequence, OpenSequence waits for screen, music and that stage, and
 * the stage's camera then draws into the screen's render texture. Later stages load while an
 * earlier one plays, and the earlier one is released after the switch. The busy and finished flags
 * tell callers how a run stands, and load failures are kept in flags so that waiting loops can
 * end. Terminate tears the host down.
 */
#include "game/event/visual/CutsceneHost.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/event/visual/CutsceneScreen.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/ChoiceListPresenter.h"
#include "game/ui/message/MessageWindowFacade.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {

// The caption window's display mode for cut-scene captions.
constexpr std::int32_t kCaptionMode = 5;

void Warn(const std::string& text) {
    Log::Instance().WriteWarning(LogLevel::General, text);
}

// The true argument includes inactive children, which is needed because LoadObjectRoutine has
// already deactivated the stage when it calls this.
template <class T>
void DisableAll(eng::GameObject* root) {
    for (T* behaviour : root->GetComponentsInChildren<T>(true))
        behaviour->set_enabled(false);
}

// The language is folded by GetSongLanguage before the lookup: configured language 9 becomes 1 and
// reads table[0], while 10 becomes 2, has no case here and reads table[6].
std::int32_t MusicByLanguage(const std::array<std::int32_t, 7>& table) {
    // Track languages 1, 3, 4, 5, 6 and 7 have their own entry; every other one takes the last.
    switch (CutsceneHost::GetSongLanguage()) {
        case 1:
            return table[0];
        case 3:
            return table[1];
        case 4:
            return table[2];
        case 5:
            return table[3];
        case 6:
            return table[4];
        case 7:
            return table[5];
        default:
            return table[6];
    }
}

}  // namespace

// An entry's place in its group's array must equal the last two digits of its stage id, because
// FindAsset indexes by them: stage 203 is entry 3 of the second group. Inserting a name in the
// middle would shift every id after it.
CutsceneHost::CutsceneHost()
    : groupNames{kGroupNames[0], kGroupNames[1], kGroupNames[2]},
      group1Names{"stage_100", "stage_101", "stage_102", "stage_103"},
      group2Names{"stage_200", "stage_201", "stage_202", "stage_203", "stage_204", "stage_205", "stage_206"},
      group3Names{"stage_300", "stage_301", "stage_302"},
      timer(std::make_unique<PausableTimer>()) {}

// The host is placed under the fader, if there is one, before Initialize starts the screen's
// loading, since the loaded screen is instantiated below the host's own transform.
CutsceneHost* CutsceneHost::Create() {
    CutsceneHost* made = nullptr;
    eng::GameObject* object = eng::GameObject::Create("CutsceneHost");
    made = object->AddComponent<CutsceneHost>();
    if (UiFader::HasInstance() && UiFader::Instance())
        object->transform()->SetParent(UiFader::Instance()->transform(), false);
    made->Initialize();
    return made;
}

// Both flags are cleared before the callbacks are handed over, so a callback that comes at once is
// not overwritten. The callbacks hold a Ref and test it, because the host may be destroyed before
// a window is ready.
void CutsceneHost::Initialize() {
    captionReady = false;
    popupReady = false;
    eng::Ref<CutsceneHost> self(this);
    MessageWindowFacade::Instance().PrepareExtraObject([self] {
        if (self)
            self->captionReady = true;
    });
    // The popup's loader says nothing when its window is there already: that window is ready now.
    ChoiceListPresenter::Instance().PrepareWindowList([self] {
        if (self)
            self->popupReady = true;
    });
    if (ChoiceListPresenter::Instance().HasWindowList())
        popupReady = true;
    StartCoroutine(LoadScreenRoutine());
}

// Each way out without a usable screen sets screenFailed_. OpenSequence polls that flag, and
// without it a sequence would wait for a screen that can't come.
eng::Routine CutsceneHost::LoadScreenRoutine() {
    const std::string group = groupNames[1];
    bool loaded = false;
    co_yield WaitForAsset(group, kScreenName, "the cut-scene screen", &loaded);
    if (!loaded) {
        screenFailed_ = true;
        co_return;
    }
    eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, kScreenName);
    eng::GameObject* object = prefab != nullptr ? eng::Instantiate(prefab, transform()) : nullptr;
    CutsceneScreen* made = object != nullptr ? object->GetComponent<CutsceneScreen>() : nullptr;
    if (made == nullptr) {
        Warn(fmt::format("CutsceneHost: the cut-scene screen ('{}' / '{}') has no screen component", group,
                         kScreenName));
        screenFailed_ = true;
        co_return;
    }
    // The screen is set up while its object is still as instantiated and deactivated after that;
    // it stays hidden until OpenSequence calls Show.
    screen = made;
    made->Setup();
    object->SetActive(false);
}

// Returns at once; the stage appears in stageObjects some frames later. Asking for an id that is
// already loaded ends in an ArgumentException inside the routine, not here.
void CutsceneHost::LoadObject(std::int32_t id) {
    StartCoroutine(LoadObjectRoutine(id, 0, 0, nullptr));
}

// A request during a running sequence is dropped without a message, and so is an id that has no
// branch here. Callers follow the run through busy and finished.
void CutsceneHost::Play(std::int32_t id) {
    if (busy)
        return;
    if (id == 100)
        StartCoroutine(PlaySequence100());
    else if (id == 101)
        StartCoroutine(PlaySequence101());
    else if (id == 301)
        StartCoroutine(PlaySequence301());
    else if (id == 200)
        sequenceRoutine = StartCoroutine(PlaySequence200());
}

// Tells a stage worth waiting for from one that was not requested or whose load failed.
// OpenSequence asks this each frame so that its wait for the first stage has an end.
bool CutsceneHost::StageCanCome(std::int32_t id) const {
    return stageObjects.contains(id) || (requestedStages_.contains(id) && !failedStages_.contains(id));
}

// The shared start of a sequence. It reports through ok, which points into the caller's coroutine
// frame; the caller is suspended on this routine meanwhile, so the pointer stays valid. The music
// list is taken by value because it is read again after frames have passed. When ok stays false,
// FailSequence has already cleaned up and the caller only has to return.
eng::Routine CutsceneHost::OpenSequence(std::int32_t firstStage, std::vector<std::int32_t> music, bool offset,
                                        bool* ok, bool prompts) {
    *ok = false;
    // Set before the first wait, so that Play turns away a second request while this one is still
    // loading.
    busy = true;
    finished = false;
    SoundManager* sound = SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
    // All the music is requested up front, including tracks that start in a later stage, and a
    // track that can't load ends the sequence before anything is shown.
    if (sound != nullptr)
        for (const std::int32_t id : music)
            if (sound->PreloadMusic(id) == nullptr) {
                FailSequence(fmt::format("music {} cannot load", id));
                co_return;
            }
    // Without a sound manager the music counts as ready, so the cut scene can still run, only
    // silently. An empty list is ready at once.
    const auto musicReady = [&music] {
        if (!SoundManager::HasInstance() || !SoundManager::Instance())
            return true;
        // A music entry loaded while the sequence still waits (for its prompts) and not yet played is put
        // in the entry cache at the sound manager's next update; it is ready there all the same.
        for (const std::int32_t id : music)
            if (!SoundManager::GetTableEntryValue(SoundKind::Music, id) &&
                SoundEntry::FindCached(SoundEntry::MakeKey(SoundKind::Music, id)) == nullptr)
                return false;
        return true;
    };
    // The failure flags are tested inside the loop because a load may fail while this waits.
    // Button prompts count only for a sequence that asks for them, so a broken guide does not stop
    // the others.
    while (!IsReady() || !musicReady() || (prompts && !spritesReady)) {
        if (screenFailed_) {
            FailSequence("the cut-scene screen did not load");
            co_return;
        }
        if (prompts && guideFailed_) {
            FailSequence("the button guide or its prompt sprites did not load");
            co_return;
        }
        co_yield nullptr;
    }
    MessageWindowFacade& caption = MessageWindowFacade::Instance();
    // The window is opened, given one frame and closed again, all before the cut-scene screen is
    // shown.
    caption.ShowSystemMessage(kPrimingKey, 0, false, 0, false, 0);
    co_yield nullptr;
    caption.Close();
    screen->Show();
    if (offset)
        screen->SetVerticalOffset(-50.0f);
    // A stage that was not requested fails here straight away; one still on its way keeps the loop
    // going until it is in stageObjects or its load is marked failed.
    while (!stageObjects.contains(firstStage)) {
        if (!StageCanCome(firstStage)) {
            FailSequence(fmt::format("stage {} is not loaded", firstStage));
            co_return;
        }
        co_yield nullptr;
    }
    *ok = true;
}

// Reads currentStage, so the stage must be made current first. The camera has to be enabled here
// because LoadObjectRoutine switched off every camera of the stage. A null result means that
// FailSequence has already run; callers return without further cleanup.
eng::Camera* CutsceneHost::HookStageCamera(std::int32_t id, bool depthZero) {
    eng::Camera* camera = FindStageCamera(currentStage.get());
    if (camera == nullptr) {
        FailSequence(fmt::format("stage {} has no camera", id));
        return nullptr;
    }
    camera->set_enabled(true);
    camera->set_targetTexture(screen->GetRenderTexture());
    if (depthZero)
        camera->depth = 0.0f;
    return camera;
}

// Makes the stage current for HookStageCamera and TakeDirector, which both work on currentStage.
// It does not wait: a stage that has not finished loading by now ends the sequence.
eng::GameObject* CutsceneHost::ActivateStage(std::int32_t id) {
    const auto found = stageObjects.find(id);
    if (found == stageObjects.end() || !found->second) {
        FailSequence(fmt::format("stage {} is not loaded", id));
        return nullptr;
    }
    currentStage = found->second;
    currentStage->SetActive(true);
    return currentStage.get();
}

// The director found here drives the playing loops and gives the cues their time. A stage without
// one could not say when it is over, so the sequence ends.
bool CutsceneHost::TakeDirector(std::int32_t id) {
    director = currentStage ? currentStage->GetComponentInChildren<eng::PlayableDirector>(true) : nullptr;
    if (!director) {
        FailSequence(fmt::format("stage {} has no timeline", id));
        return false;
    }
    return true;
}

// The camera lets go of the screen's texture before its stage is hidden and later destroyed. The
// release runs in its own coroutine, five frames on, so the caller can bring up the next stage in
// the same frame.
void CutsceneHost::LeaveStage(std::int32_t id, eng::Camera* camera) {
    if (camera != nullptr)
        camera->set_targetTexture(nullptr);
    if (eng::GameObject* stage = currentStage.get())
        stage->SetActive(false);
    StartCoroutine(ReleaseObjectRoutine(id, 5));
}

// Moves the camera back and lengthens its view to match. A camera at z 0 with a far plane of 1000
// goes to z -1500 with a far plane of 2500, so it still reaches z 1000. Calling it twice on one
// camera would add the 1500 to the far plane again while the position stays.
void CutsceneHost::PullBack(eng::Camera* camera) {
    const eng::Vector3 at = camera->transform()->localPosition();
    camera->transform()->set_localPosition({at.x, at.y, -1500.0f});
    camera->farClipPlane += 1500.0f;
}

// Switches the field's two cameras by their game objects. A sequence that turns them off must turn
// them on again before it closes, as CloseSequence does not do it.
void CutsceneHost::SetSceneCameras(bool on) {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return;
    for (eng::Camera* camera :
         {CameraManager::Instance()->GetCamera00().get(), CameraManager::Instance()->GetCamera12().get()})
        if (camera != nullptr)
            camera->gameObject()->SetActive(on);
}

void CutsceneHost::Cover() {
    if (UiFader::HasInstance() && UiFader::Instance())
        UiFader::Instance()->CrossFadeToColor(0.0f);
}

void CutsceneHost::Uncover() {
    if (UiFader::HasInstance() && UiFader::Instance())
        UiFader::Instance()->CrossFade(0.0f);
}

void CutsceneHost::Caption(const std::string& key, std::int32_t mode) {
    MessageWindowFacade::Instance().ShowSystemMessage(key, 0, false, 0, false, mode);
}

// A missing director counts as not playing, so the loops built on this end instead of reading a
// null reference.
bool CutsceneHost::DirectorPlaying() const {
    return director && director->GetPlayState() == eng::PlayState::Playing;
}

// Leaves both finished and busy false, which tells an early end from CloseSequence, where finished
// is true. Stages already loaded stay in stageObjects, merely hidden.
void CutsceneHost::FailSequence(const std::string& what) {
    Log::Instance().Write(LogLevel::General, fmt::format("CutsceneHost: the cut-scene ends early: {}", what));
    if (screen)
        screen->Hide();
    if (eng::GameObject* stage = currentStage.get())
        stage->SetActive(false);
    currentStage = nullptr;
    director = nullptr;
    finished = false;
    busy = false;
}

// The normal end. The last stage is only hidden and stays in stageObjects until DestroyObject or
// Terminate removes it. The director is not cleared here; the sequences do that just before they
// call this.
void CutsceneHost::CloseSequence() {
    if (screen)
        screen->Hide();
    if (eng::GameObject* stage = currentStage.get())
        stage->SetActive(false);
    currentStage = nullptr;
    eng::Resources::UnloadUnusedAssets();
    finished = true;
    busy = false;
}

// A single-stage sequence without captions, whose length is simply that of its timeline. The
// lookup with at() can't throw, since OpenSequence reports ok only once stage 100 is in the map.
eng::Routine CutsceneHost::PlaySequence100() {
    bool ok = false;
    co_yield OpenSequence(100, {}, false, &ok);
    if (!ok)
        co_return;
    eng::GameObject* stage = stageObjects.at(100).get();
    currentStage = stage;
    stage->SetActive(true);
    if (SoundManager::HasInstance() && SoundManager::Instance()) {
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
        SoundManager::Instance()->PlayMusic(33, 0, 0.0f, 0.0f, 0.0f);
    }
    eng::Camera* camera = HookStageCamera(100);
    if (camera == nullptr)
        co_return;
    director = stage->GetComponentInChildren<eng::PlayableDirector>(true);
    if (!director) {
        FailSequence("stage 100 has no timeline");
        co_return;
    }
    screen->SetBackdropColor(eng::Color::black());
    UiFader* fader = UiFader::HasInstance() ? UiFader::Instance().get() : nullptr;
    if (fader != nullptr)
        fader->CrossFade(0.0f);
    // The camera and the fader may both go away during the frames the timeline takes, so the
    // camera is held by a Ref and the fader's existence is checked again before use.
    eng::Ref<eng::Camera> hooked(camera);
    while (director && director->GetPlayState() == eng::PlayState::Playing)
        co_yield nullptr;
    if (fader != nullptr && UiFader::HasInstance())
        UiFader::Instance()->CrossFadeToColor(0.0f);
    if (hooked)
        hooked->set_targetTexture(nullptr);
    director = nullptr;
    CloseSequence();
}

namespace {
// The stages sequence 101 shows after its first, in order. Kept out of the coroutine's body: gcc cannot keep
// an initializer list's array in a coroutine frame.
constexpr std::array<std::int32_t, 2> kLaterStages101{102, 103};
}  // namespace

// Plays stages 101, 102 and 103 in a row. The first carries the captions and the music start, the
// second only runs its timeline, and the third closes the last caption at 11.1 s. Each bare
// co_return follows a helper that has already called FailSequence.
eng::Routine CutsceneHost::PlaySequence101() {
    const std::int32_t music = GetMusicId101();
    bool ok = false;
    std::vector<std::int32_t> openingMusic(1, music);
    co_yield OpenSequence(101, std::move(openingMusic), false, &ok);
    if (!ok)
        co_return;
    eng::GameObject* stage = ActivateStage(101);
    eng::Camera* camera = stage != nullptr ? HookStageCamera(101, true) : nullptr;
    if (camera == nullptr || !TakeDirector(101))
        co_return;
    screen->SetBackdropColor(eng::Color::black());
    PullBack(camera);
    Uncover();
    SetSceneCameras(false);
    // Stage 102 loads while 101 plays, with five idle frames before the load and five before its
    // prefab is instantiated. It has to be ready when this timeline ends, because ActivateStage
    // fails rather than waits.
    StartCoroutine(LoadObjectRoutine(102, 5, 5, nullptr));
    // The second caption of this stage hangs on a child object becoming active, not on a time. If
    // the child does not exist, the Ref is empty and that caption is skipped.
    eng::Transform* cueTransform = stage->transform()->Find(kCueChildName);
    eng::Ref<eng::GameObject> cue(cueTransform != nullptr ? cueTransform->gameObject() : nullptr);
    // Each flag lets its cue fire once. The tests are "at or after" the time, so a frame that
    // steps over the exact moment still fires the cue.
    bool captionShown = false, captionClosed = false, musicStarted = false, cueShown = false;
    bool firstFrame = true;
    while (DirectorPlaying()) {
        // The first pass only yields; the cue times are read from the second frame on.
        if (!firstFrame) {
            const double t = director->time;
            if (!captionShown && t >= 11.133) {
                captionShown = true;
                Caption("cutscene_101_a", 4);
            }
            if (!captionClosed && t >= 26.733) {
                captionClosed = true;
                MessageWindowFacade::Instance().Close();
            }
            // A frame rarely lands on 73 s exactly, so the overshoot is passed along: at t = 73.02
            // the music gets 0.02 and stays level with the picture.
            if (!musicStarted && t >= 73.0) {
                musicStarted = true;
                if (SoundManager::HasInstance() && SoundManager::Instance())
                    SoundManager::Instance()->PlayMusic(music, 0, 0.0f, static_cast<float>(t - 73.0), 0.0f);
            }
            if (!cueShown && cue && cue->activeSelf()) {
                cueShown = true;
                Caption("cutscene_101_b", 5);
            }
        }
        firstFrame = false;
        co_yield nullptr;
    }
    // Stages 102 and 103 follow, each faded in over the last frame of the one before.
    for (const std::int32_t next : kLaterStages101) {
        // The cross-fade is started before LeaveStage detaches the old camera and hides its stage.
        // It runs on the screen, beside this coroutine, and is not waited for.
        screen->StartCoroutine(screen->CrossFadeRoutine(0.5f));
        // The stage ids are consecutive, so next - 1 is the stage being left: 101 when 102 comes,
        // 102 when 103 comes.
        LeaveStage(next - 1, camera);
        if (ActivateStage(next) == nullptr)
            co_return;
        camera = HookStageCamera(next, true);
        if (camera == nullptr || !TakeDirector(next))
            co_return;
        PullBack(camera);
        // Only stage 102 is played out inside the loop. Stage 103 leaves the loop with its
        // timeline still running, and the loop below plays it because it has a caption to close.
        if (next == 102) {
            StartCoroutine(LoadObjectRoutine(103, 5, 5, nullptr));
            while (DirectorPlaying())
                co_yield nullptr;
        }
    }
    bool lastClosed = false;
    while (DirectorPlaying()) {
        if (!lastClosed && director->time >= 11.1) {
            lastClosed = true;
            MessageWindowFacade::Instance().Close();
        }
        co_yield nullptr;
    }
    if (SoundManager::HasInstance() && SoundManager::Instance())
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    // The view is covered before the field cameras come back on and the stage camera is detached,
    // so the change happens behind the fader.
    Cover();
    SetSceneCameras(true);
    camera->set_targetTexture(nullptr);
    director = nullptr;
    CloseSequence();
}

namespace {

// A caption or a music start at a time of a stage's timeline; each fires once.
struct TimedCue {
    double time;
    const char* caption;  // null: the language's music starts
};

// Times are in seconds of the stage's own timeline. Cues are tested in table order, which matters
// when one long frame passes several of them.
constexpr TimedCue kCues301[] = {
    {8.6, "cutscene_301_a"}, {9.3, "cutscene_301_b"}, {12.9, "cutscene_301_c"}, {25.48333, "cutscene_301_d"}};
// A frame that jumps from 2.0 to 2.3 s makes the first two entries due together; the music then
// starts before the caption opens.
constexpr TimedCue kCues302[] = {{2.1, nullptr},
                                 {2.2, "cutscene_302_a"},
                                 {8.6833, "cutscene_302_b"},
                                 {18.533, "cutscene_302_c"},
                                 {27.21667, "cutscene_302_d"},
                                 {36.76667, "cutscene_302_e"}};

}  // namespace

// Plays stage 301 under music 38, then stage 302, where a cue switches to the track for the
// player's language. That second track is preloaded with the first, so it is at hand when the cue
// at 2.1 s of stage 302 comes due.
eng::Routine CutsceneHost::PlaySequence301() {
    const std::int32_t voiced = GetMusicId301();
    bool ok = false;
    std::vector<std::int32_t> openingMusic;
    openingMusic.push_back(38);
    openingMusic.push_back(voiced);
    co_yield OpenSequence(301, std::move(openingMusic), true, &ok);
    if (!ok)
        co_return;
    eng::GameObject* stage = ActivateStage(301);
    if (stage == nullptr)
        co_return;
    if (SoundManager::HasInstance() && SoundManager::Instance()) {
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
        SoundManager::Instance()->PlayMusic(38, 0, 0.0f, 0.0f, 0.0f);
    }
    eng::Camera* camera = HookStageCamera(301, true);
    if (camera == nullptr || !TakeDirector(301))
        co_return;
    screen->SetBackdropColor(eng::Color::black());
    Uncover();
    SetSceneCameras(false);
    StartCoroutine(LoadObjectRoutine(302, 5, 5, nullptr));

    bool captionWasOpen = false;
    // One flag per cue of the table in use; step indexes this by cue, so its size must match the
    // table passed to it.
    std::vector<bool> fired(std::size(kCues301), false);
    // Fires the cues due at the director's time, then closes a caption the player closed early again, so
    // its text is cleared.
    const auto step = [&](const auto& cues) {
        for (std::size_t i = 0; i < std::size(cues); ++i) {
            if (fired[i] || director->time < cues[i].time)
                continue;
            fired[i] = true;
            if (cues[i].caption != nullptr)
                Caption(cues[i].caption, 5);
            else if (SoundManager::HasInstance() && SoundManager::Instance())
                SoundManager::Instance()->PlayMusic(voiced, 0, 0.0f, 0.0f, 0.0f);
        }
        // Read after the cues have fired, so a caption opened in this frame is already counted.
        // Only the change from open to closed triggers Close, not every frame without a caption.
        const bool open = MessageWindowFacade::Instance().IsOpen();
        if (captionWasOpen && !open)
            MessageWindowFacade::Instance().Close();
        captionWasOpen = open;
    };
    while (DirectorPlaying()) {
        step(kCues301);
        co_yield nullptr;
    }
    LeaveStage(301, camera);
    if (ActivateStage(302) == nullptr)
        co_return;
    camera = HookStageCamera(302, true);
    if (camera == nullptr || !TakeDirector(302))
        co_return;
    // The second table has six cues against four in the first, so the flags must be resized as
    // well as cleared before step runs on it.
    fired.assign(std::size(kCues302), false);
    captionWasOpen = false;
    // The scene ends 50 s into the second timeline; one that ends sooner ends it then.
    while (director && director->time <= 50.0 && DirectorPlaying()) {
        step(kCues302);
        co_yield nullptr;
    }
    Cover();
    SetSceneCameras(true);
    camera->set_targetTexture(nullptr);
    director = nullptr;
    CloseSequence();
}

// Destroys the instance only; the asset behind it stays loaded until ReleaseObjectRoutine or
// Terminate unloads it. The result is always true, since an id that is not loaded throws.
bool CutsceneHost::DestroyObject(std::int32_t id) {
    const auto found = stageObjects.find(id);
    if (found == stageObjects.end())
        throw eng::KeyNotFoundException(fmt::format("CutsceneHost: no stage object {} is loaded", id));
    eng::Object::Destroy(found->second.get());
    stageObjects.erase(found);
    return true;
}

// The timer doubles as the mark of a live host: it is reset here, so a second call returns at
// once.
void CutsceneHost::Terminate() {
    if (!timer)
        return;
    director = nullptr;
    animator = nullptr;
    timerCallback = nullptr;
    timer->Clear();
    timer.reset();
    guideObject = nullptr;
    promptSpriteA = nullptr;
    promptSpriteB = nullptr;
    promptSpriteC = nullptr;
    capturedSprite = nullptr;
    sequenceRoutine = eng::Coroutine();
    guideAnimator = nullptr;
    guideGroup = nullptr;
    AssetLoader* loader = AssetLoader::HasInstance() ? AssetLoader::Instance().get() : nullptr;
    // LoadObjectRoutine adds an id only after FindAsset has found it, so the two name lookups,
    // which throw for an unknown id, succeed for these entries.
    for (auto& [id, object] : stageObjects) {
        if (loader != nullptr)
            loader->UnloadByName(GetGroupName(id), GetAssetName(id));
        eng::Object::Destroy(object.get());
    }
    stageObjects.clear();
    if (CutsceneScreen* shown = screen.get()) {
        // The texture is fetched first and taken off the screen before it is released, so the
        // screen is not left pointing at a destroyed texture.
        eng::RenderTexture* texture = shown->GetRenderTexture();
        shown->SetLiveTexture(nullptr);
        if (texture != nullptr) {
            texture->Release();
            eng::Object::Destroy(texture);
        }
        eng::Object::Destroy(shown->gameObject());
        screen = nullptr;
        // The five fixed assets; one the registry does not name was never loaded.
        const std::pair<std::string, const char*> fixed[] = {{groupNames[1], kGuideName},
                                                             {groupNames[1], kScreenName},
                                                             {groupNames[1], kPromptSpriteA},
                                                             {kPromptGroupB, kPromptSpriteB},
                                                             {groupNames[1], kPromptSpriteC}};
        if (loader != nullptr)
            for (const auto& [group, name] : fixed)
                if (ObjectRegistry::Instance().Contains(group, name))
                    loader->UnloadByName(group, name);
    }
    MessageWindowFacade::Instance().DestroyExtraObject();
    ChoiceListPresenter::Instance().DestroyWindowList();
    // The host's own object goes after the steps that still read its members.
    eng::Object::Destroy(gameObject());
    eng::Resources::UnloadUnusedAssets();
}

// Splits an id into group and entry: 203 gives group 203 / 100 - 1 = 1 and entry 3, "stage_203".
// Null means no such stage: 104 is past the four names of its group, and 99 gives group -1. The
// table is chosen by comparing group names, so the three names must differ, or the earlier table
// would win.
const std::string* CutsceneHost::FindAsset(std::int32_t id) const {
    const std::int32_t group = id / 100 - 1;
    const std::int32_t index = id % 100;
    if (id < 0 || group < 0 || group >= static_cast<std::int32_t>(groupNames.size()))
        return nullptr;
    const std::string& name = groupNames[static_cast<std::size_t>(group)];
    const auto pick = [index](const auto& table) -> const std::string* {
        return index < static_cast<std::int32_t>(table.size()) ? &table[static_cast<std::size_t>(index)]
                                                               : nullptr;
    };
    if (name == groupNames[0])
        return pick(group1Names);
    if (name == groupNames[1])
        return pick(group2Names);
    if (name == groupNames[2])
        return pick(group3Names);
    return nullptr;
}

// Checks the group but not the entry: 199 still gets a group name here, while GetAssetName(199)
// throws. That is why LoadObjectRoutine asks FindAsset first.
std::string CutsceneHost::GetGroupName(std::int32_t id) const {
    const std::int32_t group = id / 100 - 1;
    if (id < 0 || group < 0 || group >= static_cast<std::int32_t>(groupNames.size()))
        throw eng::IndexOutOfRangeException(fmt::format("CutsceneHost: stage id {} has no group", id));
    return groupNames[static_cast<std::size_t>(group)];
}

std::string CutsceneHost::GetAssetName(std::int32_t id) const {
    const std::string* name = FindAsset(id);
    if (name == nullptr)
        throw eng::IndexOutOfRangeException(fmt::format("CutsceneHost: stage id {} has no asset name", id));
    return *name;
}

// Several languages share a track: 8, 9 and 11 use track language 1, and 2, 10 and 12 use 2. Any
// other value passes through unchanged, even one without a table entry of its own.
std::int32_t CutsceneHost::GetSongLanguage() {
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    switch (language) {
        case 2:
        case 10:
        case 12:
            return 2;
        case 8:
        case 9:
        case 11:
            return 1;
        default:
            return language;
    }
}

std::int32_t CutsceneHost::GetMusicId101() {
    // The entries stand for track languages 1, 3, 4, 5, 6, 7 and then the rest, not in numeric
    // order: 1 gives 88, 3 gives 86 and 2 falls to the last, 85. The other two music tables follow
    // the same order.
    return MusicByLanguage({88, 86, 87, 84, 90, 89, 85});
}

std::int32_t CutsceneHost::GetMusicId200() {
    return MusicByLanguage({95, 93, 94, 91, 97, 96, 92});
}

std::int32_t CutsceneHost::GetMusicId301() {
    return MusicByLanguage({102, 100, 101, 98, 104, 103, 99});
}

eng::RenderTexture* CutsceneHost::GetLayerTexture0() {
    return ScreenManager::Instance().GetLayerTexture(0);
}

eng::RenderTexture* CutsceneHost::GetLayerTexture1() {
    return ScreenManager::Instance().GetLayerTexture(1);
}

void CutsceneHost::SilenceMusicChannel0() {
    SoundManager::Instance()->PauseMusicChannel(0, 0.0f);
}

void CutsceneHost::PlayMusicZero() {
    SoundManager::Instance()->PlayMusic(0, 0, 0.0f, 0.0f, 0.0f);
}

void CutsceneHost::Update() {
    if (animator && animator->isActiveAndEnabled())
        animator->Update(eng::Time::deltaTime());
    if (!timer || !timer->IsSet() || !timer->IsFinished())
        return;
    timerElapsed = true;
    // The callback is moved out and the timer cleared before the call, so a callback may itself
    // call StartTimer. Clearing afterwards would wipe the timer it had just set.
    std::function<void()> callback = std::move(timerCallback);
    timerCallback = nullptr;
    timer->Clear();
    if (callback)
        callback();
}

// There is one timer for the whole host: a second start replaces the first, whose callback is then
// dropped uncalled. ChoiceRoutine uses the same timer for its timeout.
void CutsceneHost::StartTimer(float seconds, std::function<void()> callback) {
    timerElapsed = false;
    if (timer)
        timer->Start(seconds, 0.0);
    timerCallback = std::move(callback);
}

// Leaves timerElapsed as it was, so stopping does not look like running out.
void CutsceneHost::StopTimer() {
    if (timer)
        timer->Clear();
    timerCallback = nullptr;
}

// Looks at the stage's direct children only and takes the first camera it finds; one on the root
// or deeper in the hierarchy is not found.
eng::Camera* CutsceneHost::FindStageCamera(eng::GameObject* stage) {
    if (stage == nullptr)
        return nullptr;
    eng::Transform* root = stage->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* camera = root->GetChild(i)->gameObject()->GetComponent<eng::Camera>())
            return camera;
    return nullptr;
}

// Loads one asset and reports through loaded, which must outlive this routine; callers pass a
// local of their own suspended coroutine. The strings are taken by value for the same reason: they
// are read again after the yields. Starting from false makes every early return a failure.
eng::Routine CutsceneHost::WaitForAsset(std::string group, std::string name, std::string what, bool* loaded,
                                        bool sprite) {
    *loaded = false;
    if (!AssetLoader::HasInstance() || !AssetLoader::Instance()) {
        Warn(fmt::format("CutsceneHost: no asset loader to load {}", what));
        co_return;
    }
    const bool known = sprite ? AssetLoader::Instance()->TryLoadByName<eng::Sprite>(group, name, false)
                              : AssetLoader::Instance()->TryLoadByName<eng::GameObject>(group, name, false);
    if (!known) {
        Warn(fmt::format("CutsceneHost: {} ('{}' / '{}') is not in the registry", what, group, name));
        co_return;
    }
    // The loader is checked again on each pass because it can disappear between frames; the
    // assignment after the loop then reports a failure.
    while (AssetLoader::HasInstance() && AssetLoader::Instance() &&
           !AssetLoader::Instance()->IsLoadedByName(group, name)) {
        const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
        // Neither loaded nor loading means that the load has ended without success, so waiting
        // longer would not help.
        if (!AssetLoader::Instance()->IsLoading(address)) {
            Warn(fmt::format("CutsceneHost: {} ('{}' / '{}') did not load", what, group, name));
            co_return;
        }
        co_yield nullptr;
    }
    *loaded = AssetLoader::HasInstance() && AssetLoader::Instance();
}

eng::Routine CutsceneHost::LoadObjectRoutine(std::int32_t id, std::int32_t framesBefore,
                                             std::int32_t framesAfter, std::function<void()> callback) {
    // Recorded before the first idle frame, so that StageCanCome sees the stage as coming during
    // the delay. Dropping an earlier failure gives a repeated request a fresh chance.
    requestedStages_.insert(id);
    failedStages_.erase(id);
    for (std::int32_t i = 0; i < framesBefore; ++i)
        co_yield nullptr;
    const std::string what = fmt::format("stage {}", id);
    const std::string* name = FindAsset(id);
    if (name == nullptr) {
        Warn(fmt::format("CutsceneHost: {} is not in the catalogue", what));
        failedStages_.insert(id);
        co_return;
    }
    const std::string group = GetGroupName(id);
    const std::string asset = *name;
    bool loaded = false;
    co_yield WaitForAsset(group, asset, what, &loaded);
    if (!loaded) {
        failedStages_.insert(id);
        co_return;
    }
    for (std::int32_t i = 0; i < framesAfter; ++i)
        co_yield nullptr;
    eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, asset);
    if (prefab == nullptr) {
        Warn(fmt::format("CutsceneHost: {} ('{}' / '{}') is not a prefab", what, group, asset));
        failedStages_.insert(id);
        co_return;
    }
    eng::GameObject* object = eng::Instantiate(prefab, transform());
    object->SetActive(false);
    // The switching off is spread over two more frames, in which the new object could be destroyed
    // from elsewhere. The Ref notices this, and the stage is marked failed instead of being
    // touched.
    eng::Ref<eng::GameObject> held(object);
    // Nothing of a hidden stage may render or animate until its sequence shows it.
    DisableAll<eng::Camera>(object);
    co_yield nullptr;
    if (!held) {
        failedStages_.insert(id);
        co_return;
    }
    DisableAll<eng::Animator>(object);
    co_yield nullptr;
    if (!held) {
        failedStages_.insert(id);
        co_return;
    }
    DisableAll<eng::Canvas>(object);
    if (stageObjects.contains(id))
        throw eng::ArgumentException(fmt::format("CutsceneHost: stage object {} is loaded already", id));
    // The stage is published only now, after its cameras, animators and canvases are off, so a
    // sequence waiting for it can't show it half prepared.
    stageObjects.emplace(id, held);
    if (callback)
        callback();
}

// The instance goes first and its asset kUnloadDelayFrames frames later. The stage must still be
// loaded when the first delay is over, or DestroyObject throws.
eng::Routine CutsceneHost::ReleaseObjectRoutine(std::int32_t id, std::int32_t delayFrames) {
    for (std::int32_t i = 0; i < delayFrames; ++i)
        co_yield nullptr;
    DestroyObject(id);
    for (std::int32_t i = 0; i < kUnloadDelayFrames; ++i)
        co_yield nullptr;
    if (AssetLoader::HasInstance() && AssetLoader::Instance())
        AssetLoader::Instance()->UnloadByName(GetGroupName(id), GetAssetName(id));
}

// Shows a caption and a list of options and stores the key of the chosen one, not its translated
// text, in choiceResult. The lists run in parallel, so the index picked in the popup also finds
// the key. Without a message table the keys themselves are shown.
eng::Routine CutsceneHost::ChoiceRoutine(std::string captionKey, std::vector<std::string> optionKeys,
                                         float timeoutSeconds, bool closeCaptionAfter) {
    std::vector<std::string> texts;
    texts.reserve(optionKeys.size());
    for (const std::string& key : optionKeys)
        texts.push_back(MessageTable::HasInstance() && MessageTable::Instance()
                            ? MessageTable::Instance()->Get(key, true)
                            : key);
    MessageWindowFacade& caption = MessageWindowFacade::Instance();
    ChoiceListPresenter& popup = ChoiceListPresenter::Instance();
    if (!captionKey.empty())
        caption.ShowSystemMessage(captionKey, 0, false, 0, false, kCaptionMode);
    popup.ShowAtWindow(texts);
    if (timeoutSeconds > 0.0f) {
        timerElapsed = false;
        if (timer)
            timer->Start(timeoutSeconds, 0.0);
        timerCallback = nullptr;
    }
    // Ends on the player's choice, which closes the popup, or when Update sets timerElapsed.
    while (popup.IsShown() && !timerElapsed)
        co_yield nullptr;
    // An index outside the list, such as -1 for no selection, gives an empty result instead of
    // reading past the keys.
    const auto pick = [&optionKeys](std::int32_t index) {
        return index >= 0 && index < static_cast<std::int32_t>(optionKeys.size())
                   ? optionKeys[static_cast<std::size_t>(index)]
                   : std::string();
    };
    // After a timeout the option highlighted at that moment counts as chosen, and it is read
    // before the popup closes. Otherwise the result comes from the script variables.
    if (timerElapsed) {
        choiceResult = pick(popup.GetSelectedIndex());
        popup.Close();
    } else {
        choiceResult = pick(ScriptVariables::Instance().GetChoiceResult());
    }
    if (closeCaptionAfter) {
        caption.Close();
        popup.Close();
    }
    StopTimer();
}

// With seconds at 0 or below the loop is skipped, so nothing is divided by zero and the end value
// is set at once. The last line also sets the exact end value when the final frame oversteps.
eng::Routine CutsceneHost::CaptionAlphaRoutine(float from, float to, float seconds) {
    MessageWindowFacade& caption = MessageWindowFacade::Instance();
    float t = 0.0f;
    while (t < seconds) {
        caption.SetWindowValue(eng::Mathf::Lerp(from, to, t / seconds));
        co_yield nullptr;
        t += eng::Time::deltaTime();
    }
    caption.SetWindowValue(to);
}

void CutsceneHost::Start() {
    StartCoroutine(SetUpGuideRoutine());
}

// A failure here sets the same flag as one in LoadPromptSpritesRoutine; OpenSequence reads it only
// for sequences with prompts.
eng::Routine CutsceneHost::SetUpGuideRoutine() {
    bool loaded = false;
    co_yield WaitForAsset(groupNames[1], kGuideName, "the button guide", &loaded);
    if (!loaded || !SetUpGuide())
        guideFailed_ = true;
}

// Calling it again once the guide exists changes nothing. The guide's asset must already be
// loaded, which SetUpGuideRoutine waits for.
bool CutsceneHost::SetUpGuide() {
    if (guideObject)
        return true;
    eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(groupNames[1], kGuideName);
    eng::GameObject* made = prefab != nullptr ? eng::Instantiate(prefab, transform()) : nullptr;
    eng::Transform* holder = made != nullptr ? made->transform()->Find(kGuideHolderName) : nullptr;
    eng::Transform* icon = made != nullptr ? made->transform()->Find(kGuideIconName) : nullptr;
    KeyGuideEntry* entry = holder != nullptr ? holder->gameObject()->GetComponent<KeyGuideEntry>() : nullptr;
    // A prefab lacking a needed part is destroyed again and guideObject stays empty, which turns
    // ShowPrompt and LayoutGuide into no-ops.
    if (entry == nullptr || icon == nullptr || icon->gameObject()->GetComponent<eng::Image>() == nullptr) {
        Warn(fmt::format("CutsceneHost: the button guide ('{}' / '{}') lacks its entry or its icon",
                         groupNames[1], kGuideName));
        if (made != nullptr)
            eng::Object::Destroy(made);
        return false;
    }
    guideObject = made;
    entry->Hide(true);
    entry->Show(MessageRequest("", 0, std::vector<const InputAction*>(1, &InputAction::Decide)), false);
    guideGroup = holder->gameObject()->GetComponent<eng::CanvasGroup>();
    guideAnimator = holder->gameObject()->GetComponent<eng::Animator>();
    made->SetActive(false);
    guideIcon = icon->gameObject()->GetComponent<eng::Image>();
    if (guideGroup) {
        guideGroup->set_interactable(true);
        guideGroup->set_blocksRaycasts(true);
    }
    return true;
}

// The flag is set at once, while the guide itself takes another 0.4 s to leave the screen.
void CutsceneHost::AcknowledgePrompt() {
    promptAcknowledged = true;
    if (guideAnimator)
        StartCoroutine(HideGuideRoutine());
}

// Centres the icon over the text by moving its parent to half the text's width: a width of 120
// puts it at x 60, with y unchanged. It leaves the layout alone while the marker child is active,
// and a width of 0 moves nothing.
void CutsceneHost::LayoutGuide() {
    if (!guideObject || !guideIcon)
        return;
    eng::Transform* root = guideObject->transform();
    if (eng::Transform* marker = root->Find(kGuideMarkerName);
        marker != nullptr && marker->gameObject()->activeSelf())
        return;
    eng::Transform* holder = root->Find(kGuideHolderName);
    if (holder == nullptr || holder->childCount() < 2)
        return;
    eng::Transform* text = holder->GetChild(1)->Find(kGuideTextName);
    auto* textRect = text != nullptr ? text->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    eng::Transform* iconParent = guideIcon->transform()->parent();
    auto* iconRect =
        iconParent != nullptr ? iconParent->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    if (textRect == nullptr || iconRect == nullptr)
        return;
    const float width = textRect->sizeDelta().x;
    if (width > 0.0f)
        iconRect->set_anchoredPosition({width * 0.5f, iconRect->anchoredPosition().y});
}

void CutsceneHost::ShowPrompt(eng::Sprite* sprite, float waitSeconds) {
    if (!guideObject || !guideIcon)
        return;
    guideIcon->set_sprite(sprite);
    // The icon is drawn at four times the sprite's own size, so a 32 by 16 sprite becomes 128 by
    // 64.
    if (sprite != nullptr)
        if (auto* rect = guideIcon->gameObject()->GetComponent<eng::RectTransform>())
            rect->set_sizeDelta({sprite->rect().width * 4.0f, sprite->rect().height * 4.0f});
    LayoutGuide();
    guideObject->SetActive(true);
    StartCoroutine(GuideSpeedRoutine(0.75f, waitSeconds, 1.2f));
    promptAcknowledged = false;
}

// The three sprites are waited for in turn and judged together. spritesReady is set last, after
// the sprite members are filled, because a sequence with prompts goes on as soon as it sees it.
eng::Routine CutsceneHost::LoadPromptSpritesRoutine() {
    bool loaded = false;
    co_yield WaitForAsset(groupNames[1], kGuideName, "the button guide", &loaded);
    if (!loaded) {
        guideFailed_ = true;
        co_return;
    }
    bool a = false, b = false, c = false;
    co_yield WaitForAsset(groupNames[1], kPromptSpriteA, "prompt sprite A", &a, true);
    co_yield WaitForAsset(kPromptGroupB, kPromptSpriteB, "prompt sprite B", &b, true);
    co_yield WaitForAsset(groupNames[1], kPromptSpriteC, "prompt sprite C", &c, true);
    if (!a || !b || !c) {
        guideFailed_ = true;
        co_return;
    }
    AssetLoader* loader = AssetLoader::Instance().get();
    promptSpriteA = loader->GetByName<eng::Sprite>(groupNames[1], kPromptSpriteA);
    promptSpriteB = loader->GetByName<eng::Sprite>(kPromptGroupB, kPromptSpriteB);
    // Sprite C is loaded and released with the others; its prompt shows sprite B.
    promptSpriteC = promptSpriteB;
    spritesReady = true;
}

// Starts at one speed and changes to another after the wait, but only if the guide is still
// showing; it may have been hidden meanwhile.
eng::Routine CutsceneHost::GuideSpeedRoutine(float first, float waitSeconds, float second) {
    if (guideAnimator)
        guideAnimator->SetFloat(kGuideSpeedParameter, first);
    co_yield eng::WaitForSeconds{waitSeconds};
    if (guideObject && guideObject->activeSelf() && guideAnimator)
        guideAnimator->SetFloat(kGuideSpeedParameter, second);
}

// The 0.4 s wait leaves the leaving animation time to run. Alpha, state and speed are then reset
// while the object is still active, so that the next ShowPrompt finds the guide in its starting
// condition.
eng::Routine CutsceneHost::HideGuideRoutine() {
    if (guideAnimator)
        guideAnimator->Play(kGuideLeaveState);
    co_yield eng::WaitForSeconds{0.4f};
    if (guideGroup)
        guideGroup->set_alpha(1.0f);
    if (guideAnimator) {
        guideAnimator->Play(kGuideIdleState);
        guideAnimator->SetFloat(kGuideSpeedParameter, 0.75f);
    }
    if (guideObject)
        guideObject->SetActive(false);
}

}  // namespace game
