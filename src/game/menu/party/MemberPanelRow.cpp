/*
 * Shows one party member in a panel row and moves the portrait between two anchors to reflect the
 * battle row. SetMember and SetRowPosition store the state, while ShowRowMarkers and
 * SetToggleArrow derive their visuals from it when called. Neither setter refreshes those visuals,
 * so a caller that changes the member or the row calls them afterwards. Build assembles a row in
 * code, and RegisterPrefabCopiers lists the parts that a copied row needs carried over.
 */
#include "game/menu/party/MemberPanelRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

namespace {

void ShowPanelPart(eng::GameObject* part, bool shown) {
    if (part != nullptr)
        part->SetActive(shown);
}

// Passing false to SetParent keeps the part's local placement instead of preserving its world
// position.
eng::GameObject* PanelRowPart(eng::GameObject* parent, const char* name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

}  // namespace

void MemberPanelRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<MemberPanelRow>();
    auto* parts = root->AddComponent<MemberRowView>();
    // The button sits on the root itself, so the row as a whole is the click target rather than
    // one of its children.
    parts->mainButton = root->AddComponent<eng::Button>();
    parts->firstAnchor = PanelRowPart(root, "CursorAnchor");
    parts->secondAnchor = PanelRowPart(root, "CursorAnchorHeld");
    row->view = parts;
    row->nameLabel = PanelRowPart(root, "Name")->AddComponent<eng::Text>();
    row->portraitAnchorA = PanelRowPart(root, "PortraitFront");
    row->portraitAnchorB = PanelRowPart(root, "PortraitBack");
    // The portrait starts as a child of the first anchor, which matches ResetPortraitPosition for
    // a row whose battle row is still 0.
    eng::GameObject* picture = PanelRowPart(row->portraitAnchorA.get(), "Portrait");
    picture->AddComponent<eng::Image>();
    row->portrait = picture;
    row->rowMarkerA = PanelRowPart(root, "BackRowMarker");
    row->rowMarkerB = PanelRowPart(root, "FrontRowMarker");
    row->toggleArrowA = PanelRowPart(root, "ArrowToFront");
    row->toggleArrowB = PanelRowPart(root, "ArrowToBack");
    row->trail = PanelRowPart(root, "Trail");
    // These four depend on the member and the battle row, neither of which is known yet, so they
    // stay off until ShowRowMarkers or SetToggleArrow runs. The trail is left as created.
    for (eng::GameObject* hidden :
         {row->rowMarkerA.get(), row->rowMarkerB.get(), row->toggleArrowA.get(), row->toggleArrowB.get()})
        hidden->SetActive(false);
}

void MemberPanelRow::RegisterPrefabCopiers() {
    // The static local runs the lambda on the first call and skips it on later ones. A new prefab
    // part of this class has to be added to the list below to be carried over as well.
    static const bool registered = [] {
        // The member, its battle row and state value are given when the panel fills its rows.
        eng::ComponentCopiers::RegisterParts<MemberPanelRow>(
            {}, &MemberRowController::iconList, &MemberRowController::conditionDisplay,
            &MemberRowController::view, &MemberRowControllerKeys::numberPart, &MemberPanelRow::nameLabel,
            &MemberPanelRow::portrait, &MemberPanelRow::portraitAnchorA, &MemberPanelRow::portraitAnchorB,
            &MemberPanelRow::rowMarkerA, &MemberPanelRow::rowMarkerB, &MemberPanelRow::toggleArrowA,
            &MemberPanelRow::toggleArrowB, &MemberPanelRow::trail);
        // MemberRowView is a separate type that other code may have registered already, hence the
        // test before adding it.
        if (!eng::ComponentCopiers::IsRegistered(typeid(MemberRowView)))
            eng::ComponentCopiers::RegisterParts<MemberRowView>(
                {}, &MemberRowView::frameA, &MemberRowView::frameB, &MemberRowView::lonePart,
                &MemberRowView::pairFirst, &MemberRowView::pairSecond, &MemberRowView::mainButton,
                &MemberRowView::mainAnimator, &MemberRowView::mark, &MemberRowView::secondMark,
                &MemberRowView::scrollButton, &MemberRowView::scrollFollower, &MemberRowView::secondButton,
                &MemberRowView::switchPart, &MemberRowView::switchButton, &MemberRowView::enablingPart,
                &MemberRowView::firstAnchor, &MemberRowView::secondAnchor);
        return true;
    }();
    (void)registered;
}

void MemberPanelRow::SetMember(std::shared_ptr<OwnedCharacter> character) {
    SetRecord(std::move(character));
    // Reads character_ rather than the parameter, which was moved from on the line above.
    if (eng::Text* label = nameLabel.get())
        label->set_text(character_ != nullptr ? character_->GetName() : std::string());
}

void MemberPanelRow::SetRowPosition(std::int32_t battleRow) {
    if (battleRow == 1)
        PlacePortraitAtFirstAnchor();
    else if (battleRow == 2)
        PlacePortraitAtSecondAnchor();
    // Kept even for a value that moves nothing. After SetRowPosition(0) the portrait stays where
    // it was, both markers hide at the next ShowRowMarkers, and ResetPortraitPosition would use
    // the first anchor.
    battleRow_ = battleRow;
}

// Moves the picture without touching battleRow_, so ResetPortraitPosition can later undo a
// temporary placement; the same holds for the second anchor.
void MemberPanelRow::PlacePortraitAtFirstAnchor() {
    PlacePortraitAt(portraitAnchorA.get());
}

void MemberPanelRow::PlacePortraitAtSecondAnchor() {
    PlacePortraitAt(portraitAnchorB.get());
}

void MemberPanelRow::ResetPortraitPosition() {
    if (battleRow_ == 2)
        PlacePortraitAtSecondAnchor();
    else
        PlacePortraitAtFirstAnchor();
}

void MemberPanelRow::PlacePortraitAt(eng::GameObject* anchor) {
    eng::GameObject* picture = portrait.get();
    if (picture == nullptr || anchor == nullptr)
        return;
    picture->transform()->SetParent(anchor->transform(), false);
    // The local position survives the change of parent, so it is zeroed to put the picture exactly
    // on the new anchor.
    picture->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void MemberPanelRow::ShowRowMarkers() {
    const bool member = character_ != nullptr;
    ShowPanelPart(rowMarkerA.get(), member && battleRow_ == 2);
    ShowPanelPart(rowMarkerB.get(), member && battleRow_ == 1);
}

void MemberPanelRow::HideRowMarkers() {
    ShowPanelPart(rowMarkerA.get(), false);
    ShowPanelPart(rowMarkerB.get(), false);
}

// Unlike the markers, the arrows do not ask for a member. With battle row 2, a value of 1 shows
// arrow A and 0 hides both; with battle row 0 both stay hidden for any value.
void MemberPanelRow::SetToggleArrow(std::int32_t value) {
    ShowPanelPart(toggleArrowA.get(), battleRow_ == 2 && value != 0);
    ShowPanelPart(toggleArrowB.get(), battleRow_ == 1 && value != 0);
}

void MemberPanelRow::SetTrailVisible(bool visible) {
    ShowPanelPart(trail.get(), visible);
}

}  // namespace game
