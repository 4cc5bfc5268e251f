#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/assets/WindowGroupLoad.h"
#include "game/system/assets/WindowLoaderParts.h"

namespace game {

// Owns a pair of mode windows, sides 1 and 2, both copies of the second group's prefab: the second group is
// loaded first, then the first; once both are in, each side is copied under the parent, initialised and
// hidden. Open, close, the busy test and the frame update go to one side (only sides 1 and 2; a busy test of
// any other side or before loading answers false). The window has Init, Open (mode, value), Close, IsBusy
// and Update.
template <class Window>
class PairedWindowLoader {
public:
    PairedWindowLoader(std::string group, std::string secondGroup, std::string prefabName)
        : group_(std::move(group)),
          secondGroup_(std::move(secondGroup)),
          prefabName_(std::move(prefabName)) {}

    void LoadGroup() const {
        StartPrefabGroupLoad(secondGroup_);
        StartPrefabGroupLoad(group_);
    }
    bool IsGroupLoaded() const {
        return AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(secondGroup_) &&
               AssetLoader::Instance()->IsGroupLoaded(group_);
    }
    void Load(eng::GameObject* parent) {
        if (loaded_)
            return;
        parent_ = parent;
        std::weak_ptr<bool> alive = alive_;
        // Only the second group holds the prefab: the first is loaded for what the windows show.
        StartWindowGroupLoad("PairedWindowLoader", {{secondGroup_, prefabName_}, {group_, ""}},
                             [this, alive](bool arrived) {
                                 if (arrived && !alive.expired())
                                     OnLoaded();
                             });
    }
    void InstantiateIfMissing() {
        for (eng::Ref<Window>* side : {&first_, &second_}) {
            if (*side)
                continue;
            *side = WindowLoaderParts::CopyReady<Window>(secondGroup_, prefabName_, parent_.get());
        }
    }
    void OnLoaded() {
        InstantiateIfMissing();
        loaded_ = true;
    }

    void Open(std::int32_t mode, std::int32_t value, std::int32_t side) {
        if (Window* window = Side(side); loaded_ && window != nullptr)
            window->Open(mode, value);
    }
    void Close(std::int32_t side) {
        if (Window* window = Side(side))
            window->Close();
    }
    bool IsBusy(std::int32_t side) const {
        const Window* window = Side(side);
        return window != nullptr && window->IsBusy();
    }
    void Update() {
        if (!loaded_)
            return;
        for (std::int32_t side : {1, 2})
            if (Window* window = Side(side))
                window->Update();
    }
    void Unload() {
        loaded_ = false;
        for (eng::Ref<Window>* side : {&first_, &second_}) {
            if (*side && (*side)->gameObject() != nullptr)
                eng::Object::DestroyImmediate((*side)->gameObject());
            *side = nullptr;
        }
    }
    bool IsLoaded() const { return loaded_; }
    Window* Side(std::int32_t side) const {
        return side == 1 ? first_.get() : side == 2 ? second_.get() : nullptr;
    }

private:
    std::string group_;
    std::string secondGroup_;
    std::string prefabName_;
    eng::Ref<Window> first_;
    eng::Ref<Window> second_;
    eng::Ref<eng::GameObject> parent_;
    bool loaded_ = false;
    WindowLoaderParts::AliveToken alive_ = WindowLoaderParts::MakeToken();
};

}  // namespace game
