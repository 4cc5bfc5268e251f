#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/common/PointerListener.h"

namespace game {

// Reads one pointer a frame, the mouse's left button or the first touch, and sends at most one of press,
// drag and release, with the pointer's screen position, to every registered listener in order. Main thread
// only.
class PointerBroadcaster : public eng::MonoBehaviour {
public:
    // Scene settings.
    eng::Ref<eng::Object> linkedObject;
    bool useMouse = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Appends the listener unless it is listed already; nothing once the list is gone. A listener that is an
    // engine object is followed by reference: once destroyed it receives nothing and leaves the list.
    void AddListener(PointerListener* listener);
    void RemoveListener(PointerListener* listener);
    // 0 press this frame, 1 held or moving, 2 released this frame, 3 none.
    int GetPhase() const;
    // The mouse position, or the first touch's; (0, 0, 0) in touch mode without a touch.
    eng::Vector3 GetPointerPosition() const;
    // Sends a release at the pointer's position to every listener.
    void ReleaseAll();
    // Deactivates its object, then destroys itself.
    void Shutdown();

    static eng::Vector3 ToPosition3(eng::Vector2 position) { return {position.x, position.y, 0.0f}; }
    static float Distance(eng::Vector2 a, eng::Vector2 b) { return eng::Vector2::Distance(a, b); }
    static float AngleBetween(eng::Vector2 a, eng::Vector2 b);

    eng::Vector3 downPosition() const { return downPosition_; }
    eng::Vector3 dragPosition() const { return dragPosition_; }
    eng::Vector3 upPosition() const { return upPosition_; }
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }

    std::string TypeName() const override { return "PointerBroadcaster"; }

private:
    // A listed receiver; `object` is set for one that is an engine object, whose memory goes with it.
    struct Entry {
        PointerListener* listener = nullptr;
        bool isObject = false;
        eng::Ref<eng::Object> object;
        bool Gone() const { return isObject && !object; }
    };

    // Sends to each listener in list order, reading the list again at every step.
    void Send(void (PointerListener::*event)(eng::Vector3), eng::Vector3 position);
    // Drops the entries of destroyed listeners, before a new listener could take a freed one's address.
    void DropDestroyed();

    eng::Vector3 downPosition_{};
    eng::Vector3 dragPosition_{};
    eng::Vector3 upPosition_{};
    std::unique_ptr<std::vector<Entry>> listeners_;
};

}  // namespace game
