#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace eng {
class Sprite;
}

namespace game {

class AssetLoadRequest;
class MasterRecord;

// Where a reaction sprite goes: the offset of the reaction from the unit, its rotation in degrees about the
// view axis and the sprite's own anchor offset.
struct ReactionPlacement {
    eng::Vector2 offset{0.0f, 0.0f};
    std::int32_t rotation = 0;
    eng::Vector2 anchor{0.0f, 0.0f};
};

// The sprites of one reaction mark: the reaction set record of the mark (table88: text 0 the asset group,
// int 1 the set key, int 3 the sound id) and its entry records (table52 rows of the same set key, in table
// order: int 2 placement number, int 3 anchor kind, int 4 sprite number, int 5 and 6 the offset, int 7 the
// rotation). Load starts one sprite load per entry; the sprites are read once every load has finished.
// The weapon looks of the party's hands are sets of the same tables (BattleWeaponSprite): the set record is
// the look, its entries the look's frames, a placement the layout of a frame number.
class ReactionSpriteSet {
public:
    // A sprite's asset name is this prefix followed by the entry's sprite number.
    static constexpr const char* kSpriteNamePrefix = "reaction_";

    ReactionSpriteSet();
    ~ReactionSpriteSet();
    ReactionSpriteSet(ReactionSpriteSet&&) noexcept;
    ReactionSpriteSet& operator=(ReactionSpriteSet&&) noexcept;

    // A mark without a set record gives a set without entries: no loads, no sound, no sprite.
    void Load(std::int32_t mark);
    // After Load: also loads each of the names the set's group holds (sprites shown by name rather than as
    // entries); names the group lacks, a group the registry lacks and a set without a record load nothing.
    void LoadNamedSprites(std::initializer_list<const char*> names);
    void Poll();
    // Every load has finished (true for a set without entries).
    bool IsLoaded() const;
    // The prefix and the sprite number of entry `index`, or of entry 0 when the index is past the entries;
    // the empty text for a set without entries.
    std::string GetSpriteName(std::int32_t index) const;
    // Null until every load has finished; then the sprite of that name in the set's group (null when the
    // group holds none).
    eng::Sprite* GetSprite(std::int32_t index) const;
    // Null until every load has finished; then the sprite of that name in the set's group.
    eng::Sprite* GetSpriteByName(const std::string& name) const;
    // The only entry's placement, else that of the first entry of the placement number. A set with several
    // entries none of which has the number has no placement: NullReferenceException naming the mark.
    ReactionPlacement GetPlacement(std::int32_t number) const;
    // The sound id of the set record; 0 without one.
    std::int32_t GetSoundId() const;
    // A weapon look's frame group (int 1) and look kind (int 2); 0 without a set record.
    std::int32_t GetFrameGroup() const;
    std::int32_t GetLookKind() const;

    const MasterRecord* setRecord = nullptr;
    std::vector<const MasterRecord*> entries;
    std::string group;

private:
    std::vector<std::unique_ptr<AssetLoadRequest>> requests_;
};

}  // namespace game
