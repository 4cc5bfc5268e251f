/*
 * Prepares the shop's header and passes its title and money on to the view's labels. Initialize
 * also centres the backing and sizes it from the menu overlay's root; the setters do nothing
 * without a view.
 */
#include "game/menu/popups/ShopHeader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ShopHeader::Initialize() {
    if (!view)
        return;
    view->Init();
    eng::GameObject* backing = view->backing.get();
    if (!eng::Alive(backing))
        return;
    eng::Transform* transform = backing->transform();
    // Only x and y are zeroed and the depth is kept: (120, -40, 5) becomes (0, 0, 5).
    transform->set_position(eng::Vector3(0.0f, 0.0f, transform->position().z));
    auto* own = dynamic_cast<eng::RectTransform*>(transform);
    // The backing is already moved by now, so leaving here skips only the resizing and keeps the
    // prefab's size.
    if (own == nullptr || !MenuOverlayController::HasInstance() ||
        MenuOverlayController::Instance() == nullptr)
        return;
    if (const auto* root = MenuOverlayController::Instance()->GetComponent<eng::RectTransform>())
        own->set_sizeDelta(root->sizeDelta());
}

void ShopHeader::SetTitle(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->titleLabel.get(), text);
}

void ShopHeader::SetMoney(std::int32_t amount) {
    if (view)
        UiViewUtil::SetNumber(view->moneyLabel.get(), amount);
}

eng::Button* ShopHeader::GetButton() const {
    return view ? view->backButton.get() : nullptr;
}

}  // namespace game
