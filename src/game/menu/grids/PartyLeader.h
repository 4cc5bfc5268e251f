#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/menu/grids/WalkingCharacter.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
struct ViewerLayoutRecord;
}  // namespace game

namespace game::grids {

class FloatingSpriteField;

// The character in the middle of the walking scene. A walker and the leader talk only through the flags
// below and the backdrop's pause flag: the walker sets arrived, leap-near and change-arrived/-done, the
// leader answers by setting answered and stands. Between meetings it walks in place (state 0); states 1 to 5
// are its answers. The scene runs Begin from its own start and FrameUpdate once a frame (the engine does
// not). Main thread only.
class PartyLeader : public WalkingCharacter {
public:
    PartyLeader();
    ~PartyLeader() override;

    // Finds a loaded sprite by group and name; null when it is not there.
    using SpriteLookup = std::function<eng::Sprite*(const std::string& group, const std::string& name)>;

    // The leader table's rows in table order (their character ids): the k-th row for a uniform k in
    // [0, rows), so the table's keys need not run 1 to N; 0 for an empty table.
    static std::int32_t PickCharacter(const std::vector<std::int32_t>& characterIds);
    // A new set from the layout with the character's poses found in its sprite group; a pose the group
    // lacks is left out with one warning naming it. Character 0 (none picked) keeps the set as it is.
    void LoadSprites(const ViewerLayoutRecord& layout, const std::string& group, std::int32_t character,
                     const SpriteLookup& lookup);
    // Builds the states, enters state 0 and lifts the image as the walkers are.
    void Begin();
    // States -1, 0 (walk in place) and the answers 1 to 5.
    void BuildStates() override;
    // While the music plays, or while an answer must go on, the state's step runs; otherwise the leader
    // stands on pose 8 at y = 0, sized to it.
    void FrameUpdate();
    // The walk in place.
    void IdleStep();
    // A walker jumping over the leader has come near: hold still on the first walking frame and stop the
    // landscape.
    void OnLeapApproach();
    // The jumping walker has landed: walk in place again and let the scene resume the landscape.
    void OnLeapDone();

    float frameTime = 0.35f;
    float idleFrameTime = 0.25f;
    float turnFrameTime = 0.15f;
    float answerFrameTime = 0.4f;
    float changeFrameTime = 0.6f;
    bool answered = false;
    bool stands = true;
    bool arrived = false;
    std::int32_t leapNear = 0;
    std::int32_t characterId = 0;
    bool changeArrived = false;
    bool changeDone = false;
    // The sprites rising from the leader; begun with it and stepped after it.
    eng::Ref<FloatingSpriteField> floating;

    std::string TypeName() const override { return "PartyLeader"; }

private:
    bool Reached(float threshold) const { return timer >= threshold; }
    void EnterAnswer();
    bool AwaitArrival(bool lookBack);
    void Finish(float pause);
    void StepPoses34();
    void StepTurn();
    void StepPoses51();
    void EnterLeap();
    void StepLeap();
    void EnterChange();
    void StepChange();
};

}  // namespace game::grids
