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

// Owns a two-state battle window kept outside the battle scene: its group is loaded on demand, its prefab
// copied under the parent, initialised and hidden; open, close, the open test and the frame update are
// forwarded to it once loaded (before that, commands do nothing and the test answers false). The window
// has Init, Open (value), Close, IsOpen and Update.
template <class Window>
class ToggleWindowLoader {
public:
    ToggleWindowLoader(std::string group, std::string prefabName)
        : group_(std::move(group)), prefabName_(std::move(prefabName)) {}

    void LoadGroup() const { StartPrefabGroupLoad(group_); }
    bool IsGroupLoaded() const {
        return AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(group_);
    }
    void Load(eng::GameObject* parent) {
        if (loaded_)
            return;
        parent_ = parent;
        std::weak_ptr<bool> alive = alive_;
        StartWindowGroupLoad("ToggleWindowLoader", {{group_, prefabName_}}, [this, alive](bool arrived) {
            if (arrived && !alive.expired())
                OnLoaded();
        });
    }
    void InstantiateIfMissing() {
        if (window_)
            return;
        window_ = WindowLoaderParts::CopyReady<Window>(group_, prefabName_, parent_.get());
    }
    void OnLoaded() {
        InstantiateIfMissing();
        loaded_ = true;
    }

    void Open(std::int32_t value) {
        if (loaded_ && window_)
            window_->Open(value);
    }
    void Close() {
        if (window_)
            window_->Close();
    }
    bool IsOpen() const { return window_ && window_->IsOpen(); }
    void Update() {
        if (loaded_ && window_)
            window_->Update();
    }
    bool IsLoaded() const { return loaded_; }
    Window* GetWindow() const { return window_.get(); }

private:
    std::string group_;
    std::string prefabName_;
    eng::Ref<Window> window_;
    eng::Ref<eng::GameObject> parent_;
    bool loaded_ = false;
    WindowLoaderParts::AliveToken alive_ = WindowLoaderParts::MakeToken();
};

}  // namespace game
