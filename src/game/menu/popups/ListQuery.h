#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ListQueryClosures.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

class MenuCursor;
class RecyclingListView;

// The list queries of the party-member and save-slot screens: each element numbered by its position (an
// IdValuePair of the position and the element), the pairs kept whose element passes, the first position
// taken (0 when none does). An element's id is what the screen's `idOf` reads of it. Main thread only.
class ListQuery {
public:
    using IdOf = std::function<std::int32_t(const eng::Object*)>;

    ListQuery() = delete;

    static IdValuePair MakeIndexedPair(eng::Object* element, std::int32_t index) {
        return ListQueryClosures::MakePair(element, index);
    }
    static std::int32_t PairIndex(const IdValuePair& pair) { return ListQueryClosures::PairIndex(pair); }
    static eng::Object* PairSecond(const IdValuePair& pair) { return pair.value; }

    // The pair's element has the captured id.
    static std::function<bool(const IdValuePair&)> IsElementWithId(std::int32_t id, IdOf idOf) {
        return
            [id, idOf = std::move(idOf)](const IdValuePair& pair) { return idOf && idOf(pair.value) == id; };
    }
    // The element's id is the captured record's id (its column 0); false without a record.
    static std::function<bool(const eng::Object*)> IsSameId(const MasterRecord* captured, IdOf idOf) {
        return [captured, idOf = std::move(idOf)](const eng::Object* element) {
            return captured != nullptr && idOf && idOf(element) == captured->GetInt00();
        };
    }
    // The element's record (its int column 1) and the captured character (its character number) name the
    // same character: both absent, or both present and equal.
    static bool IsCharacterRecord(const OwnedCharacter* character, const MasterRecord* record) {
        const std::optional<std::int32_t> recordSide =
            record != nullptr ? std::optional<std::int32_t>(record->GetInt01()) : std::nullopt;
        const std::optional<std::int32_t> characterSide =
            character != nullptr ? std::optional<std::int32_t>(character->GetCharacterId()) : std::nullopt;
        return recordSide == characterSide;
    }

    // The position of the first element with the id, numbered as above; 0 when none has it.
    static std::int32_t FirstIndexWithId(const std::vector<eng::Object*>& elements, std::int32_t id,
                                         const IdOf& idOf) {
        const auto matches = IsElementWithId(id, idOf);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const IdValuePair pair = MakeIndexedPair(elements[i], static_cast<std::int32_t>(i));
            if (matches(pair))
                return PairIndex(pair);
        }
        return 0;
    }

    // The screen's list back to its start: the cursor at 0 and the list scrolled to its first row.
    static void ResetCursorAndScroll(MenuCursor& cursor, RecyclingListView& list);
};

}  // namespace game
