#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleSpriteRenderer;
class EffectActionContext;
class EffectTrack;

// The root of one played effect: it owns the effect tracks of its object tree, sets them up with the
// action's sprites and ticks them every frame on the effect's own clock (forward, or backwards when
// reversed), then their late pass. A suppressed track destroys the effect at once. Done once no track has
// work left. Its sounds are due twice: the first hit at set-up (with the side code of the object that starts
// first, 4 without objects) and the later hit once the clock reaches the latest hit time an object of the
// tree gives (with that object's side code; none when no object gives one). Both go to the sound callback
// with the actor and the first target.
class EffectRoot : public eng::MonoBehaviour {
public:
    // Called with the two sprites, the kind and whether it is the first hit when the effect's sound is due.
    using SoundCallback =
        std::function<void(BattleSpriteRenderer*, BattleSpriteRenderer*, std::int32_t, bool)>;

    // The first target stands for a missing actor sprite. Every track is set up (after the anchor
    // replacement when `replaceAnchor` is set) with the targets and gets the context.
    void Setup(BattleSpriteRenderer* actorSprite, std::vector<BattleSpriteRenderer*> targetSprites,
               std::vector<BattleSpriteRenderer*> partySprites, std::int32_t playOption, SoundCallback sound,
               EffectActionContext* context = nullptr);
    void Update() override;
    void SetSprites(const std::vector<BattleSpriteRenderer*>& sprites);
    void SetTarget(eng::GameObject* target);
    bool IsDone() const { return done; }
    bool IsSetUp() const { return setUp_; }
    float GetClock() const { return clock_; }
    std::vector<EffectTrack*> GetTracks() const;

    // Plays the tracks backwards from their ends.
    bool reverse = false;
    // Turns anchor code 3 of the tracks into 2 at set-up.
    bool replaceAnchor = false;
    bool done = false;
    std::string TypeName() const override { return "EffectRoot"; }

private:
    void PrepareSounds(BattleSpriteRenderer* target);

    BattleSpriteRenderer* actorSprite_ = nullptr;
    BattleSpriteRenderer* soundTarget_ = nullptr;
    SoundCallback sound_;
    float hitTime_ = 0.0f;
    std::int32_t hitKind_ = 0;
    bool hitDue_ = false;
    bool setUp_ = false;
    float clock_ = 0.0f;
};

}  // namespace game
