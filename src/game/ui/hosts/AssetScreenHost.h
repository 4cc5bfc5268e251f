#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/hosts/IAssetScreen.h"

namespace game {

// Hosts the asset screen: makes it under the parent from the name table's prefab, opens it with a request's
// asset once that asset has loaded (busy until then, so nothing counts the screen as closed before it
// opened), steps it, and runs the opener's completion once when the screen no longer shows. Main thread
// only.
class AssetScreenHost : public MonoSingleton<AssetScreenHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "AssetScreen";

    eng::Ref<eng::Component> parent;

    // The UI scene root starts it: the prefab loaded over frames, then Load. A name table that names none is
    // one line and nothing is made; a prefab that does not come is one error.
    eng::Routine LoadRoutine();
    // Makes the screen from the loaded prefab and initialises it; a prefab missing or without the screen is
    // one error.
    void Load();
    // A request without an asset is the null-reference error.
    void Open(AssetScreenRequest request, std::function<void()> completion);
    void OpenWith(eng::Object* asset, const AssetScreenRequest& request);
    // Nothing while busy; otherwise the screen's frame, and once there is no screen or it no longer shows,
    // the completion runs, once.
    void Tick();
    bool IsOpen() const;
    bool IsBusy() const { return busy_; }
    // The generic accessor: the argument, as given.
    template <class T>
    T* GetPart(T* part) const {
        return part;
    }

    IAssetScreen* screen() const;
    // Keeps the object's asset screen; null (and none kept) when it has none.
    IAssetScreen* Attach(eng::GameObject* made);

    std::string TypeName() const override { return "AssetScreenHost"; }

private:
    void OpenLoaded(const std::string& group, const std::string& name);

    bool busy_ = false;
    eng::Ref<eng::GameObject> screenObject_;
    IAssetScreen* screen_ = nullptr;
    std::function<void()> completion_;
    AssetScreenRequest request_;
};

}  // namespace game
