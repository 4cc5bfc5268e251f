/*
 * Drives a set of tile animations as one unit and answers whether a one-way box lets a mover
 * through. PlayAll starts the parts and sets the busy flag, and Update then advances them and
 * works the flag out again from their state. ResetParts, CompleteParts and SetPhase move the parts
 * directly and clear the flag. The collision box compares a step's direction with the mask in its
 * record.
 */
#include "game/field/actors/FieldPartsActor.h"

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/util/FieldConstants.h"

namespace game {

// The operation name goes into the error text, so callers pass their own method name. An empty set
// passes; just a missing one throws.
FieldPartsActor::Parts& FieldPartsActor::Require(const char* operation) const {
    if (parts_ == nullptr)
        throw eng::NullReferenceException(std::string("FieldPartsActor::") + operation + " on '" +
                                          gameObject()->name() + "' without parts");
    return *parts_;
}

void FieldPartsActor::PlayAll(std::optional<bool> loop, std::optional<float> speed) {
    for (const std::shared_ptr<TileAnimation>& part : Require("PlayAll")) {
        part->Override(loop, speed);
        part->Start();
    }
    // With an empty set the flag lasts until the next Update, which finds nothing running and
    // clears it.
    busy_ = true;
}

// An empty optional compares unequal to any number, so no mode falls through with loop unset.
void FieldPartsActor::PlayAllByMode(std::optional<std::int32_t> mode, std::optional<float> speed) {
    std::optional<bool> loop;
    if (mode == 0)
        loop = false;
    else if (mode == 1 || mode == 2)
        loop = true;
    PlayAll(loop, speed);
}

void FieldPartsActor::ResetParts() {
    for (const std::shared_ptr<TileAnimation>& part : Require("ResetParts")) {
        part->Start();
        // Drops the loop and speed that an earlier PlayAll may have set, so the advance below runs
        // with the part's defaults.
        part->Override(std::nullopt, std::nullopt);
        part->Advance(static_cast<float>(part->totalDuration));
    }
    busy_ = false;
}

// Unlike ResetParts, this neither restarts the parts nor drops their overrides; time runs on from
// where each part stands.
void FieldPartsActor::CompleteParts() {
    for (const std::shared_ptr<TileAnimation>& part : Require("CompleteParts"))
        part->Advance(static_cast<float>(part->totalDuration));
    busy_ = false;
}

void FieldPartsActor::SetPhase(float t) {
    // The clamp lets the exact comparisons with 0 and 1 below catch out-of-range input too: -0.5
    // resets and 1.7 ends. In between, t = 0.25 of an 800 ms part seeks to 200 ms.
    t = std::clamp(t, 0.0f, 1.0f);
    for (const std::shared_ptr<TileAnimation>& part : Require("SetPhase")) {
        if (t == 0.0f) {
            part->Reset();
            continue;
        }
        part->Start();
        part->Override(std::nullopt, std::nullopt);
        if (t == 1.0f)
            part->Advance(static_cast<float>(part->totalDuration));
        else
            part->Seek(t * static_cast<float>(part->totalDuration));
    }
    busy_ = false;
}

std::int32_t FieldPartsActor::GetFirstPartFrame() const {
    if (parts_ == nullptr || parts_->empty())
        return 0;
    return parts_->front()->CurrentFrameIndex();
}

std::int32_t FieldPartsActor::GetMinPartValue() const {
    const Parts& parts = Require("GetMinPartValue");
    if (parts.empty())
        throw eng::InvalidOperationException("FieldPartsActor::GetMinPartValue on '" + gameObject()->name() +
                                             "': the sequence contains no elements");
    // Starting from the largest value lets the first part's count replace it; counts of 3, 1 and 2
    // give 1.
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (const std::shared_ptr<TileAnimation>& part : parts)
        least = std::min(least, part->loopCount);
    return least;
}

void FieldPartsActor::Update() {
    FieldActor::Update();
    // Missing parts are tolerated here, where Require would throw, because Update also runs on an
    // actor that was given none.
    if (!busy_ || parts_ == nullptr)
        return;
    const float ms = eng::Time::deltaTime() * 1000.0f;
    bool running = false;
    for (const std::shared_ptr<TileAnimation>& part : *parts_) {
        part->Advance(ms);
        // Advance stands on its own line so that the short circuit skips just the IsFinished test
        // and no part misses its frame time.
        running = running || !part->IsFinished();
    }
    busy_ = running;
}

void FieldPartsActor::Release() {
    FieldActor::Release();
    parts_ = nullptr;
}

// The flag and the object's active state change together here and in Show; MarkHidden and
// SetHidden change the flag alone.
void FieldCollisionBox::Hide() {
    hidden_ = true;
    gameObject()->SetActive(false);
}

void FieldCollisionBox::Show() {
    gameObject()->SetActive(true);
    hidden_ = false;
}

eng::Vector2 FieldCollisionBox::GetBoxSize() const {
    if (!box)
        throw eng::NullReferenceException("FieldCollisionBox '" + gameObject()->name() + "' has no box");
    return box->size;
}

// The bit follows the index in FourDirections, so that order must match the mask's: index 2 gives
// 1 << 2 = 4, down.
std::int32_t FieldCollisionBox::DirectionBit(const eng::Vector2& direction) {
    const auto& directions = FieldConstants::FourDirections();
    for (std::size_t i = 0; i < directions.size(); ++i)
        if (directions[i] == direction)
            return 1 << i;
    return 0;
}

// The active test comes first, so an inactive box without a record answers false instead of
// throwing. With mask 5 (up and down), down gives 4 & 5 = 4, open, and right gives 2 & 5 = 0,
// shut.
bool FieldCollisionBox::IsOpenTowards(const eng::Vector2& direction) const {
    if (!gameObject()->activeInHierarchy())
        return false;
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    if (record == nullptr)
        throw eng::NullReferenceException("FieldCollisionBox '" + gameObject()->name() + "' has no record");
    return (DirectionBit(direction) & record->direction) != 0;
}

bool FieldCollisionBox::LetsPass(const FieldActor& /*mover*/, const eng::Vector2& direction) const {
    // Reduces a step of any length to unit axes, so (0, -3.5) becomes (0, -1). A diagonal step
    // becomes something like (1, 1), which has no bit and does not pass.
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    return GetEntityData() != nullptr && IsOpenTowards({sign(direction.x), sign(direction.y)});
}

}  // namespace game
