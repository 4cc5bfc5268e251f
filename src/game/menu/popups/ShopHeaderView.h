#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of the pointer shop's header: the shop's title, the money caption and amount, the back button
// with its help label, and the backing stretched over the whole interface. Missing parts are skipped. Main
// thread only.
class ShopHeaderView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> moneyCaption;
    eng::Ref<eng::Text> moneyLabel;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Text> helpLabel;
    eng::Ref<eng::GameObject> backing;

    // Title, money caption, money and help label hidden and empty, the caption in the caption colour and the
    // others in the normal one.
    void Clear();
    // Clear, then the title and the money shown with the money caption, and the help label shown empty.
    void Init();
    void ShowMoneyCaption();
    // The help label shown with the empty text; the shop screen writes its help later.
    void ShowButtonLabel();

    std::string TypeName() const override { return "ShopHeaderView"; }
};

}  // namespace game
