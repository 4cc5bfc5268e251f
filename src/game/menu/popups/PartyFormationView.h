#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;
class FormationSlotRow;
class LabeledButton;

// The parts of the party formation screen: its captions and title, the detail area of the character under
// the cursor, the covers over the parties the count leaves out, the cursor parents, the member rows and the
// places of the two layouts (three parties of four, or twelve numbered places in a group of four and one of
// eight), its three buttons and the two layout roots.
class PartyFormationView : public eng::MonoBehaviour {
public:
    // The fixed texts (message keys).
    static constexpr const char* kFormationCaptionKey = "menu.formation.caption";
    static constexpr const char* kCaptionAKey = "menu.formation.members";
    static constexpr const char* kCaptionBKey = "menu.formation.level";
    static constexpr const char* kCaptionCKey = "menu.formation.status";
    static constexpr const char* kCaptionEKey = "menu.formation.option";
    static constexpr const char* kDetailButtonKey = "menu.formation.detail";
    static constexpr const char* kConfirmButtonKey = "menu.formation.confirm";
    static constexpr const char* kCloseButtonKey = "menu.formation.close";

    // Prefab settings.
    eng::Ref<eng::Text> formationCaption;
    eng::Ref<eng::Text> title;
    eng::Ref<ConditionDisplay> detailDisplay;
    // Detail labels 1 to 8.
    std::array<eng::Ref<eng::Text>, 8> detailLabels;
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> captionC;
    eng::Ref<eng::Text> captionD;
    eng::Ref<eng::Text> captionE;
    std::array<eng::Ref<eng::GameObject>, 3> partyCovers;
    eng::Ref<eng::GameObject> memberCursorParent;
    eng::Ref<eng::GameObject> slotCursorParent;
    eng::Ref<eng::GameObject> detailPanelA;
    eng::Ref<eng::GameObject> detailPanelB;
    std::vector<eng::Ref<FormationSlotRow>> memberRows;
    // Party 1 to 3, four places each.
    std::array<std::vector<eng::Ref<FormationSlotRow>>, 3> partySlots;
    // The numbered layout: places 1 to 4, and places 5 to 12 in the order the table of numbers gives.
    std::vector<eng::Ref<FormationSlotRow>> numberedGroup1;
    std::vector<eng::Ref<FormationSlotRow>> numberedGroup2;
    eng::Ref<LabeledButton> detailButton;
    eng::Ref<LabeledButton> confirmButton;
    eng::Ref<LabeledButton> closeButton;
    eng::Ref<eng::GameObject> screenPanel;
    eng::Ref<eng::GameObject> normalLayoutRoot;
    eng::Ref<eng::GameObject> numberedLayoutRoot;

    // Every label reset and hidden (captions A, C and E in the caption colour), the covers hidden, the fixed
    // texts written, every row initialised.
    void Initialize();
    // Initialize, then every label and the detail and confirm button captions shown.
    void InitializeAndShow();
    // Shows every label and the detail and confirm button captions.
    void ShowLabels();
    // Every row of the six lists, member rows last.
    std::vector<FormationSlotRow*> AllRows() const;

    std::string TypeName() const override { return "PartyFormationView"; }
};

}  // namespace game
