#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"

namespace game {

class FieldActorMarker;
class FieldObjectData;

// How the talk target tracker sees one of the map's actors: its view (whether it is active and enabled,
// where it stands, the map record it carries), its marker and what the actor does when the player faces it.
// The field map controller wraps its actors in these. Positions are in units (16 per tile).
class TalkTargetActor {
public:
    // The actor kind that faces every way at once and is never turned.
    static constexpr std::int32_t kNoTurnKind = 15;

    virtual ~TalkTargetActor() = default;

    // Whether the view component is active and enabled.
    virtual bool IsViewActive() const = 0;
    // The view's local position (its transform's), and its world position.
    virtual eng::Vector3 GetLocalPosition() const = 0;
    virtual eng::Vector3 GetWorldPosition() const = 0;
    // The map record of the view; none is an error for the tracker.
    virtual const FieldObjectData* GetRecord() const = 0;
    // The marker that shows the attention and idle states; none is an error for the tracker.
    virtual FieldActorMarker* GetMarker() const = 0;

    // Whether the actor reacts to the player already (it keeps its attention while it does).
    virtual bool IsReacting() const = 0;
    // Whether the actor may react at all now.
    virtual bool CanReact() const = 0;
    // Whether the actor reacts to a player on another floor height.
    virtual bool IgnoresHeight() const = 0;
    virtual std::int32_t GetKind() const = 0;
    // Turns the actor by the signs (-1, 0, 1) of each axis; answers whether it turned.
    virtual bool TurnToDirection(const eng::Vector2& signs) = 0;
    // Faces the actor along the vector towards the player.
    virtual void FaceTowards(const eng::Vector2& towardsPlayer) = 0;
    // The actor stops paying attention.
    virtual void Release() = 0;
    virtual void SetMode(std::int32_t mode) = 0;
};

using TalkTargetActorPtr = std::shared_ptr<TalkTargetActor>;

// A counter on the map: a rectangle of whole tiles, centred on its world position, across which the people
// behind it may be talked to.
struct CounterArea {
    eng::Vector3 position;
    std::int32_t widthTiles = 1;
    std::int32_t heightTiles = 1;

    // The point lies at the counter's height and strictly inside its rectangle.
    bool Contains(const eng::Vector3& point) const {
        const float halfWidth = static_cast<float>(widthTiles) * 16.0f / 2.0f;
        const float halfHeight = static_cast<float>(heightTiles) * 16.0f / 2.0f;
        const float dx = point.x - position.x;
        const float dy = point.y - position.y;
        return point.z == position.z && dx < halfWidth && -dx < halfWidth && dy < halfHeight &&
               -dy < halfHeight;
    }
};

}  // namespace game
