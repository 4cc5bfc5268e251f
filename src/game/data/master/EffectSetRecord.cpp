/*
 * Turns an effect set row into a list of effects, joining each present effect with its row in the
 * effect kind table. Expand finds the set by id and hands over to GetEffects, which takes the
 * kinds from the shared master data.
 */
#include "game/data/master/EffectSetRecord.h"

#include <fmt/format.h>

#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

std::vector<EffectSetEntry> EffectSetRecord::GetEffects() const {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    std::vector<EffectSetEntry> effects;
    for (int effect = 0; effect < kMaxEffects; ++effect) {
        // An absent effect does not end the loop: with effect 1 absent and effect 2 present the
        // result holds effects 0 and 2, so an entry's position is not its effect number.
        if (!HasEffect(effect))
            continue;
        const std::int32_t kindId = GetEffectKindId(effect);
        const EffectKindRecord* kind = data->Get<EffectKindRecord>(kindId);
        if (kind == nullptr)
            throw DataNotFoundException(
                fmt::format("Effect set {} names the effect kind {} in effect {}, which "
                            "EffectKindRecord does not have",
                            GetId(), kindId, effect));
        effects.push_back(EffectSetEntry{
            kindId,
            kind->GetEffectCode(),
            {GetEffectParameter(effect, 0), GetEffectParameter(effect, 1), GetEffectParameter(effect, 2)}});
    }
    return effects;
}

std::vector<EffectSetEntry> EffectSetRecord::Expand(std::int32_t setId) {
    return MasterData::GetRequired<EffectSetRecord>(setId).GetEffects();
}

}  // namespace game
