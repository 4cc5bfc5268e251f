/*
 * Empties the name through the label's own Clear; without a label nothing happens.
 */
#include "game/ui/panels/AlignedCaptionLabelParts.h"

#include "game/ui/widgets/IconLabelView.h"

namespace game {

void AlignedCaptionLabelParts::ClearName() {
    if (nameLabel)
        nameLabel->Clear();
}

}  // namespace game
