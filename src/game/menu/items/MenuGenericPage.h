#pragma once

#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFramePage.h"

namespace game::items {

// The page the pointer-driven field menu gives a command that has no page of its own: a title (the command's
// name) and nothing else. Focus shows or hides its object; every other layer operation does nothing. Main
// thread only.
class MenuGenericPage : public eng::MonoBehaviour, public MenuFramePage {
public:
    // Prefab settings.
    eng::Ref<eng::Text> title;

    void SetTitle(std::string_view text);
    void SetVisible(bool visible);
    void SetFocus(bool on) override { SetVisible(on); }

    std::string TypeName() const override { return "MenuGenericPage"; }
};

}  // namespace game::items
