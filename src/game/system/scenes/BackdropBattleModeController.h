#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/BackdropStage.h"
#include "game/system/scenes/BattleModeLink.h"

namespace eng {
class Texture;
}

namespace game {

class ParameterSet;
class SceneSetHostB;
class CameraCapture;

// Puts a battle of scene set B on screen in the set's state 6, over the stage picture or, when asked and a
// camera device is there, over the live camera image; when the battle is finished it hands the set's state 5
// the entry it was started from (entry mode 2, back from a battle). Leaving state 6 ends only a finished
// battle and keeps its objects (ReleaseSpawner frees them). Every other state is ignored; every operation
// does nothing without a battle, and nothing is queued without an owner. Main thread only.
class BackdropBattleModeController : public SceneRootBase, public SceneSetRootB {
public:
    static constexpr int kBattleState = 6;
    static constexpr int kPreviewState = 5;

    std::shared_ptr<BattleModeLink> battle;
    std::shared_ptr<BackdropStage> stage;
    float backdropPlacement[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    std::int32_t backdropOrder = 0;

    void OnSceneEnter() override { Initialize(); }
    void Initialize();
    bool MarkReady();

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;
    // The application's focus: losing it with a live backdrop checks the camera device again, and without
    // one the stage picture comes back.
    void OnFocusChanged(bool focused);

    void ReleaseSpawner();
    void ApplyBackdrop();
    void SetBackdropTexture(eng::Texture* texture);

    eng::Routine PrepareBattle();
    eng::Routine StartBattleIfIdle();
    eng::Routine CreateAndStartBattle();

    bool IsActive() const { return active_; }
    bool HasLiveBackdrop() const { return liveBackdrop_; }
    std::int32_t GetEntryId() const { return entryId_; }

    std::string TypeName() const override { return "BackdropBattleModeController"; }

private:
    SceneSetHostB* Owner() const;
    std::shared_ptr<ParameterSet> OwnerParameters() const;
    void ReleaseCapture();
    void UpdateCaptureDisplay(CameraCapture& capture) const;

    std::int32_t formationId_ = 1;
    std::int32_t stageId_ = 1;
    bool startKindFlag_ = false;
    bool liveBackdrop_ = false;
    bool active_ = false;
    std::int32_t entryId_ = 0;
};

}  // namespace game
