#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

// A character's appearance on a map, as the map builder caches it per group and key: its id, what it shows
// (its sprite setting) and its graphics, an animation player (an animated character; null when its sprite
// asset was missing) or a sprite set (a plain character). It owns the player and the setting's sprite;
// the sprite set is a loaded asset and is only dropped.
class FieldCharacterObject {
public:
    FieldCharacterObject(std::int32_t characterId, std::shared_ptr<SpriteSetting> spriteSetting,
                         std::shared_ptr<SpriteAnimationPlayer> player)
        : animationPlayer(std::move(player)), setting(std::move(spriteSetting)), id_(characterId) {}
    FieldCharacterObject(std::int32_t characterId, std::shared_ptr<SpriteSetting> spriteSetting,
                         eng::Object* sprites)
        : setting(std::move(spriteSetting)), spriteSet(sprites), id_(characterId) {}

    std::int32_t GetId() const { return id_; }

    // Releases the player, drops the sprite set and clears the setting's sprite (the setting keeps its mode
    // for those that hold it); a second call finds nothing to do.
    void Dispose() {
        if (animationPlayer != nullptr)
            animationPlayer->Release();
        animationPlayer.reset();
        spriteSet = nullptr;
        if (setting != nullptr)
            setting->sprite = nullptr;
        setting.reset();
    }

    std::shared_ptr<SpriteAnimationPlayer> animationPlayer;
    std::shared_ptr<SpriteSetting> setting;
    eng::Ref<eng::Object> spriteSet;

private:
    std::int32_t id_;
};

}  // namespace game
