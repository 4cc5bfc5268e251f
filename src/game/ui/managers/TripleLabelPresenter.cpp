#include "game/ui/managers/TripleLabelPresenter.h"

#include "game/core/MessageKeys.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr std::int32_t kTripleLabelThird = 195;
}

void TripleLabelPresenter::Init() {
    if (view)
        view->Clear();
}

void TripleLabelPresenter::SetTexts(const std::string& a, const std::string& b) {
    if (!view)
        return;
    UiViewUtil::SetText(view->labelA.get(), a);
    UiViewUtil::SetText(view->labelB.get(), b);
    UiViewUtil::SetTextByKeyFormatted(view->labelC.get(), MessageKeys::At(kTripleLabelThird));
}

}  // namespace game
