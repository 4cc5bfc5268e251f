#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class AssetLoadRequest;
class TaskRunner;

// Prepares a scene's assets on its own: when it starts it cross-fades the screen from its colour over a
// second, asks the asset loader for its three fixed groups, waits until each of them has loaded, then
// prepares one instance of the configured prefab (the one its fixed key names) under the first target. The
// five start steps and the instance's four steps run on its own queued runner, each retried once a frame
// until it answers true. Main thread only.
class SceneAssetPreparer : public eng::MonoBehaviour {
public:
    static constexpr const char* kGroup1 = "scene_prep_common";
    static constexpr const char* kGroup2 = "scene_prep_ui";
    static constexpr const char* kGroup3 = "scene_prep_field";
    // The key of the prepared instance and the asset name the table gives it.
    static constexpr const char* kInstanceKey = "scene_prep_instance";
    static constexpr const char* kInstanceGroup = "scene_prep_instances";
    static constexpr float kFadeSeconds = 1.0f;

    // The name of the object each instance loader makes under the target for its copy.
    static constexpr const char* kHolderName = "PreparedInstance";

    // One prepared instance: its target, the request of its asset, and the object made from it.
    class InstanceLoader {
    public:
        explicit InstanceLoader(eng::Ref<eng::GameObject> target);
        // The set-up step: a holder object under the target at local position zero, and a new request.
        bool SetUp();
        // Starts the request of the key's asset on its first call; true once the request has finished.
        bool LoadAsset(const std::string& key);
        // Copies the asset under the holder once it is there and takes the copy's first child as the prepared
        // object (nothing when the load failed or the copy has no child); true.
        bool Instantiate();
        // The completion step; true.
        bool Complete();
        void Poll();
        // Releases the request and drops the references (the made objects stay in their scene).
        void Dispose();

        AssetLoadRequest* GetRequest() const { return request_.get(); }
        eng::GameObject* GetInstance() const { return instance_.get(); }
        bool IsComplete() const { return complete_; }

    private:
        eng::Ref<eng::GameObject> target_;
        eng::Ref<eng::GameObject> holder_;
        std::shared_ptr<AssetLoadRequest> request_;
        bool started_ = false;
        eng::Ref<eng::GameObject> instance_;
        bool complete_ = false;
    };

    // Scene setting: element 0 is the parent the prepared instance goes under.
    std::vector<eng::Ref<eng::GameObject>> targets;

    // The asset name of a key; KeyNotFoundException for a key the table does not have.
    static std::string LookUp(const std::string& key);

    void Start() override;
    bool LoadGroups();
    bool IsGroup1Loaded() const;
    bool IsGroup2Loaded() const;
    bool IsGroup3Loaded() const;
    // A loader for target 0 (IndexOutOfRangeException without targets) whose four steps go onto the runner.
    bool PrepareInstance();
    // Queues PrepareInstance once more.
    void RequeuePreparation();
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "SceneAssetPreparer"; }

    TaskRunner* GetRunner() const { return runner_.get(); }
    const std::vector<std::shared_ptr<InstanceLoader>>& GetInstanceLoaders() const {
        return instanceLoaders_;
    }

private:
    std::shared_ptr<TaskRunner> runner_;
    std::vector<std::shared_ptr<InstanceLoader>> instanceLoaders_;
};

}  // namespace game
