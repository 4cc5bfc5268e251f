#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

class EntrySelectScreen;

// Hosts the entry selection screen an event script opens through StateFacadeA: loads the screen's prefab
// (and, in build variant 6, the numbered extras, the pictures of the hub's entry table and a final asset),
// makes the screen under its parent on first use, opens it, runs its requested-state rule each frame and,
// when the screen is done, writes the chosen entry, its entry record and the chosen member into script
// variables of kind 8 (indices 4, 5 and 6). An asset that can never load ends the load with one error naming
// its group and name; from then on an open answers at once with results 0, so the waiting script goes on.
// Main thread only.
class SelectionLauncher : public MonoSingleton<SelectionLauncher> {
public:
    static constexpr const char* kPanelGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "entry_select";
    static constexpr const char* kExtraGroup = "ui_entry_extras";
    static constexpr const char* kExtraPrefix = "entry_extra_";
    static constexpr std::int32_t kExtraCount = 12;
    static constexpr const char* kFinalGroup = "ui_entry_extras";
    static constexpr const char* kFinalName = "entry_frame";
    static constexpr std::int32_t kResultEntry = 4;
    static constexpr std::int32_t kResultRecord = 5;
    static constexpr std::int32_t kResultMember = 6;

    std::string panelGroup = kPanelGroup;
    std::string extraGroup = kExtraGroup;
    std::int32_t extraCount = kExtraCount;
    // Scene settings: where the screen goes, and what hides when loading ends and when the screen closes.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> hideRoot;

    // Started by the UI scene root when the UI scene starts.
    eng::Routine LoadRoutine();
    // Nothing while busy; otherwise busy, and the screen opens once it exists.
    void Open();
    eng::Routine OpenRoutine();
    // Hides the root, clears busy, writes the three results (0 each without a screen), closes the screen.
    void Close();
    void InstantiatePanel();
    void StartLoads();
    bool AreLoadsDone() const;
    // The per-frame step the UI scene root runs: the screen's requested-state rule.
    void Tick();

    bool IsBusy() const { return busy_; }
    bool HasFailed() const { return failed_; }
    EntrySelectScreen* panel() const { return panel_.get(); }

    std::string TypeName() const override { return "SelectionLauncher"; }

private:
    enum class AssetKind { Prefab, Sprite };
    struct Needed {
        AssetKind kind;
        std::string group;
        std::string name;
    };
    // What StartLoads requests and AreLoadsDone tests, in that order.
    std::vector<Needed> NeededAssets() const;
    // The first needed asset that can never load (not in the registry, or its load ended without it); null
    // while every one is loaded or loading.
    const Needed* FirstLost(const std::vector<Needed>& needed) const;
    void Fail(const std::string& group, const std::string& name, const std::string& reason);
    static void WriteResults(std::int32_t entry, std::int32_t record, std::int32_t member);

    eng::Ref<EntrySelectScreen> panel_;
    bool busy_ = false;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace game
