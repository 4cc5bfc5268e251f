/*
 * Opens the item storage screen on request and offers that through ItemStorageSeams. Open marks
 * the visit and starts a routine, which loads the screen if needed and hands it a callback leading
 * to Close. The screen is kept between visits, and a failed load is remembered so it is not tried
 * again.
 */
#include "game/menu/owned/ItemStorageHost.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/menu/owned/ItemStorageScreen.h"
#include "game/ui/facades/ItemStorageSeams.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

void ItemStorageHost::Awake() {
    if (!RegisterInstance())
        return;
    ItemStorageSeams& seams = ItemStorageSeams::Current();
    const eng::Ref<ItemStorageHost> self(this);
    seams.open = [self](bool flag) {
        if (self)
            self->Open(flag);
    };
    seams.isOpen = [self] { return self && self->IsOpen(); };
}

void ItemStorageHost::OnDestroy() {
    // A host that is not the registered instance must leave the seams alone, as they belong to the
    // registered one.
    if (HasInstance() && Instance().get() == this) {
        ItemStorageSeams::Current().open = nullptr;
        ItemStorageSeams::Current().isOpen = nullptr;
    }
    MonoSingleton::OnDestroy();
}

void ItemStorageHost::Open(bool flag) {
    if (open_)
        return;
    // Set before the load starts, so a second Open during the wait is refused.
    open_ = true;
    StartCoroutine(OpenRoutine(flag));
}

eng::Routine ItemStorageHost::OpenRoutine(bool flag) {
    if (!screen_ && !failed_) {
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
        eng::GameObject* made =
            *ok ? PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent.get()) : nullptr;
        ItemStorageScreen* found = made != nullptr ? made->GetComponent<ItemStorageScreen>() : nullptr;
        if (made != nullptr && found == nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no item storage screen");
        if (found == nullptr) {
            failed_ = true;
        } else {
            screen_ = found;
            found->Initialize();
        }
    }
    ItemStorageScreen* shown = screen_.get();
    // After a failed load, later calls skip the block above and end here, with the flag cleared
    // again.
    if (!eng::Alive(shown)) {
        open_ = false;
        co_return;
    }
    const eng::Ref<ItemStorageHost> self(this);
    shown->Open(flag, [self] {
        if (self)
            self->Close();
    });
}

void ItemStorageHost::Close() {
    open_ = false;
    if (ItemStorageScreen* shown = screen_.get(); eng::Alive(shown))
        shown->Close();
}

}  // namespace game
