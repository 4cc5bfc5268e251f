#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/battle/core/BattleEntryTarget.h"
#include "game/system/scenes/BattleModeLink.h"

namespace game {

class BattleController;
class BattleObjectSpawner;
class BattlePreparation;

// The battle as the battle mode controllers drive it: the battle scene's controller, the spawner of each
// battle (the one the field prepared for the encounter when asked to reuse it), the battle manager's flags
// and the battle menu host's busy state. The start routine is the controller's (the selectors, the battle
// context, its machine); starting a battle hands the controller the spawner (Begin); each frame it steps the
// controller and stands in for the scene's intro (the set-up done, then the encounter message); ending one
// returns the controller to idle with its clean-up. Each battle entry is first prepared by the adapter's
// BattlePreparation. A battle started while the field's entry effect waits for its target hands the effect
// director the battle as that target (BattleEntryTarget). Main thread only.
class BattleModeAdapter final : public BattleModeLink {
public:
    explicit BattleModeAdapter(eng::Ref<BattleController> controller);
    ~BattleModeAdapter() override;

    // Selects the build variant's shared rules when nothing has selected them yet.
    void InitializeRegistries() override;
    // Gives the battle menu host its battle link and runs the controller's start routine.
    eng::Routine CreateStartRoutine(std::function<void()> onDone) override;
    eng::Routine FormationRoutine() override;
    int CurrentKey() const override;
    std::int32_t GetOutcome() const override;
    bool HasBattleFlag(std::int32_t flag) const override;
    void PrepareSpawner(std::int32_t formationId, std::int32_t stageId, bool reuseHeld) override;
    bool IsSpawnerReady() override;
    void ReleaseSpawner() override;
    void ApplyStage(std::int32_t stageId) override;
    void StartBattle(bool special, std::int32_t costRecordId) override;
    void UpdateBattle() override;
    void EndBattle(bool destroyObjects) override;
    bool IsMenuBusy() const override;
    // The chain of the adapter's preparation (one per battle scene, released with the adapter).
    TaskPtr BuildPreparation() override;
    bool IsPrepared() const override;
    std::string GetPreparationError() const override;
    const std::shared_ptr<BattlePreparation>& GetPreparation() const { return preparation_; }

    // The field's entry effect's target this adapter hands on when a battle starts.
    const BattleEntryTarget& GetEntryTarget() const { return entryTarget_; }

    // The spawner of the current battle; null before PrepareSpawner and after ReleaseSpawner.
    BattleObjectSpawner* GetSpawner() const { return spawner_.get(); }
    // How many spawners this adapter has made.
    int GetSpawnerCount() const { return spawnerCount_; }

    // The battle menu host's battle link, the battle loop's menu calls and the stage's start of the host's
    // panel routine, from the host while it exists.
    static void InstallMenuHostLinks();

private:
    eng::Ref<BattleController> controller_;
    std::shared_ptr<BattleObjectSpawner> spawner_;
    std::shared_ptr<BattlePreparation> preparation_;
    BattleEntryTarget entryTarget_;
    bool machineBuilt_ = false;
    int spawnerCount_ = 0;
};

}  // namespace game
