#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Physics.h"
#include "game/core/MonoSingleton.h"
#include "game/system/input/PointerState.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class PointerMarker;
class PointerReceiver;

// The channels of the pointer manager's hit cache: the UI camera's hits and the main view's.
enum class PointerHitChannel : std::int32_t { Ui = 0, World = 1 };

// The device's pointers: five touch pointers on the two mobile platforms, one mouse pointer elsewhere. Every
// frame it steps each pointer, refreshes its positions and offers pointer 0 to the registered receivers,
// noting the highest order among those touched; touch areas and gestures read the pointers after it. It also
// waits for the next press of pointer 0. One instance, on the boot scene's managers. Main thread only.
class PointerInput : public MonoSingleton<PointerInput> {
public:
    static constexpr std::int32_t kTouchPointerCount = 5;
    static constexpr std::size_t kHitChannelCount = 2;
    using HitList = std::vector<eng::RaycastHit>;

    // Scene setting: what CreateMarker copies.
    eng::Ref<eng::GameObject> markerTemplate;

    // Registers the instance, then takes the platform's mode and makes the pointers.
    void Awake() override;
    void Start() override;
    // The frame step: every pointer's Step, then every pointer's RefreshPositions, the hit cache cleared,
    // then pointer 0 offered to the receivers on active objects.
    void Update() override;

    // Whether the platform is one of the two touch platforms.
    static bool IsTouchPlatform();
    // The touch mode of the running manager, or the platform's while there is none.
    static bool TouchModeNow();

    bool touchMode() const { return touchMode_; }
    std::int32_t topReceiverOrder() const { return topReceiverOrder_; }
    std::int32_t PointerCount() const { return static_cast<std::int32_t>(pointers_.size()); }

    // The pointer at the index (true); otherwise a new idle pointer with that index (false).
    bool TryGetPointer(std::int32_t index, std::shared_ptr<PointerState>& pointer) const;
    // Pointer 0's contact count; 0 without pointers.
    std::int32_t ContactCount() const;
    // The pointers whose phase is not none, by index.
    std::vector<std::shared_ptr<PointerState>> GetActivePointers() const;
    // The cached hit list of a channel; nothing stores into the cache, so none. IndexOutOfRangeException
    // for a channel outside the cache.
    const HitList* GetHits(std::int32_t channel) const;
    // Whether a cached hit of the channel belongs to the object.
    bool IsObjectHit(const eng::GameObject* object, std::int32_t channel) const;

    // Receivers, in registration order; a missing one is ignored. Unregister removes the first occurrence.
    void Register(PointerReceiver* receiver);
    void Unregister(PointerReceiver* receiver);
    const std::vector<eng::Ref<PointerReceiver>>& receivers() const { return receivers_; }

    // Waits for the next press of pointer 0 (tested at once, then once a frame), then calls the callback
    // and sets `tapped`; a second call replaces the first wait.
    void WaitForTap(std::function<void()> callback);
    void StopWaitForTap();
    bool tapped() const { return tapped_; }
    // A routine that ends in the first frame pointer 0 is pressed.
    eng::Routine WaitForPress();

    // Copies the marker template under the parent and answers the copy's marker (null when it has none).
    PointerMarker* CreateMarker(eng::Transform* parent);

    // The pointer 0 while the mouse button or the first finger is down now, else null; also null without a
    // pointer manager. For code that only asks whether the primary pointer is down and where.
    static std::shared_ptr<PointerState> HeldPrimaryPointer();

private:
    eng::Routine TapRoutine(std::function<void()> callback);
    std::shared_ptr<PointerState> PrimaryPointer() const;

    bool touchMode_ = false;
    std::int32_t topReceiverOrder_ = 0;
    std::vector<std::shared_ptr<PointerState>> pointers_;
    std::vector<eng::Ref<PointerReceiver>> receivers_;
    std::array<std::optional<HitList>, kHitChannelCount> hitCache_{};
    eng::Coroutine tapRoutine_;
    bool tapped_ = false;
};

}  // namespace game
