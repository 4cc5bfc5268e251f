#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
}  // namespace eng

namespace game {

class ShopHeaderView;

// The pointer shop's header over its view: the shop screen writes the title and the money through it and
// hooks the back button itself. Initialize readies the labels and stretches the backing over the whole
// interface (the menu overlay's size). A header without its view does nothing. Main thread only.
class ShopHeader : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ShopHeaderView> view;

    void Initialize();
    void SetTitle(const std::string& text);
    void SetMoney(std::int32_t amount);
    // The back button (null without a view or button).
    eng::Button* GetButton() const;

    std::string TypeName() const override { return "ShopHeader"; }
};

}  // namespace game
