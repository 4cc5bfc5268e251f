#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/ParameterPanelControllerPlain.h"

namespace game {

class CharacterListScreen;
class CharacterStatusPanel;
class MemberDetailView;
class OwnedCharacter;

namespace items {
class RowListView;
}

// The pointer family's member detail page: the status header, the capped and refreshed values, the kind's
// name and value text, the character's listed records, the parameter rows and one page mark a member. The
// stepping buttons go to the next or previous member (in formation order when the play mode keeps a
// formation roster, else over the occupied formation slots, wrapping); the third button, shown for a member
// in the formation whom the member display rule marks, hands the page to the two-list character screen
// (state 2), whose cancel comes back to the page. Opened for one given character it neither steps nor offers
// the third button. States: 0 hidden, 1 the page, 2 the slot lists. Main thread only.
class MemberDetailScreen : public ParameterPanelControllerPlain {
public:
    // Prefab settings.
    eng::Ref<MemberDetailView> view;
    eng::Ref<items::RowListView> pageMarks;
    eng::Ref<CharacterStatusPanel> statusPanel;
    eng::Ref<CharacterListScreen> subController;

    // The base's set-up with the panel's window (may be none) and the argument (a ScreenArgs names the
    // member), the slot-list state, the view reset and shown, the buttons bound, the two-list screen set up
    // with the same argument and the status header reset.
    void Init(const std::any& argument, MenuPanelOwner* panelOwner);
    // Shows one given character without stepping; an empty pointer goes back to the party.
    void SetFixedCharacter(std::shared_ptr<OwnedCharacter> character);
    bool fixedMode() const { return fixedCharacter_ != nullptr; }

    // The current member drawn on the page (an empty key moves on to the next member first).
    void ShowMember();
    // The page handed to the two-list character screen, opened at the current member.
    void ShowMemberInSubController();
    // The next (previous) member, wrapping; then the member-changed callback with the new key.
    void NextMember();
    void PreviousMember();
    void ShowValueKeyText(std::int32_t value);
    void ShowNameText(std::int32_t id);
    void UpdateSubController();

    std::string TypeName() const override { return "MemberDetailScreen"; }

protected:
    void SetupStates() override;
    void EnterShown() override { ShowMember(); }
    void ExitShown() override { onMemberChanged = nullptr; }
    virtual void PlaySe(std::int32_t id);

private:
    void BindButtons();
    // The member at the key; an empty key moves the key on to the next member once.
    std::shared_ptr<OwnedCharacter> ResolveMember();
    // Nobody to show leaves the page as it was, but for the page marks.
    void Draw();
    void ShowPageMarks();
    void StepWithSound(bool forward);
    void OpenSlotLists();

    std::shared_ptr<OwnedCharacter> fixedCharacter_;
};

}  // namespace game
