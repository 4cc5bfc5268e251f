#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// A one-line notice over a screen: its label shows the text of a message key and its animator plays the
// show state as it opens. Main thread only.
class NoticePanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kShowState = "Show";

    // The label takes the key's text, the panel and its object come on, and the animator, enabled, plays the
    // show state from its start with that first frame applied at once. Without the label or the animator a
    // NullReferenceException naming the part (the panel stays as it was).
    void Show(const std::string& messageKey);
    // The label alone takes the key's text.
    void SetText(const std::string& messageKey);
    // The animator stops, the panel's object and the panel go off.
    void Hide();

    std::string TypeName() const override { return "NoticePanel"; }

    eng::Ref<eng::Text> label;
    eng::Ref<eng::Animator> animator;
};

}  // namespace game
