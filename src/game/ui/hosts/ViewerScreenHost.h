#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

class IViewerScreen;

// Loads the viewer screen under its parent (the name table's prefab) and forwards open, close, update and
// is-open to it. A prefab that does not come or holds no viewer screen ends the load with an error.
class ViewerScreenHost : public MonoSingleton<ViewerScreenHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "ViewerScreen";

    eng::Ref<eng::Component> parent;

    // The screen made, set up and reset; a frame; the end.
    eng::Routine LoadRoutine();
    // Clears the loaded flag, runs LoadRoutine, sets the flag and calls the callback (also after a failed
    // load: IsLoaded stays, and the screen is then null).
    eng::Routine LoadRoutineWith(std::function<void()> done);
    void Open(std::any data, std::int32_t value);
    void Close();
    // Whenever there is a screen.
    void Tick();
    bool IsOpen() const;
    bool IsLoaded() const { return loaded_; }

    IViewerScreen* screen() const;
    // Keeps the object's viewer screen as the host's screen; null (and no screen kept) when it has none.
    IViewerScreen* Attach(eng::GameObject* made);

    std::string TypeName() const override { return "ViewerScreenHost"; }

private:
    IViewerScreen& Required() const;
    eng::Ref<eng::GameObject> screenObject_;
    IViewerScreen* screen_ = nullptr;
    bool loaded_ = false;
};

}  // namespace game
