#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace eng {
class Component;
class Texture;
}  // namespace eng

namespace game {

// The map as the step controller, the encounter checker, the field event host and the triggers ask it:
// conversions between world positions and cells, and the notifications those users send back. The field
// map controller implements it; each user holds it as "map queries" and does nothing without one.
class FieldMapQueries {
public:
    virtual ~FieldMapQueries() = default;

    // The cell under a world position (tile x, tile y; callers truncate towards zero) and the world position
    // of a cell's centre (z the drawing order of the cell's floor).
    virtual eng::Vector2 WorldToCell(const eng::Vector3& world) const = 0;
    virtual eng::Vector3 CellToWorld(const eng::Vector2& cell) const = 0;

    // The end of a step touched a map object; a touched object of kind 3 names its target id.
    virtual void OnObjectTouched(eng::Component* object) = 0;
    virtual void OnTargetTouched(std::int32_t targetId) = 0;

    // The encounter checker: the special area state changed; the playing music does not match it.
    virtual void OnSpecialAreaChanged() = 0;
    virtual void OnAreaMusicMismatch() = 0;

    // The triggers: the running event's value (none clears it), its end, its result and a position action.
    virtual void SetEventValue(std::optional<std::int32_t> value) = 0;
    virtual void OnEventEnded() = 0;
    virtual void OnEventResult(bool success, std::int32_t resultType) = 0;
    virtual void OnPositionAction() = 0;

    // The event host: the script text of an event (none when the map has no such script), and a request
    // parked until the player's step ends (the callback runs then; the answer is whether it was parked).
    virtual std::optional<std::string> GetScriptText(const std::string& eventName) = 0;
    virtual bool DeferUntilStepEnd(std::function<void()> callback) = 0;

    // The battle entry: the transition used when a battle names none, and the capture of the screen it
    // wipes (null when nothing could be captured). Before capturing, the adjuster may change the capture's
    // layers (target, from the source) and its scale (value), given the transition's factor.
    using CaptureAdjuster =
        std::function<void(float factor, std::int32_t source, std::int32_t& target, float& value)>;
    virtual std::int32_t GetDefaultTransitionId() const = 0;
    virtual eng::Texture* CaptureTransitionTexture(float factor, bool entryFlag,
                                                   const CaptureAdjuster& adjuster) = 0;

    // The party leaves through the map link of the key (its object name) towards the target map: the
    // field's map-list hand-over (the map history). Nothing by default.
    virtual void OnMapLinkUsed(std::int32_t /*targetMapId*/, const std::string& /*key*/) {}
};

}  // namespace game
