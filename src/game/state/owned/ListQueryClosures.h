#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

// An id with the object it names, as the setting screens pair their entries.
struct IdValuePair {
    std::int32_t id = 0;
    eng::Object* value = nullptr;
};

// The predicates, selectors and comparer the screens and the field hand their list queries. Each answers
// from its element and the values it was made with.
class ListQueryClosures {
public:
    ListQueryClosures() = delete;

    // The character's master id is the captured one (the field map objects ask for 328).
    static std::function<bool(const OwnedCharacter&)> CharacterHasMasterId(std::int32_t masterId) {
        return [masterId](const OwnedCharacter& character) { return character.GetCharacterId() == masterId; };
    }
    static std::function<bool(const OwnedCharacter&)> CharacterMasterIdDiffers(std::int32_t masterId) {
        return [masterId](const OwnedCharacter& character) { return character.GetCharacterId() != masterId; };
    }
    // The record's int column 3 is the value (1 and 2 in the field's two queries).
    static std::function<bool(const MasterRecord&)> Column3Equals(std::int32_t value) {
        return [value](const MasterRecord& record) { return record.GetInt03() == value; };
    }
    // The id is the captured record's id (its column 0); false without a record.
    static std::function<bool(std::int32_t)> IdOfRecord(const MasterRecord* captured) {
        return [captured](std::int32_t id) { return captured != nullptr && captured->GetInt00() == id; };
    }
    // A destroyed or missing engine object, and its opposite.
    static bool IsMissing(const eng::Object* object) { return !eng::Alive(object); }
    static bool IsPresent(const eng::Object* object) { return !IsMissing(object); }
    // The record's int column 3 is 0; false without a record.
    static bool Column3IsZero(const MasterRecord* record) {
        return record != nullptr && Column3Equals(0)(*record);
    }
    // The item's own flag (a catalogue entry's first progress flag); false without an item.
    template <class Item>
    static bool ItemFlag(const Item* item) {
        return item != nullptr && item->GetFlagA();
    }
    static IdValuePair MakePair(eng::Object* object, std::int32_t id) { return IdValuePair{id, object}; }
    static std::int32_t PairIndex(const IdValuePair& pair) { return pair.id; }
    // The position of the first element the test passes (each paired with its position, the pairs kept
    // whose element passes, the first pair's position); -1 when none does.
    template <class T>
    static std::int32_t FirstPosition(const std::vector<T*>& elements,
                                      const std::function<bool(const T*)>& test) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const IdValuePair pair = MakePair(elements[i], static_cast<std::int32_t>(i));
            if (test && test(elements[i]))
                return PairIndex(pair);
        }
        return -1;
    }
    // The entry's linked value exists and holds the kind (25 and 1 in the screens' queries).
    static bool HoldsKind(const std::int32_t* linkedValue, std::int32_t kind) {
        return linkedValue != nullptr && *linkedValue == kind;
    }
    static bool HoldsKind25(const std::int32_t* linkedValue) { return HoldsKind(linkedValue, 25); }
    static bool HoldsKind1(const std::int32_t* linkedValue) { return HoldsKind(linkedValue, 1); }
    // The entry's text is the captured one; is the text the page gives for the captured index (asked at each
    // test, so a page whose texts change is read as it is then); contains the captured one (byte for byte).
    static std::function<bool(const std::string&)> TextIs(std::string captured) {
        return [captured = std::move(captured)](const std::string& text) { return text == captured; };
    }
    static std::function<bool(const std::string&)> TextIsPageText(
        std::function<std::string(std::int32_t)> page, std::int32_t index) {
        return
            [page = std::move(page), index](const std::string& text) { return page && text == page(index); };
    }
    static std::function<bool(const std::string&)> TextContains(std::string captured) {
        return [captured = std::move(captured)](const std::string& text) {
            return text.find(captured) != std::string::npos;
        };
    }
    static std::function<bool(std::int32_t)> Differs(std::int32_t captured) {
        return [captured](std::int32_t value) { return value != captured; };
    }
    static std::function<bool(std::int32_t)> Equals(std::int32_t captured) {
        return [captured](std::int32_t value) { return value == captured; };
    }
    // The distance of a float to the captured target, and whether it is at most the tolerance.
    static std::function<float(float)> DistanceTo(float target) {
        return [target](float value) { return std::fabs(value - target); };
    }
    static std::function<bool(float)> Within(float target, float tolerance) {
        return [target, tolerance](float value) { return std::fabs(value - target) <= tolerance; };
    }

    // Orders the larger first: each element's integer is read from the first record matching it (0 when
    // none does); 0 when equal, 1 when x's is smaller, -1 otherwise.
    template <class Element, class Record>
    static std::function<int(const Element&, const Element&)> LargerFirst(
        const std::vector<Record>* records, std::function<bool(const Record&, const Element&)> matches,
        std::function<std::int32_t(const Record&)> value) {
        return [records, matches = std::move(matches), value = std::move(value)](const Element& x,
                                                                                 const Element& y) {
            const auto read = [&](const Element& element) -> std::int32_t {
                if (records != nullptr)
                    for (const Record& record : *records)
                        if (matches(record, element))
                            return value(record);
                return 0;
            };
            const std::int32_t a = read(x);
            const std::int32_t b = read(y);
            return a == b ? 0 : (a < b ? 1 : -1);
        };
    }
};

}  // namespace game
