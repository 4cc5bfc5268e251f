#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class HelpLine;

// The battle's help panel: up to eight lines of an icon and a text from fixed message places, and one button
// that calls the callback given at set-up. The variant's rule set hides line 2; its extra help lines rule
// fills lines 6 and 7 (else they are hidden). Main thread only.
class BattleHelpPanel : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kLines = 8;
    // The message places of lines 0 to 5, and of lines 6 and 7.
    static constexpr std::int32_t kFirstPlace = 259;
    static constexpr std::int32_t kLine6Place = 266;
    static constexpr std::int32_t kLine7Place = 265;

    eng::Ref<eng::Button> button;
    std::vector<eng::Ref<HelpLine>> lines;
    std::function<void()> pressCallback;

    // A plain panel on the object: the button and eight lines, each with its icon and label.
    static BattleHelpPanel* Build(eng::GameObject* object);

    // Keeps the callback, makes the button call OnPressed, resets every line and fills the texts.
    void Setup(std::function<void()> callback);
    // The alternative texts while the rule variant flag is set, else the standard ones.
    void Refresh();
    void OnPressed();
    void FillStandard();
    void FillAlternative();

    std::string TypeName() const override { return "BattleHelpPanel"; }

private:
    // Lines 0 to 5 from their places (line 2 hidden instead when asked), then lines 6 and 7.
    void Fill(bool hideLine2);
    void ShowLine(std::size_t index, std::int32_t place);
    void HideLine(std::size_t index);
};

}  // namespace game
