#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of the pointer-driven member screens' status header: the sub text (the character's linked
// record), the name, the level, the HP and MP gauges (caption, separator, current, maximum), two extra
// parts, the value and separator label lists, the class text and the kind name. It clears them, shows them
// with their fixed captions and sets single parts; what they say is the panel's business. The class text,
// the level parts, the MP separator and current MP are optional; any missing part is skipped. Main thread
// only.
class CharacterStatusView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> subText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> levelCaption;
    eng::Ref<eng::Text> levelValue;
    eng::Ref<eng::Text> hpCaption;
    eng::Ref<eng::Text> hpSeparator;
    eng::Ref<eng::Text> hpCurrent;
    eng::Ref<eng::Text> hpMax;
    eng::Ref<eng::GameObject> extraA;
    eng::Ref<eng::GameObject> extraB;
    std::vector<eng::Ref<eng::Text>> valueLabels;
    std::vector<eng::Ref<eng::Text>> separatorLabels;
    eng::Ref<eng::Text> mpCaption;
    eng::Ref<eng::Text> mpSeparator;
    eng::Ref<eng::Text> mpCurrent;
    eng::Ref<eng::Text> mpMax;
    eng::Ref<eng::Text> classText;
    eng::Ref<eng::Text> kindText;

    // Every part hidden and empty in its colour (the captions and class text in the caption colour, the rest
    // normal); the level caption and the extra parts are left as they are.
    void Reset();
    // Reset, then the name, both gauges, the sub text, the value labels, the level and the kind name shown.
    void ShowDefault();
    void ShowHpGauge();
    void ShowMpGauge();
    void ShowLevel();
    // The value labels shown; the separator labels shown with their caption.
    void ShowValueLabels();
    void ResetValueLabels();
    void SetValueLabelsColor(std::uint32_t packed);
    // The MP caption, separator, current and maximum shown or hidden together.
    void SetMpGaugeVisible(bool visible);
    void SetMpTexts(const std::string& current, const std::string& maximum);
    void ShowExtras();
    void ShowClassText();
    void SetNameText(const std::string& text);
    void SetLevelText(const std::string& text);
    void SetHpTexts(const std::string& current, const std::string& maximum);
    void SetSubText(const std::string& text);
    void SetSubTextVisible(bool visible);
    void SetHpCurrentColor(std::uint32_t packed);
    void SetHpSeparatorAndMaxColor(std::uint32_t packed);
    void ShowName();
    void ShowSubText();

    std::string TypeName() const override { return "CharacterStatusView"; }
};

}  // namespace game
