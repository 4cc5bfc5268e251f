#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/EquipEntry.h"
#include "game/menu/controllers/EquipEntryRules.h"
#include "game/menu/controllers/MenuController.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class OwnedCharacter;
class RecyclingListView;

// The second base of the equipment screens, built like EquipScreenController with five states (0 to 4): the
// slot list starts with a fixed entry that the member's job gives, the candidates are sorted by their text
// and marked carried also when the fixed entry blocks them, an entry's icon row has two marks and its text
// comes from a template of the job's name and the entry's slot value. The member is always the formation
// slot's. The plain variant is driven by its screen; the key variant reads the keys itself. Main thread only.
class EquipScreenControllerAlt : public MenuController {
public:
    using Images = EquipEntryRules::Images;

    // The job keys with their own slot rows: 14 has the fixed text row and a single slot, 22 no fixed row.
    static constexpr std::int32_t kSingleSlotJob = 14;
    static constexpr std::int32_t kNoFixedEntryJob = 22;

    std::function<void(std::int32_t)> onMemberChanged;
    std::int32_t memberIndex = 0;
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    std::vector<EquipEntry> slotEntries;
    std::vector<EquipEntry> candidateEntries;

    // Builds the states and enters state 0.
    void Initialize();

    std::shared_ptr<OwnedCharacter> GetSelectedCharacter() const;
    void NextMember();
    void PreviousMember();

    // The fixed first slot row of a job key: the fixed text row for 14, none for 22, else the first command
    // item (kind 7) of the job's group, marked as no slot; none when the group has no such item.
    static std::optional<EquipEntry> MakeFixedEntry(std::int32_t jobKey);
    // The fixed row when there is one, then one entry per equipment slot (only the first for job 14).
    static std::vector<EquipEntry> BuildSlotEntries(const OwnedCharacter& character);
    // The removal entry and the hook's candidates (a usable one with its record, carried when the member
    // holds it, it is the fixed row's or the fixed row blocks it), sorted stably: entries with a text first,
    // then those with an empty text, then those without one.
    static std::vector<EquipEntry> BuildCandidateEntries(const OwnedCharacter& character);
    static EquipEntry MakeEntry(std::int32_t id, const ContentRecord* itemRecord, bool notSlot,
                                bool carried) {
        return EquipEntryRules::MakeEntry(id, itemRecord, notSlot, carried);
    }
    void ApplyChoice(std::int32_t candidatePosition, std::int32_t slotRow) {
        EquipEntryRules::ApplyChoice(GetSelectedCharacter().get(), slotEntries, candidateEntries,
                                     candidatePosition, slotRow);
    }
    // The job line of the entry (its kind's job name and its slot value; empty for a kind without a job
    // record), a line break and the entry's second text.
    static std::string GetEntryText(const EquipEntry& entry);
    static void SetEntryIcons(std::int32_t itemId, const Images& images) {
        EquipEntryRules::SetEntryIcons(itemId, images);
    }
    // The icons, then: the hook's first test hides them and shows mark A, else its fourth test hides them and
    // shows mark B, else both marks are hidden. Absent marks are skipped.
    static void SetEntryIconsAndMarks(std::int32_t itemId, const Images& images, eng::GameObject* markA,
                                      eng::GameObject* markB);
    static std::int32_t ResolveEntryValue(const OwnedCharacter* character, std::int32_t id) {
        return EquipEntryRules::ResolveEntryValue(character, id);
    }
    static bool IsBlockedByRule(const OwnedCharacter* character, std::int32_t id) {
        return EquipEntryRules::IsBlockedByRule(character, id);
    }
    void BindList(RecyclingListView* listView, const std::vector<EquipEntry>& items);
    static eng::Routine RunNextFrame(std::function<void()> action) {
        return EquipEntryRules::RunNextFrame(std::move(action));
    }
    static eng::Routine ScrollThenRun(RecyclingListView* listView, std::int32_t index,
                                      std::function<void()> action) {
        return EquipEntryRules::ScrollThenRun(listView, index, std::move(action));
    }
    static void ShowIfRowShown(const RecyclingListView* listView, eng::GameObject* marker,
                               std::int32_t rowId) {
        EquipEntryRules::ShowIfRowShown(listView, marker, rowId);
    }

    std::string TypeName() const override { return "EquipScreenControllerAlt"; }

protected:
    virtual void FillRow(const EquipEntry& entry, eng::GameObject* row) = 0;
    virtual void SetItem(std::int32_t first, std::int32_t second) = 0;

    virtual void OnEnterState0() {}
    virtual void OnEnterState1() {}
    virtual void OnEnterState2() {}
    virtual void OnEnterState3() {}
    virtual void OnEnterState4() {}
    virtual void OnUpdateState1() {}
    virtual void OnUpdateState2() {}
    virtual void OnUpdateState3() {}
    virtual void OnUpdateState4() {}

    // What the owner-holding variants share: the owner kept after the base initialisation, and a ScreenArgs
    // naming the member the screen opens on (anything else ignored).
    void InitializeWithOwner(eng::GameObject* owner);
    void ApplyMemberArgs(const std::any& argument);
    eng::GameObject* heldOwner() const { return owner_.get(); }

private:
    void SetupStates();

    eng::Ref<eng::GameObject> owner_;
};

}  // namespace game
