#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/userdata/UserDataManager.h"

namespace eng {
class GameObject;
class Material;
class Texture;
class Transform;
class WebCamTexture;
}  // namespace eng

namespace game {

class AssetLoadRequest;
class BattleObjectSpawner;
class CameraCapture;
class CameraFeedDisplay;
class ChoicePopup;
class EncounterPreviewModeController;
class FormationPreviewControls;
class FormationRecord;
class RenderTextureHelper;

// Previews the enemy formations that hold one enemy: the distinct formations of the formation table that
// hold it (or, for an enemy that stands for a group, any of the group's members), the current one shown as
// a small battle scene (the party of the newest save, the formation's foes and its battle background) that
// the stage renders into a texture, a step to the next formation, and a camera mode in which the device
// camera's live picture stands in for the background. Its owner, the encounter preview's mode controller,
// opens it on entering its preview state, ticks it every frame of that state, closes it on leaving and
// starts the battle of the current formation, which the view writes into the owner's preview screen.
// The newest save is loaded over the running game for the preview's party; what was in memory is put back
// when the view first closes (its battle and the screens after it see the game as it was), or when the scene
// goes before that. Main thread only.
class FormationPreviewView : public eng::MonoBehaviour {
public:
    // A formation's class list holding this id keeps it out of the preview.
    static constexpr std::int32_t kExcludedClass = 14;
    static constexpr std::int32_t kGroupKind = 3;
    static constexpr float kOpenFadeSeconds = 0.4f;
    // The fixed asset a background's registry group holds.
    static constexpr const char* kBackgroundAssetName = "stage";
    static constexpr int kSlotCount = 9;
    // The enemy ids of the nine slots: int 15, then every fourth column.
    static constexpr int kFirstSlotColumn = 15;
    static constexpr int kSlotColumnStep = 4;
    static constexpr int kClassColumn = 12;
    using SlotIds = std::vector<std::int32_t>;
    using ClassListRule = std::function<std::vector<std::int32_t>(std::int32_t formationClass)>;

    // Scene settings.
    eng::Ref<EncounterPreviewModeController> owner;
    eng::Ref<FormationPreviewControls> controls;
    eng::Ref<RenderTextureHelper> stage;
    eng::Ref<eng::Material> stageMaterial;
    eng::Ref<eng::Transform> partyParent;
    eng::Ref<eng::Transform> enemyParent;
    eng::Ref<eng::GameObject> battleArea;
    eng::Ref<CameraFeedDisplay> cameraDisplay;
    // What the camera picture is fitted to every frame while camera mode is on.
    eng::Vector4 viewRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::int32_t viewMode = 0;
    // The class lists of the formation classes; the game rules' battle flag lists unless set.
    ClassListRule classIdList;

    // The foe of a formation's first filled slot (0 for none): the enemy an encounter entry stands for.
    static std::int32_t LeadEnemyOf(std::int32_t formationId);

    void SetEnemyId(std::int32_t id) { enemyId_ = id; }
    std::int32_t GetEnemyId() const { return enemyId_; }
    void Open(bool show);
    bool IsOpen() const { return isOpen_; }
    void Tick();
    void ShowNextFormation();
    void ToggleCameraMode();
    // The formation and background at the current index; std::out_of_range on an empty list.
    const FormationRecord* GetCurrentFormation() const;
    std::int32_t GetCurrentBackgroundId() const;
    std::int32_t GetCurrentIndex() const { return currentIndex_; }
    bool IsCameraMode() const { return cameraMode_; }
    bool IsLoading() const { return isLoading_; }
    const std::vector<const FormationRecord*>& Formations() const { return formations_; }
    const std::vector<std::int32_t>& BackgroundIds() const { return backgroundIds_; }
    const std::vector<SaveSlotRecord>& GetSaveList() const { return saveList_; }
    const std::vector<UserDataManager::CharacterPtr>& GetOwnedCharacters() const { return ownedCharacters_; }
    const UserDataManager::EntryList& GetPartyEntries() const { return partyEntries_; }
    const std::optional<SaveSlotRecord>& GetLatestSave() const { return latestSave_; }
    const std::map<std::string, std::pair<std::string, std::string>>& BackgroundAssets() const {
        return backgroundAssets_;
    }
    std::shared_ptr<CameraCapture> GetOwnerHandler() const;
    void SetOwnerHandler(std::shared_ptr<CameraCapture> handler);
    // The fourth button: leaves the preview (sound 2) unless the notice popup is open.
    void Leave();
    // The notice that the camera picture stays on the device (keys 504 to 506), made once; the camera
    // switch shows it each time it turns camera mode on.
    void ShowNoticePopup();
    void CloseNoticeA();
    void CloseNoticeB();
    ChoicePopup* GetNoticePopup() const { return noticePopup_.get(); }

