#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {
class ChoicePopup;
class MenuCursor;
class MenuGuideHost;
class OwnedCharacter;
}  // namespace game

namespace game::owned {

class ItemHeaderRow;
class MemberPanel;

// The item screen's panel on which the player picks the party member an item is used on, or confirms every
// member for an item that affects all (target kinds 2, 6, 8 and 20). One member panel per party slot; the
// cursor counts only the panels that hold a character. A use goes through the party rules: nobody the item
// would help refuses with sound 4 and changes nothing; after the final copy is used the close action runs
// once the use effects over the targets' panels have finished. An item whose first effect is of the
// no-target kind is used through the party rules' direct use instead: on success sound 2, the menu overlay
// told the effect's first parameter and the first target's id, and the picker closed at once; on failure
// sound 4; an item the menu may not use now does nothing.
// A learning item (effect kind 47) asks first: in a popup (state 3, or state 4 in the second style with "no"
// preselected) when one of the targets can use it; otherwise sound 4, or the notice that nobody can use it
// (state 5) when that rule is on.
// States: 0 closed, 1 choose one member, 2 all members, 3 and 4 confirm, 5 notice. Main thread only.
class ItemTargetPicker : public eng::MonoBehaviour {
public:
    static constexpr int kClosed = 0;
    static constexpr int kChooseOne = 1;
    static constexpr int kChooseAll = 2;
    static constexpr int kConfirm = 3;
    static constexpr int kConfirmAlt = 4;
    static constexpr int kNotice = 5;
    // The item detail columns of the target kind and of the use sound.
    static constexpr int kTargetKindColumn = 10;
    static constexpr int kUseSoundColumn = 20;
    // The game constant naming the sound of a use confirmed in the learning popup.
    static constexpr const char* kConfirmedUseSoundKey = "ItemUseSound";
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    // How long the picker waits for a use effect that does not end (its animator never moves) before it goes
    // on without it, with a warning.
    static constexpr int kEffectWaitFrames = 120;

    // Prefab settings: the item's header (a plain label, or the header row) and one member panel per party
    // slot.
    eng::Ref<eng::Text> header;
    eng::Ref<ItemHeaderRow> headerRow;
    std::vector<eng::Ref<MemberPanel>> memberPanels;
    // The confirmation's second style (state 4 in place of 3), and the notice when nobody can use the item.
    bool confirmAltStyle = false;
    bool nobodyNotice = false;

    // The member panel prefab: Setup adds copies of it, under the header row's member frame (else under the
    // picker), until there is a panel for every party place.
    eng::Ref<eng::GameObject> memberPanelPrefab;
    // The single cursor of the one-member choice, and one cursor per member panel shown together for an item
    // that affects everyone; Setup makes those the prefab does not place.
    eng::Ref<MenuCursor> cursor;
    std::vector<eng::Ref<MenuCursor>> memberCursors;

    // Run on Cancel and when the final copy of the item has been used.
    std::function<void()> closeAction;

    ItemTargetPicker();

    // The owner's one-time set-up: the header row re-initialised, the member panels made from their prefab up
    // to the party's places (each cleared), the single cursor under the picker and a member cursor on each
    // member panel's status block, all hidden.
    void Setup();
    // A click on the member panel numbered `index` among those holding a member: in the one-member choice a
    // click on the member under the cursor uses the item on it and another moves the cursor there; in the
    // all-members choice any click uses the item on everyone. Ignored in the other states.
    void ClickMember(std::int32_t index);

    // The frame whose key guide the picker writes: the choose guide while a member is picked (the guide in
    // its slot), the confirm and notice guides while a popup asks (the guide lifted over the popup).
    void SetGuideHost(MenuGuideHost* host) { guideHost_ = host; }
    void ShowChooseGuide();
    void ShowConfirmGuide();
    void ShowNoticeGuide();
    // True lifts the key guide onto the prefab factory's overlay layer, above the popup; false puts it back
    // in its slot of the frame.
    void SetGuideOverPopup(bool over);

    // Shows the picker for the owned item: the members by party slot, then (from the closed state) the state
    // its target kind asks for, taken on the next Tick.
    void Open(std::int32_t itemId);
    void Close();
    void Tick();
    // Whether an item of the target kind is used on every member at once.
    static bool AffectsAll(std::int32_t targetKind);
    // The end of a no-target use (the party rules' result).
    void OnUsedWithoutTargets(bool used, std::int32_t value, std::int32_t characterId);

    int state() const { return states_.CurrentKey(); }
    std::int32_t cursorIndex() const { return cursor_; }
    std::int32_t selectableCount() const { return static_cast<std::int32_t>(selectable_.size()); }
    std::int32_t itemId() const { return itemId_; }
    ChoicePopup* popup() const { return popup_.get(); }
    bool IsPopupOpen() const;

    std::string TypeName() const override { return "owned::ItemTargetPicker"; }

protected:
    virtual void PlaySe(std::int32_t id);
    virtual void NotifyOverlay(std::int32_t value, std::int32_t extra);
    // A new choice popup from the prefab factory (null without one).
    virtual ChoicePopup* CreatePopup();
    void OnDestroy() override;

private:
    void RefreshPanels();
    // The single cursor onto the status block of the selectable panel under the cursor index.
    void PlaceCursor();
    void EnterChooseOne();
    void EnterChooseAll();
    void SetPanelClicks(bool on);
    eng::Routine MemberCursorTriggerRoutine();
    void UpdateChooseOne();
    void UpdateChooseAll();
    void StepCursor();
    // The direct use on the targets (by character id): refused when it would help none of them.
    void UseOn(const std::vector<std::int32_t>& targets);
    // One use's effects: how many started and finished, and whether the picker closes after them.
    struct UseCompletion {
        int started = 0;
        int finished = 0;
        bool closeWhenDone = false;
        bool closed = false;
    };
    // Plays the use effect over each target's panel: the second effect when the use lifted a kind-5
    // condition. The ids of the members whose kind-5 conditions were there before the use are given. With
    // closeWhenDone (the final copy was used) the close action runs once every effect has finished.
    void PlayUseEffects(const std::vector<std::int32_t>& targets, const std::vector<std::int32_t>& heldKind5,
                        bool closeWhenDone);
    eng::Routine UseEffectRoutine(eng::Ref<MemberPanel> panel, bool heldKind5,
                                  std::shared_ptr<UseCompletion> use);
    void FinishUse(UseCompletion& use);
    void ConfirmUse(const std::vector<std::int32_t>& targets);
    void OpenPopup(std::int32_t captionPlace, const std::string& message, bool secondOption);
    void ClosePopup();
    void EnterConfirm(bool alt);
    void EnterNotice();
    // The confirmed use on the pending targets; answers whether it went through.
    bool ApplyConfirmed();
    void OnConfirmYes();
    void OnConfirmAltYes();

    StateMachine<int> states_;
    RepeatTimer repeatTimer_;
    std::vector<std::int32_t> selectable_;
    std::vector<eng::Ref<MemberPanel>> selectablePanels_;
    std::vector<std::int32_t> party_;
    eng::Ref<ChoicePopup> popup_;
    MenuGuideHost* guideHost_ = nullptr;
    std::vector<std::int32_t> pendingTargets_;
    std::int32_t itemId_ = 0;
    std::int32_t cursor_ = 0;
    int wantedState_ = kClosed;
    // The running effect routine by member id.
    std::map<std::int32_t, eng::Coroutine> effectRoutines_;
};

}  // namespace game::owned
