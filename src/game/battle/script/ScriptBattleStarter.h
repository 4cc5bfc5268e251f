#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/data/hooks/ScriptBattleProvider.h"

namespace game {

// Hands the current party and one fixed foe to the build variant's script battle provider (the service
// hub's ScriptBattleHolder): Prepare takes the provider and runs its preparation on this component,
// StartBattle builds the two lists and begins the battle once the provider is ready. A variant without a
// provider, or a provider not ready, gets a warning and no battle. It steps the provider once a frame.
// Main thread only.
class ScriptBattleStarter : public MonoSingleton<ScriptBattleStarter> {
public:
    // The foe of every script battle: this record of the enemy table.
    static constexpr std::int32_t kEnemyRecordId = 277;
    static constexpr std::int32_t kEnemySlot = 1;

    // Scene setting: handed to the provider's preparation.
    eng::Ref<eng::Object> ProviderArgument;

    void Prepare();
    bool IsReady() const;
    void StartBattle();
    std::int32_t Query() const;
    void Update() override;

    // The characters of the active formation's places from 0 up to the first place without one.
    static ScriptBattleProvider::Members BuildPartyUnits();
    // The one foe, from its enemy record.
    static ScriptBattleProvider::Foes BuildEnemyUnits();

    const std::shared_ptr<ScriptBattleProvider>& provider() const { return provider_; }

    std::string TypeName() const override { return "ScriptBattleStarter"; }

private:
    std::shared_ptr<ScriptBattleProvider> provider_;
};

}  // namespace game
