#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class MenuCursor;

// A selectable entry of a debug page: the four moves, confirm and cancel, whether it holds the input itself
// (while one of its fields is edited, for instance) and the open operation its page list calls on confirm.
class DebugMenuEntry : public eng::MonoBehaviour {
public:
    virtual void MoveUp() {}
    virtual void MoveDown() {}
    virtual void MoveLeft() {}
    virtual void MoveRight() {}
    virtual void Confirm() {}
    virtual void Cancel() {}
    virtual bool IsBusy() { return false; }
    virtual void Open() {}
    std::string TypeName() const override { return "DebugMenuEntry"; }
};

// The list-menu widget the debug pages share: an entry list, a repeat timer and a base frame step (so far
// it ticks nothing of its own; the list pages' rows come with the debug menu).
class ListMenuWidget : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<DebugMenuEntry>> entries;
    RepeatTimer repeatTimer;

    virtual void UpdateBase() { ++baseUpdates_; }
    int GetBaseUpdateCount() const { return baseUpdates_; }
    std::string TypeName() const override { return "ListMenuWidget"; }

private:
    int baseUpdates_ = 0;
};

// The two command pages: a command code is index = code mod 256 and group = code / 256; page A's groups 0 to
// 3 are command kinds 0 to 3 (any other group kind 0), page B's kinds 4 to 7 (else 4).
class DebugCommandPageA : public ListMenuWidget {
public:
    static constexpr const char* kTitle = "Commands A";
    // The index; the kind through `kind`.
    static std::int32_t Decode(std::int32_t code, std::int32_t& kind);
    std::string TypeName() const override { return "DebugCommandPageA"; }
};

class DebugCommandPageB : public ListMenuWidget {
public:
    static constexpr const char* kTitle = "Commands B";
    static std::int32_t Decode(std::int32_t code, std::int32_t& kind);
    std::string TypeName() const override { return "DebugCommandPageB"; }
};

// The debug menu's page list: a cursor over its three entries. While a child panel is open it only runs the
// base step; while the current entry holds the input the cursor hides and the entry gets the moves, confirm
// and cancel; otherwise the cursor shows, the moves step the list and confirm opens the entry at the cursor.
// Reachable only while the developer settings switch the debug tools on. Main thread only.
class DebugPageList : public ListMenuWidget {
public:
    static constexpr const char* kTitle = "Debug menu";
    // Confirm and cancel are input slots 1 and 2; the moves' list steps repeat after 0.23 s.
    static constexpr int kConfirmSlot = 1;
    static constexpr int kCancelSlot = 2;

    eng::Ref<eng::Component> childPanel;
    eng::Ref<MenuCursor> cursor;
    // The holder's three entries, in their order.
    std::array<eng::Ref<DebugMenuEntry>, 3> entryHolder;

    // Fills the entry list with the holder's three entries.
    void Setup();
    void Update() override;
    void UpdateList();
    void UpdateEntry();
    // The index counts the active and enabled entries only; one at or past their number does nothing.
    void Select(std::int32_t index);
    bool IsBusy() const;
    // Deletes every save slot the save manager lists, then the quick-save and auto-save slots (21 and 22);
    // answers whether the page list is active and enabled. A developer tool: every save is lost.
    bool ResetAllSaveSlots();
    DebugMenuEntry* GetCurrentEntry() const { return currentEntry_.get(); }
    std::string TypeName() const override { return "DebugPageList"; }

private:
    std::vector<DebugMenuEntry*> SelectableEntries() const;
    eng::Ref<DebugMenuEntry> currentEntry_;
};

// A list stepped in four directions: up and left step back, down and right on, with wrap-around, each over
// the number of entries its own test passes; a step plays the cursor sound. ForwardDirections hands the
// first held direction to the current entry instead.
class DebugDirectionalList : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kMoveSe = 2;

    std::vector<eng::Ref<DebugMenuEntry>> entries;
    eng::Ref<DebugMenuEntry> currentEntry;
    eng::Ref<MenuCursor> cursor;

    void Update() override;
    void ForwardDirections();
    std::string TypeName() const override { return "DebugDirectionalList"; }

private:
    std::int32_t CountMatching() const;
};

}  // namespace game
