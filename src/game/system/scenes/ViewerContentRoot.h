#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace eng {
class GameObject;
}

namespace game {

class AssetNameListTableB;

// The viewer set's content scene: once the viewer screens' name lists and its content prefab (`content` of
// the registry group `viewer_content`) have loaded it puts the prefab under its anchor, reports ready and
// fades the screen in over 0.4 s. A content prefab the registry lacks, or that is not loaded, is an error
// naming it; the scene still reports ready, so the set comes up. Nothing is queued, and nothing is ready,
// without a viewer-set root. Main thread only.
class ViewerContentRoot final : public SceneRootBase, public SceneSetRootC {
public:
    static constexpr const char* kContentGroup = "viewer_content";
    static constexpr const char* kContentName = "content";
    static constexpr float kRevealSeconds = 0.4f;

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> contentAnchor;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { ResetRefs(); }
    void Initialize();
    bool SetupAction();
    // The viewer-set root's answer; false without one.
    bool MarkReady();
    // The content prefab put under the anchor; null (and an error naming it) when it is not there.
    eng::GameObject* CreateContent(const AssetNameListTableB& table);
    eng::GameObject* Content() const { return content_.get(); }

    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}

    std::string TypeName() const override { return "ViewerContentRoot"; }

private:
    // Loads the content prefab; ends once it is loaded or cannot be.
    eng::Routine LoadContent();

    eng::Ref<eng::GameObject> content_;
};

}  // namespace game
