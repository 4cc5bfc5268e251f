/*
 * Creates the countdown view from a named prefab and steps it. LoadRoutine checks the name table,
 * loads the prefab over several frames and passes a copy to Adopt, which fills the slot; from then
 * on Tick applies the shared show-or-hide rule. Until the slot is filled, Tick returns without
 * effect.
 */
#include "game/ui/managers/CountdownOverlayHost.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/timers/TimerManager.h"

namespace game {

void CountdownOverlayHost::StepCountdown(const ViewSlot<ICountdownView>& view) {
    ICountdownView* shown = view.get();
    if (shown == nullptr)
        return;
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    const bool wanted = entry != nullptr && entry->value != 0;
    eng::GameObject* object = view.component()->gameObject();
    if (object->activeSelf() != wanted)
        UiExtensions::SetObjectActive(object, wanted);
    // The step comes after the visibility change and also runs while the view is hidden.
    shown->Tick();
}

eng::Routine CountdownOverlayHost::LoadRoutine() {
    if (view_)
        co_return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("{}: the name table names no countdown view for {}/{}; it shows nothing", TypeName(),
                        kPrefabGroup, kPrefabKey));
        co_return;
    }
    // The flag is shared with the loading routine, which reports success through it across the
    // frames.
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    // The slot is tested again because Adopt may have filled it while the load was running; a
    // second copy is then not made.
    if (!*loaded || view_)
        co_return;
    eng::GameObject* copy = CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject());
    Adopt(copy);
    if (!view_)
        eng::Debug::LogError(fmt::format("{}: no countdown view from the prefab {}/{}; it shows nothing",
                                         TypeName(), kPrefabGroup, kPrefabKey));
}

void CountdownOverlayHost::Adopt(eng::GameObject* copy) {
    if (ICountdownView* made = view_.Take(copy)) {
        // Initialize shows the labels, so the view is hidden after it and waits for StepCountdown
        // to show it.
        made->Initialize();
        UiExtensions::SetComponentActive(view_.component(), false);
    }
}

void CountdownOverlayHost::Tick() {
    StepCountdown(view_);
}

}  // namespace game
