#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/party/ParameterPanelControllerKeys.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class GuideHost;
class MemberStatusPanel;
class OwnedCharacter;

// The field menu's per-member status page: two summary panels, the capped and refreshed values, the job
// name and the character's listed record names, and the parameter rows; steps through the formation
// (wrapping, skipping empty slots) and closes on cancel. Opened for one given character it does not step. An
// empty formation closes the page with a log line. Main thread only.
class PartyMemberStatusScreen : public ParameterPanelControllerKeys {
public:
    // Prefab settings.
    eng::Ref<MemberStatusPanel> summaryA;
    eng::Ref<MemberStatusPanel> summaryB;
    eng::Ref<eng::Text> cappedText;
    eng::Ref<eng::Text> refreshedText;
    eng::Ref<eng::Text> jobText;
    std::vector<eng::Ref<eng::Text>> recordNames;
    eng::Ref<eng::GameObject> steppingPart;

    // Shows one given character without stepping; an empty pointer goes back to the formation.
    void SetFixedCharacter(std::shared_ptr<OwnedCharacter> character);
    bool fixed() const { return given_ != nullptr; }

    std::string TypeName() const override { return "PartyMemberStatusScreen"; }

protected:
    void EnterShown() override;
    void UpdateShown() override;
    void ExitShown() override { onMemberChanged = nullptr; }
    virtual void PlaySe(std::int32_t id);

private:
    std::shared_ptr<OwnedCharacter> Resolve() const;
    // False when there is nobody to show.
    bool Redraw();
    void ShowRecordNames(const OwnedCharacter& character) const;
    static bool Pressed(int slot);

    std::shared_ptr<OwnedCharacter> given_;
};

}  // namespace game
