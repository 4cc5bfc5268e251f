#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class TileAnimation;

// An actor drawn by a set of frame-animated parts (each a TileAnimation: frames with millisecond durations,
// a loop flag and a speed divisor), without sprite motions. Event commands play the parts and wait while it
// is busy; the map view and the map scene's set-up put the parts at their end. While busy, every frame feeds
// each part the frame time in milliseconds and the actor stays busy while any part has not finished (one
// looping part keeps it busy until a reset or ClearBusy).
class FieldPartsActor : public FieldActor {
public:
    using Parts = std::vector<std::shared_ptr<TileAnimation>>;

    std::string TypeName() const override { return "FieldPartsActor"; }

    void SetParts(std::shared_ptr<Parts> parts) { parts_ = std::move(parts); }
    const std::shared_ptr<Parts>& GetParts() const { return parts_; }
    bool IsBusy() const override { return busy_; }
    void SetBusy(bool value) { busy_ = value; }
    void ClearBusy() { busy_ = false; }

    // An absent loop keeps each part's own default, an absent speed is divisor 1.
    void PlayAll(std::optional<bool> loop = std::nullopt, std::optional<float> speed = std::nullopt);
    // Mode 0 plays once, modes 1 and 2 loop, any other (or none) keeps the parts' defaults.
    void PlayAllByMode(std::optional<std::int32_t> mode = std::nullopt,
                       std::optional<float> speed = std::nullopt);
    // Every part started with its defaults and run through once (a part that does not loop ends on its last
    // frame).
    void ResetParts();
    // Every part run on by its whole duration.
    void CompleteParts();
    // t in [0, 1] of each part's duration: 0 resets, 1 ends, between seeks.
    void SetPhase(float t);
    // The frame of the first part; 0 without parts.
    std::int32_t GetFirstPartFrame() const;
    // The fewest cycles any part has played; an empty set is an error.
    std::int32_t GetMinPartValue() const;
    void Update() override;
    void Release() override;
    std::int32_t GetSortValue() const override { return 42; }

private:
    Parts& Require(const char* operation) const;

    std::shared_ptr<Parts> parts_;
    bool busy_ = false;
};

// An invisible box collider placed from a map record: a one-way passage open towards the directions of the
// record's direction mask (1 up, 2 right, 4 down, 8 left), shut towards every other and while inactive.
class FieldCollisionBox : public FieldActor {
public:
    std::string TypeName() const override { return "FieldCollisionBox"; }

    void Hide();
    void MarkHidden() { hidden_ = true; }
    void Show();
    bool IsHidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }
    eng::Vector2 GetBoxSize() const;
    // False while inactive; otherwise whether the mask holds the direction's bit (a direction other than
    // the four unit ones has none).
    bool IsOpenTowards(const eng::Vector2& direction) const;
    // A mover passes in a direction the box is open towards (the step's direction by the signs of its axes).
    bool LetsPass(const FieldActor& mover, const eng::Vector2& direction) const override;
    // The bit of a unit direction (0 for any other).
    static std::int32_t DirectionBit(const eng::Vector2& direction);

    eng::Ref<eng::BoxCollider2D> box;

private:
    bool hidden_ = false;
};

}  // namespace game
