#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The UI screen manager. So far only what the UI scene root calls.
class UiScreenManager : public MonoSingleton<UiScreenManager> {
public:
    // Started by the UI scene root as one of its coroutines when the UI scene starts; nothing to load yet.
    eng::Routine LoadRoutine() { co_return; }
    // The set-up of a menu screen a screen starts on itself (a screen index and whether it opens at once);
    // no screen gives it steps yet.
    eng::Routine SetupRoutine(int /*screen*/, bool /*immediate*/) { co_return; }
    // Opens the first screen of a standalone start and then calls the completion (when set); no screen is
    // built for it yet, so it calls the completion at once.
    eng::Routine OpenRoutine(std::function<void()> completion) {
        if (completion)
            completion();
        co_return;
    }

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}

    // The object it holds for screen effects is destroyed and forgotten.
    void DestroyEffectObject() {
        if (eng::GameObject* object = effectObject.get())
            eng::Object::Destroy(object);
        effectObject = nullptr;
    }
    // The sort value back to 256 (the screen effects' settings follow it).
    void ResetSortValue() { sortValue = kDefaultSortValue; }

    static constexpr int kDefaultSortValue = 256;
    eng::Ref<eng::GameObject> effectObject;
    int sortValue = kDefaultSortValue;
    // Set: a list screen that reads it (the two-column record list) turns its vertical scrolling off where
    // the hub's list-scroll rule lets the list's scrolling be switched. Clear by default.
    bool scrollRuleFlag = false;
};

}  // namespace game
