/*
 * Builds a label by copying a scene template, dresses it in one of three fixed styles and fades it
 * in and out. Setup has to run before Show, which needs the copied label and its two shadow
 * effects. Show applies a style and leaves it at alpha 0; Update then rewrites the text and the
 * alpha each frame while the label is active. TryShow and Reset put a check for the message tables
 * in front of Show and record the start time that Update uses in its sine.
 */
#include "game/system/text/PromptLabel.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

void ClearText(const PromptStyle& /*style*/, eng::Text& label, float /*time*/) {
    label.set_text({});
}

// The prompt text; the label keeps what it shows while the message tables are not there.
void PromptText(const PromptStyle& style, eng::Text& label, float /*time*/) {
    // A style without a key leaves the text as it is.
    if (style.textKey && MessageTable::HasInstance())
        label.set_text(MessageTable::Instance()->GetText(*style.textKey));
}

// Scales channels from 0-255 to 0-1, so 67 becomes about 0.263. Alpha is 0 because SetAlpha
// supplies it later.
eng::Color FromBytes(int r, int g, int b) {
    return eng::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                      static_cast<float>(b) / 255.0f, 0.0f};
}

eng::Color WithAlpha(eng::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

void SetLocalY(eng::Transform* transform, float y) {
    eng::Vector3 position = transform->localPosition();
    position.y = y;
    transform->set_localPosition(position);
}

}  // namespace

const std::array<PromptStyle, PromptLabel::kStyleCount>& PromptLabel::Styles() {
    // The position in the array is the style index. A height factor of -0.4 with a reference
    // height of 1000 gives y = -200.
    static const std::array<PromptStyle, kStyleCount> styles{
        PromptStyle{0, 0.0f, 20, std::nullopt, FromBytes(0, 0, 0), false, false, 0, &ClearText},
        PromptStyle{0, -0.4f, 40, kPromptKey, FromBytes(67, 222, 255), false, true, 3, &PromptText},
        PromptStyle{1, 0.0f, 42, kPromptKey, FromBytes(255, 255, 255), false, true, 3, &PromptText},
    };
    return styles;
}

void PromptLabel::Setup() {
    if (!labelTemplate)
        throw eng::NullReferenceException("PromptLabel has no label template to copy");
    const std::vector<eng::Shadow*> effects = labelTemplate->gameObject()->GetComponents<eng::Shadow>();
    // Both checks come before the old label is destroyed, so a call that throws here leaves the
    // earlier label in use.
    if (effects.size() < 2)
        throw eng::InvalidOperationException(
            fmt::format("PromptLabel: the label template '{}' has {} shadow effects; the label needs two",
                        labelTemplate->gameObject()->name(), effects.size()));
    if (label_)
        eng::Object::Destroy(label_->gameObject());

    const eng::Text& source = *labelTemplate;
    eng::GameObject* copy = eng::GameObject::CreateUI(source.gameObject()->name() + "(Clone)");
    // The copy stays inactive until its settings and effects are in place; it then takes the
    // template's own active state.
    copy->SetActive(false);
    copy->transform()->SetParent(source.transform()->parent(), false);
    // Set after the parent, since a local position is relative to it.
    copy->transform()->set_localPosition(source.transform()->localPosition());
    auto* label = copy->AddComponent<eng::Text>();
    label->set_text(source.text());
    label->set_fontSize(source.fontSize());
    label->set_font(source.font());
    label->set_fontStyle(source.fontStyle());
    label->set_lineSpacing(source.lineSpacing());
    label->set_alignment(source.alignment());
    label->set_supportRichText(source.supportRichText());
    label->set_horizontalOverflow(source.horizontalOverflow());
    label->set_verticalOverflow(source.verticalOverflow());
    label->set_color(source.color());
    label->set_raycastTarget(source.raycastTarget());
    std::vector<eng::Shadow*> copied;
    // Copies all the template's shadow effects in the order found, though just the first two are
    // kept for styling.
    for (const eng::Shadow* effect : effects) {
        auto* shadow = copy->AddComponent<eng::Shadow>();
        shadow->set_effectColor(effect->effectColor());
        shadow->set_effectDistance(effect->effectDistance());
        shadow->set_useGraphicAlpha(effect->useGraphicAlpha());
        shadow->set_enabled(effect->enabled());
        copied.push_back(shadow);
    }
    copy->SetActive(source.gameObject()->activeSelf());
    label_ = label;
    firstEffect_ = copied[0];
    secondEffect_ = copied[1];
}

