#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace eng {
class GameObject;
class Texture2D;
}  // namespace eng

namespace game {

class CameraCapture;
class MasterRecord;
class ParameterSet;
class PreviewScreen;
class SceneSetHostB;

// The encounter preview of scene set B's state 5: one entry (a formation id) on its preview screen, from
// which the encounter starts (the battle, state 6, through the screen-capture transition, once it reaches its
// switch point) or back goes to the record viewer (state 4, keeping the viewer's mode, after a 0.6 s fade).
// A battle hands the entry back with entry mode 2, which brings music channel 0 back to 0.5; starting an
// encounter lowers it to 0.2. The encounter's sound is int 1 of `table55` row 3 (the kind-3 transition). The
// battle's stage is the entry's own (int 1) when the run's catalogue list names the entry
// (RunContext::MatchesCatalogueEntry), else the screen's default.
// Without a screen or owner the steps that need them do nothing. Main thread only.
class EncounterPreviewModeController final : public SceneRootBase, public SceneSetRootB {
public:
    static constexpr int kOwnState = 5;
    static constexpr int kBattleState = 6;
    static constexpr int kViewerState = 4;
    static constexpr int kCaptureCameraEntry = 21;
    static constexpr std::int32_t kTransitionKind = 3;
    static constexpr float kBackFadeSeconds = 0.6f;
    static constexpr float kDuckedMusic = 0.2f;
    static constexpr float kRestoredMusic = 0.5f;
    // The transition object's child that keeps its size when the object is scaled.
    static constexpr const char* kKeptSizeChild = "Content";

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<PreviewScreen> screen;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { ResetRefs(); }
    void Initialize();
    void Reinitialize();
    bool IsScreenReady() const { return screenReady_; }

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;

    void ReadParameters(const std::shared_ptr<ParameterSet>& parameters);
    void StartEncounter();
    void StartEncounterTransition();
    void GoBack();

    const std::shared_ptr<CameraCapture>& GetCameraCapture() const;
    void SetCameraCapture(std::shared_ptr<CameraCapture> capture);
    // What camera entry 21 sees, read back as a point-filtered RGB picture; null without that camera.
    static eng::Texture2D* CaptureCameraImage();
    bool MatchesSelected(const MasterRecord* record) const;
    // The transition's completion: the object scaled by the screen layer's ratio, its kept-size child back.
    static void ScaleTransitionObject(eng::GameObject* object, float ratio);

    std::int32_t SelectedId() const { return selectedId_; }

    std::string TypeName() const override { return "EncounterPreviewModeController"; }

private:
    SceneSetHostB* Owner() const;
    void Setup(bool assignCamera);
    eng::Routine DuckMusic();
    eng::Routine RestoreMusic();
    eng::Routine PlayEncounterSound(std::int32_t soundId);
    eng::Routine EncounterToBattle(std::shared_ptr<ParameterSet> battle, std::int32_t soundId);
    std::shared_ptr<ParameterSet> BackParameters() const;

    std::int32_t selectedId_ = 0;
    bool screenReady_ = false;
};

}  // namespace game
