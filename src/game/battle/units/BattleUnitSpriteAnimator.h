#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/sprites/SpriteFrameAnimation.h"
#include "game/system/debug/UnitAnimationFile.h"

namespace game {

// Plays a character unit's body frames on its battle sprite renderer: one-shot animations take 1.2 s and
// loops 0.4 s (a caller may change the duration right after starting one), the body turns by animation name,
// a mirrored body keeps its attached object on the other side, and the body material's texture offset and the
// body's local position are set through it. The owning view ticks it once a frame.
class BattleUnitSpriteAnimator : public SpriteFrameAnimation {
public:
    static constexpr float kOnceDuration = 1.2f;
    static constexpr float kLoopDuration = 0.4f;
    // The animation keys outside the motion-name table; texts of the animation data, none of them a name of
    // that table.
    static constexpr const char* kAnimDefault = "Stand";
    static constexpr const char* kAnimWalkForward = "WalkForward";
    static constexpr const char* kAnimWalkBack = "WalkBack";
    static constexpr const char* kAnimCast = "CastStart";
    static constexpr const char* kAnimChantStart = "ChantStart";
    // The motion shown turned like a walk back.
    static constexpr std::int32_t kTurnedMotionId = 61;

    // Forgets every animation and binds the body (and the object beside it, null for none); the body's
    // position and material offset are taken as they are.
    void Init(BattleSpriteRenderer* body, eng::Transform* attached, bool alternateFrames);
    void PlayOnce(const std::string& name);
    void PlayLoop(const std::string& name);
    // Registers every definition with its frames (or alternate frames) taken from the sprites by name; a name
    // the sprites lack is a data error, thrown before anything is added.
    void LoadAnimations(std::map<std::string, eng::Sprite*> sprites,
                        const std::vector<UnitAnimationDefinition>& definitions);
    // The same with the body animations the run's data brought (UnitAnimationFile::Current).
    void LoadAnimations(std::map<std::string, eng::Sprite*> sprites);
    // The facing, the attached object's side, then the frame clock.
    void Tick(float deltaSeconds) override;
    std::string GetCurrentFrameName() const;
    // The offsets of the view's two part layers at the current frame (a sprite unit view sets them).
    eng::Vector2 firstPartOffset{0.0f, 0.0f};
    eng::Vector2 secondPartOffset{0.0f, 0.0f};
    void ApplyFrame() override;
    void SetSprite(eng::Sprite* sprite) override;
    // Written to the body material only when it differs from the last one written.
    void SetTextureOffset(float x, float y);
    eng::Vector2 GetTextureOffset() const;
    void SetPosition(float x, float y);

    bool mirrored = false;
    // A value the actor stores beside the mirror flag (BattleUnitActor::SetAnimatorValue).
    std::int32_t value = 0;
    std::map<std::string, eng::Sprite*> spriteByName;
    eng::Vector2 bodyPosition;
    // Told every frame whether the body shows mirrored.
    std::function<void(bool)> attachedParts;
    eng::Vector3 attachedHome;
    bool useAlternateFrames = false;
    eng::Vector2 textureOffset;
    BattleSpriteRenderer* GetBody() const { return body_.get(); }

private:
    eng::Ref<BattleSpriteRenderer> body_;
    eng::Ref<eng::Transform> attached_;
};

}  // namespace game
