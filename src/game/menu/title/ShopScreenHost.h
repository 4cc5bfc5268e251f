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

namespace game::title {

class ShopScreen;

// Hosts the key shop on the UI scene's managers: the first Open loads its prefab (`ui_popup_panels` /
// `key_shop`), makes it under the parent, runs its set-up to the end and hides it; each Open starts a visit
// of a shop with that shop's goods and caption (message `shop.caption.<id>`), steps the screen every frame
// and closes it when the screen asks to leave. A prefab that can never load ends with one error naming it,
// and the open ends at once. While it lives, the event commands open it through ShopSeams. Main thread only.
class ShopScreenHost : public MonoSingleton<ShopScreenHost> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "key_shop";
    static constexpr const char* kCaptionKeyPrefix = "shop.caption.";
    // A shop visit's caption: message `shop.caption.<id>`, empty without the message table. Both shop hosts
    // show it.
    static std::string CaptionOf(std::int32_t shopId);

    // Scene setting: where the screen goes.
    eng::Ref<eng::GameObject> parent;

    // Nothing while a visit is open; the callback runs when the visit closes.
    void Open(std::int32_t shopId, std::function<void()> closed = nullptr);
    // Asked by the screen: the visit ends at the end of this frame's step.
    void RequestClose();
    // The closed callback, then the screen closed.
    void Close();
    bool IsOpen() const { return open_; }
    bool HasFailed() const { return failed_; }
    ShopScreen* screen() const { return screen_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    std::string TypeName() const override { return "title::ShopScreenHost"; }

private:
    eng::Routine OpenRoutine(std::int32_t shopId);

    eng::Ref<ShopScreen> screen_;
    std::function<void()> closed_;
    bool open_ = false;
    bool shown_ = false;
    bool closeRequested_ = false;
    bool failed_ = false;
};

}  // namespace game::title