void PromptLabel::Show(int index) {
    if (index < 0 || index >= kStyleCount)
        throw eng::ArgumentOutOfRangeException(
            fmt::format("PromptLabel has styles 0 to {}, not {}", kStyleCount - 1, index));
    if (!label_)
        throw eng::NullReferenceException("PromptLabel: Show before Setup made the label");
    styleIndex_ = index;
    applyTime_ = 0.0f;
    const PromptStyle& style = Style();

    if (background) {
        background->set_color(eng::Color{1.0f, 1.0f, 1.0f, 0.0f});
        background->gameObject()->SetActive(style.backgroundShown == 1);
    }
    // Without a reference rectangle the height is 0, so the label sits at y = 0 whatever the
    // style's factor.
    const float height = reference ? reference->rect().height : 0.0f;
    SetVerticalPosition(style.heightFactor * height * 0.5f);

    label_->set_fontSize(style.fontSize);
    label_->set_color(style.colour);
    // A newly shown prompt is invisible until the next Update raises its alpha.
    SetAlpha(0.0f);
    if (style.apply)
        style.apply(style, *label_, 0.0f);
    firstEffect_->set_enabled(style.firstEffectOn);
    secondEffect_->set_enabled(style.secondEffectOn);
    const auto distance = static_cast<float>(style.effectDistance);
    // The offset has equal and opposite parts: a distance of 3 gives (3, -3).
    secondEffect_->set_effectDistance(eng::Vector2{distance, -distance});
    // Style 0 deactivates the label, which also makes Update return early until another style is
    // shown.
    label_->gameObject()->SetActive(index != 0);
}

bool PromptLabel::TryShow(int index) {
    if (!MessageTable::HasInstance())
        return false;
    Show(index);
    // Show leaves startTime_ alone, so calling Show directly keeps the earlier value.
    startTime_ = eng::Time::time();
    return true;
}

void PromptLabel::Reset() {
    if (!MessageTable::HasInstance())
        return;
    // Throws if the tables exist but Setup has not made the label.
    Show(0);
    startTime_ = eng::Time::time();
}

void PromptLabel::SetAlpha(float alpha) {
    if (!label_)
        return;
    label_->set_color(WithAlpha(label_->color(), alpha));
    if (background)
        background->set_color(WithAlpha(background->color(), alpha));
    // At alpha 0.8 the second effect gets 0.4 with the first on and 0.8 with it off. The current
    // styles all keep the first off.
    if (secondEffect_)
        secondEffect_->set_effectColor(WithAlpha(
            secondEffect_->effectColor(), firstEffect_ && firstEffect_->enabled() ? alpha * 0.5f : alpha));
    if (firstEffect_)
        firstEffect_->set_effectColor(WithAlpha(firstEffect_->effectColor(), alpha));
}

void PromptLabel::SetVerticalPosition(float y) {
    if (label_)
        SetLocalY(label_->transform(), y);
    if (background)
        SetLocalY(background->transform(), y);
}

void PromptLabel::Update() {
    if (!label_ || !label_->gameObject()->activeInHierarchy() || !label_->enabled())
        return;
    // The text is applied again each frame, so a prompt shown before the message tables existed
    // gets its text once they do.
    const PromptStyle& style = Style();
    if (style.apply)
        style.apply(style, *label_, applyTime_);
    // At the default blinkSpeed of 4 a cycle lasts about 1.57 seconds.
    SetAlpha(std::sin(blinkSpeed * eng::Time::time() - startTime_) * 0.5f + 0.5f);
}

void PromptLabel::Log(const std::string& text) {
    eng::Debug::Log(text);
}

}  // namespace game
