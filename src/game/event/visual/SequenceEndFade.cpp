/*
 * Covers the screen with a black image whose alpha rises, then ends the running sequence. Update
 * waits for the moment to arm the fade: without a main scene it starts at once, otherwise it hands
 * StartFade to the scene UI as a target once the main script runs. FadeRoutine then either moves
 * the main scene to its end state or, with no scene, closes this object and calls onNoMainScene.
 */
#include "game/event/visual/SequenceEndFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/Log.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/managers/SceneUiSingleton.h"

namespace game {

// Holds a replaceable function. While it is empty, Update treats the script as not running and
// keeps waiting.
std::function<bool()>& SequenceEndFade::MainScriptRuns() {
    static std::function<bool()> source;
    ENG_REGISTER_STATIC_RESET([] { source = nullptr; });
    return source;
}

std::function<void()>& SequenceEndFade::StopScripts() {
    static std::function<void()> stop;
    ENG_REGISTER_STATIC_RESET([] { stop = nullptr; });
    return stop;
}

SequenceEndFade* SequenceEndFade::Create(eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::CreateUI("SequenceEndFade");
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    object->GetComponent<eng::RectTransform>()->set_sizeDelta({1920.0f, 1080.0f});
    auto* fade = object->AddComponent<SequenceEndFade>();
    auto* image = object->AddComponent<eng::Image>();
    image->set_color(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    fade->fadeGraphic = image;
    fade->blocker = object->AddComponent<eng::Button>();
    return fade;
}

void SequenceEndFade::Hide() {
    if (fadeGraphic)
        fadeGraphic->set_enabled(false);
    if (blocker)
        blocker->set_interactable(false);
    // Lets the next Update arm the fade again.
    registered = false;
}

void SequenceEndFade::Update() {
    if (registered)
        return;
    if (MainSceneOwner::Current() == nullptr) {
        // The title: nothing runs the main event script here, so nothing would start the fade.
        registered = true;
        Log::Instance().Write(LogLevel::General,
                              "SequenceEndFade: no main scene runs; the end fade starts at once");
        StartFade();
        return;
    }
    const std::function<bool()>& runs = MainScriptRuns();
    const bool scriptRuns = runs && runs();
    // Nothing is recorded here, so the test repeats on the next Update until the script runs and
    // the scene UI exists.
    if (!scriptRuns || !SceneUiSingleton::HasInstance() || !SceneUiSingleton::Instance())
        return;
    eng::Ref<SequenceEndFade> self(this);
    // The scene UI may call this after the fade object is gone, so the callback tests its own
    // reference first.
    SceneUiFacade::Instance().SetTarget([self] {
        if (self)
            self->StartFade();
    });
    registered = true;
}

void SequenceEndFade::StartFade() {
    // Keeps a second call from starting another coroutine that would set the same alpha.
    if (fading_)
        return;
    fading_ = true;
    StartCoroutine(FadeRoutine());
    if (SceneUiSingleton::HasInstance() && SceneUiSingleton::Instance())
        SceneUiFacade::Instance().Clear();
}

eng::Routine SequenceEndFade::FadeRoutine() {
    if (blocker)
        blocker->set_interactable(true);
    if (fadeGraphic) {
        fadeGraphic->set_enabled(true);
        fadeGraphic->set_color(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    float run = 0.0f;
    while (run < kFadeSeconds) {
        // Yielding before adding the time leaves the overlay transparent for the first frame.
        // Halfway through kFadeSeconds alpha is 0.5, and a last step that overshoots is held at 1.
        co_yield nullptr;
        run += eng::Time::deltaTime();
        if (fadeGraphic)
            fadeGraphic->set_color(eng::Color(0.0f, 0.0f, 0.0f, std::min(run / kFadeSeconds, 1.0f)));
    }
    // Looked up after the fade, so the scene present now decides the ending, whichever way Update
    // started it.
    if (MainSceneOwner* scene = MainSceneOwner::Current()) {
        // If the scene is already in its end state, the change and the script stop are not
        // repeated.
        if (scene->CurrentMainSceneState() == kEndState)
            co_return;
        scene->ChangeMainSceneState(kEndState, nullptr);
        if (const std::function<void()>& stop = StopScripts())
            stop();
        if (UiFader::HasInstance() && UiFader::Instance())
            UiFader::Instance()->CrossFadeToColor(0.0f);
        co_return;
    }
    Log::Instance().Write(
        LogLevel::General,
        "SequenceEndFade: no main scene to change to state 14; the run goes back to the title");
    // Copied before Close gives the object up for destruction, so the call below does not read a
    // member of it.
    const std::function<void()> back = onNoMainScene;
    Close();
    if (back)
        back();
}

void SequenceEndFade::Close() {
    fadeGraphic = nullptr;
    eng::Object::Destroy(gameObject());
}

}  // namespace game
