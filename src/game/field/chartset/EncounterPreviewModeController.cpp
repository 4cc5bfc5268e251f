/*
 * Lets the player start or leave a previewed encounter, and carries a started one through the
 * transition into the battle state. Entering state 5 reads the chosen id from the owner's
 * parameters and opens the screen, whose start and back callbacks lead to StartEncounter and
 * GoBack. Starting captures the camera's picture, starts the transition with it and queues a
 * routine that changes the set's state at the switch point. Going back queues a fade, followed by
 * closing the screen and a request for the viewer. Routines and callbacks that outlast a call hold
 * a reference to the controller and test it before use.
 */
#include "game/field/chartset/EncounterPreviewModeController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/chartset/BattleTransitionManager.h"
#include "game/field/chartset/PreviewScreen.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetHostB.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {
// The transition record whose int 1 is the encounter's sound.
constexpr std::int32_t kEncounterSoundRecord = 3;
// The frames an encounter sound's load is waited for before it is given up (with an error).
constexpr int kSoundLoadFrames = 600;
constexpr std::int32_t kViewerKeepsMode = 5;
constexpr int kScreenLayer = 1;
}  // namespace

SceneSetHostB* EncounterPreviewModeController::Owner() const {
    return GetOwnerAs<SceneSetHostB>();
}

// --- start-up ---------------------------------------------------------------------------------------------

void EncounterPreviewModeController::Initialize() {
    Setup(true);
}

void EncounterPreviewModeController::Reinitialize() {
    Setup(false);
}

// Initialize and Reinitialize share this; only the first assigns the canvas camera. The callbacks
// are bound before the screen's init routine starts, and screenReady_ turns true only when that
// routine reports back.
void EncounterPreviewModeController::Setup(bool assignCamera) {
    if (assignCamera && canvas)
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    screenReady_ = false;
    if (screen) {
        const eng::Ref<EncounterPreviewModeController> self(this);
        screen->onStart = [self] {
            if (self)
                self->StartEncounter();
        };
        screen->onBack = [self] {
            if (self)
                self->GoBack();
        };
        StartCoroutine(screen->CreateInitRoutine([self] {
            if (self)
                self->screenReady_ = true;
        }));
    }
    // Reported as soon as the init routine has been started, without looking at screenReady_.
    if (SceneSetHostB* owner = Owner())
        owner->MarkSceneReady(GetSceneName());
}

// --- state 5 ----------------------------------------------------------------------------------------------

void EncounterPreviewModeController::OnStateEnter(int state) {
    if (state != kOwnState)
        return;
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayModeDefault();
    // Read before the screen opens, so that it opens with the new selectedId.
    ReadParameters(Owner() != nullptr ? Owner()->GetParameters() : nullptr);
    if (screen)
        screen->SetOpen(true);
}

void EncounterPreviewModeController::OnStateUpdate(int state) {
    if (state != kOwnState)
        return;
    if (screen)
        screen->UpdateInput();
}

void EncounterPreviewModeController::OnStateExit(int state) {
    if (state != kOwnState)
        return;
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().SetDisplayMode(false, false);
    if (screen)
        screen->SetOpen(false);
}

// With no parameter set the previous selection is kept, while a set that lacks the entry id
// selects 0. Coming back from a battle also undoes the music change made by DuckMusic.
void EncounterPreviewModeController::ReadParameters(const std::shared_ptr<ParameterSet>& parameters) {
    if (parameters != nullptr) {
        selectedId_ = parameters->GetInt(BattleParameters::kEntryId, 0);
        if (parameters->GetInt(BattleParameters::kEntryMode, 0) == BattleParameters::kBackFromBattle)
            StartCoroutine(RestoreMusic());
    }
    if (screen)
        screen->selectedId = selectedId_;
}

// Acts one frame after it is started; RestoreMusic is its counterpart with the same delay.
eng::Routine EncounterPreviewModeController::DuckMusic() {
    co_yield nullptr;
    if (SoundManager::HasInstance())
        SoundManager::Instance()->AdjustMusicChannel(0, kDuckedMusic);
}

eng::Routine EncounterPreviewModeController::RestoreMusic() {
    co_yield nullptr;
    if (SoundManager::HasInstance())
        SoundManager::Instance()->UpdateMusicChannel(0, kRestoredMusic);
}

// --- the encounter ----------------------------------------------------------------------------------------

void EncounterPreviewModeController::StartEncounter() {
    StartCoroutine(DuckMusic());
    // The transition's host is prepared before StartEncounterTransition calls Start and Play on
    // the manager.
    BattleTransitionManager::Instance().PrepareHost();
    StartEncounterTransition();
}

