#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/TransitionRoutines.h"

namespace eng {
class Component;
class GameObject;
class Material;
}  // namespace eng

namespace game {

class ParameterSet;
class RecordViewerView;
class RenderTextureHelper;
struct ChartNode;

// The record viewer of scene set B's state 4: one chart node of a list at a time, with next and previous
// going round, and the node's preview model, which camera 5 renders into the texture the screen shows. The
// opener says by a mode where it came from (1 the record list, 2 the chart, 3 the destinations; 5 keeps the
// mode held), and back returns there; choosing the node shown opens the encounter preview (state 5) with the
// id of its row, once the set's gate lets it. Preview models are the foes' battle objects named by the
// `asset_name` rows (a node's row int 1 names its row; without one, row 1). Main thread only.
class RecordViewerController final : public ModeController,
                                     public SceneSetRootB,
                                     public TransitionRoutines::RecordModelOwner {
public:
    static constexpr int kOwnState = 4;
    static constexpr const char* kPreviewGroup = "battle_enemy";
    static constexpr const char* kContainerName = "RecordViewerContainer";
    static constexpr float kOpenFadeSeconds = 0.4f;
    static constexpr float kLeaveFadeSeconds = 0.5f;
    static constexpr int kPreviewCameraEntry = 5;
    static constexpr int kScreenCameraEntry = 4;
    // The preview model's size at scale 1, and the reference size of the screen.
    static constexpr float kPreviewWidth = 512.0f;
    static constexpr float kPreviewHeight = 256.0f;

    // The node, the list to browse and the mode, for SceneSetHost::ChangeSetState (4, ...).
    static std::shared_ptr<ParameterSet> CreateParameters(ChartNode* node, std::vector<ChartNode*> list,
                                                          std::int32_t mode);

    RecordViewerController();
    ~RecordViewerController() override;

    // The preview records by id: the `asset_name` rows while master data is there, else none. Replaceable,
    // as the chart's other tables are.
    static std::function<const MasterRecord*(std::int32_t id)>& PreviewTable();

    // Scene settings.
    eng::Ref<eng::GameObject> previewAnchor;
    eng::Ref<eng::GameObject> screenRoot;
    eng::Ref<eng::Component> screenComponent;
    eng::Ref<RenderTextureHelper> previewRenderer;
    eng::Ref<eng::Material> previewMaterial;
    // The registry group of the preview models.
    std::string previewGroup = kPreviewGroup;

    // The view's callbacks.
    void OnNodeShown(ChartNode* node);
    void ShowNext();
    void ShowPrevious();
    void Back();
    void OnNodeChosen(ChartNode* node);
    // Loads and shows the preview model of the asset_name row; nothing when it is shown already.
    void ShowPreview(std::int32_t id);

    RecordViewerView* View() const { return view_.get(); }
    std::int32_t Mode() const { return mode_; }
    ChartNode* SelectedNode() const { return selected_; }
    std::int32_t PreviewId() const { return shownRecordId; }
    eng::GameObject* PreviewInstance() const { return modelInstance.get(); }
    eng::GameObject* ViewContainer() const { return container_.get(); }

    // RecordModelOwner.
    std::int32_t ModelRecordId() const override { return pendingPreview_; }
    const MasterRecord* FindModelRecord(std::int32_t id) const override;
    std::string ModelGroup() const override { return previewGroup; }
    eng::Transform* ModelParent() const override;
    void ShowModel(eng::GameObject* instance) override;

    std::string TypeName() const override { return "RecordViewerController"; }

protected:
    void ResetValues() override;
    void CreateView() override;
    void AddStates(StateMachine<int>& states) override;
    eng::Routine LoadRoutine() override;
    bool SetUp() override;
    void EnterOwnState() override;
    void ExitOwnState() override;
    void ReleaseView() override;

private:
    void Open();
    eng::Routine OpeningRoutine();
    void Leave(int setState, std::shared_ptr<ParameterSet> parameters, bool waitForGate);
    void ApplyPreviewTexture();
    eng::Vector3 ComputePreviewScale() const;

    std::unique_ptr<RecordViewerView> view_;
    eng::Ref<eng::GameObject> container_;
    eng::Ref<eng::GameObject> holder_;
    std::int32_t mode_ = 0;
    ChartNode* selected_ = nullptr;
    std::int32_t pendingPreview_ = 0;
};

}  // namespace game
