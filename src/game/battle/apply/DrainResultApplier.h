#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;
class MasterRecord;

// Effect kind 13: the damage the action worked out for its targets becomes a drain. Each target's loss is
// capped, the drained total is shared evenly among the actor and (in the sharing modes) its able allies,
// and a target that reverses a drain gains instead. Parameter A picks HP or MP, sharing and capping (1 to
// 8; any other value drains HP uncapped and unshared), parameter C the command kind class the drain
// answers. The targets' values are remembered when the applier is bound, before any result changes a unit;
// the drain is worked out at the start of its apply step, after the action's main results exist, and the
// reversed targets and the receivers change after the standard flow has applied the losses.
class DrainResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 13;
    // A holder of this condition is neither drained nor given a share.
    static constexpr std::int32_t kNoDrainCondition = 656;
    static constexpr std::int32_t kHp = 0;
    static constexpr std::int32_t kMp = 1;
    using ShareList = std::vector<std::pair<BattleUnit*, std::shared_ptr<ActionResult>>>;

    void Init() override { PrepareDrain(); }
    void Start() override;

    // Decodes the mode and remembers every target's current HP (MP); a target without parameters is a
    // NullReferenceException.
    void PrepareDrain();
    // Rewrites the main results into drained amounts and builds the receivers' shares.
    void ComputeDrain();
    // Gives the reversed targets what they gain and the receivers their shares.
    void ApplyDrain();
    // True without a command; else whether the command's kind class (the command-kind table) is parameter C.
    bool MatchesCommand(const MasterRecord* command) const;
    virtual std::map<BattleUnit*, std::int32_t> ComputeAmounts();
    // The total divided by the number of receivers, truncated toward zero (nothing for no receiver).
    virtual std::int32_t ShareEvenly(const std::vector<BattleUnit*>& receivers, std::int32_t total) const;
    // The actor's side in roster order: units able to act, without the no-drain condition, not the actor.
    std::vector<BattleUnit*> CollectAllies() const;
    // A party unit's character id, a foe's slot number.
    static std::int32_t GetUnitId(const BattleUnit* unit);
    static bool BlocksDrain(const BattleUnit* unit);

    std::int32_t GetResource() const { return resource_; }
    bool SharesWithAllies() const { return shareWithAllies_ == 1; }
    bool IsCapped() const { return capped_ == 1; }
    bool IsUncapped() const { return uncapped_; }
    const ShareList& GetShareResults() const { return shareResults_; }
    const std::vector<BattleUnit*>& GetAllies() const { return allies_; }

private:
    std::int32_t CurrentValue(const BattleUnit* unit) const;
    std::int32_t DamageStatus() const;
    std::int32_t RecoveryStatus() const;
    std::int32_t ParameterKind() const;
    bool IsActor(const BattleUnit* unit) const;

    std::map<BattleUnit*, std::int32_t> rememberedValues_;
    std::vector<BattleUnit*> allies_;
    ShareList shareResults_;
    bool uncapped_ = false;
    std::int32_t resource_ = kHp;
    std::int32_t shareWithAllies_ = 0;
    std::int32_t capped_ = 0;
};

}  // namespace game
