#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 7: jumps the actor along an arc of the given height to a tile (or in place, when it stands on the
// tile and the height is not 0), possibly onto another floor (0-based: engine layer floor + 9). A jump down
// draws with a sort offset of 100 per floor until it lands. A duration of 0 or less is an
// InvalidOperationException in Start; a taken landing spot makes the jump wait.
class JumpStep : public ActorRoutineStep {
public:
    using LayerListener = std::function<void(std::int32_t layer, FieldActor& actor)>;

    JumpStep(std::int32_t x, std::int32_t y, std::int32_t floor, float seconds, std::string motion,
             float arc);
    explicit JumpStep(const ActorRoutineStepRecord& record);

    // Keeps the map services, normalises the tile on looping maps and takes its world position on its floor.
    void Prepare(const FieldMapServices& map) override;
    bool Start(FieldActor* actor) override;
    // Lifts the visual by 4 × height × (t − t²) at the jump's progress t and ends when t reaches 1.
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;

    // Puts the actor on the floor: engine layer floor + 9, local z that layer's drawing order.
    static void SetLayer(std::int32_t floor, FieldActor& actor);

    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    std::int32_t layer = 0;
    float height = 0.0f;
    const FieldMapServices* mapServices = nullptr;
    eng::Vector3 target{};
    float sortOffset = 0.0f;
    bool inPlace = false;
    // Told (floor, actor) when the jump changes the actor's floor.
    LayerListener layerListener;

protected:
    // Runs when the jump has started, with the actor.
    virtual void OnBegin(FieldActor& /*actor*/) {}

private:
    // The floor change of a started jump, and the end of its Start.
    void EnterLayer(FieldActor& actor, std::int32_t current);
    bool Finish(FieldActor& actor);
};

}  // namespace game
