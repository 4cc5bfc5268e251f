/*
 * Brings the party formation screen's widgets into their starting state and lists its rows.
 * Initialize sets colours, covers, fixed texts and rows without making the labels visible;
 * ShowLabels does that as a separate step, and InitializeAndShow runs both in that order. The
 * title and the detail labels get no text here, so theirs has to come from elsewhere.
 */
#include "game/menu/popups/PartyFormationView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/FormationSlotRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Gives null for a missing button instead of reaching through an empty reference.
eng::Text* CaptionOf(const eng::Ref<LabeledButton>& button) {
    return button ? button->label.get() : nullptr;
}
}  // namespace

void PartyFormationView::Initialize() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    const std::uint32_t caption = UiColorTable::Get(UiColorTable::kCaption);
    for (eng::Text* label : {formationCaption.get(), title.get(), captionB.get(), captionD.get()})
        UiViewUtil::ResetLabel(label, normal);
    for (const eng::Ref<eng::Text>& label : detailLabels)
        UiViewUtil::ResetLabel(label.get(), normal);
    for (eng::Text* label : {captionA.get(), captionC.get(), captionE.get()})
        UiViewUtil::ResetLabel(label, caption);
    for (eng::Text* label : {CaptionOf(detailButton), CaptionOf(confirmButton), CaptionOf(closeButton)})
        UiViewUtil::ResetLabel(label, normal);
    for (const eng::Ref<eng::GameObject>& cover : partyCovers)
        UiViewUtil::HideObject(cover.get());
    const auto write = [](eng::Text* label, const char* key) {
        UiViewUtil::SetTextByKeyFormatted(label, key);
    };
    write(formationCaption.get(), kFormationCaptionKey);
    write(captionA.get(), kCaptionAKey);
    write(captionB.get(), kCaptionBKey);
    // Captions B and D show the same text, so both are written from key B.
    write(captionD.get(), kCaptionBKey);
    write(captionC.get(), kCaptionCKey);
    write(captionE.get(), kCaptionEKey);
    write(CaptionOf(detailButton), kDetailButtonKey);
    write(CaptionOf(confirmButton), kConfirmButtonKey);
    write(CaptionOf(closeButton), kCloseButtonKey);
    for (FormationSlotRow* row : AllRows())
        if (row != nullptr)
            row->Initialize();
}

void PartyFormationView::InitializeAndShow() {
    Initialize();
    ShowLabels();
}

void PartyFormationView::ShowLabels() {
    // The close button's caption is not in this list, although Initialize resets and writes it
    // with the others.
    for (eng::Text* label :
         {formationCaption.get(), title.get(), captionA.get(), captionB.get(), captionC.get(), captionD.get(),
          captionE.get(), CaptionOf(detailButton), CaptionOf(confirmButton)})
        UiExtensions::SetComponentActive(label, true);
    for (const eng::Ref<eng::Text>& label : detailLabels)
        UiExtensions::SetComponentActive(label.get(), true);
}

// The pointers stay owned by the view. A missing row is kept as null so that positions hold: with
// four places in each party and four plus eight numbered places, the member rows begin at index
// 24. Callers have to check each entry.
std::vector<FormationSlotRow*> PartyFormationView::AllRows() const {
    std::vector<FormationSlotRow*> rows;
    for (const auto& list :
         {partySlots[0], partySlots[1], partySlots[2], numberedGroup1, numberedGroup2, memberRows})
        for (const eng::Ref<FormationSlotRow>& row : list)
            rows.push_back(row.get());
    return rows;
}

}  // namespace game
