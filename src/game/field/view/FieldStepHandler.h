#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class FieldActor;
class FieldEventRunner;
class ColorFlashPlayer;
class OwnedCharacter;

// What the end-of-step handlers act on: the party's members (through the field map), sounds, and the event
// runner. The field step controller implements it, so the handlers never touch the party themselves.
class PartyEffectSink {
public:
    virtual ~PartyEffectSink() = default;
    virtual void ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) = 0;
    virtual void ApplyMemberLoss(std::int32_t memberId, std::int32_t amount) = 0;
    virtual void ApplyMemberValue(std::int32_t memberId, std::int32_t amount) = 0;
    virtual void PlaySound(std::int32_t soundId) = 0;
    virtual FieldEventRunner* GetEventRunner() const = 0;
    virtual const std::vector<std::shared_ptr<OwnedCharacter>>& GetParty() = 0;
};

// One check of the end-of-step pipeline (a damage floor, conditions, object touches, encounters). The
// kind steers the floor walk of the step controller: 0 asks the field rules for the floor effect, 1 stops
// the walk before the next kind-4 handler.
class FieldStepHandler {
public:
    virtual ~FieldStepHandler() = default;
    virtual void Initialize() {}
    virtual std::int32_t GetKind() const = 0;
    // Evaluates the step at the cell; true when the handler fired.
    virtual bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) = 0;
    // Plays what a fired check left pending; false stops the handlers after it for this step.
    virtual bool Apply(PartyEffectSink& /*sink*/, FieldActor& /*actor*/) { return true; }
    virtual void Clear() {}
    // The step controller's flash player, for handlers that flash the player (borrowed; null drops it).
    virtual void SetFlashPlayer(ColorFlashPlayer* /*player*/) {}
};

}  // namespace game
