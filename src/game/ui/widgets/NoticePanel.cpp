#include "game/ui/widgets/NoticePanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void NoticePanel::Show(const std::string& messageKey) {
    eng::Text* text = label.get();
    eng::Animator* player = animator.get();
    if (text == nullptr || player == nullptr)
        throw eng::NullReferenceException(std::string("The notice panel has no ") +
                                          (text == nullptr ? "label" : "animator"));
    UiViewUtil::SetTextByKey(text, messageKey);
    set_enabled(true);
    gameObject()->SetActive(true);
    player->Play(kShowState);
}

void NoticePanel::Hide() {
    gameObject()->SetActive(false);
    set_enabled(false);
}

}  // namespace game
