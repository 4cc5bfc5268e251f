/*
 * Loads a panel prefab over several frames, copies it and forwards open, close and tick to the
 * copy's view. LoadRoutine has to finish before Open can show anything; until then Open and Tick
 * do nothing and IsOpen answers false.
 */
#include "game/ui/managers/PanelOverlayHost.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

void PanelOverlayHost::Awake() {
    // An object that does not become the registered instance leaves root and body untouched.
    if (!RegisterInstance())
        return;
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(body.get(), false);
}

eng::Routine PanelOverlayHost::LoadRoutine() {
    co_yield MakeView();
}

eng::Routine PanelOverlayHost::MakeView() {
    if (view_)
        co_return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no panel for {}/{}; it opens nothing",
                                          TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, loaded);
    // The view is tested again after the wait, because another run of this routine may have made
    // it in the frames between.
    if (!*loaded || view_)
        co_return;
    eng::GameObject* copy = CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject());
    if (copy == nullptr || copy->GetComponent<IPanelView>() == nullptr) {
        eng::Debug::LogError(fmt::format("{}: no panel view from the prefab {}/{}; it opens nothing",
                                         TypeName(), kPrefabGroup, kPrefabKey));
        // A copy without a panel view is of no use, so it is destroyed rather than left under the
        // parent.
        if (copy != nullptr)
            eng::Object::Destroy(copy);
        co_return;
    }
    Adopt(copy);
}

void PanelOverlayHost::Adopt(eng::GameObject* copy) {
    if (IPanelView* made = view_.Take(copy)) {
        made->Initialize();
        // The view starts closed, and only after Initialize has run.
        made->Close();
    }
}

void PanelOverlayHost::Open() {
    IPanelView* shown = view();
    if (shown == nullptr)
        return;
    // The view opens before root becomes active, and Close hides root before closing the view, so
    // neither change happens under a root this host has just shown.
    shown->Open();
    UiExtensions::SetObjectActive(root.get(), true);
}

void PanelOverlayHost::Close() {
    UiExtensions::SetObjectActive(root.get(), false);
    if (IPanelView* shown = view())
        shown->Close();
}

// The answer comes from the view's own state, not from whether root is active.
bool PanelOverlayHost::IsOpen() const {
    const IPanelView* shown = view();
    return shown != nullptr && shown->IsOpen();
}

void PanelOverlayHost::Tick() {
    if (IPanelView* shown = view())
        shown->Tick();
}

}  // namespace game
