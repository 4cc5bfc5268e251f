#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Graphic;
class Text;
}  // namespace eng

namespace game {

class GaugeView;
class MasterData;
class MessageTable;
class OwnedCharacter;

// Puts one party character's status into the labels a screen owns (name, designation, kind, level, HP and
// MP, the capped value and the charges) and colours them by the character's conditions. Any label may be
// null and is skipped. Main thread only.
class CharacterStatusText {
public:
    CharacterStatusText() = delete;

    // Condition classes that change the look: class 5 greys everything, class 4 turns the first label red.
    static constexpr std::int32_t kDimmingConditionClass = 5;
    static constexpr std::int32_t kWarningConditionClass = 4;
    // The game constant whose value counts as the top: a label showing it gets a full gauge.
    static constexpr const char* kTopLevelConstant = "MaxLevel";

    // value1 = level, fieldA / value2 = HP and maximum HP, fieldB / value3 = MP and maximum MP, capped = the
    // refreshed capped value, parameterLabels = the charges in their table's order. A null character empties
    // the number labels and looks the designation of id 0 up; a designation the tables lack leaves its
    // label as it was.
    static void Fill(const MasterData* masterData, const MessageTable* messageTable,
                     OwnedCharacter* character, eng::Text* nameLabel, eng::Text* value1Label,
                     eng::Text* designationLabel, eng::Text* cappedLabel, eng::Text* fieldALabel,
                     eng::Text* value2Label, eng::Text* fieldBLabel, eng::Text* value3Label,
                     const std::vector<eng::Text*>* parameterLabels, eng::Text* kindLabel);
    // Every graphic dimmed for a class-5 condition; otherwise the first label in the warning colour for a
    // class-4 condition (else normal) and the rest normal. Nothing for a null character.
    static void ApplyConditionColours(const OwnedCharacter* character, eng::Graphic* firstLabel,
                                      eng::Graphic* label2, eng::Graphic* label3, eng::Graphic* label4,
                                      eng::Graphic* label5, eng::Graphic* label6,
                                      const std::vector<eng::Graphic*>* graphicsA,
                                      const std::vector<eng::Graphic*>* graphicsB);
    static void SetColourAll(const std::vector<eng::Graphic*>* graphics, std::uint32_t colourCode);
    // Label i gets text i, or the empty text past the texts' end; null labels are skipped in place.
    static void SetTexts(const std::vector<eng::Text*>* labels, const std::vector<std::string>* texts);
    // The level an accumulated amount reaches on the main level curve as decimal text, and the gauge filled
    // by the part of that level already covered (1 - still needed / the level's width; 0 when nothing more
    // is needed or the level has no width); the top level shows a full gauge. Null parts are skipped.
    static void ShowValueAndGauge(std::int32_t id, eng::Text* label, GaugeView* gauge);
};

}  // namespace game
