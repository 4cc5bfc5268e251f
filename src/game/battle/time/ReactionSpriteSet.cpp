/*
 * Gathers the records of one mark from two master tables, starts the sprite loads they call for
 * and answers questions about names, sprites and placement. Load comes first; Poll passes on to
 * the requests, and sprite lookups give null until IsLoaded is true. Names and record values can
 * be read as soon as Load returns, but a placement's anchor depends on the loaded sprite. The
 * records belong to the master data and are only pointed to here, whereas the load requests are
 * owned.
 */
#include "game/battle/time/ReactionSpriteSet.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

// Set records (table88) and entry records (table52).
using SetRecord = Table88Record;
using EntryRecord = Table52Record;
constexpr int kSetKeyColumn = 1;
constexpr int kSoundColumn = 3;
constexpr int kPlacementColumn = 2;
constexpr int kAnchorColumn = 3;
constexpr int kSpriteColumn = 4;
constexpr int kOffsetXColumn = 5;
constexpr int kOffsetYColumn = 6;
constexpr int kRotationColumn = 7;

// The offset of a sprite's anchor from its centre: the keypad of its half size (1 bottom left ... 5 the
// centre ... 9 top right); (0, 0) without a sprite or for another kind.
eng::Vector2 AnchorOffset(const eng::Sprite* sprite, std::int32_t kind) {
    if (sprite == nullptr || kind < 1 || kind > 9)
        return {0.0f, 0.0f};
    // Pixels become world units and are then halved: a sprite 200 pixels wide at 100 pixels per
    // unit gives w = 1.
    const float w = sprite->rect().width / sprite->pixelsPerUnit() / 2.0f;
    const float h = sprite->rect().height / sprite->pixelsPerUnit() / 2.0f;
    const float xs[3] = {-w, 0.0f, w};
    const float ys[3] = {-h, 0.0f, h};
    return {xs[(kind - 1) / 3], ys[(kind - 1) % 3]};
}

}  // namespace

// The special members are defined here because the header only forward-declares AssetLoadRequest,
// and destroying a unique_ptr needs the complete type.
ReactionSpriteSet::ReactionSpriteSet() = default;
ReactionSpriteSet::~ReactionSpriteSet() = default;
ReactionSpriteSet::ReactionSpriteSet(ReactionSpriteSet&&) noexcept = default;
ReactionSpriteSet& ReactionSpriteSet::operator=(ReactionSpriteSet&&) noexcept = default;

void ReactionSpriteSet::Load(std::int32_t mark) {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    if (!data)
        throw eng::NullReferenceException("ReactionSpriteSet::Load: master data is not there");
    setRecord = data->Get<SetRecord>(mark);
    entries.clear();
    if (setRecord == nullptr)
        return;
    // The set key, not the mark, ties the tables together, so several marks with the same key
    // share the same entries.
    const std::int32_t key = setRecord->GetInt(kSetKeyColumn);
    if (const RecordDictionary<EntryRecord>* all = data->GetAll<EntryRecord>())
        for (const EntryRecord& entry : *all)
            if (entry.GetInt(kSetKeyColumn) == key)
                entries.push_back(&entry);
    group = setRecord->GetString(0);
    // One request is made per entry, so entries with the same sprite number each get their own.
    // Sprite number 7 asks for "reaction_7".
    for (const MasterRecord* entry : entries) {
        auto request = std::make_unique<AssetLoadRequest>();
        request->Start<eng::Sprite>(group, kSpriteNamePrefix + std::to_string(entry->GetInt(kSpriteColumn)),
                                    true);
        requests_.push_back(std::move(request));
    }
}

void ReactionSpriteSet::LoadNamedSprites(std::initializer_list<const char*> names) {
    if (setRecord == nullptr)
        return;
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    for (const char* name : names) {
        // The registry is asked first so that a name the group lacks never becomes a request that
        // IsLoaded would have to wait for.
        if (!registry.Contains(group, name))
            continue;
        auto request = std::make_unique<AssetLoadRequest>();
        request->Start<eng::Sprite>(group, name, true);
        requests_.push_back(std::move(request));
    }
}

void ReactionSpriteSet::Poll() {
    for (const auto& request : requests_)
        request->Poll();
}

bool ReactionSpriteSet::IsLoaded() const {
    // all_of is true for an empty list, so this also holds before Load has been called; true alone
    // does not mean there are sprites.
    return std::all_of(requests_.begin(), requests_.end(),
                       [](const auto& request) { return request->IsFinished(); });
}

std::string ReactionSpriteSet::GetSpriteName(std::int32_t index) const {
    if (entries.empty())
        return {};
    // With three entries, index 2 gives the third, while 3 and -1 both fall back to the first.
    const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < entries.size() ? index : 0;
    return kSpriteNamePrefix + std::to_string(entries[at]->GetInt(kSpriteColumn));
}

eng::Sprite* ReactionSpriteSet::GetSprite(std::int32_t index) const {
    // One unfinished request holds back all sprites of the set, including those already loaded.
    if (!IsLoaded() || entries.empty())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, GetSpriteName(index));
}

eng::Sprite* ReactionSpriteSet::GetSpriteByName(const std::string& name) const {
    if (!IsLoaded() || name.empty())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}

ReactionPlacement ReactionSpriteSet::GetPlacement(std::int32_t number) const {
    const MasterRecord* entry = nullptr;
    // A single entry serves every number: if its placement number is 2, a call with 5 still gets
    // it. With several entries the first match in table order wins.
    if (entries.size() == 1) {
        entry = entries.front();
    } else {
        const auto found = std::find_if(entries.begin(), entries.end(), [number](const MasterRecord* e) {
            return e->GetInt(kPlacementColumn) == number;
        });
        // A set without entries ends here as well, because its size is not 1; without a set record
        // the message names the mark 0.
        if (found == entries.end())
            throw eng::NullReferenceException("ReactionSpriteSet::GetPlacement: reaction set " +
                                              std::to_string(setRecord == nullptr ? 0 : setRecord->GetId()) +
                                              " has no placement " + std::to_string(number));
        entry = *found;
    }
    ReactionPlacement placement;
    placement.offset = {static_cast<float>(entry->GetInt(kOffsetXColumn)),
                        static_cast<float>(entry->GetInt(kOffsetYColumn))};
    placement.rotation = entry->GetInt(kRotationColumn);
    // Placement numbers count from 1 and sprite indices from 0. Until all loads have finished
    // GetSprite gives null and the anchor is (0, 0), so a placement taken early should be asked
    // for again later.
    placement.anchor = AnchorOffset(GetSprite(number - 1), entry->GetInt(kAnchorColumn));
    return placement;
}

std::int32_t ReactionSpriteSet::GetFrameGroup() const {
    return setRecord == nullptr ? 0 : setRecord->GetInt(kSetKeyColumn);
}

std::int32_t ReactionSpriteSet::GetLookKind() const {
    return setRecord == nullptr ? 0 : setRecord->GetInt(2);
}

std::int32_t ReactionSpriteSet::GetSoundId() const {
    return setRecord == nullptr ? 0 : setRecord->GetInt(kSoundColumn);
}

}  // namespace game
