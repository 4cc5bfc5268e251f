#pragma once

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

// What the battle window loaders share: the window prefab of a loaded group copied under the parent (placed
// within it), hidden until it is opened, and the token that tells a load's end whether its loader still
// exists (a load runs on the asset loader, whatever becomes of the loader that asked).
class WindowLoaderParts {
public:
    // The copy's window component. A prefab the group lacks is the registry's FileNotFoundException; one
    // that is not loaded, or a copy without the window, is an InvalidOperationException naming it.
    template <class Window>
    static Window* Copy(const std::string& group, const std::string& prefabName, eng::GameObject* parent) {
        eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, prefabName);
        if (prefab == nullptr)
            throw eng::InvalidOperationException("window loader: the prefab '" + prefabName + "' of group '" +
                                                 group + "' is not loaded");
        eng::GameObject* copy = eng::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr);
        auto* window = copy->GetComponent<Window>();
        if (window == nullptr)
            throw eng::InvalidOperationException("window loader: the prefab '" + prefabName + "' of group '" +
                                                 group + "' has no window component");
        return window;
    }
    static void Hide(eng::Component* window) { UiExtensions::SetComponentActive(window, false); }
    // A copy as the loaders keep it: initialised, then hidden until it is opened.
    template <class Window>
    static Window* CopyReady(const std::string& group, const std::string& prefabName,
                             eng::GameObject* parent) {
        Window* window = Copy<Window>(group, prefabName, parent);
        window->Init();
        Hide(window);
        return window;
    }
    using AliveToken = std::shared_ptr<bool>;
    static AliveToken MakeToken() { return std::make_shared<bool>(true); }
};

}  // namespace game
