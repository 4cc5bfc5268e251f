/*
 * Loads the popup's prefab on demand, keeps the one view made from it, and passes opens, closes
 * and frame steps on to that view. An open runs as a coroutine: without a view it starts a load,
 * then polls once a frame until the view exists or failed_ is set. Nothing here clears failed_, so
 * after one failed load later opens do nothing.
 */
#include "game/ui/managers/ResultPopupManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/PopupPrefabLoad.h"
#include "game/ui/managers/ResultPopupViewBase.h"

namespace game {

bool ResultPopupManager::HasPopup() {
    return ConfigManager::GetVariantId() == kPopupVariant;
}

eng::Routine ResultPopupManager::LoadRoutine() {
    if (!HasPopup())
        co_return;
    co_yield nullptr;
    if (!(PopupPrefabLoad::IsLoaded(groupName, popupName) && view_)) {
        // A load already under way makes the views; a second would make them twice.
        if (loading_)
            co_return;
        loading_ = true;
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), groupName, popupName, ok);
        if (*ok)
            LoadView();
        loading_ = false;
        if (!view_) {
            failed_ = true;
            co_return;
        }
    }
    // No wait lies between LoadView and this call, so an OpenRoutine polling for view_ finds it
    // already initialised. A later LoadRoutine with the view in place comes straight here and sets
    // it up again.
    if (view_)
        view_->Initialize();
}

void ResultPopupManager::LoadView() {
    eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), groupName, popupName, parent.get());
    if (made == nullptr)
        return;
    view_ = made->GetComponent<ResultPopupViewBase>();
    if (!view_) {
        PopupPrefabLoad::ReportFailure(TypeName(), groupName, popupName, "has no result popup view");
        return;
    }
    view_->Close();
}

void ResultPopupManager::Open(ResultCallback onResult, std::int32_t mode, std::int32_t value) {
    // Without the popup (another variant, a failed load) nothing would ever open: nothing is started.
    if (!HasPopup() || failed_)
        return;
    StartCoroutine(OpenRoutine(std::move(onResult), mode, value));
}

eng::Routine ResultPopupManager::OpenRoutine(ResultCallback onResult, std::int32_t mode, std::int32_t value) {
    // The manager is held by Ref: an answer that comes after it is gone skips the store but still
    // reaches the caller. The kind is stored first, so onResult already reads the new
    // resultKind().
    auto handler = [self = eng::Ref<ResultPopupManager>(this), onResult](std::int32_t kind,
                                                                         std::int32_t answer) {
        if (self)
            self->resultKind_ = kind;
        if (onResult)
            onResult(kind, answer);
    };
    co_yield nullptr;
    if (!view_)
        StartCoroutine(LoadRoutine());
    while (!view_) {
        if (failed_)
            co_return;
        co_yield nullptr;
    }
    view_->Open(handler, mode, value);
}

void ResultPopupManager::Close() {
    if (view_)
        view_->Close();
}

void ResultPopupManager::Tick() {
    if (view_)
        view_->Tick();
}

}  // namespace game
