/*
 * Writes a header's title and caption from message keys chosen by its type.
 */
#include "game/ui/managers/HeaderPresenter.h"

#include "game/core/MessageKeys.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The titles of types 1 to 3, then the caption.
constexpr std::int32_t kFirstHeaderTitle = 445;
constexpr std::int32_t kHeaderCaption = 448;
}  // namespace

// Clears before filling, because Refresh writes only the two labels.
void HeaderPresenter::Init() {
    if (view)
        view->Clear();
    Refresh();
}

void HeaderPresenter::Refresh() {
    if (!view)
        return;
    // Type 2 takes key 445 + 2 - 1 = 446. The range check keeps type 4 from reaching 448, the
    // caption's key.
    if (type >= 1 && type <= 3)
        UiViewUtil::SetTextByKeyFormatted(view->titleLabel.get(),
                                          MessageKeys::At(kFirstHeaderTitle + type - 1));
    else
        UiViewUtil::SetText(view->titleLabel.get(), "");
    UiViewUtil::SetTextByKeyFormatted(view->captionLabel.get(), MessageKeys::At(kHeaderCaption));
}

void HeaderPresenter::SetEnabled(bool on) {
    if (view)
        view->SetEnabled(on);
}

}  // namespace game
