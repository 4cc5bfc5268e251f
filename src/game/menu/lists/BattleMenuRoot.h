#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/BattleMenuController.h"

namespace eng {
class Component;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {
class MenuCursor;
class OwnedItem;
}  // namespace game

namespace game::lists {

class BattleCommandMenu;
class CaptionWidget;
class MarkerStrip;

// The top of the key-driven battle menu, the window controller the battle menu host makes from its prefab
// (group P8, key 1). It owns the battle command menu, the caption above it, a marker strip and a pointer at
// the acting unit, opens the command menu for the unit the host names and hands the orders back through
// the host's finish callback. Its own inputs: 12 hides the menu (not while forceShow), 2 ends a wait, 3
// shows or hides the two sub-panels (the battle's speed-up), 8 with 9 held is fast-forward. The host's flags
// are the interface's: dualHold is fastForwardHeld, subPanelsShown subPanelsVisible, paused hidden,
// pauseDisabled forceShow, locked waiting. States: 0 idle, 1 started, 2 the command menu open, 3 unused.
// Main thread only.
class BattleMenuRoot : public BattleMenuController {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;
    // Makes a part under the parent; empty means the prefab of the asset-name table.
    using CommandMenuMaker = std::function<BattleCommandMenu*(eng::GameObject* parent)>;
    using CaptionMaker = std::function<CaptionWidget*(eng::GameObject* parent)>;
    using MarkerMaker = std::function<MarkerStrip*(eng::GameObject* parent)>;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kStarted = 1;
    static constexpr std::int32_t kOpen = 2;
    static constexpr std::int32_t kUnused = 3;
    // The inputs: hide, release the wait, sub-panels, fast-forward (both held).
    static constexpr std::int32_t kHideAction = 12;
    static constexpr std::int32_t kReleaseAction = 2;
    static constexpr std::int32_t kSubPanelAction = 3;
    static constexpr std::int32_t kFastForwardA = 8;
    static constexpr std::int32_t kFastForwardB = 9;
    // The battle flag that stops the menu's extra inputs.
    static constexpr std::int32_t kNoExtraInputFlag = 17;
    static constexpr std::int32_t kToggleSe = 2;
    // The prefabs of the parts, in the battle interface group of the asset-name table.
    static constexpr const char* kPrefabGroup = "P8";
    static constexpr const char* kCommandMenuKey = "CommandMenu";
    static constexpr const char* kCaptionKey = "CaptionWidget";
    static constexpr const char* kMarkerKey = "MarkerStrip";

    // The view's parts (set in the prefab).
    eng::Ref<eng::GameObject> commandMenuParent;
    eng::Ref<eng::GameObject> captionParent;
    eng::Ref<eng::GameObject> markerParent;
    eng::Ref<eng::Component> subPanelB;
    eng::Ref<eng::Component> subPanelA;
    eng::Ref<eng::GameObject> extraPart;
    eng::Ref<eng::RectTransform> viewRect;
    // Where the pointer lives (the window host's cursor layer; the root's own object when unset).
    eng::Ref<eng::GameObject> pointerParent;
    CommandMenuMaker commandMenuMaker;
    CaptionMaker captionMaker;
    MarkerMaker markerMaker;

    // The creation routine: the states, the caption, the command menu (run to its end), the marker strip one
    // frame later, the pointer.
    eng::Routine Initialize();
    // The start: fast-forward off, caption and markers hidden, sub-panels by their flag, state 1.
    void StartRoot();
    void Open(BattleUnit* unit, const UnitList& candidates, std::int32_t openMode) override;
    // Only in state 2: back to idle, no unit.
    void Close() override;

