#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class ShopCommandButtonView;

// One command of the pointer shop's command bar (1 buy, 2 sell, 3 the equipment menu, 4 leave): its caption
// from the message tables, its selected look (the normal colour, else the dimmed one) and the click handed to
// the bar. A button without its view only keeps its flag. Main thread only.
class ShopCommandButton : public eng::MonoBehaviour {
public:
    using ClickCallback = std::function<void(ShopCommandButton&)>;

    static constexpr std::int32_t kBuy = 1;
    static constexpr std::int32_t kSell = 2;
    static constexpr std::int32_t kEquipment = 3;
    static constexpr std::int32_t kLeave = 4;

    // Prefab settings.
    eng::Ref<ShopCommandButtonView> view;
    std::int32_t command = 0;

    // The label reset, the callback stored, the caption written and the click wired.
    void Setup(ClickCallback callback);
    // The caption of the command; a command without one, or an empty text, leaves the label as it is.
    void RefreshLabel();
    // Adds the click listener to the view's button (nothing without one).
    void WireClick();
    void OnClick();
    void SetSelected(bool on);
    void SetCoverVisible(bool on);

    bool IsSelected() const { return selected_; }
    std::int32_t GetCommand() const { return command; }
    // The message key of the command's caption; empty for any other command.
    static std::string CaptionKey(std::int32_t command);

    std::string TypeName() const override { return "ShopCommandButton"; }

private:
    bool selected_ = false;
    ClickCallback clickCallback_;
};

}  // namespace game
