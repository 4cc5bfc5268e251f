#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/assets/WindowGroupLoad.h"
#include "game/system/assets/WindowLoaderParts.h"

namespace game {

// Owns a pop-up battle window kept outside the battle scene: its group is loaded on demand and its prefab
// (named by joining two parts) copied under the parent, initialised and hidden; the frame update, the open
// test and the window's two two-argument operations are forwarded (before that: nothing, false and 0). The
// window has Init, Update, IsOpen, Command (a, b) and Query (a, b).
template <class Window>
class SinglePopupLoader {
public:
    SinglePopupLoader(std::string group, const std::string& prefabStem, const std::string& prefabSuffix)
        : group_(std::move(group)), prefabName_(prefabStem + prefabSuffix) {}

    void LoadGroup() const { StartPrefabGroupLoad(group_); }
    bool IsGroupLoaded() const {
        return AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(group_);
    }
    eng::Coroutine Load(eng::GameObject* parent) {
        parent_ = parent;
        std::weak_ptr<bool> alive = alive_;
        return StartWindowGroupLoad("SinglePopupLoader", {{group_, prefabName_}},
                                    [this, alive](bool arrived) {
                                        if (arrived && !alive.expired())
                                            OnLoaded();
                                    });
    }
    void InstantiateIfMissing() {
        if (window_)
            return;
        window_ = WindowLoaderParts::CopyReady<Window>(group_, prefabName_, parent_.get());
    }
    void OnLoaded() { InstantiateIfMissing(); }

    void Update() {
        if (window_)
            window_->Update();
    }
    bool IsOpen() const { return window_ && window_->IsOpen(); }
    void Command(std::int32_t a, std::int32_t b) {
        if (window_)
            window_->Command(a, b);
    }
    std::int32_t Query(std::int32_t a, std::int32_t b) const { return window_ ? window_->Query(a, b) : 0; }
    Window* GetWindow() const { return window_.get(); }

private:
    std::string group_;
    std::string prefabName_;
    eng::Ref<Window> window_;
    eng::Ref<eng::GameObject> parent_;
    WindowLoaderParts::AliveToken alive_ = WindowLoaderParts::MakeToken();
};

}  // namespace game
