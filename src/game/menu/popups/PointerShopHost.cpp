/*
 * Runs a shop visit from the opening request to the closing callback, on one screen that is loaded
 * once and then reused. Open starts a coroutine that loads the screen if needed and shows the
 * shop. The screen later asks to leave through RequestClose, and LateUpdate turns that request
 * into Close. open_ covers the visit from the request on, loading included, while shown_ is set
 * only once the screen is up, so a request made during loading waits until then.
 */
#include "game/menu/popups/PointerShopHost.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/popups/ShopScreen.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/state/party/ShopRules.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/managers/MenuGuide.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

void PointerShopHost::Awake() {
    if (!RegisterInstance())
        return;
    ShopSeams::Current().Bind(eng::Ref<PointerShopHost>(this));
}

void PointerShopHost::OnDestroy() {
    // Only the registered host clears the binding, so that destroying a duplicate does not cut off
    // the live one.
    if (HasInstance() && Instance().get() == this) {
        ShopSeams::Current().Clear();
    }
    MonoSingleton::OnDestroy();
}

void PointerShopHost::Open(std::int32_t shopId, std::function<void()> closed) {
    if (open_)
        return;
    // Set before the coroutine starts, so a second Open during loading is ignored along with its
    // callback.
    open_ = true;
    closeRequested_ = false;
    closed_ = std::move(closed);
    StartCoroutine(OpenRoutine(shopId));
}

eng::Routine PointerShopHost::LoadScreen() {
    auto ok = std::make_shared<bool>(false);
    co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
    if (!*ok) {
        failed_ = true;  // the load named what it missed
        co_return;
    }
    // The screen copies its parts while it builds itself, so they are all loaded before it is made; one that
    // cannot load is named by the load, and the screen goes on without it.
    for (const std::string& key : ShopScreen::PrefabKeys()) {
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadNamedPrefabOverFrames(TypeName(), ShopScreen::kPrefabGroup, key, loaded);
    }
    eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent.get());
    ShopScreen* found = made != nullptr ? made->GetComponent<ShopScreen>() : nullptr;
    if (made != nullptr && found == nullptr)
        PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no shop screen");
    if (found == nullptr) {
        failed_ = true;
        co_return;
    }
    const eng::Ref<PointerShopHost> self(this);
    // The checked reference lets a late request from the screen do nothing once the host is gone.
    found->endRequest = [self] {
        if (self)
            self->RequestClose();
    };
    found->equipmentMenuOpener = &PointerShopHost::OpenEquipmentMenu;
    // The engine starts the screen, which builds its parts over frames and ends idle.
    const eng::Ref<ShopScreen> building(found);
    // The loop also ends if the screen is destroyed while building; screen_ is then empty and
    // OpenRoutine ends the visit.
    while (building && !building->loaded())
        co_yield nullptr;
    screen_ = building;
}

eng::Routine PointerShopHost::OpenRoutine(std::int32_t shopId) {
    // A failed load is not tried again: failed_ stays set, and a later Open ends at the check
    // below.
    if (!screen_ && !failed_)
        co_yield LoadScreen();
    ShopScreen* shown = screen_.get();
    if (!eng::Alive(shown)) {
        open_ = false;
        closed_ = nullptr;
        co_return;
    }
    shown->Open(title::ShopScreenHost::CaptionOf(shopId), ShopRules::GetLineup(shopId));
    shown_ = true;
    Log::Instance().Write(LogLevel::General, fmt::format("Pointer shop: shop {} opened", shopId));
}

void PointerShopHost::RequestClose() {
    closeRequested_ = true;
}

void PointerShopHost::LateUpdate() {
    if (shown_ && closeRequested_)
        Close();
}

void PointerShopHost::Close() {
    // The state is cleared and the callback moved out before it runs, so a nested Close neither
    // repeats the callback nor logs a second time.
    const bool wasOpen = open_;
    open_ = false;
    shown_ = false;
    closeRequested_ = false;
    if (std::function<void()> closed = std::exchange(closed_, nullptr); closed && wasOpen)
        closed();
    if (ShopScreen* shown = screen_.get(); eng::Alive(shown))
        shown->Close();
    if (wasOpen)
        Log::Instance().Write(LogLevel::General, "Pointer shop: closed");
}

void PointerShopHost::OpenEquipmentMenu(std::function<void()> closed) {
    MenuGuide* guide =
        MenuOverlayController::HasInstance() ? MenuOverlayController::Instance()->guideHost() : nullptr;
    // The cast gives null for a missing guide as well as for another kind of menu, so the one
    // check of the frame covers both.
    auto* controller = dynamic_cast<items::FieldMenuController*>(guide);
    items::MenuFrame* frame = controller != nullptr ? controller->frame.get() : nullptr;
    if (frame == nullptr) {
        eng::Debug::LogError("PointerShopHost: no pointer field menu to open the equipment page in");
        if (closed)
            closed();
        return;
    }
    frame->OpenDirect(kEquipmentPage, std::move(closed));
}

}  // namespace game
