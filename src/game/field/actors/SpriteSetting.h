#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"

namespace game {

// What a field character shows: nothing (kHidden), its default sprite (kDefault) or a sprite of its atlas
// by name (kNamed).
class SpriteSetting {
public:
    static constexpr std::int32_t kHidden = 0;
    static constexpr std::int32_t kDefault = 1;
    static constexpr std::int32_t kNamed = 2;

    // A mode outside the three, an atlas that is missing or released and an empty name are warned about
    // (with the reason) and leave what was stored so far; for kNamed the sprite is the atlas's sprite of
    // that name (null when it has none).
    void Set(std::int32_t newMode, const std::string& spriteName, const SpriteAnimationPlayer* atlas);

    std::int32_t mode = kHidden;
    eng::Ref<eng::Sprite> sprite;
};

// Switches a sprite renderer between hidden, its default sprite and a setting's named sprite.
class SpriteSwitcher : public eng::MonoBehaviour {
public:
    // Stores the setting and shows it; NullReferenceException for no setting.
    void Apply(SpriteSetting* value);
    // Shows the stored setting again; NullReferenceException without one.
    void Refresh();
    // Hides the renderer.
    void Hide();
    std::string TypeName() const override { return "SpriteSwitcher"; }

    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::Sprite> defaultSprite;
    SpriteSetting* setting = nullptr;
};

// Destroys the material its renderer made for itself, when the object that drew with it goes.
class MaterialReleaser : public eng::MonoBehaviour {
public:
    // Destroys the renderer's own material at once (nothing without a renderer, or when the renderer only
    // shares a material); the renderer makes a new one when it is asked for its material again.
    void Release();
    std::string TypeName() const override { return "MaterialReleaser"; }

    eng::Ref<eng::Renderer> renderer;
};

}  // namespace game