    void SetSubPanelsVisible(bool shown);
    void SetCaption(const std::string& text, bool leftAligned);
    void ShowMarkers(std::int32_t start, std::int32_t count);
    void SetExtraPartVisible(bool shown);
    void RefreshUnits(const UnitList& partyUnits, const UnitList& enemyUnits, const UnitList& allUnits);
    // The items the command menu offers from now on; until a caller hands a list, each opening offers the
    // battle's item stock (the copies the battle works on).
    void SetStoredItems(ItemList items);
    eng::RectTransform* GetViewRect() const { return viewRect.get(); }
    void SetSubCaption(const std::string& text);
    void SetSubCaptionVisible(bool shown);
    void SetMarkerIcons(const std::vector<std::int32_t>& numbers);
    void SetAfterEquipCallback(std::function<void()> callback);
    void TickStatusPanel(BattleUnit* unit, float value);
    void TickStatusPanelRow(BattleUnit* unit, float value, std::int32_t index);
    bool IsInSubSelection() const;
    bool IsInSpecialInput() const;
    void SetStatusFrameVisible(bool shown);
    void ClearStatusPanel();

    // The host's names for the operations above.
    eng::Routine Load() override { return Initialize(); }
    void ResetWindow() override { StartRoot(); }
    // The per-frame step (see the source); the host calls it, the engine's own Update is left alone.
    void Tick() override;
    bool IsPanelBusy() const override { return IsInSubSelection(); }
    bool IsPanelInStateNineOrTen() const override { return IsInSpecialInput(); }
    eng::RectTransform* GetRect() const override { return GetViewRect(); }
    void SetCommandRootActive(bool active) override;
    void SetLists(const UnitList& a, const UnitList& b, const UnitList& c) override { RefreshUnits(a, b, c); }
    // The host's list holds item ids; the battle's item copies come through SetStoredItems.
    void SetExtraList(const std::vector<std::int32_t>&) override {}
    void SetSubPanelsActive(bool active) override { SetSubPanelsVisible(active); }
    void SetMessageLineActive(bool active) override;
    void ShowMessage(const std::string& text, bool special) override { SetCaption(text, special); }
    void SetInfoVisible(bool shown) override { SetSubCaptionVisible(shown); }
    void SetInfoText(const std::string& text) override { SetSubCaption(text); }
    void SetPanelTarget(eng::Object*) override {}
    void SetCommandRowActive(bool active) override { SetExtraPartVisible(active); }
    void SetGaugeValue(BattleUnit* unit, float value) override { TickStatusPanel(unit, value); }
    void SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n) override {
        TickStatusPanelRow(unit, value, n);
    }
    void ResetPanelEntries() override { ClearStatusPanel(); }
    void SetListActive(bool active) override { SetStatusFrameVisible(active); }
    void SetListValues(const std::vector<std::int32_t>& values) override { SetMarkerIcons(values); }
    void ShowListRange(std::int32_t start, std::int32_t count) override { ShowMarkers(start, count); }

    // Lets the party's input behaviours open the battle menu host for a unit whose turn came: the host's
    // window hands the chosen orders to the behaviour's handler (start-up calls it).
    static void InstallCommandRequests();

    // Whether 8 and 9 are held as fast-forward: never with the sub-panels shown, under battle flag 17 or
    // while the battle's fast-forward switch is off.
    bool IsFastForwardInput() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    BattleCommandMenu* commandMenu() const { return commandMenu_.get(); }
    CaptionWidget* caption() const { return caption_.get(); }
    MarkerStrip* markers() const { return markers_.get(); }
    MenuCursor* pointer() const { return pointer_.get(); }
    BattleUnit* unit() const { return unit_; }

    std::string TypeName() const override { return "BattleMenuRoot"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildStateMachine();
    void EnterResting();
    void EnterOpen();
    void UpdateOpen();
    void ExitOpen();
    void OnResult(const ActionList& actions);
    void PlacePointer();
    static bool HasBattleFlag(std::int32_t flag);

    StateMachine<std::int32_t> states_;
    eng::Ref<BattleCommandMenu> commandMenu_;
    eng::Ref<CaptionWidget> caption_;
    eng::Ref<MarkerStrip> markers_;
    eng::Ref<MenuCursor> pointer_;
    BattleUnit* unit_ = nullptr;
    UnitList candidates_;
    std::int32_t openMode_ = -1;
    bool itemsHanded_ = false;
};

}  // namespace game::lists
