#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game::items {

// The texts of the field menu's side information panel: the play time (or a countdown's time left) in two
// parts, the money, the location, and in build variant 6 one more counter with its two parts. Missing texts
// are skipped. Main thread only.
class FieldMenuInfoView : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kTimePlace = 10;
    static constexpr std::int32_t kMoneyPlace = 11;
    static constexpr std::int32_t kLocationPlace = 12;
    static constexpr std::int32_t kLocationPlace2 = 13;
    static constexpr std::int32_t kCounterPlace = 585;
    static constexpr std::int32_t kCounterVariant = 6;

    // Prefab settings.
    eng::Ref<eng::Text> timeLabel;
    eng::Ref<eng::Text> timeFirst;
    eng::Ref<eng::Text> timeSecond;
    eng::Ref<eng::Text> moneyLabel;
    eng::Ref<eng::Text> moneyValue;
    eng::Ref<eng::Text> locationLabel;
    eng::Ref<eng::Text> locationLabel2;
    eng::Ref<eng::Text> locationValue;
    eng::Ref<eng::Text> counterLabel;
    eng::Ref<eng::Text> counterValue;
    eng::Ref<eng::Component> counterPart;
    eng::Ref<eng::GameObject> counterObject;

    // Every text hidden, emptied and in its colour (labels the caption colour); the counter and its parts
    // shown with the counter's label in variant 6, hidden otherwise.
    void Reset();
    // Reset, then the labels with their texts and the values shown.
    void Setup();
    void ShowTimeLabel();
    void ShowMoneyLabel();
    void ShowLocationLabels();
    // The text split at its colon: the part before to the first time text, the part after to the second.
    void SetTime(const std::string& text);
    void SetTimeFirst(const std::string& text);
    void SetTimeSecond(const std::string& text);
    void SetMoney(const std::string& text);
    void SetLocation(const std::string& text);
    void SetCounter(const std::string& text);

    std::string TypeName() const override { return "FieldMenuInfoView"; }
};

}  // namespace game::items
