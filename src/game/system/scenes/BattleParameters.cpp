/*
 * Builds the integer parameter sets passed when a battle opens and when it hands back. Each
 * function fills a fresh set and writes only the keys its own kind of entry uses, so code reading
 * a set has to allow for the other keys being absent.
 */
#include "game/system/scenes/BattleParameters.h"

namespace game {

// The arguments share one integer type, so swapping two still compiles and stores them under the
// wrong keys.
std::shared_ptr<ParameterSet> BattleParameters::Create(std::int32_t formationId, std::int32_t stageId,
                                                       std::int32_t encounterArg, std::int32_t battleFlag) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kFormationId, formationId);
    parameters->SetInt(kStageId, stageId);
    parameters->SetInt(kEncounterArg, encounterArg);
    parameters->SetInt(kBattleFlag, battleFlag);
    return parameters;
}

// Formation and stage use the same keys as in Create, while the encounter argument and battle flag
// stay unset.
std::shared_ptr<ParameterSet> BattleParameters::CreateBackdrop(std::int32_t formationId, std::int32_t stageId,
                                                               std::int32_t startKind,
                                                               std::int32_t liveBackdrop,
                                                               std::int32_t entryId) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kFormationId, formationId);
    parameters->SetInt(kStageId, stageId);
    parameters->SetInt(kStartKind, startKind);
    parameters->SetInt(kLiveBackdrop, liveBackdrop);
    parameters->SetInt(kEntryId, entryId);
    return parameters;
}

std::shared_ptr<ParameterSet> BattleParameters::CreatePreview(std::int32_t entryId, std::int32_t entryMode) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kEntryId, entryId);
    parameters->SetInt(kEntryMode, entryMode);
    return parameters;
}

// Arguments (1, 0) store both keys; the zero flag is written explicitly, not left out.
std::shared_ptr<ParameterSet> BattleParameters::CreateFieldReturn(std::int32_t returned, std::int32_t flag) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kReturnedFromBattle, returned);
    parameters->SetInt(kReturnFlag, flag);
    return parameters;
}

}  // namespace game
