#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ShopScreen;

// Hosts the pointer family's shop on the UI scene's managers, in place of the key shop's host: the first
// Open loads the screen's prefab (`ui_popup_panels` / `pointer_shop`) and every prefab the screen and its
// parts copy, makes the screen under the parent and waits until it has built its parts; each Open then
// shows a visit of a shop with that shop's goods and caption (message `shop.caption.<id>`) and closes it at
// the end of the frame in which the screen asks to leave. The equipment command opens the pointer field
// menu's equipment page over the shop and brings the shop back when the page is left. A prefab that can
// never load ends with one error naming it, and the open ends at once. While it lives, the event commands
// open it through ShopSeams. Main thread only.
class PointerShopHost : public MonoSingleton<PointerShopHost> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "pointer_shop";
    // The field menu's page the equipment command opens.
    static constexpr std::int32_t kEquipmentPage = 3;

    // Scene setting: where the screen goes.
    eng::Ref<eng::GameObject> parent;

    // Nothing while a visit is open; the callback runs when the visit closes.
    void Open(std::int32_t shopId, std::function<void()> closed = nullptr);
    // Asked by the screen: the visit ends at the end of this frame's step.
    void RequestClose();
    // The closed callback, then the screen closed.
    void Close();
    // Opens the equipment page over the shop; `closed` runs once it is left. Without the pointer field menu
    // (no menu overlay, or another family's menu) it logs one error and runs `closed` at once.
    static void OpenEquipmentMenu(std::function<void()> closed);

    bool IsOpen() const { return open_; }
    bool HasFailed() const { return failed_; }
    ShopScreen* screen() const { return screen_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    std::string TypeName() const override { return "PointerShopHost"; }

private:
    eng::Routine OpenRoutine(std::int32_t shopId);
    eng::Routine LoadScreen();

    eng::Ref<ShopScreen> screen_;
    std::function<void()> closed_;
    bool open_ = false;
    bool shown_ = false;
    bool closeRequested_ = false;
    bool failed_ = false;
};

}  // namespace game
