#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/OptionKindTag.h"
#include "game/menu/items/OptionRowView.h"

namespace eng {
class GameObject;
}

namespace game::items {

// One setting on an options page of the pointer field menu: a two-way choice, a selector cycling through
// its choice texts, or a slider. The row shows what its page gives it and reports the player's clicks,
// arrow presses and slider moves to its three callbacks; what a setting means is the page's business. A
// missing view or part is skipped; callbacks that are not set are skipped. Main thread only.
class OptionRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDecideSe = 2;

    std::function<void(OptionKindTag, std::int32_t)> toggleCallback;
    std::function<void(std::int32_t)> selectorCallback;
    std::function<void(float)> sliderCallback;

    // Prefab settings.
    eng::Ref<OptionRowView> view;
    OptionKindTag kindTag;

    // The view reset and its row shown again.
    void Reset();
    void SetLabel(const std::string& text);
    void ShowTwoWay(bool visible, const std::string& leftText, const std::string& rightText);
    void SetLeftText(const std::string& text);
    void SetRightText(const std::string& text);
    void ShowSelector(bool visible);
    void ShowSlider(bool visible);
    void SetToggle(OptionKindTag tag, OptionRowView::ToggleAction action);
    void SetArrows(std::function<void(std::int32_t)> action);
    void SetSlider(std::function<void(float)> action);
    void SetInteractionCallbacks(std::function<void()> begin, std::function<void()> end);

    // The chosen look of one side; choosing a side (true) takes it off the other one, clearing (false) leaves
    // the other side as it is.
    void ChooseLeft(bool flag);
    void ChooseRight(bool flag);
    void Choose(std::int32_t side, bool flag);
    // The two sides' looks again (the animators forget them while the row is off).
    void RefreshChosenLook();

    void ClearChoices() { choices_.clear(); }
    void AddChoice(const std::string& text) { choices_.push_back(text); }
    void SetIndex(std::int32_t value) { index_ = value; }
    // The choice at the position in the selector text; the index stays.
    void ShowChoice(std::int32_t position);
    void SetSelectorText(const std::string& text);
    // One choice on or back with wrap-around, reported to the selector callback; no sound.
    void Next();
    void Previous();
    void SetupSlider(float maximum, float minimum, float value);

    // The handlers the page gives the view: a side clicked, an arrow pressed, the slider moved.
    void OnToggleClicked(OptionKindTag tag, std::int32_t side);
    void OnArrow(std::int32_t direction);
    void OnSliderMoved(float value);

    eng::GameObject* container() const;
    eng::GameObject* sliderPart() const;
    eng::GameObject* twoWayPart() const;
    eng::GameObject* selectorPart() const;
    eng::GameObject* leftAnchor() const;
    eng::GameObject* rightAnchor() const;
    eng::GameObject* sliderAnchor() const;
    std::int32_t kind() const { return kindTag.kind; }
    const std::vector<std::string>& choices() const { return choices_; }
    std::int32_t index() const { return index_; }
    bool leftChosen() const { return leftChosen_; }
    bool rightChosen() const { return rightChosen_; }

    std::string TypeName() const override { return "items::OptionRow"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnEnable() override { RefreshChosenLook(); }

private:
    void StepTo(std::int32_t index);

    std::vector<std::string> choices_;
    std::int32_t index_ = 0;
    bool leftChosen_ = false;
    bool rightChosen_ = false;
};

}  // namespace game::items
