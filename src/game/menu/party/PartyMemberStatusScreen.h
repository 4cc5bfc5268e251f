#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/party/ParameterPanelControllerKeys.h"

namespace game {

class CharacterListScreen;
class GuideHost;
class MenuGuideHost;
class MemberStatusPanel;
class OwnedCharacter;
class StatusHeaderPanel;

// The field menu's per-member status page: two summary panels, the status header (the capped and refreshed
// values, the kind's name and rule text, the character's listed record names) and the parameter rows. It
// steps through the members in the current member order (wrapping, skipping empty keys), opens the member's
// slot lists in the detail window for a member in the formation whom the member display rule marks (state
// 2; the window's cancel comes back to the page) and closes on cancel. Opened for one given character it
// neither steps nor opens the window. An empty formation closes the page with a log line. States: 0 hidden,
// 1 the page, 2 the detail window. Main thread only.
class PartyMemberStatusScreen : public ParameterPanelControllerKeys {
public:
    // Prefab settings.
    eng::Ref<StatusHeaderPanel> statusHeader;
    eng::Ref<MemberStatusPanel> summaryA;
    eng::Ref<MemberStatusPanel> summaryB;
    eng::Ref<CharacterListScreen> detailWindow;

    // The base's initialisation (with the detail window's state), the header shown, both summary panels
    // cleared, the detail window set up, the header's step buttons bound. The key guide goes to `guide`, else
    // to the frame's (the key-driven menu's GuideHost); the pointer menu has no such frame and gives its own.
    // The guide host must outlive the page (the page's host holds both).
    void Initialize(GuideHost* host, MenuGuideHost* guide = nullptr);
    // The header's root follows, then the base's show or hide.
    void SetShown(bool shown) override;
    // Shows one given character without stepping; an empty pointer goes back to the party.
    void SetFixedCharacter(std::shared_ptr<OwnedCharacter> character);
    void ClearFixedCharacter() { given_.reset(); }
    bool fixed() const { return given_ != nullptr; }

    // The key guide handed to the guide host: the detail window's and the close guide while the member may
    // open it (not for a given character), then back.
    void RefreshKeyGuide();
    // Back on the page from a screen opened over it.
    void OnResume() { RefreshKeyGuide(); }
    // The detail window's close: the page again.
    void ReturnToStatusPage() { requestedState = 1; }
    // The previous or next member with sound 2 (the keys' and the step buttons' step); nothing for a given
    // character.
    void StepMember(bool next);
    // The guide host the page was given (its key guide goes there, else to the frame's); null for none.
    MenuGuideHost* guide() const { return guide_; }

    std::string TypeName() const override { return "PartyMemberStatusScreen"; }

protected:
    void SetupStates() override;
    void EnterShown() override;
    void UpdateShown() override;
    void ExitShown() override { onMemberChanged = nullptr; }
    virtual void PlaySe(std::int32_t id);

private:
    std::shared_ptr<OwnedCharacter> Resolve() const;
    // False when there is nobody to show.
    bool Redraw();
    void EnterDetailWindow();
    void UpdateDetailWindow();
    static bool Pressed(int slot);

    std::shared_ptr<OwnedCharacter> given_;
    MenuGuideHost* guide_ = nullptr;
};

}  // namespace game
