#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Transform;
}  // namespace eng

namespace game {

class DebugParamRow;
class LearnRecord;
class OwnedCharacter;

// The debug menu's character editor: a drop-down of every owned character, and for the one it shows a row
// per parameter value, learn entry, parameter kind and job progress entry, each with its two values and an
// input for a new value. An applied row value is written into the character at once and the character is
// stored back into the user data; the level input sets every learn entry's value (each entry rebuilt on the
// ability its id chain leads to, where that ability and its teaching item exist), then completes the
// command lists. The id chains are the run context's id links (a link leads from its second id to its
// first). The pad drives it through a focus: the drop-down, the level input, then every editable row; left
// and right step the focused value, confirm applies it. A developer tool: it writes typed values into saved
// characters. Reachable only while the developer settings switch the debug tools on. Main thread only.
class DebugCharacterEditor : public eng::MonoBehaviour {
public:
    // The focus places before the rows.
    static constexpr std::int32_t kCharacterFocus = 0;
    static constexpr std::int32_t kLevelFocus = 1;
    static constexpr std::int32_t kFirstRowFocus = 2;

    eng::Ref<eng::Dropdown> characterList;
    eng::Ref<eng::InputField> levelInput;
    // The row every row is copied from (kept inactive) and the parent the copies go under.
    eng::Ref<DebugParamRow> rowPrefab;
    eng::Ref<eng::Transform> rowParent;
    // Applies the typed level; reads the owned characters again.
    eng::Ref<eng::Button> levelButton;
    eng::Ref<eng::Button> reloadButton;
    // The name sub-panel: its input shows the character's name, its button renames the character.
    eng::Ref<eng::InputField> nameInput;
    eng::Ref<eng::Button> nameButton;

    DebugCharacterEditor() = default;

    // Registers the three buttons' listeners, then fills the drop-down.
    void Start() override;
    bool HasStarted() const { return started_; }
    // The drop-down lists the names of every owned character (inactive ones too), listens to its changes,
    // and shows the first.
    void FillCharacterList();
    // Shows the character at the drop-down's index (nothing shows for an index past the characters).
    void OnCharacterChanged();
    // Replaces every row by the character's rows, in four groups: parameter values (kind 0), learn entries
    // (kind 1), parameter kinds 1 to 17 (kind 2, read only) and job progress entries (kind 3).
    void Show(OwnedCharacter& character);
    // The typed level (nothing for a text that is no integer or without a shown character) goes into every
    // learn entry through SetGrowthLevel, each rebuilt where its id chain leads.
    void ApplyLevel();
    // Each held command gets the learn entries it lists (the data query over the character's entries,
    // entries without an ability left out): a command without a list takes them all, a shorter list the
    // ones it lacks (by ability id).
    static void AddMissingEntries(OwnedCharacter& character);
    // A row's change, through the editor's actions: a parameter value row takes the typed level (SetLevel),
    // a learn entry row the typed value (AddGrowthPoints by the difference), a job row the typed points
    // (SetLearningPoints). Flag rows change nothing.
    void OnRowChanged(std::int32_t kind, std::int32_t id, std::int32_t value);
    // Renames the shown character from the name input (SetName).
    void ApplyName();

    // --- the editor's actions on the shown character ------------------------------------------------------
    // Each but SetName ends by storing the character back (CharacterRoster::StoreCharacter) and showing it
    // again; without a shown character each does nothing.
    // The given name, stored and published (CharacterNames::SetByQuery); no redraw.
    void SetName(const std::string& text);
    // Parameter value `kind` (a code the character holds: a missing one throws) plus delta; any result holds.
    void AddPoints(std::int32_t kind, std::int32_t delta);
    // A numbered parameter of the character's parameters (GameRules::SetParameter).
    void SetParameter(std::int32_t number, std::int32_t value);
    // Parameter value `kind` becomes the points of the level: (level - 1) x 100 for codes 8 and 9, else the
    // main curve's threshold of the level.
    void SetLevel(std::int32_t kind, std::int32_t level);
    // The first job progress entry of the id takes the points and the level they reach on the job curve;
    // the job's learnings from its level before to the new one add their items to the entry item ids (once
    // each). Nothing at all (no store) without such an entry.
    void SetLearningPoints(std::int32_t entryId, std::int32_t points);
    // The walk of SetLearningPoints: the job's learnings (learn type 2 keyed by the job, in table order) are
    // one a job level from level 1; those of the levels from `fromLevel` to `toLevel` whose item exists add
    // it to the entry item ids, once.
    static void AddJobLearnings(OwnedCharacter& character, std::int32_t jobId, std::int32_t fromLevel,
                                std::int32_t toLevel, const std::vector<const LearnRecord*>& learnings);
    // SetLearningPoints with the points of the level on the job's own curve.
    void SetLearningLevel(std::int32_t entryId, std::int32_t level);
    // The learn entry of the ability (the first one when none has it) gains delta; it is rebuilt on the
    // ability its id chain leads to at its level, when that ability and its teaching item exist (the
    // command lists and the skill slots take the rebuilt entry, the missing command entries are added).
    void AddGrowthPoints(std::int32_t entryId, std::int32_t delta);
    // The same with the points of the level on the main curve in place of a gain.
    void SetGrowthLevel(std::int32_t entryId, std::int32_t level);

    // The pad's focus: Move steps it with wrap-around; Step changes the focused value by delta (the next or
    // previous character, the typed level, the row's typed value); Confirm applies the level or the row.
    void MoveFocus(std::int32_t delta);
    void StepFocused(std::int32_t delta);
    void ConfirmFocused();
    std::int32_t GetFocus() const { return focus_; }

    const OwnedCharacter* GetShown() const { return shown_.get(); }
    const std::vector<eng::Ref<DebugParamRow>>& GetRows() const { return rows_; }

    // Follows the links from the id until none leads on; the last id reached that is not 0.
    static std::int32_t FollowChain(std::int32_t id);
    // Exactly `steps` attempts along the links; an attempt that finds no link keeps the id.
    static std::int32_t AdvanceChain(std::int32_t id, std::int32_t steps);
    // The names of the parameter-value codes.
    static std::string ValueName(std::int32_t code);
    std::string TypeName() const override { return "DebugCharacterEditor"; }

private:
    DebugParamRow* CreateRow();
    std::vector<DebugParamRow*> EditableRows() const;
    void StoreShown();
    // Store and redraw, the end of every action but SetName.
    void StoreAndShow();
    // The growth steps after the entry's points are set: level, chain step, rebuild, store and redraw.
    void RebuildGrowthEntry(std::size_t index);
    std::size_t GrowthIndex(std::int32_t entryId) const;
    void SetGrowthLevelAt(std::size_t index, std::int32_t level);

    std::vector<std::shared_ptr<OwnedCharacter>> characters_;
    std::shared_ptr<OwnedCharacter> shown_;
    std::vector<eng::Ref<DebugParamRow>> rows_;
    std::int32_t focus_ = kCharacterFocus;
    bool started_ = false;
    bool listening_ = false;
};

}  // namespace game
