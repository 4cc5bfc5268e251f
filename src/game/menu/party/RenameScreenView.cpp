/*
 * Switches the rename screen's widgets between two looks: everything hidden, or the face, name and
 * three captions on show. The second look runs the first as its opening step, so text and colours
 * from an earlier use are gone before the captions are written again from their message places.
 */
#include "game/menu/party/RenameScreenView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// The message places of the three captions.
constexpr std::int32_t kRenameLabelA = 32;
constexpr std::int32_t kRenameLabelB = 318;
constexpr std::int32_t kRenameLabelC = 372;

void ShowRenameCaption(eng::Text* label, std::int32_t place) {
    UiViewUtil::SetTextByKey(label, MessageKeys::At(place));
    UiExtensions::SetComponentActive(label, true);
}

}  // namespace

void RenameScreenView::Clear() {
    UiExtensions::SetComponentActive(faceImage.get(), false);
    // The blocker goes off as a whole object, while the face only has its image component
    // switched.
    if (eng::Button* cover = blocker.get())
        UiExtensions::SetObjectActive(cover->gameObject(), false);
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label : {nameText.get(), labelB.get(), labelC.get()})
        UiViewUtil::ResetLabel(label, normal);
    UiViewUtil::ResetLabel(labelA.get(), UiColorTable::Get(UiColorTable::kCaption));
}

void RenameScreenView::Reset() {
    Clear();
    UiExtensions::SetComponentActive(faceImage.get(), true);
    // Clear has emptied this text, so it shows nothing until a caller writes the selected member's
    // name.
    UiExtensions::SetComponentActive(nameText.get(), true);
    ShowLabelA();
    ShowLabelB();
    ShowLabelC();
}

void RenameScreenView::ShowLabelA() {
    ShowRenameCaption(labelA.get(), kRenameLabelA);
}

void RenameScreenView::ShowLabelB() {
    ShowRenameCaption(labelB.get(), kRenameLabelB);
}

void RenameScreenView::ShowLabelC() {
    ShowRenameCaption(labelC.get(), kRenameLabelC);
}

}  // namespace game
