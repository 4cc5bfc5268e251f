#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/IHostedPage.h"
#include "game/menu/party/CommandEntry.h"
#include "game/menu/party/MemberScreenBase.h"
#include "game/menu/party/NamedEntry.h"
#include "game/system/input/MessageRequest.h"

namespace game {

class CommandEntryList;
class CompactEntryListPanel;
class KeyGuidePair;
class KindAssignScreen;
class KindListScreen;
class IdPairRecord;
class MemberCommandMenu;
class MemberStatusPanel;
class MenuGuideHost;
class OwnedCharacter;
class PartyTargetPicker;

// The field menu's member command page: one party member at a time, with the status block, the member's
// commands and, once a command is chosen, its entries; an entry is used on party members through the target
// picker, and the entries of command 7 are rearranged through the sort popup or by swapping two. The member
// keys step through the members the member rule allows; cursor positions are remembered per member and per
// command. Every state entry rebuilds the host's button guide. States (enter, update, exit):
//   0 idle      EnterIdle        -                  -
//   1 commands  EnterCommands    UpdateCommands     -
//   2 entries   EnterEntries     UpdateEntries      ExitEntries
//   3 options   EnterOptions     UpdateOptions      ExitOptions
//   4 option    EnterOptionPage  UpdateOptionPage   ExitOptionPage
//   5 picker    EnterPicker      UpdatePicker       ExitPicker
//   6 sort      EnterSortMenu    UpdateSortMenu     -
//   7 swap 1    EnterFirstPick   UpdateFirstPick    -
//   8 swap 2    EnterSecondPick  UpdateSecondPick   -
// Commands of kind 4 show their entries in the compact list, every other command in the entry list. The
// option row (first, while the party has option items and the member keeps no list of its own) opens the
// option list; a present option decided there opens its page, where the member takes or gives up the
// option. Requests take effect at the end of the next Tick; activation and a member change change the state
// at once. As the field menu's page (a panel of the page's focus chain) it shows with its page, is stepped
// while its page is current, and hands back to the menu's root on the close request. Main thread only.
class MemberCommandScreen : public MemberScreenBase, public IHostedPage {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;
    using Handler = std::function<void()>;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kCommands = 1;
    static constexpr std::int32_t kEntries = 2;
    static constexpr std::int32_t kOptions = 3;
    static constexpr std::int32_t kOptionDetail = 4;
    static constexpr std::int32_t kPicker = 5;
    static constexpr std::int32_t kSortMenu = 6;
    static constexpr std::int32_t kFirstPick = 7;
    static constexpr std::int32_t kSecondPick = 8;
    // The command whose entries are learned and arranged, the one shown in its place, and the command kind
    // never shown.
    static constexpr std::int32_t kLearnedCommand = 7;
    static constexpr std::int32_t kAliasCommand = 31;
    static constexpr std::int32_t kHiddenKind = 7;
    static constexpr int kCommandKindColumn = 7;
    static constexpr std::int32_t kCompactKind = 4;
    // The entry's column naming its effect record, and the effect kind used at once without targets.
    static constexpr int kEffectColumn = 28;
    static constexpr std::int32_t kImmediateEffect = 28;
    // The member rule's action kind of this page.
    static constexpr std::int32_t kMemberRuleKind = 2;
    // The option list's cursor is remembered per member under this command key.
    static constexpr std::int32_t kOptionMemoryKey = 0;
    // The option page's decide guide while the member already holds the option.
    static constexpr std::int32_t kHeldOptionGuidePlace = 46;

    // Prefab settings.
    eng::Ref<KeyGuidePair> switchGuide;
    eng::Ref<MemberCommandMenu> commandMenu;
    eng::Ref<MemberStatusPanel> statusPanel;
    eng::Ref<CommandEntryList> entryList;
    // The entry panel of commands of kind 4.
    eng::Ref<CompactEntryListPanel> compactList;
    eng::Ref<PartyTargetPicker> targetPicker;
    // The option list and the option page.
    eng::Ref<KindListScreen> optionList;
    eng::Ref<KindAssignScreen> optionPage;

    // Once: the parts prepared, idle.
    void Initialize(MenuGuideHost* host);
    // True shows the page on the commands (state 1); false hides it (state 0).
    void SetActive(bool active) override;
    // The member to show: the position, stepping on when the member rule refuses that member.
    void Open(std::int32_t memberPosition);
    // The owner's per-frame call.
    void Tick();
    void RequestState(std::int32_t key) { requestedState_ = key; }
    void NextMember() override;
    void PreviousMember() override;
    CharacterPtr GetCharacterAt(std::int32_t position) const;
    // The close request (the closed event): raised once per cancel of the command menu; closing is the
    // owner's, as with the other pages of the field menu.
    int AddCloseRequestedHandler(Handler handler);
    void RemoveCloseRequestedHandler(int token);
    // The page may be left while it shows the commands or is idle; not while an entry is being used or
    // arranged.
    bool CanLeave() const;
    // The status block shows the current member again.
    void RefreshStatus();
    // The host's key guide lifted onto the overlay layer, or put back under its slot.
    void SetGuideOnTop(bool onTop);
    // The current command back to the first, the sort popup's cursor reset.
    void ResetView();