    // Run once when the owner's scene starts: the controls, the battle's set-up, the stage, then the newest
    // save; `done` at the end.
    eng::Routine StartRoutine(std::function<void()> done);
    eng::Routine LoadLatestSave(std::function<void()> done);
    void OnSaveLoaded(bool success);

    // The list of the enemy's distinct formations, from index 0.
    void BuildFormationList();
    // Requests the backgrounds of the ids in order, stopping at the first id without a background record;
    // the number requested.
    std::size_t RequestBackgrounds(const std::vector<std::int32_t>& ids, std::function<void()> onLoaded);
    void RequestBackground(const std::string& key, const std::string& group, const std::string& name);
    void PollLoads();
    void ShowBackground(std::int32_t backgroundId);
    void ClearBackground();
    void RefreshBackground();
    // Whether two slot lists hold the same non-zero ids, whatever their slots.
    static bool SameComposition(const SlotIds& first, const SlotIds& second);
    static SlotIds SlotsOf(const FormationRecord& formation);

    // The two view modes: stage (the stage renders the scene over its background) and camera (the live
    // picture in place of the background).
    void ApplyViewMode();
    void ApplyCameraMode(bool on);
    void InstallCameraHandler();
    void OnCameraTexture(eng::WebCamTexture* texture);
    void OnCameraResult(bool started);
    void OnCameraDenied();
    void OnCameraFrameSize(float width, float height);
    void CacheStageParts();
    // Puts the stage material's own texture back and the stage's transform to no rotation and unit scale;
    // run when the preview closes.
    void RestoreStage();

    void OnDestroy() override;
    std::string TypeName() const override { return "FormationPreviewView"; }

private:
    eng::Routine BuildPartyPreview();
    eng::Routine BuildEnemyPreview();
    eng::Routine WaitForSpawner();
    void CreateSpawner();
    void WriteOwnerSelection() const;
    void RestoreRunningGame();
    std::vector<std::int32_t> ClassListOf(std::int32_t formationClass) const;

    std::optional<SaveSlotRecord> latestSave_;
    std::vector<SaveSlotRecord> saveList_;
    std::vector<UserDataManager::CharacterPtr> ownedCharacters_;
    UserDataManager::EntryList partyEntries_;
    eng::Ref<eng::Transform> stageTransform_;
    std::map<std::string, std::pair<std::string, std::string>> backgroundAssets_;
    std::vector<std::shared_ptr<AssetLoadRequest>> pendingLoads_;
    bool cameraMode_ = false;
    bool isLoading_ = false;
    std::function<void()> onLoaded_;
    std::int32_t enemyId_ = 0;
    std::vector<const FormationRecord*> formations_;
    std::vector<std::int32_t> backgroundIds_;
    std::int32_t currentIndex_ = 0;
    std::shared_ptr<BattleObjectSpawner> spawner_;
    eng::Ref<ChoicePopup> noticePopup_;
    eng::Ref<eng::Texture> savedStageTexture_;
    bool isOpen_ = false;
    // The game in memory before the newest save was loaded over it; put back on closing or when the scene
    // goes.
    std::optional<SaveSlotRecord> runningGame_;
};

}  // namespace game
