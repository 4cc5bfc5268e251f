#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/hooks/StatusRowView.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One labelled row of a detail panel: a value in one of three layouts (0 a single value, 1 a value with a
// separator, 2 a value, a separator and a second value with its sub-label). A value the player may not see
// yet shows its placeholder instead, and showing it again re-applies the layout, so the parts the placeholder
// hid come back. Missing parts are skipped.
class ParameterRowView : public eng::MonoBehaviour, public StatusRowView {
public:
    static constexpr const char* kSeparatorA = "/";
    static constexpr const char* kSeparatorB = ":";
    static constexpr std::int32_t kSingle = 0;
    static constexpr std::int32_t kPair = 1;
    static constexpr std::int32_t kTriple = 2;

    eng::Ref<eng::Text> label;
    eng::Ref<eng::Component> singleLayout;
    eng::Ref<eng::Component> pairLayout;
    eng::Ref<eng::GameObject> extraPartA;
    eng::Ref<eng::GameObject> extraPartB;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> subLabel;
    eng::Ref<eng::Text> secondValueText;
    eng::Ref<eng::Text> pairValueText;
    eng::Ref<eng::Text> separatorText;
    eng::Ref<eng::Text> placeholderText;
    eng::Ref<eng::Text> pairPlaceholderText;

    // The plain row's parts under the root, in the single layout.
    static ParameterRowView* Build(eng::GameObject* root);

    void SetSingleLayout() override;
    void SetPairLayout();
    void SetTripleLayout();
    // Revealed: the layout re-applied and the text in both value parts. Otherwise the value parts hidden, the
    // layout's placeholder shown (layout 2 also hides its second value, sub-label and decorations) and the
    // text written into both placeholders; the layout is kept.
    void SetValue(const std::string& text, bool revealed);
    void SetValue(std::int32_t value) { SetValue(std::to_string(value), true); }
    // The hook's form: a row shown without an entry counts as revealed.
    void SetValue(const std::string& text, bool revealed, bool noEntry) override {
        SetValue(text, revealed || noEntry);
    }
    void SetSecondValue(std::int32_t value);
    void ShowSubLabel();
    void ShowSecondValue();
    void ShowPairValue();
    void ShowSeparatorA();
    void ShowSeparatorB();

    std::int32_t layout() const { return layout_; }

    std::string TypeName() const override { return "ParameterRowView"; }

private:
    std::int32_t layout_ = kSingle;
};

}  // namespace game
