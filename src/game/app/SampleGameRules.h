#pragma once

#include <cstdint>
#include <map>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/IconIndexProvider.h"
#include "game/data/hooks/PlayModeProvider.h"
#include "game/data/hooks/SteeringProvider.h"

namespace game {

// The sample game's own rules, installed for the build's variant: its party meets random encounters, and the
// saved field keeps the followers (the extra actors and each party set's leader) and the moved and marked
// map objects. Its menu keeps the collection entry's rule of a game without rules (enabled only while the
// collection holds something). Its icon sets answer icon ids 5 and above by the sprite indices of the area
// map settings (`SampleAreaMapSettings::IconIndices`). Its vehicles steer with tilt in the tilted view: by
// touch on a touch device, by pad elsewhere. Every other answer is the providers' base.
class SampleGameRules final : public PlayModeProvider,
                              public GameRuleProvider,
                              public IconIndexProvider,
                              public SteeringProvider {
public:
    std::int32_t VariantId() const override { return GameBuildVariant::kVariantId; }

    bool IsMenuEntryEnabled(std::int32_t entry) const override;
    // The object memory and the party memory of the saved field.
    bool FieldOptionA() const override { return true; }
    bool FieldOptionB() const override { return true; }
    bool MayMeetEncounters(const Party& /*party*/) const override { return true; }
    std::map<std::int32_t, std::int32_t> GetIndexTable() const override;
    void ChooseSteering(FieldMapController& controller, std::int32_t areaId) override;
};

}  // namespace game