    // The member's command rows: the option row while the party has option items and the member keeps no
    // list of its own, the commands of a kind the command kind table knows (never kind 7), 31 shown as 7,
    // then ordered stably by panel mode (the option row, command 7, the others in their order).
    static std::vector<CommandEntry> BuildCommandEntries(const OwnedCharacter& character);
    // Option row 1, command 7 2, other commands 3, anything else 99.
    static std::int32_t GetPanelMode(const CommandEntry* entry);

    // As the field menu's page: its set-up is Initialize; as a panel of the page's focus chain, the page's
    // action runs on each close request, the page may be left when CanLeave, its step is Tick and the
    // chain's reset is ResetView.
    void SetUpWithHost(MenuGuideHost* host) override { Initialize(host); }
    void SetAction(std::function<void()> action) override { pageAction_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return CanLeave(); }
    void OnFocused() override {}
    std::int32_t GetValue() const override { return memberPosition; }
    void Reset() override { ResetView(); }
    void SetPage(std::int32_t) override {}
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override {
        Tick();
        return 0;
    }

    std::int32_t state() const { return states_.CurrentKey(); }
    std::int32_t currentCommandIndex() const { return currentCommandIndex_; }
    const std::vector<CommandEntry>& commandEntries() const { return commandEntries_; }
    const std::vector<MessageRequest>& guide() const { return guide_; }

    std::string TypeName() const override { return "MemberCommandScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void BuildStates();
    void EnterIdle();
    void EnterCommands();
    void UpdateCommands();
    void EnterEntries();
    void UpdateEntries();
    void ExitEntries();
    void EnterOptions();
    void UpdateOptions();
    void ExitOptions();
    void EnterOptionPage();
    void UpdateOptionPage();
    void ExitOptionPage();
    void EnterPicker();
    void UpdatePicker();
    void ExitPicker();
    void EnterSortMenu();
    void EnterFirstPick();
    void UpdateFirstPick();
    void EnterSecondPick();
    void UpdateSecondPick();

    void OnEntryDecided();
    void OnPickerDecided();
    void OnSortChosen(std::int32_t kind);
    void StepMember(bool forward);
    void UpdateMemberKeys();
    void SetCommandMenu(const CharacterPtr& character, std::int32_t rowsValue);
    void ShowEntryPreview(const CharacterPtr& character);
    void ShowEntryPanelFocused(const CharacterPtr& character);
    void ClearPanelCallbacks();
    // The command menu, entry list, compact list, option list, picker or option page missing.
    bool IsAnyPanelMissing() const;
    // IsAnyPanelMissing with an error line: the state entered then shows nothing and takes no input.
    bool ReportMissingPanel() const;
    void SetGuide(std::vector<MessageRequest> guide);
    std::vector<MessageRequest> BuildCommandGuide() const;
    std::vector<MessageRequest> BuildEntryGuide() const;
    std::vector<MessageRequest> BuildSortableEntryGuide(bool withoutSort) const;
    std::vector<MessageRequest> BuildSortMenuGuide() const;
    // The option page's guide; `held` when the member already holds the option.
    std::vector<MessageRequest> BuildOptionGuide(bool held) const;
    // The option list filled for the member (the option items the party has, among all the rules list).
    void FillOptionList(const CharacterPtr& character);
    const CommandEntry* CurrentCommand() const;
    const MasterRecord* CurrentCommandRecord() const;
    std::int32_t CurrentCommandId() const;
    CharacterPtr CurrentMember() const { return GetCharacterAt(memberPosition); }
    bool OffersSort() const;
    // The member keys' guide items and the status block's switch hint.
    void ShowMemberSwitchHints(bool shown);
    // The current command's entries are in the compact list (commands of kind 4).
    bool UsesCompactList() const;
    // The entry most recently decided in the current command's panel.
    std::shared_ptr<IdPairRecord> CurrentListEntry() const;
    void RaiseClosed();

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kIdle;
    MenuGuideHost* host_ = nullptr;
    std::vector<CommandEntry> commandEntries_;
    std::vector<MessageRequest> guide_;
    std::vector<std::pair<int, Handler>> closedHandlers_;
    std::function<void()> pageAction_;
    int nextToken_ = 1;
    std::shared_ptr<IdPairRecord> firstSwapEntry_;
    std::shared_ptr<IdPairRecord> secondSwapEntry_;
    bool keepCommandCursor_ = false;
    bool keepEntryCursor_ = false;
    std::int32_t currentCommandIndex_ = 0;
    bool memberSwitching_ = true;
    std::int32_t entryCursorIndex_ = 0;
    // The option decided in the option list, for its page; the option list's cursor per member.
    std::optional<NamedEntry> chosenOption_;
    bool keepOptionCursor_ = false;
};

}  // namespace game
