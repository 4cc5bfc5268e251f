/*
 * Answers per-character job questions through GameRules. HasEntryFor passes its arguments on
 * unchecked, while Allows rejects missing ones and then needs a progress entry for the job.
 */
#include "game/menu/controllers/CharacterRulesProvider.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/OwnedCharacter.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/rules/GameRules.h"
#include "game/data/rules/LevelCurve.h"

namespace game {

namespace {

constexpr std::int32_t kNoJob = -1;

}  // namespace

bool CharacterRulesProvider::HasEntryFor(const OwnedCharacter* character, std::int32_t jobId) const {
    return GameRules::SetCapturedValue(character, jobId);
}

bool CharacterRulesProvider::Allows(const OwnedCharacter* character, std::int32_t jobId) const {
    // No character or no job is a plain false; a real job without an entry is an error and throws
    // below.
    if (character == nullptr || jobId == kNoJob)
        return false;
    for (const auto& entry : character->ProgressEntries()) {
        // The first matching entry decides, and only a resolved value of 0 allows the job.
        if (entry != nullptr && entry->GetProgressId() == jobId)
            return GameRules::ResolveValueB(jobId, entry->GetCounterB(), LevelCurve::kJobCurve) == 0;
    }
    throw eng::InvalidOperationException(
        fmt::format("Character {} holds no progress entry of job {}", character->GetId(), jobId));
}

}  // namespace game
