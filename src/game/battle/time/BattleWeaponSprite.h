#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/battle/time/ReactionSpriteSet.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

class MasterRecord;

// The weapon of one hand of a party unit's view. A weapon id names an `equipment` record (int 34 its look:
// a table88 set whose table52 entries are the look's frames); an id without a record falls back to the first
// record of int 2 equal to 2. Setting a weapon always clears the image and, for a new id, starts the look's
// loads, which PollLoading advances: its frames, and the named sprites below that the look's group holds
// (the attacks show them by name: GetSprite reads only what has loaded). A frame is shown at its layout
// (offset, rotation, anchor); a swing shows the trail segments one after another in overlapping windows.
class BattleWeaponSprite : public eng::MonoBehaviour {
public:
    // The sprite of every trail segment.
    static constexpr const char* kTrailSpriteName = "reaction_trail";
    // The sprite names of the hand's two grips and of a strike's slash.
    static constexpr const char* kGripSpriteA = "grip_a";
    static constexpr const char* kGripSpriteC = "grip_c";
    static constexpr const char* kSlashSprite = "slash";

    struct Window {
        float start = 0.0f;
        float end = 0.0f;
    };

    BattleWeaponSprite();
    ~BattleWeaponSprite() override;

    void SetWeapon(std::int32_t weaponId);
    // True without a look.
    bool IsLoaded() const { return spriteSet == nullptr || spriteSet->IsLoaded(); }
    virtual void PollLoading();
    // 1 and 0 without a look.
    std::int32_t GetLookKind() const { return spriteSet != nullptr ? spriteSet->GetLookKind() : 1; }
    std::int32_t GetFrameGroup() const { return spriteSet != nullptr ? spriteSet->GetFrameGroup() : 0; }

    void ShowFirstFrame(std::optional<eng::Vector3> base = std::nullopt) { ShowFrame(1, 0, base); }
    void ShowSecondFrame(std::optional<eng::Vector3> base = std::nullopt) { ShowFrame(2, 1, base); }
    void Place(eng::Vector2 offset, std::int32_t rotation, eng::Vector2 anchor,
               std::optional<eng::Vector3> base = std::nullopt);
    void ShowNamedSprite(const std::string& name);
    void ShowFrameSprite(std::int32_t index);
    eng::Sprite* GetSprite(const std::string& name) const;
    void SetSprite(eng::Sprite* sprite);
    void ClearSprites();
    void SetSegmentSprites();

    void StartSwing(float duration);
    void UpdateSwing();
    void Update() override { UpdateSwing(); }
    bool IsSwingActive() const { return swingActive_; }
    const std::vector<Window>& GetSegmentWindows() const { return segmentWindows_; }

    std::int32_t GetWeaponId() const { return weaponId_; }
    const MasterRecord* GetWeaponRecord() const { return weaponRecord_; }

    std::unique_ptr<ReactionSpriteSet> spriteSet;
    eng::Ref<eng::SpriteRenderer> renderer;
    std::vector<eng::Ref<eng::SpriteRenderer>> segments;
    // When not empty, frames show this named image instead of their own.
    std::string spriteName;
    std::int32_t counter = 0;
    std::string TypeName() const override { return "BattleWeaponSprite"; }

private:
    void ShowFrame(std::int32_t number, std::int32_t index, std::optional<eng::Vector3> base);

    const MasterRecord* weaponRecord_ = nullptr;
    std::int32_t weaponId_ = 0;
    std::vector<Window> segmentWindows_;
    bool swingActive_ = false;
    float swingDuration_ = 0.0f;
    float swingElapsed_ = 0.0f;
    eng::Vector3 restPosition_;
    eng::Quaternion restRotation_;
};

}  // namespace game
