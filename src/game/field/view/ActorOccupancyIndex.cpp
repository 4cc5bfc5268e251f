/*
 * Answers which registry members may be at a place by looking into hash buckets one tile wide, one
 * set keyed by position and one by step spot. A query first brings the index up to date, then
 * collects the buckets its small window touches, adds the unkeyed members and sorts. Bringing up
 * to date costs a full rebuild when the registry or its version changed, moves single entries when
 * an epoch changed, and is otherwise a few comparisons. Entry i describes registry member i, so
 * the indices hold just as long as that version does.
 */
#include "game/field/view/ActorOccupancyIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// Buckets are a tile wide; a query looks half a unit either side of its place, far more than `==` allows.
constexpr float kBucketSize = 16.0f;
// The window is one unit wide, less than a bucket, so a query touches at most two buckets on an
// axis: x = 16.2 spans 15.7 to 16.7 and reads buckets 0 and 1.
constexpr float kReach = 0.5f;
// Beyond this a place is kept with the unkeyed ones (its bucket number would not fit).
constexpr float kLargestKeyed = 1.0e9f;

std::optional<std::int64_t> BucketOf(float value) {
    // Checked before the cast, since converting a float that does not fit the integer is undefined
    // behaviour.
    if (!std::isfinite(value) || std::fabs(value) > kLargestKeyed)
        return std::nullopt;
    // Floor keeps the tiles either side of zero apart: -0.5 goes to bucket -1, where plain
    // truncation would put it in bucket 0.
    return static_cast<std::int64_t>(std::floor(value / kBucketSize));
}

// Goes through 32 bits so that a negative y cannot spill its sign into the x half: (2, -1) becomes
// 0x00000002FFFFFFFF.
std::uint64_t KeyOf(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// One axis off the keyed range leaves the whole place unkeyed; z plays no part.
std::optional<std::uint64_t> KeyOf(const eng::Vector3& at) {
    const std::optional<std::int64_t> x = BucketOf(at.x);
    const std::optional<std::int64_t> y = BucketOf(at.y);
    if (!x.has_value() || !y.has_value())
        return std::nullopt;
    return KeyOf(*x, *y);
}

}  // namespace

void ActorOccupancyIndex::Buckets::Add(const std::optional<std::uint64_t>& key, std::uint32_t index) {
    (key.has_value() ? byKey[*key] : unkeyed).push_back(index);
}

// Fills the gap with the last index, which loses the order within the bucket; an unknown key or
// index changes nothing.
void ActorOccupancyIndex::Buckets::Remove(const std::optional<std::uint64_t>& key, std::uint32_t index) {
    std::vector<std::uint32_t>* bucket = &unkeyed;
    if (key.has_value()) {
        const auto it = byKey.find(*key);
        if (it == byKey.end())
            return;
        bucket = &it->second;
    }
    if (const auto at = std::find(bucket->begin(), bucket->end(), index); at != bucket->end()) {
        *at = bucket->back();
        bucket->pop_back();
    }
}

void ActorOccupancyIndex::Buckets::Clear() {
    byKey.clear();
    unkeyed.clear();
}

const std::vector<std::uint32_t>& ActorOccupancyIndex::Near(Place place, const eng::Vector3& at) {
    Refresh();
    found_.clear();
    const std::optional<std::int64_t> x0 = BucketOf(at.x - kReach);
    const std::optional<std::int64_t> x1 = BucketOf(at.x + kReach);
    const std::optional<std::int64_t> y0 = BucketOf(at.y - kReach);
    const std::optional<std::int64_t> y1 = BucketOf(at.y + kReach);
    if (!x0 || !x1 || !y0 || !y1) {
        // A place off the keyed range may equal anything off it too: every member is a candidate.
        for (std::uint32_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].live)
                found_.push_back(i);
        return found_;
    }
    const Buckets& buckets = place == Place::kPosition ? positions_ : spots_;
    for (std::int64_t x = *x0; x <= *x1; ++x)
        for (std::int64_t y = *y0; y <= *y1; ++y)
            if (const auto it = buckets.byKey.find(KeyOf(x, y)); it != buckets.byKey.end())
                found_.insert(found_.end(), it->second.begin(), it->second.end());
    found_.insert(found_.end(), buckets.unkeyed.begin(), buckets.unkeyed.end());
    // Puts the candidates back in registration order, which neither the bucket walk nor the
    // removals keep. An index sits in one bucket of a set at most, so there are no duplicates to
    // drop.
    std::sort(found_.begin(), found_.end());
    return found_;
}

