#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::items {
class PartsPanel;
}  // namespace game::items

namespace game {

class ShopCommandButton;

// The pointer shop's row of commands (buy, sell, the equipment menu, leave) and its three key-guide panels,
// whose parts follow the selected command's position. The goods panel wires it once with the shop screen's
// command handler; the screen marks the command of its state and hides the equipment command where the shop
// has none (the command keeps its place in the row). A click runs the handler, then the confirm sound. Main
// thread only.
class ShopCommandBar : public eng::MonoBehaviour {
public:
    using CommandCallback = std::function<void(std::int32_t)>;

    static constexpr std::int32_t kClickSound = 2;
    static constexpr std::size_t kGuidePanelCount = 3;

    // Prefab settings: the commands in screen order and the three guide panels.
    std::vector<eng::Ref<ShopCommandButton>> buttons;
    std::vector<eng::Ref<items::PartsPanel>> guidePanels;

    // Stores the handler, sets up every command, hides every guide part and selects the first command.
    void Setup(CommandCallback callback);
    // The command's buttons selected with their covers hidden, every other one unselected and covered; the
    // guide parts of the first matching button's position (position 0 when none matches).
    void SetMode(std::int32_t command);
    // Shops of types 1 and 8 hide the equipment command; every other type shows every command.
    void SetShopType(std::int32_t shopType);
    // Every guide part hidden, then the parts of position 0, 1 or 2 (any other shows nothing). A guide panel
    // the position needs beyond the prefab's list is an IndexOutOfRangeException.
    void ShowPartsFor(std::int32_t position);
    void OnCommandClicked(ShopCommandButton& button);

    std::string TypeName() const override { return "ShopCommandBar"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    items::PartsPanel* GuidePanel(std::size_t index) const;

    CommandCallback commandCallback_;
};

}  // namespace game
