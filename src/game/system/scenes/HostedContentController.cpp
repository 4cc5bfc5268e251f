/*
 * Loads a two-part piece of content and shows it while the main set is in one particular state.
 * Initialize queues a sequential runner on the scene owner: first part, second part, then the
 * ready mark. The second part supplies the content object, which is set up with a component of the
 * first, so the load order matters. The state callbacks then open, update and close that content,
 * and its finished callback sends the main set to the return state.
 */
#include "game/system/scenes/HostedContentController.h"

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/HostedContent.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/OverlayMaterial.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

HostedContentServices& HostedContentServices::Current() {
    return eng::Engine::Current().Service<HostedContentServices>();
}

namespace {
constexpr eng::Color kContentBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kContentClear{0.0f, 0.0f, 0.0f, 0.0f};

// What the two load callbacks share: the controller and the component of the first part.
struct ContentLoading {
    // A reference and not an owning pointer: it tests false once the controller is destroyed,
    // which the callbacks rely on.
    eng::Ref<HostedContentController> controller;
    eng::Ref<eng::Component> firstPart;
};

// The content component of a loaded part; null when it has none.
HostedContent* ContentOf(eng::GameObject* object, eng::Component** component) {
    if (object == nullptr)
        return nullptr;
    // The first behaviour that implements the interface wins. The component is written only on a
    // match, so the caller has to initialise it to null.
    for (eng::MonoBehaviour* behaviour : object->GetComponents<eng::MonoBehaviour>())
        if (auto* content = dynamic_cast<HostedContent*>(behaviour)) {
            *component = behaviour;
            return content;
        }
    return nullptr;
}

// The content, while the component that carries it is alive.
bool ContentAlive(const eng::Ref<eng::Component>& component, HostedContent* content) {
    // The content is a raw pointer into a component, so it may be used only while the reference to
    // that component still holds.
    return content != nullptr && component;
}

void SwitchContentCamera(bool on) {
    if (SceneRootHooks::HasCameras())
        SceneSetHost::SwitchCameras({{HostedContentController::kCameraEntry, on}});
}
}  // namespace

MainSceneOwner* HostedContentController::Owner() {
    return MainSceneOwner::Current();
}

void HostedContentController::Initialize() {
    // Cleared first, so a repeated Initialize counts as not ready until the new ready routine has
    // run.
    ready_ = false;
    // The canvas sits on the hidden layer while the parts load; ReadyRoutine moves it to the UI
    // layer.
    if (canvas) {
        canvas->gameObject()->set_layer(kHiddenLayer);
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    }
    UiExtensions::SetObjectActive(screenObject.get(), false);
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);

    const HostedContentServices& services = HostedContentServices::Current();
    if (services.loader != nullptr && services.description != nullptr) {
        // Held by both callbacks through shared ownership, because they run after Initialize has
        // returned.
        auto loading = std::make_shared<ContentLoading>();
        loading->controller = this;
        const HostedContentDescription& description = *services.description;
        // Without an anchor the part is loaded under the controller's own transform.
        runner->Add(CoroutineTask::Create(services.loader->Load(
            description.GetReference(true), description.GetName(true),
            firstPartAnchor ? firstPartAnchor->transform() : transform(), [loading](eng::GameObject* part) {
                if (part == nullptr)
                    return;
                const std::vector<eng::MonoBehaviour*> behaviours = part->GetComponents<eng::MonoBehaviour>();
                // The first behaviour found stands for the part. If the load fails or the part has
                // none, the reference stays null and Setup receives null.
                if (!behaviours.empty())
                    loading->firstPart = behaviours.front();
            })));
        runner->Add(CoroutineTask::Create(services.loader->Load(
            description.GetReference(false), description.GetName(false),
            secondPartAnchor ? secondPartAnchor->transform() : transform(), [loading](eng::GameObject* part) {
                // The controller may have been destroyed while the part was loading, so it is
                // looked up again before its fields are written.
                HostedContentController* self = loading->controller.get();
                if (self == nullptr)
                    return;
                eng::Component* component = nullptr;
                self->content_ = ContentOf(part, &component);
                // Stored together with the content pointer, since the pair is what ContentAlive
                // checks. Both become null when the part carries no content.
                self->contentComponent_ = component;
                if (self->content_ == nullptr) {
                    Log::Instance().WriteWarning(LogLevel::General,
                                                 "Hosted content: the second part has no content; the screen "
                                                 "shows without it");
                    return;
                }
                // The finished callback captures only this reference, so content that keeps the
                // callback does not keep the loading state alive too.
                const eng::Ref<HostedContentController> controller = loading->controller;
                self->content_->Setup(loading->firstPart.get(), [controller] {
                    if (controller)
                        controller->OnContentFinished();
                });
            })));
    }
    // Added last and outside the services check, so the screen still becomes ready when there is
    // nothing to load.
    runner->Add(CoroutineTask::Create(ReadyRoutine()));
    // Without an owner the runner is dropped and none of its tasks start.
    if (MainSceneOwner* owner = Owner())
        owner->EnqueueTask(RunnerTask::Create(runner));
}

eng::Routine HostedContentController::ReadyRoutine() {
    const eng::Ref<HostedContentController> self(this);
    if (MainSceneOwner* owner = Owner())
        owner->RequestScene(GetSceneName());
    // The owner is fetched anew on every pass because it can change or vanish between frames.
    // Losing it ends the wait, and the controller is still marked ready.
    while (self && Owner() != nullptr && !Owner()->IsOwnerReady())
        co_yield nullptr;
    // The loop also ends when the controller is destroyed, so this check must come before any
    // member is touched.
    if (!self)
        co_return;
    if (canvas)
        canvas->gameObject()->set_layer(kUiLayer);
    ready_ = true;
}

void HostedContentController::Release() {
    ResetRefs();
    if (const auto& description = HostedContentServices::Current().description)
        description->Release();
}

void HostedContentController::OnStateEnter(int state) {
    if (state != kState)
        return;
    // The overlay turns opaque black before the screen object and camera are switched on; the exit
    // sets it back to fully transparent.
    OverlayMaterial::SetColor(kContentBlack);
    UiExtensions::SetObjectActive(screenObject.get(), true);
    SwitchContentCamera(true);
    if (ContentAlive(contentComponent_, content_))
        content_->Open();
}

void HostedContentController::OnStateUpdate(int state) {
    // Content that is missing or already destroyed is skipped, so the state runs on without it.
    if (state == kState && ContentAlive(contentComponent_, content_))
        content_->Update();
}

void HostedContentController::OnStateExit(int state) {
    if (state != kState)
        return;
    OverlayMaterial::SetColor(kContentClear);
    UiExtensions::SetObjectActive(screenObject.get(), false);
    SwitchContentCamera(false);
    if (ContentAlive(contentComponent_, content_))
        content_->Close();
}

void HostedContentController::OnContentFinished() {
    // The music calls are skipped when no sound manager exists, but the change of state below
    // still happens.
    if (SoundManager::HasInstance()) {
        SoundManager::Instance()->StopMusicChannel(1, 0.0f);
        SoundManager::Instance()->UpdateMusicChannel(0, kMusicValue);
    }
    if (MainSceneOwner* owner = Owner())
        owner->ChangeMainSceneState(kReturnState, nullptr);
}

}  // namespace game
