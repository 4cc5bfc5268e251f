#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/battle/debug/CalcTestRunner.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace game {

class BattleUnitStatus;
class ButtonListView;
class CharacterParameter;
class LogListView;
class MasterRecord;
class OwnedCharacter;

// The calculation test screen's pickers and panels. Each list is a ButtonListView shown while it is open;
// choosing an entry closes it and names the choice on the panel's label. Main thread only.

// The label a picker shows for a record: the message text its first text column names, without markup
// (the key itself while the message tables lack it; the id when the record has no text).
std::string CalcTestRecordLabel(const MasterRecord& record);

// Picks one record of a master table: its open button lists the records that pass its filter, one button
// each, labelled by CalcTestRecordLabel.
class RecordPickerPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> openButton;
    eng::Ref<eng::Text> label;
    eng::Ref<ButtonListView> list;
    // The records on offer, in table order, and which of them the list shows.
    std::function<std::vector<const MasterRecord*>()> records;
    std::function<bool(const MasterRecord&)> filter;
    const MasterRecord* chosen = nullptr;

    void Setup();
    void ShowList();
    void OnEntryChosen(const MasterRecord* record, const std::string& text);
    std::string TypeName() const override { return "RecordPickerPanel"; }
};

// Writes a unit status as sixteen lines between two separator lines.
void CalcTestStatusDump(const CharacterParameter& status, LogListView* view, std::vector<std::string>& lines);

// Picks a monster and shows its status: the list offers the monster records that pass its filter, named by
// their first text's message.
class MonsterStatusPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> openButton;
    eng::Ref<eng::Text> label;
    eng::Ref<ButtonListView> list;
    eng::Ref<LogListView> lineView;
    std::function<bool(const MasterRecord&)> filter;
    const MasterRecord* chosen = nullptr;

    void Setup();
    void ShowList();
    void OnEntryChosen(const MasterRecord* record, const std::string& text);
    void ShowStatus();
    // A new status of the chosen monster; null when none is chosen.
    std::unique_ptr<BattleUnitStatus> CreateStatus() const;
    // The lines of the last status shown.
    const std::vector<std::string>& lines() const { return lines_; }
    std::string TypeName() const override { return "MonsterStatusPanel"; }

private:
    std::vector<std::string> lines_;
};

// Picks one piece of equipment per slot by category: category k lists the equipment records of slot kind k
// (its int 1), then the accessory records of that kind, each named through the content record that offers
// it (kind 2 for equipment, 3 for accessories); choosing one keeps the content record's id for slot k.
class CategoryBrowserPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kSlots = 6;
    static constexpr std::int32_t kEquipmentContentKind = 2;
    static constexpr std::int32_t kAccessoryContentKind = 3;

    std::vector<eng::Ref<eng::Button>> categoryButtons;
    eng::Ref<ButtonListView> list;

    void Setup();
    void ShowCategory(std::int32_t category);
    // The content records of the kind that offer the record id.
    static std::vector<const MasterRecord*> FindNameRecords(std::int32_t kind, std::int32_t recordId);
    // The content id chosen for the slot; 0 when none.
    std::int32_t GetChoice(std::int32_t slot) const;
    void Choose(std::int32_t slot, std::int32_t contentId) { choices_[slot] = contentId; }
    std::string TypeName() const override { return "CategoryBrowserPanel"; }

private:
    std::map<std::int32_t, std::int32_t> choices_;
};

// Builds the acting party character: the character record of the entered id, taken in a cleared party (so a
// new build replaces the last one), moved to the entered job and level, wearing what the category browser
// chose, at full HP and MP.
class CharacterBuildPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kBuiltMessage = "Built";
    static constexpr const char* kFailedFormat = "No character record {}";

    eng::Ref<eng::InputField> characterField;
    eng::Ref<eng::InputField> jobField;
    eng::Ref<eng::InputField> levelField;
    eng::Ref<eng::Button> buildButton;
    eng::Ref<eng::Text> message;
    eng::Ref<CategoryBrowserPanel> slotChoice;
    eng::Ref<LogListView> lineView;

    NumberInputPanel characterId;
    NumberInputPanel jobId;
    NumberInputPanel level;
    std::shared_ptr<OwnedCharacter> built;

    CharacterBuildPanel();
    void Setup();
    // Whether a character was built.
    bool Build();
    void OnBuildClicked();
    void ShowStatus();
    CharacterParameter* BuiltStatus() const;
    const std::vector<std::string>& lines() const { return lines_; }
    std::string TypeName() const override { return "CharacterBuildPanel"; }

private:
    std::vector<std::string> lines_;
};

}  // namespace game
