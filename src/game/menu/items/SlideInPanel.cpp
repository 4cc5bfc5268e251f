/*
 * Drives a drop-down list through one flag, shown_, which Open sets and ResetPosition clears. Init
 * comes first: it hooks the opener's click to Toggle, records the moving part's resting place and
 * closes the list. Rows added later report their kind through NotifyOptionChosen to the choice
 * callback, while the per-frame update keeps the frame fitted to the content.
 */
#include "game/menu/items/SlideInPanel.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SlideInOption.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game::items {

void SlideInPanel::Init(std::function<void(bool)> onToggled, std::function<void(std::int32_t)> onChoice) {
    UiExtensions::SetObjectActive(optionTemplate.get(), false);
    onToggled_ = std::move(onToggled);
    onChoice_ = std::move(onChoice);
    // Earlier listeners are removed so that a second Init does not leave two toggles on one click,
    // which would open and close the list at once.
    if (opener) {
        opener->onClick.RemoveAllListeners();
        opener->onClick.AddListener([this] { Toggle(); });
    }
    // The resting place is taken once; a later Init keeps the first one even if the part has moved
    // since.
    if (movingPart && !stored_) {
        storedPosition_ = movingPart->transform()->localPosition();
        storedRotation_ = movingPart->transform()->localRotation();
        stored_ = true;
    }
    ResetPosition();
}

SlideInOption* SlideInPanel::CreateOptionRow(eng::GameObject* parent) {
    if (!optionTemplate || parent == nullptr)
        return nullptr;
    // Registration must come before Instantiate, which needs the copier to carry the row's kind,
    // button and label over to the copy.
    SlideInOption::RegisterCopier();
    eng::GameObject* made = eng::Instantiate(optionTemplate.get(), parent->transform());
    return made->GetComponent<SlideInOption>();
}

void SlideInPanel::AddOption(std::int32_t kind, const std::string& label) {
    // Rows go under the panel itself when no list parent is set.
    eng::GameObject* parent = listParent ? listParent.get() : gameObject();
    SlideInOption* row = nullptr;
    if (optionTemplate) {
        row = CreateOptionRow(parent);
    } else if (eng::GameObject* made = MenuPartMaker::Instance().Make(kOptionKey, parent)) {
        // A part made by key carries its button and label; the row component names them.
        row = made->GetComponent<SlideInOption>();
        if (row == nullptr) {
            row = made->AddComponent<SlideInOption>();
            row->button = made->GetComponentInChildren<eng::Button>(true);
            row->label = made->GetComponentInChildren<eng::Text>(true);
        }
    }
    if (row == nullptr)
        return;
    // The row calls back through this panel instead of holding onChoice_, so a callback replaced
    // by a later Init also applies to rows that already exist.
    row->SetUp(kind, label, [this](std::int32_t chosen) { NotifyOptionChosen(chosen); });
    // Init hides the template, so a row copied from it is switched on explicitly.
    UiExtensions::SetObjectActive(row->gameObject(), true);
    options_.emplace_back(row);
}

void SlideInPanel::RemoveOption(std::int32_t kind) {
    // Destroyed rows are passed over. With kinds 3, 5, 5 in the list, removing 5 takes the second
    // row and leaves the third.
    const auto found =
        std::find_if(options_.begin(), options_.end(),
                     [kind](const eng::Ref<SlideInOption>& row) { return row && row->kind == kind; });
    if (found == options_.end())
        return;
    // The pointer is read before the erase, which invalidates the iterator.
    SlideInOption* row = found->get();
    options_.erase(found);
    eng::Object::Destroy(row->gameObject());
}

void SlideInPanel::NotifyOptionChosen(std::int32_t kind) {
    if (onChoice_)
        onChoice_(kind);
}

void SlideInPanel::Open() {
    if (arrow)
        arrow->transform()->set_localRotation(openRotation);
    // Opening restores the rotation only; the stored position is put back on closing.
    if (movingPart && stored_)
        movingPart->transform()->set_localRotation(storedRotation_);
    UiExtensions::SetObjectActive(listParent.get(), true);
    UiExtensions::SetObjectActive(blocker.get(), true);
    if (frame)
        UiExtensions::SetObjectActive(frame->gameObject(), true);
    for (const eng::Ref<eng::GameObject>& part : subParts)
        UiExtensions::SetObjectActive(part.get(), true);
    if (animator)
        animator->SetTrigger(kOpenTrigger);
    shown_ = true;
}

void SlideInPanel::Toggle() {
    if (shown_)
        ResetPosition();
    else
        Open();
    // Called after the flip, so shown_ already holds the new state: true when this click opened
    // the list.
    if (onToggled_)
        onToggled_(shown_);
}

// Also serves as the closing half of Toggle and the last step of Init. It does not touch the
// animator or the callbacks.
void SlideInPanel::ResetPosition() {
    if (arrow)
        arrow->transform()->set_localRotation(closedRotation);
    if (movingPart && stored_)
        movingPart->transform()->set_localPosition(storedPosition_);
    UiExtensions::SetObjectActive(listParent.get(), false);
    UiExtensions::SetObjectActive(blocker.get(), false);
    if (frame)
        UiExtensions::SetObjectActive(frame->gameObject(), false);
    for (const eng::Ref<eng::GameObject>& part : subParts)
        UiExtensions::SetObjectActive(part.get(), false);
    shown_ = false;
}

void SlideInPanel::SetLabel(const std::string& text) {
    UiExtensions::SetTextSafe(openerLabel.get(), text);
}

void SlideInPanel::SetTitleVisible(bool on) {
    if (openerLabel)
        UiExtensions::SetObjectActive(openerLabel->gameObject(), on);
}

void SlideInPanel::SetOpenerInteractable(bool on) {
    if (opener)
        opener->set_interactable(on);
}

bool SlideInPanel::IsOpenerInteractable() const {
    return opener && opener->interactable();
}

// Runs every frame from Update, so the size is written only when the height differs. A content of
// 200 by 106 gives a frame of 200 by 100; a change in width alone is taken over with the next
// change in height.
void SlideInPanel::FollowContentSize() {
    if (!frame || !content)
        return;
    const eng::Vector2 size = content->sizeDelta();
    if (frame->sizeDelta().y == size.y - kFrameInset)
        return;
    frame->set_sizeDelta(eng::Vector2(size.x, size.y - kFrameInset));
}

}  // namespace game::items

namespace game::items {

void SlideInPanel::PlaceAtUiCamera(eng::Transform* part) {
    if (part == nullptr || !SceneRootHooks::Current().camera)
        return;
    eng::Camera* camera = SceneRootHooks::Current().camera(SceneRootHooks::kUiCameraEntry);
    if (camera == nullptr)
        return;
    // The local depth is saved before the move, which overwrites it. With a parent at the origin,
    // local z -5 and the camera at (3, 2, -10), the part passes through (3, 2, -10) and ends at
    // (3, 2, -5).
    const float z = part->localPosition().z;
    part->set_position(camera->transform()->position());
    const eng::Vector3 local = part->localPosition();
    part->set_localPosition(eng::Vector3(local.x, local.y, z));
}

}  // namespace game::items
