#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/CharacterPickerView.h"
#include "game/ui/panels/StatusPanelController.h"

namespace game {

class ChoicePopup;
class MenuCursor;
class MenuGuide;
class PartySplitEntry;
class PartySplitView;

// The screen on which the player spreads the candidates over one to three parties of four slots: the
// roster above (two rows of seven), the parties' slots below (two slots of each party in the top row and two
// in the bottom row, the parties side by side). A roster character is picked and placed into a slot; a slot
// is picked and swapped with another or, picked twice, emptied; input action 3 shows a character's status
// page; input action 2 confirms, which hands the opener copies of the three member lists. There is no way out
// but confirming. It is the character picker's view: the picker sets it up once, opens it with the roster
// and steps it every frame while it is open. Main thread only.
class PartySplitScreen : public StatusPanelController, public CharacterPickerView {
public:
    static constexpr std::int32_t kBrowseSlots = 1;
    static constexpr std::int32_t kBrowseRoster = 2;
    static constexpr std::int32_t kStartSlotMove = 5;
    static constexpr std::int32_t kChooseDestination = 6;
    static constexpr std::int32_t kPlaceRosterPick = 9;
    static constexpr std::int32_t kStatusPage = 10;
    static constexpr std::int32_t kConfirm = 12;
    static constexpr std::int32_t kRosterRow = 7;
    static constexpr std::int32_t kRosterLimit = 14;
    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBuzzerSound = 4;
    // The value the status page is shown with.
    static constexpr std::int32_t kStatusPageValue = 0;
    // The texts this screen alone shows: the guide of the status page key and the alternate layout's caption
    // (on the shared key table their places hold the field's quit lines).
    static constexpr const char* kStatusGuideKey = "party_split.guide.status";
    static constexpr const char* kAltCaptionKey = "party_split.caption.alt";

    // The id picked for a move (0: none, or an empty slot) and whether it came from the roster.
    std::int32_t picked = 0;
    bool pickedFromRoster = false;
    std::array<std::int32_t, 3> captionKeys;
    // Prefab settings.
    eng::Ref<PartySplitView> view;
    // The host of a character's status page: a field menu frame (its MenuGuide side is what the screen asks).
    eng::Ref<eng::MonoBehaviour> detailHost;
    RepeatTimer repeatTimer;
    std::function<void()> leaveUpAction;
    std::function<void()> leaveDownAction;

    PartySplitScreen();

    // StatusPanelController's set-up, then the view reset and shown, then the status page's host waited for
    // and closed.
    void Init() override;
    // The panel's open, then the caption and layout (the alternate one with the slot numbers), then each
    // slot entry's click index set to its cell.
    void Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
               std::function<void()> cancel, std::optional<InitialGroups> formation, bool mode) override;

    // As the character picker's view.
    void Setup() override;
    void Open(Candidates offered, std::int32_t count, ConfirmAction confirmed,
              std::function<void()> cancelled, std::optional<RestrictionTable> table, bool flag) override;
    void Close() override { Hide(); }
    void Tick() override { StatusPanelController::Tick(); }

    // The slot entries in cell order (the first `groups` parties; the layout's blocks).
    std::vector<PartySplitEntry*> GetGridEntries(std::int32_t groups) const;
    // The roster character with the id; null for 0 or an id the roster lacks.
    OwnedCharacter* RosterCharacter(std::int32_t id) const;

    // The input operations of the states (each frame): the cursor's repeat, then decide, confirm or detail.
    void RunGridPickInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                          bool leftRight);
    void RunGridBrowseInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                            bool leftRight);
    void RunRosterInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                        bool leftRight);

    // The decide actions.
    void PickFromRoster(std::int32_t index);
    void PlaceRosterPick(std::int32_t cell);
    void PickSlot(std::int32_t cell);
    void ChooseDestination(std::int32_t cell);
    // Input action 2 in states 1, 2, 6 and 9.
    void OnConfirmRequest();
    void OnConfirmYes();
    void OnConfirmNo();
    // Input action 3: the status page of the character, or the buzzer without one.
    void OpenDetailFor(OwnedCharacter* character);
    void OnMemberDetailClosed();
    // The status page's host, when the prefab gives one.
    MenuGuide* StatusPageHost() const;

    void RefreshRoster();
    void RefreshParties();

    ChoicePopup* popup() const;

    std::string TypeName() const override { return "PartySplitScreen"; }

protected:
    void OnInit() override;
    void EnterState(std::int32_t state) override;
    void UpdateState(std::int32_t state) override;
    void ExitState(std::int32_t state) override;
    // The confirmation popup (a new one from the prefab factory; null without one).
    virtual ChoicePopup* CreatePopup();

private:
    enum class Rule { GridPick, GridBrowse, Roster };

    void CreateCursors();
    eng::Routine WaitAndCloseHost();
    void OnEnterIdle();
    void ShowCursor(MenuCursor* shown, MenuCursor* other);
    void EnterSlotState(std::int32_t state);
    void EnterRosterState();
    void ShowCovers();
    void RefreshPartiesAlt();
    void ShowAltNumbers();
    void OnRosterIndexChanged(std::int32_t index);
    void OnSlotIndexChanged(std::int32_t cell);
    void OnLeaveUp();
    void OnRosterLeaveDown();
    void ShowDetails(OwnedCharacter* character);
    void InstallSlotClicks(bool leaveOnClick);
    void InstallRosterClicks(bool leaveOnClick);
    // Each entry's click: with a leave action, leave for the entries' area and put its cursor on the entry;
    // without, decide on the cursor's entry or select another.
    void BindClicks(const std::vector<PartySplitEntry*>& entries, const eng::Ref<MenuCursor>& cursor,
                    const std::function<void()>* leave);
    std::vector<PartySplitEntry*> RosterEntries() const;
    void ClearClickActions();
    void ShowAreaGuide(bool selectable);
    void ShowConfirmGuide();
    void OnEnterDetail();
    void OpenMemberDetail();
    void ResumeAfterDetail();
    void OnEnterConfirm();
    void OnExitConfirm();
    void ClosePopup();
    void Finish();
    void RunInput(Rule rule, MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                  bool leftRight);
    void Step(Rule rule, MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
              bool leftRight);
    std::int32_t RosterCount() const;
    static void Say(const std::string& line);

    eng::Ref<ChoicePopup> popup_;
};

}  // namespace game
