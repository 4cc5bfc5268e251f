#include "game/system/input/PointerInput.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "game/system/input/IdlePointer.h"
#include "game/system/input/MousePointer.h"
#include "game/system/input/PointerMarker.h"
#include "game/system/input/PointerReceiver.h"
#include "game/system/input/TouchPointer.h"

namespace game {

bool PointerInput::IsTouchPlatform() {
    const eng::RuntimePlatform platform = eng::Application::platform();
    return platform == eng::RuntimePlatform::Android || platform == eng::RuntimePlatform::IPhonePlayer;
}

bool PointerInput::TouchModeNow() {
    return HasInstance() ? Instance()->touchMode_ : IsTouchPlatform();
}

void PointerInput::Awake() {
    // When registration fails no pointers are made, so PointerCount stays 0 and lookups on this
    // object give idle pointers.
    if (!RegisterInstance())
        return;
    // Read once and kept; TouchModeNow answers this stored value while an instance exists.
    touchMode_ = IsTouchPlatform();
    pointers_.clear();
    if (touchMode_) {
        for (std::int32_t i = 0; i < kTouchPointerCount; ++i)
            pointers_.push_back(std::make_shared<TouchPointer>(i));
    } else {
        pointers_.push_back(std::make_shared<MousePointer>(0));
    }
}

void PointerInput::Start() {
    hitCache_ = {};
}

void PointerInput::Update() {
    for (const std::shared_ptr<PointerState>& pointer : pointers_)
        pointer->Step();
    // A separate pass, so every pointer has finished its step before any position is refreshed.
    for (const std::shared_ptr<PointerState>& pointer : pointers_)
        pointer->RefreshPositions();
    hitCache_ = {};

    const std::shared_ptr<PointerState> primary = PrimaryPointer();
    // Starting from 0 means negative orders never show: touched receivers of order 2 and 5 give 5,
    // and one of order -1 alone gives 0.
    std::int32_t top = 0;
    // A receiver may register or unregister others while it handles the pointer: the list is read by index.
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        PointerReceiver* receiver = receivers_[i].get();
        if (receiver == nullptr || !receiver->gameObject()->activeInHierarchy())
            continue;
        receiver->HandlePointer(primary);
        if (receiver->IsTouched())
            top = std::max(top, receiver->order);
    }
    // Stored after the loop, so a receiver that reads topReceiverOrder while handling the pointer
    // still sees the previous frame's value.
    topReceiverOrder_ = top;
}

std::shared_ptr<PointerState> PointerInput::PrimaryPointer() const {
    // Never null: without pointers each call makes a new idle one, which lets the waiting routines
    // dereference the result directly.
    if (pointers_.empty())
        return std::make_shared<IdlePointer>(0);
    return pointers_.front();
}

bool PointerInput::TryGetPointer(std::int32_t index, std::shared_ptr<PointerState>& pointer) const {
    if (index >= 0 && index < PointerCount()) {
        pointer = pointers_[static_cast<std::size_t>(index)];
        return true;
    }
    // The out parameter is filled on failure too, so it can be used whatever the return value.
    pointer = std::make_shared<IdlePointer>(index);
    return false;
}

std::int32_t PointerInput::ContactCount() const {
    return pointers_.empty() ? 0 : pointers_.front()->ContactCount();
}

std::vector<std::shared_ptr<PointerState>> PointerInput::GetActivePointers() const {
    std::vector<std::shared_ptr<PointerState>> active;
    for (const std::shared_ptr<PointerState>& pointer : pointers_)
        if (pointer->phase() != PointerState::kNone)
            active.push_back(pointer);
    return active;
}

const PointerInput::HitList* PointerInput::GetHits(std::int32_t channel) const {
    // Channels 0 and 1 are accepted; -1 or 2 throws. IsObjectHit passes through here and throws
    // for the same values.
    if (channel < 0 || static_cast<std::size_t>(channel) >= hitCache_.size())
        throw eng::IndexOutOfRangeException("Hit channel " + std::to_string(channel) + " is outside the " +
                                            std::to_string(hitCache_.size()) + " channels of the hit cache");
    const std::optional<HitList>& hits = hitCache_[static_cast<std::size_t>(channel)];
    // Null means nothing is cached for the channel, which differs from an empty list. The pointer
    // leads into the cache, so it must not be kept past the next Update, which clears it.
    return hits ? &*hits : nullptr;
}

bool PointerInput::IsObjectHit(const eng::GameObject* object, std::int32_t channel) const {
    const HitList* hits = GetHits(channel);
    if (hits == nullptr)
        return false;
    return std::any_of(hits->begin(), hits->end(), [object](const eng::RaycastHit& hit) {
        return hit.collider != nullptr && hit.collider->gameObject() == object;
    });
}

void PointerInput::Register(PointerReceiver* receiver) {
    if (receiver == nullptr)
        return;
    // Duplicates are not filtered: a receiver registered twice is offered the pointer twice a
    // frame and needs two Unregister calls.
    receivers_.emplace_back(receiver);
}

void PointerInput::Unregister(PointerReceiver* receiver) {
    if (receiver == nullptr)
        return;
    const auto found = std::find_if(receivers_.begin(), receivers_.end(),
                                    [receiver](const eng::Ref<PointerReceiver>& r) { return r == receiver; });
    if (found != receivers_.end())
        receivers_.erase(found);
}

void PointerInput::WaitForTap(std::function<void()> callback) {
    // Ends any earlier wait and clears tapped_, so tapped() speaks only of the newest wait.
    StopWaitForTap();
    tapRoutine_ = StartCoroutine(TapRoutine(std::move(callback)));
}

void PointerInput::StopWaitForTap() {
    tapped_ = false;
    if (tapRoutine_)
        StopCoroutine(tapRoutine_);
    tapRoutine_ = {};
}

// The callback is taken by value so that it lives in the coroutine's own frame across the yields.
eng::Routine PointerInput::TapRoutine(std::function<void()> callback) {
    while (!PrimaryPointer()->pressed())
        co_yield nullptr;
    if (callback)
        callback();
    // Set after the callback returns, so tapped() read inside the callback is still false.
    tapped_ = true;
}

eng::Routine PointerInput::WaitForPress() {
    while (!PrimaryPointer()->pressed())
        co_yield nullptr;
}

PointerMarker* PointerInput::CreateMarker(eng::Transform* parent) {
    if (!markerTemplate)
        throw eng::NullReferenceException("The pointer manager has no marker template to copy");
    eng::GameObject* copy = eng::Instantiate(markerTemplate.get(), parent, false);
    // Gives the copy the template's own name in place of whatever name Instantiate left on it.
    copy->set_name(markerTemplate->name());
    return copy->GetComponent<PointerMarker>();
}

std::shared_ptr<PointerState> PointerInput::HeldPrimaryPointer() {
    if (!HasInstance())
        return nullptr;
    std::shared_ptr<PointerState> pointer;
    // A contact id of -1 stands for nothing being down, so a pointer that exists but is not held
    // also answers null.
    if (!Instance()->TryGetPointer(0, pointer) || pointer->CurrentContactId() == -1)
        return nullptr;
    return pointer;
}

}  // namespace game
