/*
 * Decides how map objects are toned, hinted and hopped, and answers pair and dictionary lookups.
 * Tone and hint calls resolve an id to a live actor or a record through the callbacks the owner
 * sets, then test ids against sets read through virtual readers, so an override changes every rule
 * that uses that set. An id without a live actor is skipped by the tone methods, while a missing
 * record, pair or dictionary key throws, except in TryGetValue.
 */
#include "game/field/map/MapObjectRules.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/KindIdLists.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

MapObjectRules::MapObjectRules()
    : templateA_{{1.0f, -1.0f, 0.0f},
                 {2.0f, 0.0f, 0.0f},
                 {3.0f, 1.0f, 0.0f},
                 {4.0f, 0.0f, 0.0f},
                 {5.0f, -1.0f, 0.0f}},
      templateB_{{-1.0f, 1.0f, 0.0f},
                 {0.0f, 2.0f, 0.0f},
                 {1.0f, 3.0f, 0.0f},
                 {0.0f, 4.0f, 0.0f},
                 {-1.0f, 5.0f, 0.0f}} {}

// The tone methods pass a tone key or record id as the kind and the caller's value as the id. Only
// kind 9 requires the second set; for other kinds a null second set is replaced by an empty one,
// because the list check takes a reference.
bool MapObjectRules::IsInIdSet(std::int32_t kind, std::int32_t id) const {
    const std::vector<std::int32_t>* first = FirstIdSet();
    const std::unordered_set<std::int32_t>* second = SecondIdSet();
    if (first == nullptr || (kind == 9 && second == nullptr))
        throw eng::NullReferenceException(fmt::format("the map-object id sets are missing (kind {})", kind));
    static const std::unordered_set<std::int32_t> none;
    return IsInKindIdLists(kind, id, *first, second != nullptr ? *second : none);
}

// Gives null for an unset lookup, an unknown id and an actor already destroyed, so callers need
// just one null test.
FieldCharacter* MapObjectRules::ActorOf(std::int32_t id) const {
    if (!map)
        return nullptr;
    FieldCharacter* actor = map(id);
    return eng::Alive(actor) ? actor : nullptr;
}

// An unset lookup throws just like an absent record. The reference points into whatever the lookup
// returned, so that storage must outlive the caller's use of it.
const MapObjectRules::ObjectRecord& MapObjectRules::RecordOf(std::int32_t id) const {
    const ObjectRecord* record = records ? records(id) : nullptr;
    if (record == nullptr)
        throw DataNotFoundException(fmt::format("the map objects have no record with id {}", id));
    return *record;
}

bool MapObjectRules::IsKeptTone(std::int32_t key) const {
    return std::find(keptToneKeysA.begin(), keptToneKeysA.end(), key) != keptToneKeysA.end() ||
           std::find(keptToneKeysB.begin(), keptToneKeysB.end(), key) != keptToneKeysB.end();
}

void MapObjectRules::Tone(FieldCharacter& actor, bool reduced) const {
    if (reduced)
        actor.ApplyReducedTone();
    else
        actor.ApplyFullTone();
}

// The two ids are handled independently: a missing actor skips its own record lookup and leaves
// the other id's toning unaffected.
void MapObjectRules::ToneObjectPair(std::int32_t idA, std::int32_t idB, std::int32_t value) {
    if (FieldCharacter* actor = ActorOf(idA))
        Tone(*actor, IsInIdSet(RecordOf(idA).toneKey, value));
    if (FieldCharacter* actor = ActorOf(idB)) {
        const std::int32_t key = RecordOf(idB).toneKey;
        if (!IsKeptTone(key))
            Tone(*actor, IsInIdSet(key, value));
    }
}

void MapObjectRules::RestoreToneForId(std::int32_t id, std::int32_t value) {
    FieldCharacter* actor = ActorOf(id);
    if (actor == nullptr)
        return;
    // The hint comes before the tone test, so it can appear even for an object whose tone is then
    // left alone; its result is not used here.
    ShowHintForId(id, value);
    const std::int32_t key = RecordOf(id).toneKey;
    if (!IsKeptTone(key) && !IsInIdSet(key, value))
        actor->ApplyFullTone();
}

void MapObjectRules::ReduceToneForId(std::int32_t id, std::int32_t value) {
    FieldCharacter* actor = ActorOf(id);
    if (actor == nullptr)
        return;
    const std::int32_t key = RecordOf(id).toneKey;
    // The set test is the opposite of the one in RestoreToneForId, so for the same id, value and
    // sets at most one of the two changes the tone.
    if (!IsKeptTone(key) && IsInIdSet(key, value))
        actor->ApplyReducedTone();
}

