#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/MemberRowControllerKeys.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One row of the party member panel: the key-driven member row with the member's name, the battle row the
// member stands in (1 or 2), a portrait placed at one of two anchors by that row, two row markers and two
// toggle arrows (the marker or arrow of the other row shows), the trail below it and a state value the panel
// writes. Every part may be missing. Main thread only.
class MemberPanelRow : public MemberRowControllerKeys {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> portrait;
    eng::Ref<eng::GameObject> portraitAnchorA;
    eng::Ref<eng::GameObject> portraitAnchorB;
    eng::Ref<eng::GameObject> rowMarkerA;
    eng::Ref<eng::GameObject> rowMarkerB;
    eng::Ref<eng::GameObject> toggleArrowA;
    eng::Ref<eng::GameObject> toggleArrowB;
    eng::Ref<eng::GameObject> trail;

    // The row's parts under the root: a clickable name, the portrait with its two anchors, the markers, the
    // arrows, the trail and the cursor anchors (the sample's row prefab and the tests build it so).
    static void Build(eng::GameObject* root);
    // The copiers of the panel rows' prefab parts; once.
    static void RegisterPrefabCopiers();

    // The member (or none): the record kept and its name shown (empty without a member).
    void SetMember(std::shared_ptr<OwnedCharacter> character);
    // Row 1 puts the portrait on the first anchor, row 2 on the second (at its origin); the row is kept
    // whatever its value.
    void SetRowPosition(std::int32_t battleRow);
    void PlacePortraitAtFirstAnchor();
    void PlacePortraitAtSecondAnchor();
    // The portrait back on the anchor of its kept row (the first for any other row).
    void ResetPortraitPosition();
    // With a member: row 2 shows marker A, row 1 marker B, the other hidden; otherwise both hidden.
    void ShowRowMarkers();
    void HideRowMarkers();
    // Row 1: arrow A hidden, arrow B shown while the value is not 0; row 2 the reverse; otherwise both
    // hidden.
    void SetToggleArrow(std::int32_t value);
    void SetTrailVisible(bool visible);
    void SetStateValue(std::int32_t value) { stateValue_ = value; }

    std::int32_t battleRow() const { return battleRow_; }
    std::int32_t stateValue() const { return stateValue_; }

    std::string TypeName() const override { return "MemberPanelRow"; }

private:
    void PlacePortraitAt(eng::GameObject* anchor);

    std::int32_t battleRow_ = 0;
    std::int32_t stateValue_ = 0;
};

}  // namespace game
