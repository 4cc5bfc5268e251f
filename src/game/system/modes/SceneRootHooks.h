#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace eng {
class Camera;
}

namespace game {

// What the scene roots reach above them: the camera manager's cameras (field) and the event manager's
// message-ready flag (event). Each owner fills its member when it wakes and empties it when it goes. Main
// thread only.
struct SceneRootHooks : Seam<SceneRootHooks> {
    // The camera entry every scene root gives its canvases as their world camera.
    static constexpr std::int32_t kUiCameraEntry = 2;

    // The camera of a fixed entry of the camera manager; null when the entry holds none.
    std::function<eng::Camera*(std::int32_t entry)> camera;
    // Sets the event manager's message-ready flag.
    std::function<void(bool ready)> setMessageReady;

    // The camera of the entry. Without a camera manager this is the null-reference error a scene root's
    // start-up stops on.
    static eng::Camera* Camera(std::int32_t entry);
    static eng::Camera* UiCamera() { return Camera(kUiCameraEntry); }
    // Whether a camera manager is there to give its entries.
    static bool HasCameras() { return static_cast<bool>(Current().camera); }
    // Sets the flag; false when no event manager is there to keep it (nothing is set).
    static bool SetMessageReady(bool ready);
};

}  // namespace game