bool MapObjectRules::ShowHintForId(std::int32_t id, std::int32_t value) {
    if (ExcludedIds().contains(id))
        return false;
    const ObjectRecord& record = RecordOf(id);
    // With hintId 5 and value 3 the message hint is shown; with value 5, or with hintId 0, the
    // configured hint is used instead.
    if (record.hintId != 0 && record.hintId != value) {
        if (showMessageHint)
            showMessageHint(kHintMessageKey, InputAction::Decide);
    } else if (showConfiguredHint) {
        showConfiguredHint(id);
    }
    // True means the id was not excluded, even when no display callback was set.
    return true;
}

std::vector<std::shared_ptr<FieldObjectState>> MapObjectRules::FieldObjectStates() const {
    return UserDataManager::Instance().GetFieldObjectStates();
}

void MapObjectRules::RefreshAllTones(const PositionValue& positionMap) {
    for (const std::shared_ptr<FieldObjectState>& state : FieldObjectStates()) {
        if (state == nullptr)
            continue;
        FieldCharacter* actor = ActorOf(state->GetRecordId());
        if (actor == nullptr || !actor->gameObject()->activeInHierarchy())
            continue;
        // Without a position map every object is tested with value 0.
        const std::int32_t value = positionMap ? positionMap(actor->transform()->position()) : 0;
        Tone(*actor, IsInIdSet(state->GetRecordId(), value));
    }
}

FieldActor::Path MapObjectRules::HopPathFor(const FieldActor& actor) const {
    const eng::Vector3 facing = actor.GetFacing();
    // Any y component selects the vertical template, so a diagonal facing hops along y and its x
    // component is ignored.
    const bool alongY = facing.y != 0.0f;
    FieldActor::Path path = alongY ? templateB_ : templateA_;
    // The ten further points go on along the moving axis from the template's last point.
    const eng::Vector3 last = path.back();
    // Template A ends at x = 5, so these points run from x = 6 to 15 at y = -1, making 15 points
    // in all.
    for (int step = 1; step <= kHopExtension; ++step) {
        eng::Vector3 point = last;
        (alongY ? point.y : point.x) += static_cast<float>(step);
        path.push_back(point);
    }
    const eng::Vector3 origin = actor.transform()->position();
    for (eng::Vector3& point : path) {
        if (alongY)
            point.y *= facing.y;
        else
            point.x *= facing.x;
        // Facing is applied before the origin is added, so only the offset is mirrored. Facing x =
        // -1 from (100, 50), template point (1, -1) becomes (84, 34).
        point = {point.x * kHopStep + origin.x, point.y * kHopStep + origin.y, point.z * kHopStep + origin.z};
    }
    return path;
}

void MapObjectRules::BuildHopPath(std::int32_t objectId) {
    FieldCharacter* actor = ActorOf(objectId);
    if (actor == nullptr)
        throw eng::MissingReferenceException(fmt::format("map object {} has no live actor to hop", objectId));
    auto path = std::make_shared<FieldActor::Path>(HopPathFor(*actor));
    if (mover)
        mover(*actor, std::move(path));
    else
        actor->MoveAlongPath(std::move(path), std::nullopt, std::string(), false);
}

// The first pair in list order wins when an id occurs in several.
const std::pair<std::int32_t, std::int32_t>& MapObjectRules::PairOf(std::int32_t id) const {
    for (const auto& pair : IdPairs())
        if (pair.first == id || pair.second == id)
            return pair;
    throw eng::KeyNotFoundException(fmt::format("no map-object pair holds id {}", id));
}

std::int32_t MapObjectRules::LookupPairPartner(std::int32_t id) const {
    const auto& pair = PairOf(id);
    // For the pair (10, 20), id 10 gives 20 and id 20 gives 10.
    return pair.first == id ? pair.second : pair.first;
}

// An id in no pair throws here instead of giving false.
bool MapObjectRules::IsSecondOfPair(std::int32_t id) const {
    return PairOf(id).second == id;
}

std::int32_t MapObjectRules::GetDictionaryValue(std::int32_t key, bool highHalf) const {
    const auto& dictionary = IdDictionary();
    const auto found = dictionary.find(key);
    if (found == dictionary.end())
        throw eng::KeyNotFoundException(fmt::format("the map-object dictionary has no key {}", key));
    // Two 32-bit values share one entry: 0x0000000500000007 gives 5 for the high half and 7 for
    // the low. Going through unsigned makes the shift fill with zeros.
    const auto bits = static_cast<std::uint64_t>(found->second);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(highHalf ? bits >> 32 : bits));
}

bool MapObjectRules::TryGetValue(std::int32_t key, std::int32_t& value) const {
    const auto& dictionary = ValueDictionary();
    const auto found = dictionary.find(key);
    // On a miss the caller's value stays untouched.
    if (found == dictionary.end())
        return false;
    value = found->second;
    return true;
}

}  // namespace game
