#include "game/system/input/TouchArea.h"

#include "engine/core/Errors.h"
#include "game/system/input/PointerInput.h"

namespace game {

namespace {
eng::Vector3 Flat(eng::Vector2 v) {
    return {v.x, v.y, 0.0f};
}
}  // namespace

void TouchArea::Update() {
    if (!PointerInput::HasInstance())
        return;
    const PointerInput& manager = *PointerInput::Instance();
    if (SearchesContacts()) {
        if (contactIndex_ >= 0 && pointer_ && pointer_->pointerId() == -1 && pointer_->released()) {
            // The followed pointer lost its contact this frame: the area lets the contact go, but keeps the
            // pointer for this one frame, so that its release and where it happened are seen.
            contactIndex_ = -1;
        } else {
            if (contactIndex_ < 0)
                contactIndex_ = FindContact(manager.GetActivePointers());
            else if (pointer_)
                contactIndex_ = pointer_->pointerId();
            manager.TryGetPointer(contactIndex_, pointer_);
        }
    } else {
        contactIndex_ = 0;
        manager.TryGetPointer(0, pointer_);
    }
    if (order < manager.topReceiverOrder()) {
        hit_ = false;
        if (pressing_)
            Release();
        return;
    }
    hit_ = HitTest();
    UpdateState();
}

void TouchArea::SetPointer(std::shared_ptr<PointerState> pointer) {
    if (!pointer && PointerInput::HasInstance())
        PointerInput::Instance()->TryGetPointer(0, pointer);
    pointer_ = std::move(pointer);
    hit_ = HitTest();
    UpdateState();
}

void TouchArea::UpdateState() {
    const PointerState& pointer = RequiredPointer();
    if (pressing_) {
        if (!pointer.held())
            Release();
        return;
    }
    if (hit_ && pointer.pressed())
        Press();
}

std::int32_t TouchArea::FindContact(const std::vector<std::shared_ptr<PointerState>>& pointers) {
    for (const std::shared_ptr<PointerState>& candidate : pointers) {
        if (claimId != 0 && claimId == candidate->claimedBy())
            return -1;
        if (HitTestAt(candidate->position())) {
            candidate->set_claimedBy(claimId);
            return candidate->index();
        }
    }
    return -1;
}

void TouchArea::Press() {
    pressing_ = true;
    pressPosition_ = Flat(RequiredPointer().position());
    PressEvent event;
    // Copies: a listener may add listeners.
    for (const PressFilter& filter : std::vector<PressFilter>(pressFilters_))
        filter(*this, event);
    if (!pressFilters_.empty() && event.first == nullptr)
        return;
    for (const Listener& listener : std::vector<Listener>(pressListeners_))
        listener();
}

void TouchArea::Release() {
    pressing_ = false;
    releasePosition_ = Flat(RequiredPointer().position());
    for (const Listener& listener : std::vector<Listener>(releaseListeners_))
        listener();
}

bool TouchArea::IsTouched() const {
    return hit_ && (RequiredPointer().pressed() || RequiredPointer().held());
}

bool TouchArea::IsPressed() const {
    return hit_ && RequiredPointer().pressed();
}

std::int32_t TouchArea::ContactCount() {
    return PointerInput::HasInstance() ? PointerInput::Instance()->ContactCount() : 0;
}

std::int32_t TouchArea::TopOrder() {
    return PointerInput::HasInstance() ? PointerInput::Instance()->topReceiverOrder() : 0;
}

const PointerState& TouchArea::RequiredPointer() const {
    if (!pointer_)
        throw eng::NullReferenceException("Touch area '" + gameObject()->name() + "' has no pointer");
    return *pointer_;
}

}  // namespace game
