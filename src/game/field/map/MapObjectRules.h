#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"
#include "game/system/input/InputAction.h"

namespace game {

class FieldCharacter;
class FieldObjectState;

// The field's map-object state rules: which map objects are drawn dimmed (from id sets and the object's
// tone key), the hint an object shows, the hop an object makes away from its facing, and the id pair and
// dictionary lookups the field's switches ask. The owner gives the map (the actor of a map-object id), the
// master record reading (tone key and hint id of an id) and the hint display; a field subclass may answer
// the sets and lists from elsewhere by overriding their readers.
class MapObjectRules {
public:
    // What the master record of a map object gives these rules.
    struct ObjectRecord {
        std::int32_t toneKey = 0;  // int column 7
        std::int32_t hintId = 0;   // int column 15; 0 = none
    };
    using ActorLookup = std::function<FieldCharacter*(std::int32_t id)>;
    // The record of an id, or null when the table has none.
    using RecordLookup = std::function<const ObjectRecord*(std::int32_t id)>;
    using Mover = std::function<void(FieldActor& actor, std::shared_ptr<FieldActor::Path> path)>;
    // The hint display: a message key with the action that answers it, or the hint configured for an id.
    using MessageHint = std::function<void(std::int32_t messageKey, const InputAction& answer)>;
    using ConfiguredHint = std::function<void(std::int32_t id)>;

    static constexpr std::int32_t kHintMessageKey = 217;
    static constexpr float kHopStep = 16.0f;
    static constexpr int kHopExtension = 10;

    MapObjectRules();
    virtual ~MapObjectRules() = default;

    ActorLookup map;
    Mover mover;  // empty: the actor follows the path itself (FieldActor::MoveAlongPath)
    RecordLookup records;
    MessageHint showMessageHint;
    ConfiguredHint showConfiguredHint;
    // The two key lists whose objects these rules never tone.
    std::vector<std::int32_t> keptToneKeysA;
    std::vector<std::int32_t> keptToneKeysB;

    std::vector<std::int32_t> firstIdSet;
    std::unordered_set<std::int32_t> secondIdSet;
    std::vector<std::pair<std::int32_t, std::int32_t>> idPairs;
    std::unordered_map<std::int32_t, std::int64_t> idDictionary;
    std::unordered_map<std::int32_t, std::int32_t> valueDictionary;
    std::unordered_set<std::int32_t> excludedIds;

    const FieldActor::Path& TemplateA() const { return templateA_; }
    const FieldActor::Path& TemplateB() const { return templateB_; }

    // The id is in the first set; for kind 9 in the first or the second. A missing set is an error.
    bool IsInIdSet(std::int32_t kind, std::int32_t id) const;
    void ToneObjectPair(std::int32_t idA, std::int32_t idB, std::int32_t value);
    void RestoreToneForId(std::int32_t id, std::int32_t value);
    void ReduceToneForId(std::int32_t id, std::int32_t value);
    bool ShowHintForId(std::int32_t id, std::int32_t value);
    // Tones every saved field object whose actor is there, active and alive, by its record id and the
    // position map's value where the actor stands.
    using PositionValue = std::function<std::int32_t(const eng::Vector3& position)>;
    void RefreshAllTones(const PositionValue& positionMap);
    // Moves the object's actor along a template hop turned to its facing; a missing or dead actor is an
    // error naming the id.
    void BuildHopPath(std::int32_t objectId);
    // The hop the actor makes: the template of its moving axis, ten points on, scaled by the facing and
    // 16 and offset by its position.
    FieldActor::Path HopPathFor(const FieldActor& actor) const;
    std::int32_t LookupPairPartner(std::int32_t id) const;
    bool IsSecondOfPair(std::int32_t id) const;
    std::int32_t GetDictionaryValue(std::int32_t key, bool highHalf) const;
    bool TryGetValue(std::int32_t key, std::int32_t& value) const;

protected:
    virtual const std::vector<std::int32_t>* FirstIdSet() const { return &firstIdSet; }
    virtual const std::unordered_set<std::int32_t>* SecondIdSet() const { return &secondIdSet; }
    virtual const std::vector<std::pair<std::int32_t, std::int32_t>>& IdPairs() const { return idPairs; }
    virtual const std::unordered_map<std::int32_t, std::int64_t>& IdDictionary() const {
        return idDictionary;
    }
    virtual const std::unordered_map<std::int32_t, std::int32_t>& ValueDictionary() const {
        return valueDictionary;
    }
    virtual const std::unordered_set<std::int32_t>& ExcludedIds() const { return excludedIds; }
    // The saved field objects: the user data's.
    virtual std::vector<std::shared_ptr<FieldObjectState>> FieldObjectStates() const;

private:
    FieldCharacter* ActorOf(std::int32_t id) const;
    const ObjectRecord& RecordOf(std::int32_t id) const;
    bool IsKeptTone(std::int32_t key) const;
    void Tone(FieldCharacter& actor, bool reduced) const;
    const std::pair<std::int32_t, std::int32_t>& PairOf(std::int32_t id) const;

    FieldActor::Path templateA_;
    FieldActor::Path templateB_;
};

}  // namespace game