void EncounterPreviewModeController::StartEncounterTransition() {
    // A missing screen and a missing record take the same way out. Past the return below screen is
    // known to be set, which is why it is used there without another test.
    const MasterRecord* record = screen ? screen->GetSelectedRecord() : nullptr;
    if (record == nullptr) {
        eng::Debug::LogError(fmt::format("Encounter preview: no formation record {} to fight", selectedId_));
        return;
    }
    // A catalogue entry the run lists brings its own stage; any other fights on the screen's default one.
    const RunContext* context = SharedContext::GetCurrent();
    const std::int32_t stage = context != nullptr && context->MatchesCatalogueEntry(record)
                                   ? record->GetInt(1)
                                   : screen->GetDefaultStage();
    const MasterRecord* soundRecord = MasterData::HasInstance()
                                          ? MasterData::Instance()->Get<Table55Record>(kEncounterSoundRecord)
                                          : nullptr;
    // Zero stands for no sound, and PlayEncounterSound ends at once on it.
    const std::int32_t soundId = soundRecord != nullptr ? soundRecord->GetInt(1) : 0;
    const eng::RenderTexture* layer =
        ScreenManager::HasInstance() ? ScreenManager::Instance().GetLayerTexture(kScreenLayer) : nullptr;
    // The layer's height relative to the display's: a 720 line layer on a 1080 line display gives
    // about 0.67. The casts matter, as integer division would give 0 here. Without a layer, or
    // with a display height of 0, the ratio is 1 and sizes stay as they are.
    const float ratio = layer != nullptr && eng::Screen::height() > 0
                            ? static_cast<float>(layer->height()) / static_cast<float>(eng::Screen::height())
                            : 1.0f;
    // Null when the capture camera is missing; the transition is started all the same.
    eng::Texture2D* picture = CaptureCameraImage();
    BattleTransitionManager& transition = BattleTransitionManager::Instance();
    // The callback takes the ratio by value because the manager may call it after this method has
    // returned.
    transition.Start(picture, kTransitionKind, 0, record->GetInt(2) == 0,
                     [ratio](eng::GameObject* object) { ScaleTransitionObject(object, ratio); });
    transition.Play();
    auto battle = BattleParameters::CreateBackdrop(record->GetInt(0), stage, 1, screen->liveBackdrop ? 1 : 0,
                                                   selectedId_);
    // Without an owner the transition has already begun, but no routine is queued to change the
    // set to the battle.
    if (SceneSetHostB* owner = Owner())
        owner->EnqueueTask(CoroutineTask::Create(EncounterToBattle(std::move(battle), soundId)));
}

// Scales the object by the ratio while the one named child keeps its size. With a ratio of 0.5 a
// child at scale 1 is set to 2, and 0.5 times 2 is 1 again. The child's new scale is worked out
// from its current one, so a second call on the same object would make it 4; call this once per
// object.
void EncounterPreviewModeController::ScaleTransitionObject(eng::GameObject* object, float ratio) {
    // A ratio of 0 would divide by zero for the child below.
    if (object == nullptr || ratio == 0.0f)
        return;
    object->transform()->set_localScale({ratio, ratio, 1.0f});
    if (eng::Transform* child = object->transform()->Find(kKeptSizeChild)) {
        const eng::Vector3 scale = child->localScale();
        child->set_localScale({scale.x / ratio, scale.y / ratio, scale.z});
    }
}

// Tries to play at once, and if that gives no positive result waits for the sound to load and
// tries once more.
eng::Routine EncounterPreviewModeController::PlayEncounterSound(std::int32_t soundId) {
    if (soundId == 0 || !SoundManager::HasInstance())
        co_return;
    SoundManager& sound = *SoundManager::Instance();
    if (sound.PlaySe(soundId) > 0)
        co_return;
    // Ends either on the load or on the frame limit, so the test after the loop is needed to tell
    // the two apart. At 60 frames a second the limit is ten seconds.
    for (int frame = 0; frame < kSoundLoadFrames && !sound.IsLoaded(SoundKind::Effect, soundId); ++frame)
        co_yield nullptr;
    if (!sound.IsLoaded(SoundKind::Effect, soundId)) {
        eng::Debug::LogError(fmt::format("Encounter preview: the encounter sound {} did not load", soundId));
        co_return;
    }
    sound.PlaySe(soundId);
}

// Both parameters are taken by value so that they live in the coroutine across its yields. The
// routine drives the transition itself: Tick is called here once per frame, first up to the switch
// point and then to the end.
eng::Routine EncounterPreviewModeController::EncounterToBattle(std::shared_ptr<ParameterSet> battle,
                                                               std::int32_t soundId) {
    const eng::Ref<EncounterPreviewModeController> self(this);
    // The sound gets a task of its own, and nothing below waits for its result.
    if (SceneSetHostB* owner = Owner())
        owner->EnqueueTask(CoroutineTask::Create(PlayEncounterSound(soundId)));
    BattleTransitionManager& transition = BattleTransitionManager::Instance();
    while (!transition.IsAtSwitchPoint()) {
        // Yields before ticking, so each tick uses the delta time of the frame it runs in.
        co_yield nullptr;
        transition.Tick(eng::Time::deltaTime());
    }
    transition.OnSwitch();
    // The controller may be gone after the wait, so the owner is looked up again through the
    // reference. If there is none the state change is skipped, but the transition is still ticked
    // to its end.
    if (SceneSetHostB* owner = self ? self->Owner() : nullptr)
        owner->ChangeSetState(kBattleState, battle);
    while (!transition.IsFinished()) {
        co_yield nullptr;
        transition.Tick(eng::Time::deltaTime());
    }
}

