#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// An on/off switch of the menus: its image shows the on or the off sprite. A switch with a lock key other
// than the free key refuses a press with the refusal sound. Listeners hear (toggled by the player, now on).
// Main thread only.
class SwitchToggle : public eng::MonoBehaviour {
public:
    using Listener = std::function<void(bool toggled, bool on)>;
    static constexpr const char* kFreeKey = "free";

    bool IsOn() const;
    virtual void Set(bool on);
    virtual void Toggle(bool silent);
    void Press();
    void AddListener(Listener listener) { onChanged.push_back(std::move(listener)); }

    std::string TypeName() const override { return "SwitchToggle"; }

    eng::Ref<eng::Image> image;
    eng::Ref<eng::Sprite> onSprite;
    eng::Ref<eng::Sprite> offSprite;
    std::string lockKey;
    std::vector<Listener> onChanged;

protected:
    void Raise(bool toggled);
};

}  // namespace game
