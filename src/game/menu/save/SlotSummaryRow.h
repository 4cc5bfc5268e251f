#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Text;
}

namespace game {
struct SaveSlotRecord;
}

namespace game::save {

// The texts of one compact slot row. Missing parts are skipped. Main thread only.
class SlotSummaryRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> number;
    eng::Ref<eng::Text> dateText;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Text> leaderName;
    eng::Ref<eng::Text> levelLabel;
    eng::Ref<eng::Text> levelValue;
    eng::Ref<eng::Text> playTimeLabel;
    eng::Ref<eng::Text> hours;
    eng::Ref<eng::Text> minutesLabel;
    eng::Ref<eng::Text> minutes;
    eng::Ref<eng::GameObject> levelGroup;
    eng::Ref<eng::GameObject> dataGroup;

    // Empties the texts (the play time parts hidden too) and hides the data group; the date, the time and
    // the level group are left as they are.
    void Clear();

    std::string TypeName() const override { return "SlotSummaryRowView"; }
};

// One row of a cloud slot list: a slot's caption and number, the date and time of its save, its play time
// and its party leader with the leader's level. It formats what the list gives it. Main thread only.
class SlotSummaryRow : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<SlotSummaryRowView> view;

    void Clear();
    // Date, play time and (when the record holds a party) the leader.
    void SetRecord(const SaveSlotRecord& record);
    // The caption, and the number when it is positive (hidden otherwise).
    void SetCaption(const std::string& caption, int number);
    // The save's date and time of day; a stamp that does not read shows as it is in the date field.
    void SetDate(const std::string& timeStamp);
    // Hours and minutes from the "h:mm" text.
    void SetPlayTime(const std::string& text);
    void SetLeader(const std::string& name, const std::string& valueText);
    // Nine texts in white or yellow; the level and play-time labels keep their colour.
    void TintWhite();
    void TintYellow();

    std::string TypeName() const override { return "SlotSummaryRow"; }

private:
    void Tint(const eng::Color& colour);
};

}  // namespace game::save
