#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class OwnedCharacter;

// The record texts a member page fills from one character (CharacterStatusText::Fill): name, level,
// designation, capped value, HP and its maximum, MP and its maximum, the parameter values and the record's
// kind text. Any part may be missing. Main thread only.
struct RecordTextParts {
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> designationText;
    eng::Ref<eng::Text> cappedText;
    eng::Ref<eng::Text> hpText;
    eng::Ref<eng::Text> hpMaxText;
    eng::Ref<eng::Text> mpText;
    eng::Ref<eng::Text> mpMaxText;
    std::vector<eng::Ref<eng::Text>> parameterTexts;
    eng::Ref<eng::Text> kindText;

    // Every part filled for the character; without the extras the parameter values and the kind text are
    // left as they are.
    void Fill(OwnedCharacter* character, bool withExtras) const;
    // Every part, in order (missing ones as null).
    std::vector<eng::Text*> All() const;
    // Every part emptied.
    void Clear() const;
    // The name of the job record with the id (a member's kind line); empty without the record or the
    // message tables.
    static std::string JobName(std::int32_t id);
    // The message (with its variables) of the record text rule's key for the value; empty without a key or
    // the message tables.
    static std::string RuleText(std::int32_t value);
    // The member pages' record list: label i names the character's i-th linked record listed for the pages
    // (int column 3 is 1); labels past those records are emptied, missing labels skipped.
    static void ShowListedNames(const OwnedCharacter& character,
                                const std::vector<eng::Ref<eng::Text>>& labels);
};

}  // namespace game
