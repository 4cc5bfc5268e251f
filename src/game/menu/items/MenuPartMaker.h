#pragma once

#include <functional>
#include <map>
#include <string>

namespace eng {
class GameObject;
}

namespace game::items {

// Makes the parts of the pointer-driven field menu (pages, bar, buttons, side part) by key, under a parent:
// a builder registered for the key builds the part in code; otherwise the key's prefab name comes from the
// asset-name table's common UI group and the loaded prefab is copied. Null when neither gives a part (the
// caller skips it). One per engine. Main thread only.
class MenuPartMaker {
public:
    using Builder = std::function<void(eng::GameObject* root)>;

    // The common UI group of the asset-name table and the object registry.
    static constexpr const char* kGroup = "ui_parts";

    // The running engine's maker.
    static MenuPartMaker& Instance();

    // Replaces an earlier builder of the key.
    void Register(const std::string& key, Builder builder);
    bool IsRegistered(const std::string& key) const { return builders_.contains(key); }
    eng::GameObject* Make(const std::string& key, eng::GameObject* parent) const;

    // The part's component of type T, or null when the part or its component is missing.
    template <class T>
    T* MakePart(const std::string& key, eng::GameObject* parent) const;

private:
    eng::GameObject* MakeFromPrefab(const std::string& key, eng::GameObject* parent) const;

    std::map<std::string, Builder> builders_;
};

}  // namespace game::items

#include "engine/core/GameObject.h"

namespace game::items {

template <class T>
T* MenuPartMaker::MakePart(const std::string& key, eng::GameObject* parent) const {
    eng::GameObject* made = Make(key, parent);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}

}  // namespace game::items
