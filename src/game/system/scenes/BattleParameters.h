#pragma once

#include <cstdint>
#include <memory>

#include "game/system/scenes/ParameterSet.h"

namespace game {

// The parameter sets that open a battle and that a battle hands back: the field asks for a battle with
// Create and enters main state 13 with it; the record viewer's scene set opens its battle with CreateBackdrop
// and its preview state with CreatePreview; a battle of the main set returns to the field with
// CreateFieldReturn. One set of keys for every side.
class BattleParameters {
public:
    BattleParameters() = delete;

    static constexpr const char* kFormationId = "battle.formationId";
    static constexpr const char* kStageId = "battle.stageId";
    static constexpr const char* kEncounterArg = "battle.encounterArg";
    static constexpr const char* kBattleFlag = "battle.flag";
    static constexpr const char* kStartKind = "battle.startKind";
    static constexpr const char* kLiveBackdrop = "battle.liveBackdrop";
    static constexpr const char* kEntryId = "battle.entryId";
    static constexpr const char* kEntryMode = "battle.entryMode";
    // The field's return parameters: back from a battle, and the flag the outcome leaves.
    static constexpr const char* kReturnedFromBattle = "field.returnedFromBattle";
    static constexpr const char* kReturnFlag = "field.returnFlag";
    // The entry mode of the preview state when a battle hands back.
    static constexpr std::int32_t kBackFromBattle = 2;

    static std::shared_ptr<ParameterSet> Create(std::int32_t formationId, std::int32_t stageId,
                                                std::int32_t encounterArg, std::int32_t battleFlag);
    static std::shared_ptr<ParameterSet> CreateBackdrop(std::int32_t formationId, std::int32_t stageId,
                                                        std::int32_t startKind, std::int32_t liveBackdrop,
                                                        std::int32_t entryId);
    static std::shared_ptr<ParameterSet> CreatePreview(std::int32_t entryId, std::int32_t entryMode);
    static std::shared_ptr<ParameterSet> CreateFieldReturn(std::int32_t returned, std::int32_t flag);
};

}  // namespace game
