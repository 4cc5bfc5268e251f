/*
 * Opens and closes a notice by switching its component, object and animator together, with the
 * text looked up from a message key.
 */
#include "game/ui/widgets/NoticePanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void NoticePanel::Show(const std::string& messageKey) {
    eng::Text* text = label.get();
    eng::Animator* player = animator.get();
    // Both parts are checked before anything changes, so a throw leaves no half-opened panel.
    if (text == nullptr || player == nullptr)
        throw eng::NullReferenceException(std::string("The notice panel has no ") +
                                          (text == nullptr ? "label" : "animator"));
    UiViewUtil::SetTextByKey(text, messageKey);
    set_enabled(true);
    gameObject()->SetActive(true);
    // From its first frame, applied at once: a notice shown again while showing starts over.
    player->set_enabled(true);
    player->Play(kShowState, 0, 0.0f);
    player->Update(0.0f);
}

void NoticePanel::SetText(const std::string& messageKey) {
    UiViewUtil::SetTextByKey(label.get(), messageKey);
}

void NoticePanel::Hide() {
    // Unlike Show, hiding tolerates a missing animator and still switches the panel off.
    if (eng::Animator* player = animator.get())
        player->set_enabled(false);
    gameObject()->SetActive(false);
    set_enabled(false);
}

}  // namespace game
