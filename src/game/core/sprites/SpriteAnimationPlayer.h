#pragma once

#include <memory>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/AtlasSpriteIndex.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/core/sprites/SpriteFrameAnimation.h"

namespace game {

// The animation player of an animated character: its atlas's sprites copied out by name, its parsed
// animation document (kept as given) and the frame animator that plays them.
class SpriteAnimationPlayer {
public:
    SpriteAnimationPlayer(eng::SpriteAtlas* spriteAsset, std::shared_ptr<const void> animationDocument)
        : sprites_(std::make_unique<AtlasSpriteIndex>(spriteAsset)),
          document_(std::move(animationDocument)) {}

    // The sprite of that name, or null (also after Release).
    eng::Sprite* FindSprite(const std::string& name) const {
        return sprites_ != nullptr ? sprites_->GetSprite(name) : nullptr;
    }
    AtlasSpriteIndex* GetSprites() const { return sprites_.get(); }
    SpriteFrameAnimation& GetAnimator() { return animator_; }
    const std::shared_ptr<const void>& GetDocument() const { return document_; }
    bool IsReleased() const { return sprites_ == nullptr; }

    // The character's motions (its clips), read from its animation document; null until they are.
    std::shared_ptr<const SpriteClipTable> clips;

    // Destroys every copied sprite, drops the table and the document.
    void Release() {
        if (sprites_ != nullptr)
            sprites_->Release();
        sprites_.reset();
        document_.reset();
    }

private:
    std::unique_ptr<AtlasSpriteIndex> sprites_;
    std::shared_ptr<const void> document_;
    SpriteFrameAnimation animator_;
};

}  // namespace game
