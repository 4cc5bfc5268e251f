#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/IPlayStatsView.h"

namespace eng {
class GameObject;
}

namespace game {

// Hosts the play statistics overlay: its loading routine makes the overlay once from the name table's
// prefab under the parent, sets it up and closes it (a game whose name table names none logs one line and
// has none). Opening opens the overlay and reveals the screen over the fade duration; closing closes it and
// fades the same way, then calls the given action back. While the overlay reports open the host steps it
// every frame. Without an overlay every call does nothing. Main thread only.
class PlayStatsHost : public MonoSingleton<PlayStatsHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "PlayStatsOverlay";
    static constexpr float kFadeSeconds = 0.5f;

    // Scene setting: the overlay is made under it (under the host itself when unset).
    eng::Ref<eng::GameObject> parent;

    eng::Routine LoadRoutine();
    void Open();
    void Close(std::function<void()> onClosed = nullptr);
    void Tick();
    bool IsOpen() const;

    IPlayStatsView* view() const { return view_.get(); }
    // Takes the overlay of a copy made elsewhere (tests, tools), sets it up and closes it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "PlayStatsHost"; }

private:
    ViewSlot<IPlayStatsView> view_;
};

}  // namespace game
