#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

class HostedContent;
class MainSceneOwner;

// The main set's state 15: the content of the variant's content services (HostedContentServices), loaded
// in two parts under their anchors and connected, shown while the main set is in state 15. Until it is ready
// its canvas is on layer 21 (drawn by no camera); its start-up, queued in the main scene root, loads the
// parts (when the variant has both services), marks the scene at the root, waits until the root has started
// and puts the canvas on layer 5. Without content services (the sample's variant) it still becomes ready and
// shows an empty screen. Entering state 15 covers the screen overlay with opaque black, shows the screen
// object, switches camera entry 22 on and opens the content; each frame updates it; leaving clears the
// overlay, hides the screen object, switches the camera off and closes it. Every other state's notice is
// ignored. The content finishing stops music channel 1 at once, brings channel 0 back to 0.5 and returns the
// main set to state 3. Main thread only.
class HostedContentController final : public SceneRootBase, public MainSceneSetRoot {
public:
    static constexpr int kState = 15;
    static constexpr int kReturnState = 3;
    static constexpr int kCameraEntry = 22;
    static constexpr int kHiddenLayer = 21;
    static constexpr int kUiLayer = 5;
    static constexpr float kMusicValue = 0.5f;

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> screenObject;
    eng::Ref<eng::GameObject> firstPartAnchor;
    eng::Ref<eng::GameObject> secondPartAnchor;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    void Initialize();
    // Forgets the owner; tells the content description, when there is one, to let go.
    void Release();

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;

    void OnContentFinished();

    HostedContent* Content() const { return content_; }
    // Whether the start-up has put the canvas on the UI layer.
    bool IsReady() const { return ready_; }

    std::string TypeName() const override { return "HostedContentController"; }

private:
    static MainSceneOwner* Owner();
    eng::Routine ReadyRoutine();

    HostedContent* content_ = nullptr;
    eng::Ref<eng::Component> contentComponent_;
    bool ready_ = false;
};

}  // namespace game
