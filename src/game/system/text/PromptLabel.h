#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"
#include "game/system/text/PromptStyle.h"

namespace game {

// A short prompt ("Press any key") shown in one of three styles and made to blink. Start-up sets it up
// while it loads and shows it once the message tables are there; the main scene's ready step resets it.
// Style 0 hides the label and clears its text; styles 1 and 2 show the prompt text, 2 over its background.
//
// The label is a copy of the template label in the scene (Setup), with the template's first two shadow
// effects. While it is shown it blinks: each frame its alpha is sin(blinkSpeed * t - startTime) * 0.5 + 0.5
// (t the game time in seconds), so it stays within 0 and 1 and repeats every 2 pi / blinkSpeed seconds.
// Main thread only.
class PromptLabel : public MonoSingleton<PromptLabel> {
public:
    // The alias key of the prompt text (MessageTable::GetText).
    static constexpr const char* kPromptKey = "ui.prompt";
    static constexpr int kStyleCount = 3;

    // Scene settings.
    eng::Ref<eng::Text> labelTemplate;
    eng::Ref<eng::Graphic> background;
    // The rectangle whose height places the label.
    eng::Ref<eng::RectTransform> reference;
    float blinkSpeed = 4.0f;

    static const std::array<PromptStyle, kStyleCount>& Styles();

    // Destroys an earlier copy and makes the label: a copy of the template (its text settings, active state
    // and shadow effects) under the template's parent. NullReferenceException without a template;
    // InvalidOperationException when the template has fewer than two shadow effects.
    void Setup();
    // Applies the style. ArgumentOutOfRangeException for an index outside 0-2; NullReferenceException before
    // Setup.
    void Show(int index);
    // False, changing nothing, while the message tables do not exist; else Show, with the blink starting now.
    bool TryShow(int index);
    // While the message tables exist: Show(0) and the blink restarts now.
    void Reset();
    // The label's, the background's and the effects' alpha: the second effect takes half of it while the
    // first is on.
    void SetAlpha(float alpha);
    void SetVerticalPosition(float y);
    void SetApplyTime(float time) { applyTime_ = time; }
    // While the label is shown: its style's text, then the blink.
    void Update() override;
    static void Log(const std::string& text);

    const eng::Ref<eng::Text>& GetLabel() const { return label_; }
    int GetStyleIndex() const { return styleIndex_; }
    float GetStartTime() const { return startTime_; }
    const eng::Ref<eng::Shadow>& GetFirstEffect() const { return firstEffect_; }
    const eng::Ref<eng::Shadow>& GetSecondEffect() const { return secondEffect_; }

private:
    const PromptStyle& Style() const { return Styles()[static_cast<std::size_t>(styleIndex_)]; }

    eng::Ref<eng::Text> label_;
    float startTime_ = 0.0f;
    float applyTime_ = 0.0f;
    eng::Ref<eng::Shadow> firstEffect_;
    eng::Ref<eng::Shadow> secondEffect_;
    int styleIndex_ = 0;
};

}  // namespace game