void ActorOccupancyIndex::Refresh() {
    const ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
    const std::uint64_t transformEpoch = eng::Transform::ChangeEpoch();
    const std::uint64_t stepEpoch = FieldActor::StepEpoch();
    // This test comes first because the other branch pairs entries_ with the registry's members by
    // index, which needs an unchanged list.
    if (&registry != registry_ || registry.GetVersion() != registryVersion_) {
        Rebuild(registry);
    } else if (transformEpoch != transformEpoch_ || stepEpoch != stepEpoch_) {
        const std::vector<eng::Ref<GroupMember>>& members = registry.GetAll();
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            if (!entry.live)
                continue;
            // Dropped before the entry's raw transform pointer is read.
            if (!members[i]) {
                Forget(entry, i);
                continue;
            }
            const FieldActor* actor = entry.actor.get();
            // Two stamps are compared because a step can change the step spot while the transform
            // has not moved yet.
            if (entry.transform->changeStamp() != entry.transformStamp ||
                (actor != nullptr && actor->GetStepStamp() != entry.stepStamp))
                Locate(entry, i);
        }
    }
    transformEpoch_ = transformEpoch;
    stepEpoch_ = stepEpoch;
}

void ActorOccupancyIndex::Rebuild(const ObjectGroupRegistry& registry) {
    registry_ = &registry;
    registryVersion_ = registry.GetVersion();
    positions_.Clear();
    spots_.Clear();
    const std::vector<eng::Ref<GroupMember>>& members = registry.GetAll();
    // Empty members keep a default entry that is not live, so later indices do not shift.
    entries_.assign(members.size(), Entry{});
    for (std::uint32_t i = 0; i < members.size(); ++i) {
        GroupMember* member = members[i].get();
        if (member == nullptr)
            continue;
        Entry& entry = entries_[i];
        entry.transform = member->transform();
        auto* actor = member->gameObject()->GetComponent<FieldActor>();
        if (eng::Alive(actor))
            entry.actor = eng::Ref<FieldActor>(actor);
        entry.live = true;
        Locate(entry, i);
    }
}

void ActorOccupancyIndex::Locate(Entry& entry, std::uint32_t index) {
    const eng::Vector3 position = entry.transform->position();
    const std::optional<std::uint64_t> positionKey = KeyOf(position);
    // The placed flag is needed beside the key: a new entry's empty key equals that of an unkeyed
    // place, and without the flag such a member would never be added.
    if (!entry.placed || positionKey != entry.positionKey) {
        if (entry.placed)
            positions_.Remove(entry.positionKey, index);
        positions_.Add(positionKey, index);
        entry.positionKey = positionKey;
    }
    entry.placed = true;
    const FieldActor* actor = entry.actor.get();
    // An empty key here means either no actor or an unkeyed spot, so the steps below test the
    // actor separately.
    const std::optional<std::uint64_t> spotKey =
        actor != nullptr ? KeyOf(actor->IsStepping() ? actor->GetStepTo() : position) : std::nullopt;
    if (entry.spotted && (actor == nullptr || spotKey != entry.spotKey)) {
        spots_.Remove(entry.spotKey, index);
        entry.spotted = false;
    }
    if (actor != nullptr && !entry.spotted) {
        spots_.Add(spotKey, index);
        entry.spotKey = spotKey;
        entry.spotted = true;
    }
    if (actor != nullptr)
        entry.stepStamp = actor->GetStepStamp();
    entry.transformStamp = entry.transform->changeStamp();
}

void ActorOccupancyIndex::Forget(Entry& entry, std::uint32_t index) {
    if (entry.placed)
        positions_.Remove(entry.positionKey, index);
    if (entry.spotted)
        spots_.Remove(entry.spotKey, index);
    // The old keys stay behind, but with the flags cleared they are not used, and Refresh skips
    // the entry until the next rebuild.
    entry.placed = false;
    entry.spotted = false;
    entry.live = false;
}

}  // namespace game
