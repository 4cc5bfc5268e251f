#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/UiExtensions.h"
#include "game/core/ViewSlot.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

// The panel view of an overlay manager and the calls every manager forwards to it; each does nothing while
// the view has not been made. Main thread only.
template <class Panel>
class OverlayPanelSlot {
public:
    Panel* get() const { return view_.get(); }
    explicit operator bool() const { return static_cast<bool>(view_); }

    // Copies the prefab the name table names for group and key under the parent (loading it over frames on
    // the host when it is not loaded yet), keeps its panel and initialises it. A name table naming none (the
    // overlay is not part of this game) is one log line; a named prefab that does not load or has no panel
    // is one error.
    void Load(eng::MonoBehaviour& host, const std::string& owner, const std::string& group,
              const std::string& key, eng::GameObject* parent) {
        if (NameMapTable::Instance().GetName<eng::GameObject>(group, key).empty()) {
            Log::Instance().Write(LogLevel::General,
                                  fmt::format("{}: the name table names no panel for {}/{}; "
                                              "it shows nothing",
                                              owner, group, key));
            return;
        }
        host.StartCoroutine(Make(owner, group, key, eng::Ref<eng::GameObject>(parent)));
    }
    // Keeps the copy's panel (none: the copy goes).
    Panel* Take(eng::GameObject* copy) { return view_.Take(copy); }

    void ShowView() const { UiExtensions::SetComponentActive(view_.component(), true); }
    // The panel stopped (its label emptied, state 0) and the view hidden.
    void Hide() const {
        if (Panel* panel = get()) {
            panel->Stop();
            UiExtensions::SetComponentActive(view_.component(), false);
        }
    }
    bool IsBusy() const { return get() != nullptr && get()->IsBusy(); }
    bool IsDone() const { return get() != nullptr && get()->IsDone(); }
    void Tick() const {
        if (Panel* panel = get())
            panel->Tick();
    }

private:
    eng::Routine Make(std::string owner, std::string group, std::string key,
                      eng::Ref<eng::GameObject> parent) {
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadNamedPrefabOverFrames(owner, group, key, loaded);
        if (!*loaded || view_)
            co_return;
        if (Panel* made = Take(CopyNamedPrefab(group, key, parent.get())))
            made->Initialize();
        else
            eng::Debug::LogError(
                fmt::format("{}: no panel from the prefab {}/{}; it shows nothing", owner, group, key));
    }

    ViewSlot<Panel> view_;
};

}  // namespace game