// --- back -------------------------------------------------------------------------------------------------

void EncounterPreviewModeController::GoBack() {
    // Leaving the preview lets go of the device camera; whether camera mode was on stays with the view.
    if (const std::shared_ptr<CameraCapture> capture = GetCameraCapture()) {
        // The capture is disposed of before the owner's pointer is cleared; the local shared
        // pointer keeps the object alive through both calls.
        capture->Dispose();
        SetCameraCapture(nullptr);
    }
    SceneSetHostB* owner = Owner();
    if (owner == nullptr)
        return;
    // The back request is built when back is asked for; the fade, then the screen closes and the set goes.
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    // The runner is sequential, so the screen closes only after the cover fade has finished.
    runner->Add(CoroutineTask::Create(ModeController::CoverRoutine(kBackFadeSeconds)));
    runner->Add(
        ActionTask::Create([self = eng::Ref<EncounterPreviewModeController>(this), back = BackParameters()] {
            if (!self)
                return true;
            if (self->screen)
                self->screen->Close();
            if (SceneSetHostB* host = self->Owner())
                host->ChangeSetState(kViewerState, back);
            return true;
        }));
    owner->EnqueueTask(RunnerTask::Create(runner));
}

// Finds the first chart node whose row carries the selected id and passes it on as the viewer's
// selection. If no node matches, the selection key is left out and only the view mode is sent.
std::shared_ptr<ParameterSet> EncounterPreviewModeController::BackParameters() const {
    auto parameters = std::make_shared<ParameterSet>();
    ChartNode* found = nullptr;
    for (const auto& node : ChartBuilder::Shared().nodes)
        if (node != nullptr && MatchesSelected(node->row)) {
            found = node.get();
            break;
        }
    if (found != nullptr)
        parameters->SetObject(ChartSetKeys::kSelectedRecord, found);
    parameters->SetInt(ChartSetKeys::kViewMode, kViewerKeepsMode);
    return parameters;
}

// A node without a row never matches, not even when the selected id is 0.
bool EncounterPreviewModeController::MatchesSelected(const MasterRecord* record) const {
    return record != nullptr && record->GetInt(0) == selectedId_;
}

// --- the camera -------------------------------------------------------------------------------------------

const std::shared_ptr<CameraCapture>& EncounterPreviewModeController::GetCameraCapture() const {
    // Returned by reference when there is no owner, so it has to outlive the call.
    static const std::shared_ptr<CameraCapture> kNone;
    const SceneSetHostB* owner = Owner();
    return owner != nullptr ? owner->GetCameraCapture() : kNone;
}

void EncounterPreviewModeController::SetCameraCapture(std::shared_ptr<CameraCapture> capture) {
    // With no owner to hold it, the capture passed in is simply let go when this returns.
    if (SceneSetHostB* owner = Owner())
        owner->SetCameraCapture(std::move(capture));
}

// Renders the capture camera once into a temporary texture and copies the result into a picture
// that the caller receives. The camera's target and the active render texture are both put back as
// they were found.
eng::Texture2D* EncounterPreviewModeController::CaptureCameraImage() {
    eng::Camera* camera = SceneRootHooks::Camera(kCaptureCameraEntry);
    if (camera == nullptr)
        return nullptr;
    const eng::Rect pixels = camera->pixelRect();
    // The casts drop fractions, so a width of 1279.5 gives 1279 pixels; the texture and the
    // picture share these sizes.
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    eng::RenderTexture* rendering = eng::RenderTexture::Create(width, height, "EncounterCapture");
    rendering->depthBits = 24;
    eng::RenderTexture* previousTarget = camera->targetTexture();
    camera->set_targetTexture(rendering);
    camera->Render();
    camera->set_targetTexture(previousTarget);
    eng::RenderTexture* previousActive = eng::RenderTexture::active();
    // ReadPixels copies from the active render texture, so the fresh rendering has to be active
    // before it is called.
    eng::RenderTexture::set_active(rendering);
    eng::Texture2D* picture = eng::Texture2D::Create(width, height, "EncounterPicture");
    picture->ReadPixels(eng::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    picture->filterMode = eng::FilterMode::Point;
    picture->Apply();
    // The previous texture is made active again before the temporary one is released, so that a
    // released texture is not left active.
    eng::RenderTexture::set_active(previousActive);
    rendering->Release();
    eng::Object::Destroy(rendering);
    return picture;
}

}  // namespace game
