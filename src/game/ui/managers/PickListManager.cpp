/*
 * Runs one pick from opening to answer. Open starts a coroutine that waits until the two views are
 * made, builds the entries for the kind and opens the matching view with callbacks that write the
 * answer to the script scalar; Tick then steps that view and IsDone tells when it has finished.
 * currentView_ ties these calls together and stays empty until a load succeeds. failed_ is set
 * when a load leaves a view missing, and from then on an open answers 0 at once.
 */
#include "game/ui/managers/PickListManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/PickListViewBase.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

namespace {
// The wrapper gives the source a type of its own, by which it is looked up among the engine's
// services.
struct ProviderSlot {
    PickListManager::EntrySource source;
};
}  // namespace

PickListManager::EntrySource& PickListManager::ProviderEntries() {
    return eng::Engine::Current().Service<ProviderSlot>().source;
}

const std::string& PickListManager::PrimaryName() const {
    return ConfigManager::GetVariantId() == 3 ? primaryViewNameVariant3 : primaryViewName;
}

eng::Routine PickListManager::LoadRoutine() {
    const std::string primary = PrimaryName();
    // Loaded prefabs alone are not enough: both views must have been made as well, otherwise the
    // load runs.
    const bool ready = PopupPrefabLoad::IsLoaded(groupName, primary) &&
                       PopupPrefabLoad::IsLoaded(groupName, providerViewName) && primaryView_ &&
                       providerView_;
    if (!ready) {
        // A load already under way makes the views; a second would make them twice.
        if (loading_)
            co_return;
        loading_ = true;
        auto primaryOk = std::make_shared<bool>(false);
        auto providerOk = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), groupName, primary, primaryOk);
        co_yield PopupPrefabLoad::Await(TypeName(), groupName, providerViewName, providerOk);
        if (*primaryOk && *providerOk)
            LoadViews();
        loading_ = false;
        // The views are tested rather than the two load flags, so a missing parent or a prefab
        // without a pick-list view counts as a failure too.
        if (!primaryView_ || !providerView_) {
            failed_ = true;
            co_return;
        }
    }
    if (currentView_)
        currentView_->Initialize();
}

void PickListManager::LoadViews() {
    if (!eng::Alive(parent.get())) {
        PopupPrefabLoad::ReportFailure(TypeName(), groupName, PrimaryName(), "has no parent to go under");
        return;
    }
    const auto make = [this](const std::string& name) -> PickListViewBase* {
        eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), groupName, name, parent.get());
        PickListViewBase* view = made != nullptr ? made->GetComponent<PickListViewBase>() : nullptr;
        if (made != nullptr && view == nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), groupName, name, "has no pick-list view");
        return view;
    };
    PickListViewBase* primary = make(PrimaryName());
    PickListViewBase* provider = make(providerViewName);
    if (primary == nullptr || provider == nullptr)
        return;
    // Both members are set together, after both views were found, so a half-finished load leaves
    // neither set.
    primaryView_ = primary;
    providerView_ = provider;
    primary->Initialize();
    provider->Initialize();
    primary->Close();
    provider->Close();
    currentView_ = primaryView_;
}

void PickListManager::Open(std::int32_t kind) {
    // Lists that can never come: nothing is picked, and the waiting script goes on.
    if (failed_) {
        isProviderList_ = IsProviderKind(kind);
        WritePick(0);
        return;
    }
    StartCoroutine(OpenRoutine(kind));
}

eng::Routine PickListManager::OpenRoutine(std::int32_t kind) {
    // The pick callback gets only an index and can run after this coroutine has ended, so the
    // entries live in a shared holder that the callback keeps alive.
    auto holder = std::make_shared<std::vector<PickListEntry>>();
    if (!currentView_)
        StartCoroutine(LoadRoutine());
    if (currentView_)
        currentView_->Close();
    currentView_ = IsProviderKind(kind) ? providerView_ : primaryView_;
    // The views may still be loading: look again once a frame, and give up with 0 when the load
    // fails, so that the script is not left waiting. A kind such as 7 takes the primary view, with
    // an empty list and an empty title.
    while (!currentView_) {
        if (failed_) {
            WritePick(0);
            co_return;
        }
        co_yield nullptr;
        currentView_ = IsProviderKind(kind) ? providerView_ : primaryView_;
    }
    *holder = BuildList(kind);
    isProviderList_ = IsProviderKind(kind);
    currentView_->SetTitle(TitleKey(kind));
    static const PickListViewBase::CancelHandler cancel = [] { WritePick(0); };
    currentView_->Open(
        *holder, 0, IsEntryKind(kind), IsOwnedKind(kind), IsProviderKind(kind),
        [holder](std::int32_t index) {
            // With three entries, index 1 writes the second entry's id, while -1 or 3 writes 0.
            const bool inside = index >= 0 && static_cast<std::size_t>(index) < holder->size();
            WritePick(inside ? (*holder)[static_cast<std::size_t>(index)].id : 0);
        },
        cancel);
}

void PickListManager::Close() {
    if (currentView_)
        currentView_->Close();
}

void PickListManager::Tick() {
    if (currentView_)
        currentView_->Tick();
}

bool PickListManager::IsDone() const {
    if (failed_)
        return true;
    if (!currentView_)
        return false;
    // A requested 4 counts as done even before the view has changed to it.
    const std::int32_t state = currentView_->CurrentState();
    return state == 3 || state == 4 || currentView_->requestedState() == 4;
}

std::vector<PickListEntry> PickListManager::BuildList(std::int32_t kind) {
    UserDataManager& user = UserDataManager::Instance();
    switch (kind) {
        case 0:
            return PickListViewBase::BuildOrderedEntries(user.GetItemsA(), user.UniqueIdsA());
        case 1:
            return PickListViewBase::BuildEntries(user.GetItemsB());
        case 4: {
            const EntrySource& source = ProviderEntries();
            // Calling an empty std::function throws, so an unset source gives an empty list
            // instead.
            return source ? PickListViewBase::CopyEntries(source()) : std::vector<PickListEntry>{};
        }
        default:
            return {};
    }
}

std::string PickListManager::TitleKey(std::int32_t kind) {
    switch (kind) {
        case 0:
            return MessageKeys::At(MessageKeys::SortByName);
        case 1:
            return MessageKeys::At(MessageKeys::ItemCommandKeyItems);
        case 4:
            return MessageKeys::At(MessageKeys::PickListProviderTitle);
        default:
            return {};
    }
}

void PickListManager::WritePick(std::int32_t id) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VScalar, 0, id);
}

}  // namespace game
