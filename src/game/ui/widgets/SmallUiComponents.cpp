/*
 * Refits UI targets on narrow screens, keeps one graphic's mesh empty, switches and fills a
 * four-part element and looks up packed colours. The fitter compares the screen with the size it
 * last handled on every Update and runs Apply again on a difference. Whether targets are touched
 * depends on the marker in the settings object, which outlives any single Apply.
 */
#include "game/ui/widgets/SmallUiComponents.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/core/UiExtensions.h"

namespace game {

namespace {
// Anchors and pivot at the centre.
constexpr int kCentredPreset = 4;
}  // namespace

void InvisibleGraphic::OnPopulateMesh(eng::VertexHelper& vh) {
    vh.Clear();
}

bool ScreenSizeFitter::HasScreenChanged() const {
    return eng::Screen::width() != seenWidth_ || eng::Screen::height() != seenHeight_;
}

void ScreenSizeFitter::Update() {
    if (HasScreenChanged())
        Apply();
}

void ScreenSizeFitter::Apply() {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    // Exactly 4:3 is not narrow: 1600x1200 gives 4800 < 4800, false, while 1200x1600 gives 3600 <
    // 6400, true.
    narrow_ = IsNarrow(width, height);
    if (narrow_) {
        if (settings == nullptr)
            throw eng::NullReferenceException("ScreenSizeFitter: no settings");
        if (settings->applied != 1) {
            settings->applied = 1;
            for (const eng::Ref<eng::RectTransform>& target : targets) {
                if (!target)
                    continue;
                UiExtensions::SetAnchorPreset(target.get(), kCentredPreset, 0, 0);
                target->set_sizeDelta(eng::Vector2{settings->fitWidth, settings->fitHeight});
            }
        }
    }
    // Stored last, so when missing settings throw above, the old size stays and the next Update
    // tries again.
    seenWidth_ = width;
    seenHeight_ = height;
}

void QuadElementView::HideAll() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetComponentActive(imageA.get(), false);
    UiExtensions::SetComponentActive(imageB.get(), false);
}

// Only the label is switched on; a root hidden by HideAll stays hidden.
void QuadElementView::SetLabel(const std::string& text) {
    if (text.empty())
        return;
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetTextSafe(label.get(), text);
}

void QuadElementView::SetImageA(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(imageA.get(), sprite);
}

void QuadElementView::SetImageB(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(imageB.get(), sprite);
}

std::uint32_t MarkColorTable::Get(std::int32_t entry) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (entry < 0 || entry >= static_cast<std::int32_t>(kColors.size()))
        throw eng::IndexOutOfRangeException(fmt::format("MarkColorTable: no colour entry {}", entry));
    return kColors[static_cast<std::size_t>(entry)];
}

}  // namespace game
