#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game::items {

// What one member card shows: the character's name, the registry group and name of its face sprite, and
// whether the character may equip the piece.
struct MemberCardData {
    std::string name;
    std::string spriteGroup;
    std::string spriteName;
    bool canEquip = false;
};

using MemberCardPages = std::vector<std::vector<MemberCardData>>;

// The cards split into pages of perPage cards, the remainder on one more page; no cards give no pages.
MemberCardPages PaginateCards(const std::vector<MemberCardData>& cards, std::size_t perPage);

// One card: a name and a face, the face white for a character that may equip the piece and grey otherwise.
class MemberCard : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Image> face;

    void SetData(const MemberCardData& data);
    void SetAvailable(bool available);
    void ResetParts();
    // The face sprite, looked up quietly: null when the registry or the loaded assets lack it (the card
    // then shows a blank face).
    static eng::Sprite* FindFace(const std::string& group, const std::string& name);

    std::string TypeName() const override { return "MemberCard"; }
};

// One page of member cards, made under the owner's object from the card part.
class MemberCardPage : public eng::MonoBehaviour {
public:
    static constexpr const char* kCardKey = "MemberCard";

    // Prefab settings.
    eng::Ref<eng::GameObject> owner;
    eng::Ref<eng::GameObject> firstPart;

    // Destroys the cards shown and makes one per data.
    void Fill(const std::vector<MemberCardData>& cards);
    MemberCard* Create(eng::GameObject* parent);
    bool IsEmpty() const { return cards_.empty(); }
    void ResetParts();
    const std::vector<eng::Ref<MemberCard>>& cards() const { return cards_; }

    std::string TypeName() const override { return "MemberCardPage"; }

private:
    std::vector<eng::Ref<MemberCard>> cards_;
};

// The parameter pane's icon of an element-style value 1 to 8 (others: 0).
std::int32_t MapIconIndex(std::int32_t value);

}  // namespace game::items
