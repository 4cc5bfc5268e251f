#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/menu/party/RecordTextParts.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class PartyStatusView;

// The parts of a formation member card over the member row's: an extra part, the object its moves animate
// and a second animated one, a pair of parts shown one at a time, the record texts, the four MP gauge parts,
// the two group areas with their group and selection marks, the title part with its text, the header part and
// the status block that holds the card's caption groups. Missing parts are skipped. Main thread only.
class FormationMemberCardView : public MemberRowView {
public:
    static constexpr std::size_t kMpPartCount = 4;

    // Prefab settings.
    eng::Ref<eng::GameObject> extraPart;
    eng::Ref<eng::GameObject> movingObject;
    eng::Ref<eng::GameObject> secondAnimated;
    eng::Ref<eng::GameObject> pairPartA;
    eng::Ref<eng::GameObject> pairPartB;
    RecordTextParts recordTexts;
    std::array<eng::Ref<eng::GameObject>, kMpPartCount> mpParts;
    eng::Ref<eng::GameObject> group1Area;
    eng::Ref<eng::GameObject> group2Area;
    eng::Ref<eng::GameObject> group2Mark;
    eng::Ref<eng::GameObject> group1Mark;
    eng::Ref<eng::GameObject> group2SelectionMark;
    eng::Ref<eng::GameObject> group1SelectionMark;
    eng::Ref<eng::GameObject> titlePart;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::GameObject> headerPart;
    eng::Ref<PartyStatusView> captionGroups;

    // Both group marks, both selection marks and the title part hidden; the title text emptied and hidden.
    void Reset();
    // The header part shown, then the status block's four caption groups (HP, MP, the first value and the
    // capped value) with their fixed captions.
    void Show();
    // Every part of the card hidden (a card without a member).
    void Hide();

    std::string TypeName() const override { return "FormationMemberCardView"; }
};

}  // namespace game
