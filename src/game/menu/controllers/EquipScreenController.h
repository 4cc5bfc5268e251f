#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/menu/controllers/EquipEntry.h"
#include "game/menu/controllers/EquipEntryRules.h"
#include "game/menu/controllers/MenuController.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class OwnedCharacter;
class RecyclingListView;

// The base of the equipment screens: one party member's equipment slots in a header list, the player picks a
// slot, then a candidate for it, and the choice is equipped (or the slot emptied). It holds the member's
// position in the formation, the slot and candidate entries and four states (0 to 3) whose hooks the screens
// fill; the screens draw the rows and bind the input. The plain variant is driven by its screen, the key
// variant reads the keys itself. Main thread only.
class EquipScreenController : public MenuController {
public:
    using Images = EquipEntryRules::Images;

    static constexpr std::int32_t kStateCount = 4;

    std::function<void(std::int32_t)> onMemberChanged;
    // The member's position in the party formation.
    std::int32_t memberIndex = 0;
    // The owned characters, filled by the screen.
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    std::vector<EquipEntry> slotEntries;
    std::vector<EquipEntry> candidateEntries;

    // Builds the states and enters state 0.
    void Initialize();

    // The member at the member position of the formation; null when the slot is empty.
    virtual std::shared_ptr<OwnedCharacter> GetSelectedCharacter() const;
    // The next occupied slot of the formation (wrapping to the first), or the previous (wrapping to the
    // last), then the member-changed callback.
    void NextMember();
    void PreviousMember();

    // One entry per equipment slot of the character.
    static std::vector<EquipEntry> BuildSlotEntries(const OwnedCharacter& character);
    // The removal entry, then the hook's candidates: a usable one with its item record and whether the
    // character carries it, any other as a bare id.
    static std::vector<EquipEntry> BuildCandidateEntries(const OwnedCharacter& character);
    static EquipEntry MakeEntry(std::int32_t id, const ContentRecord* itemRecord, bool notSlot,
                                bool carried) {
        return EquipEntryRules::MakeEntry(id, itemRecord, notSlot, carried);
    }
    // Equips the candidate at the position into the slot of the slot row (rows that are no slot are not
    // counted), or empties it for the removal entry. A position outside the candidates throws.
    void ApplyChoice(std::int32_t candidatePosition, std::int32_t slotRow);
    static std::string GetEntryText(const EquipEntry& entry);
    static void SetEntryIcons(std::int32_t itemId, const Images& images) {
        EquipEntryRules::SetEntryIcons(itemId, images);
    }
    // The icons, then all of them hidden and the mark shown when the hook's first test holds for the item.
    static void SetEntryIconsAndMark(std::int32_t itemId, const Images& images, eng::GameObject* mark);
    static std::int32_t ResolveEntryValue(const OwnedCharacter* character, std::int32_t id) {
        return EquipEntryRules::ResolveEntryValue(character, id);
    }
    static bool IsBlockedByRule(const OwnedCharacter* character, std::int32_t id) {
        return EquipEntryRules::IsBlockedByRule(character, id);
    }

    // Binds the items to the list with the screen's row fill; nothing without a list.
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
    static void SetText(eng::Text* label, const std::string& text);
    // The screen's item setter with the two values the other way round.
    void SetItemSwapped(std::int32_t a, std::int32_t b) { SetItem(b, a); }

    // The decide callbacks of the two lists. A slot row: one that stands for no changeable slot is refused
    // (sound 4), any other accepted (sound 2) and the candidates asked for (state 2). A candidate: the empty
    // choice and a candidate with its item record accepted (sound 2) and applied (state 3), one the member
    // may not use (a bare id) refused (sound 4). Each answers whether it accepted.
    bool DecideSlot(std::int32_t index);
    bool DecideChoice(std::int32_t index);

    std::string TypeName() const override { return "EquipScreenController"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // What the screens fill: one row from its entry, and the item setter.
    virtual void FillRow(const EquipEntry& entry, eng::GameObject* row) = 0;
    virtual void SetItem(std::int32_t first, std::int32_t second) = 0;

    // The state hooks; no state has an exit action.
    virtual void OnEnterState0() {}
    virtual void OnEnterState1() {}
    virtual void OnEnterState2() {}
    virtual void OnEnterState3() {}
    virtual void OnUpdateState1() {}
    virtual void OnUpdateState2() {}
    virtual void OnUpdateState3() {}

    // The variants' member: through the member order when the play mode uses the formation roster.
    std::shared_ptr<OwnedCharacter> CharacterByPlayMode() const;

private:
    void SetupStates();
};

}  // namespace game
