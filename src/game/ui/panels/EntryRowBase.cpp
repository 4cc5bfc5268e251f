/*
 * Holds the state and the click path that entry rows have in common. A button click runs the
 * listener installed by SetClickHandler, which calls Click, which passes the row's current entry
 * to the stored handler. The highlight and mark flags are stored before the animator is told, so
 * their getters answer even on a row without one.
 */
#include "game/ui/panels/EntryRowBase.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

eng::GameObject* EntryRowBase::Child(eng::GameObject* root, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(root->transform(), false);
    return child;
}

void EntryRowBase::BuildShared(EntryRowBase* row, eng::GameObject* root) {
    row->nameText = Child(root, "Name")->AddComponent<eng::Text>();
    row->animator = root->AddComponent<eng::Animator>();
    row->button = root->AddComponent<eng::Button>();
    row->anchor = Child(root, "Anchor");
    row->alternateAnchor = Child(root, "AlternateAnchor");
    row->secondAnchor = Child(root, "SecondAnchor");
}

// The value is only stored for Value(); the handler receives the entry and not this number.
void EntryRowBase::SetClickHandler(ClickHandler handler, std::int32_t value) {
    handler_ = std::move(handler);
    value_ = value;
    if (eng::Button* part = button.get()) {
        // Without this, binding a reused row a second time would make one click run the handler
        // twice.
        part->onClick.RemoveAllListeners();
        // The listener captures a Ref and tests it instead of using a bare this, which could
        // dangle once the row is gone. The entry is read at click time, so a new entry needs no
        // new binding.
        part->onClick.AddListener([self = eng::Ref<EntryRowBase>(this)] {
            if (self)
                self->Click();
        });
    }
}

void EntryRowBase::Click() {
    if (handler_)
        handler_(entry_);
}

void EntryRowBase::SetHighlight(bool on) {
    highlighted_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightParameter, on);
}

void EntryRowBase::SetMark(bool on) {
    marked_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkParameter, on);
}

}  // namespace game
