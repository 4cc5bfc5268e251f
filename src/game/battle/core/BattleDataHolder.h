#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/battle/core/BattleLoopSeams.h"

namespace game {

// The holder of the battle's data record, which the battle's start reads from its data once the battle is
// set up. Made empty at each set-up. The record is a JSON object: the designated member's character id
// ("designatedCharacterId", whose fall loses the battle), the command replacements ("commandReplacements":
// objects of "commandId" and "replacementId") and the foes' offsets of the two-sides opening
// ("formationOffsets": objects of "formationId" and "offsetX") and the flash colours of the reaction marks
// ("flashColours": objects of "marks", a list of mark ids, and "first" and "second", three ints 0 to 255
// each), the weapon follow-ups ("weaponFollowUps": objects of "weaponId", "commandId" and "chance") and the
// staged sprite replacements ("spriteReplacements": objects of "id", "assetGroup", "assetName", "offsetX",
// "offsetY", "secondOffsetX" and "secondOffsetY"); a field left out keeps its default.
class BattleDataHolder {
public:
    bool HasRecord() const { return hasRecord_; }

    // Reads a record from the text and makes it the holder's (a later record replaces the one before). Text
    // that is not a JSON object, or a field of the wrong type, is an eng::FormatException naming the source;
    // the record held before is kept.
    void LoadRecord(std::string_view text, std::string_view source);
    // The run's battle data records (BattleContextData::dataAssets), one after another: each is asked of the
    // asset loader as a text asset and waited for frame by frame, at most kLoadWaitFrames frames, then read
    // with LoadRecord (so the last one read is the battle's). A record the registry does not name, one not
    // loaded in time and one that does not read are each named in one error line, the record held before
    // stays and the next entry is read all the same. Nothing without a run or with an empty list; without
    // the asset loader one error line. It ends at the next frame once the holder is gone.
    static constexpr int kLoadWaitFrames = 600;
    eng::Routine LoadRoutine();

    // The character id of the member whose fall loses the battle; 0 without a record or one naming none.
    std::int32_t GetDesignatedCharacterId() const { return designatedCharacterId_; }
    // The flash colours of the reaction marks, in record order.
    const std::vector<BattleLoopSeams::FlashColour>& GetFlashColours() const { return flashColours_; }

    // A foe's command the variant refuses is replaced by the command this table names for it.
    struct CommandReplacement {
        std::int32_t commandId = 0;
        std::int32_t replacementId = 0;
    };
    std::vector<CommandReplacement>& ReplacementTable() { return replacements_; }
    // The replacement of the first entry of the command id; none when the table has no entry of it.
    std::optional<std::int32_t> FindReplacement(std::int32_t commandId) const {
        for (const CommandReplacement& entry : replacements_)
            if (entry.commandId == commandId)
                return entry.replacementId;
        return std::nullopt;
    }

    // How far the foes' anchor moves along x in the two-sides opening, by formation id.
    struct FormationOffset {
        std::int32_t formationId = 0;
        float offsetX = 0.0f;
    };
    std::vector<FormationOffset>& FormationOffsets() { return formationOffsets_; }
    // The offset of the first entry of the formation; 0 when the table has none.
    float GetFormationOffset(std::int32_t formationId) const {
        for (const FormationOffset& entry : formationOffsets_)
            if (entry.formationId == formationId)
                return entry.offsetX;
        return 0.0f;
    }

    // The weapon follow-ups: a strike with the weapon may queue the command, at the chance (of 0 to 100).
    // Absent (null) while no record names the table; a record's table may be empty.
    struct WeaponFollowUp {
        std::int32_t weaponId = 0;
        std::int32_t commandId = 0;
        std::int32_t chance = 0;
    };
    const std::vector<WeaponFollowUp>* GetWeaponFollowUps() const {
        return weaponFollowUps_ ? &*weaponFollowUps_ : nullptr;
    }
    void SetWeaponFollowUps(std::optional<std::vector<WeaponFollowUp>> table) {
        weaponFollowUps_ = std::move(table);
    }

    // What a foe's actor shows in its place while condition 437 has replaced it: the asset group and view
    // name of a sprite record's assets and the two offsets, by the foe's sprite record id (its monster
    // record's int 61).
    struct SpriteReplacement {
        std::int32_t id = 0;
        std::string assetGroup;
        std::string assetName;
        std::int32_t offsetX = 0;
        std::int32_t offsetY = 0;
        std::int32_t secondOffsetX = 0;
        std::int32_t secondOffsetY = 0;
    };
    std::vector<SpriteReplacement>& SpriteReplacements() { return spriteReplacements_; }
    // The first entry of the id; null when the table has none.
    const SpriteReplacement* FindSpriteReplacement(std::int32_t id) const {
        for (const SpriteReplacement& entry : spriteReplacements_)
            if (entry.id == id)
                return &entry;
        return nullptr;
    }

private:
    // Shared with the load routines, which stop once it is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool hasRecord_ = false;
    std::int32_t designatedCharacterId_ = 0;
    std::vector<CommandReplacement> replacements_;
    std::vector<FormationOffset> formationOffsets_;
    std::vector<BattleLoopSeams::FlashColour> flashColours_;
    std::optional<std::vector<WeaponFollowUp>> weaponFollowUps_;
    std::vector<SpriteReplacement> spriteReplacements_;
};

}  // namespace game
