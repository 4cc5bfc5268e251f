/*
 * Runs shop visits as a small state machine around one screen that is loaded once and reused. Open
 * starts a coroutine that loads the screen if needed and shows the goods; Update then steps it
 * until RequestClose leaves a flag, which leads to Close. open_ covers the whole visit, loading
 * included, while shown_ is set only once the screen can be stepped.
 */
#include "game/menu/title/ShopScreenHost.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/menu/title/ShopScreen.h"
#include "game/state/party/ShopRules.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game::title {

void ShopScreenHost::Awake() {
    if (!RegisterInstance())
        return;
    ShopSeams::Current().Bind(eng::Ref<ShopScreenHost>(this));
}

void ShopScreenHost::OnDestroy() {
    // Only the registered instance unbinds, so destroying a duplicate leaves the live host
    // reachable through ShopSeams.
    if (HasInstance() && Instance().get() == this) {
        ShopSeams::Current().Clear();
    }
    MonoSingleton::OnDestroy();
}

void ShopScreenHost::Open(std::int32_t shopId, std::function<void()> closed) {
    if (open_)
        return;
    // Set before the coroutine starts, so a second Open during loading is turned away and its
    // callback is not stored.
    open_ = true;
    closeRequested_ = false;
    closed_ = std::move(closed);
    StartCoroutine(OpenRoutine(shopId));
}

eng::Routine ShopScreenHost::OpenRoutine(std::int32_t shopId) {
    // failed_ is never reset, so after one failed load later calls skip straight to the check
    // below.
    if (!screen_ && !failed_) {
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
        eng::GameObject* made =
            *ok ? PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent.get()) : nullptr;
        ShopScreen* found = made != nullptr ? made->GetComponent<ShopScreen>() : nullptr;
        if (made != nullptr && found == nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no shop screen");
        if (found == nullptr) {
            failed_ = true;
        } else {
            // The screen keeps this callback, so it holds a Ref that can be tested instead of a
            // bare pointer to the host.
            const eng::Ref<ShopScreenHost> self(this);
            found->requestClose = [self] {
                if (self)
                    self->RequestClose();
            };
            co_yield found->InitRoutine();
            found->gameObject()->SetActive(false);
            screen_ = found;
        }
    }
    ShopScreen* shown = screen_.get();
    if (!eng::Alive(shown)) {
        open_ = false;
        closed_ = nullptr;
        co_return;
    }
    shown->Open(CaptionOf(shopId), ShopRules::GetLineup(shopId));
    shown_ = true;
}

std::string ShopScreenHost::CaptionOf(std::int32_t shopId) {
    return MessageTable::HasInstance()
               ? MessageTable::Instance()->Get(kCaptionKeyPrefix + std::to_string(shopId), true)
               : std::string();
}

void ShopScreenHost::RequestClose() {
    closeRequested_ = true;
}

void ShopScreenHost::Update() {
    ShopScreen* shown = screen_.get();
    if (!shown_ || !eng::Alive(shown))
        return;
    // Stepping comes before the flag check, so a request raised in this step closes the visit in
    // the same frame.
    shown->UpdateScreen();
    if (closeRequested_)
        Close();
}

void ShopScreenHost::Close() {
    const bool wasOpen = open_;
    open_ = false;
    shown_ = false;
    closeRequested_ = false;
    // The callback is moved out before it runs, so a nested Close finds closed_ empty and cannot
    // run it twice.
    if (std::function<void()> closed = std::exchange(closed_, nullptr); closed && wasOpen)
        closed();
    if (ShopScreen* shown = screen_.get(); eng::Alive(shown))
        shown->Close();
}

}  // namespace game::title
