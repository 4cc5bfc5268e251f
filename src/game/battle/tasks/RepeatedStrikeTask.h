#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/core/StateMachine.h"

namespace game {

class BattleUnit;
class BattleUnitRoster;

// An action that strikes strikeLimit times, interval seconds apart (the first an interval after the hit
// stage starts), each time one unit of the other side that is able to act, drawn at random, with a new
// effect sequence handed over per strike; then it waits for the effects and the playback. When the other
// side has nobody able to act the strike is skipped and the loop ends early; the closing phase still runs.
// Its three phases are machines of its own: loading and stepping in, the cast and the strikes, the close.
// Main thread only.
class RepeatedStrikeTask : public BattleTaskBase {
public:
    static constexpr const char* kName = "RepeatedStrikeTask";
    // The command kind the factory gives it (no sample command has it).
    static constexpr std::int32_t kCommandKind = 640;

    RepeatedStrikeTask();
    ~RepeatedStrikeTask() override;

    void SetupPhaseStates() override;
    void UpdatePhase1() override { loadStates.Update(); }
    bool IsPhase1Done() override;
    void BeginPhase2() override;
    void UpdatePhase2() override { strikeStates.Update(); }
    bool IsPhase2Done() override { return strikeStates.CurrentKey() == 3; }
    void BeginPhase3() override;
    void UpdatePhase3() override { closeStates.Update(); }
    bool IsPhase3Done() override { return closeStates.CurrentKey() == 1; }
    void FinishEffects() override;

    // One unit drawn among the candidates able to act; empty when none is.
    static std::vector<BattleUnit*> PickRandomTarget(const std::vector<BattleUnit*>& candidates);
    // One strike on a unit drawn from the other side: answers false (nothing struck) when nobody there is
    // able to act.
    bool Strike();

    float interval = 2.0f;
    bool actorIsParty = false;
    bool done = false;
    std::int32_t strikeLimit = 4;
    std::int32_t strikeCount = 0;
    float timer = 0.0f;
    BattleUnitRoster* roster = nullptr;
    StateMachine<std::int32_t> loadStates;
    StateMachine<std::int32_t> strikeStates;
    StateMachine<std::int32_t> closeStates;
    std::unique_ptr<BattleResourceSet> effectTable;
    // The strikes made in this action (the loop's count restarts once it is done).
    std::int32_t strikesMade = 0;

private:
    void UpdateStrikes();
    void ClearTargetMotions();
};

}  // namespace game
