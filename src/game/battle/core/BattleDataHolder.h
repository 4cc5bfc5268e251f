#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The holder of the battle's data record, which the battle's start reads from its data once the battle is
// set up. Made empty at each set-up; the record and its reading come with the battle's start sequence.
class BattleDataHolder {
public:
    bool HasRecord() const { return hasRecord_; }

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

private:
    bool hasRecord_ = false;
    std::vector<CommandReplacement> replacements_;
    std::vector<FormationOffset> formationOffsets_;
};

}  // namespace game
