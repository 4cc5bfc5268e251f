#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/ui/panels/StatusPanelController.h"

namespace game {

class ButtonPopup;
class FormationSlotPage;
class FormationSlotRow;
class MemberStatusWindow;
class OwnedCharacter;
class PartyFormationView;

// The pointer menus' party formation screen: the player moves the offered characters between one to three
// parties of four places (or twelve numbered places) and confirms; the caller's callback then receives the
// three parties as lists of four character ids (0 for an empty place), copies that stay intact after the
// screen resets. Preset members stay where they are: their places cannot be marked or overwritten and they
// cannot be picked again. Refused actions only play the refusal sound. Nothing is handed back before a
// formation is confirmed. Main thread only.
//
// States: 0 idle, 1 choose a place, 2 choose a member, 3 after a member click on the swap page, 4 and 6 wait
// states, 5 choose a member for the marked place, 7 swap with the marked place, 9 place the picked member,
// 10 member status window, 11 hold, 12 confirmation (numbered layout).
class PartyFormationScreen : public StatusPanelController {
public:
    static constexpr std::int32_t kConfirmSound = 2;
    static constexpr std::int32_t kRefusalSound = 4;
    static constexpr std::int32_t kStatusPage = 4;
    // The titles of one, two and three parties, the numbered layout's, and the confirmation's caption and
    // answers.
    static constexpr std::array<const char*, 3> kTitleKeys{
        "menu.formation.title_one", "menu.formation.title_two", "menu.formation.title_three"};
    static constexpr const char* kNumberedTitleKey = "menu.formation.title_numbered";
    static constexpr const char* kConfirmCaptionKey = "menu.formation.confirm_question";

    // Prefab settings.
    eng::Ref<PartyFormationView> view;
    eng::Ref<MemberStatusWindow> memberWindow;

    PartyFormationScreen();
    ~PartyFormationScreen() override;

    // The states, the cursors and the view; the buttons bound; the status window loaded.
    void Start() override;
    void Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
               std::function<void()> close, std::optional<InitialGroups> formation, bool numbered) override;
    eng::Routine CreateLoadRoutine();

    // The places in the order of the flat slot index (a missing place is null).
    std::vector<FormationSlotRow*> GetSlotWidgets(std::int32_t groups) const;
    void UpdateMemberRows();
    void UpdateSlotRows();
    void UpdateNumberedSlotRows();
    void SetMemberRowsInteractable(bool on);
    void SetSlotRowsInteractable(bool on);
    void RefreshSlotAvailability();
    void ClearHighlights();
    void SelectMember(std::int32_t index);
    void SelectSlot(std::int32_t index);

    void OnDetailButton();
    void OnConfirmButton();
    void OnCloseButton();
    void OnMemberRowClicked(std::int32_t index);
    void ConfirmFormation();

    ButtonPopup* confirmPopup() const { return confirmPopup_.get(); }
    std::int32_t pickedId() const { return pickedId_; }

    std::string TypeName() const override { return "PartyFormationScreen"; }

protected:
    void Update() override { Tick(); }
    void OnInit() override;
    void EnterState(std::int32_t state) override;
    void UpdateState(std::int32_t /*state*/) override {}
    void ExitState(std::int32_t /*state*/) override {}

private:
    friend class FormationSlotPage;

    void CreateCursors();
    void ApplyLayout();
    void EnterReset();
    void EnterSlotPage(std::int32_t state);
    void EnterMemberPage(std::int32_t state);
    void EnterInspect();
    void EnterConfirm();
    void EnableCloseButton(bool on);
    void ShowDetails(OwnedCharacter* character);
    void HideDetails();
    void FocusSlot(std::int32_t index, std::int32_t state);
    void PickMember(std::int32_t index);
    void PlaceMemberInMarkedSlot(std::int32_t index);
    void Inspect(std::shared_ptr<OwnedCharacter> character);
    void ConfirmYes();
    void ConfirmNo();
    void CloseConfirmPopup();
    void HandBack();
    void OpenMemberWindow();
    void OnMemberWindowClosed();
    void ReturnToPrevious();
    // The member at the index; none past either end or without a list.
    std::shared_ptr<OwnedCharacter> Member(std::int32_t index) const;
    // The first member carrying the id; none for 0 or without a list.
    std::shared_ptr<OwnedCharacter> FindMember(std::int32_t id) const;
    FormationSlotRow* MemberRow(std::int32_t index) const;

    std::function<void(std::int32_t)> memberSelected_;
    std::function<void(std::int32_t)> slotSelected_;
    std::shared_ptr<FormationSlotPage> slotPage_;
    eng::Ref<ButtonPopup> confirmPopup_;
    std::int32_t pickedId_ = 0;
    bool pickedFromMembers_ = false;
};

}  // namespace game
