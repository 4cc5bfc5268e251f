#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/PickListEntry.h"

namespace eng {
class GameObject;
}

namespace game {

class PickListViewBase;

// The pick list an event script opens and waits on: a list of one kind of entry (0 the first owned-item list
// in the saved order, 1 the second one, 4 the provider's entries; any other kind is empty) from which the
// player picks one; the picked id, or 0 for none or a cancel, goes into the script variables' scalar. It
// loads two views (the primary one, another in build variant 3, and the provider list's) under its parent
// and runs the requested-state rule on the current one. A manager whose prefabs could not load answers at
// once: an open writes 0 and the list is done. Main thread only.
class PickListManager : public MonoSingleton<PickListManager> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPrimaryName = "pick_list";
    static constexpr const char* kProviderName = "pick_list_provider";
    static constexpr const char* kPrimaryNameVariant3 = "pick_list_alt";

    // Where kind 4's entries come from; none: an empty list.
    using EntrySource = std::function<std::vector<PickListEntry>()>;
    static EntrySource& ProviderEntries();

    std::string groupName = kGroup;
    std::string primaryViewName = kPrimaryName;
    std::string providerViewName = kProviderName;
    std::string primaryViewNameVariant3 = kPrimaryNameVariant3;
    // Scene setting: the parent of both views.
    eng::Ref<eng::GameObject> parent;

    // Started by the UI scene root when the UI scene starts.
    eng::Routine LoadRoutine();
    void LoadViews();
    void Open(std::int32_t kind);
    eng::Routine OpenRoutine(std::int32_t kind);
    void Close();
    // The per-frame step the UI scene root runs: the requested-state rule on the current view.
    void Tick();
    // A finished view (3 or 4, or 4 requested); true at once after a failed load, false without a view.
    bool IsDone() const;

    bool IsProviderList() const { return isProviderList_; }
    void SetProviderList(bool value) { isProviderList_ = value; }
    PickListViewBase* currentView() const { return currentView_.get(); }
    PickListViewBase* primaryView() const { return primaryView_.get(); }
    PickListViewBase* providerView() const { return providerView_.get(); }
    bool HasFailed() const { return failed_; }

    static std::vector<PickListEntry> BuildList(std::int32_t kind);
    static bool IsEntryKind(std::int32_t kind) { return kind == 0 || kind == 1 || kind == 4; }
    static bool IsOwnedKind(std::int32_t kind) { return static_cast<std::uint32_t>(kind) <= 1u; }
    static bool IsProviderKind(std::int32_t kind) { return kind == 4; }
    static std::string TitleKey(std::int32_t kind);
    // The picked id into the script scalar (0 for nothing).
    static void WritePick(std::int32_t id);

    std::string TypeName() const override { return "PickListManager"; }

private:
    const std::string& PrimaryName() const;

    eng::Ref<PickListViewBase> currentView_;
    eng::Ref<PickListViewBase> primaryView_;
    eng::Ref<PickListViewBase> providerView_;
    bool isProviderList_ = false;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace game
