/*
 * Splits member card data into pages and fills one page with cards made from a part. Fill destroys
 * the previous cards, has Create make a part for each data, and passes the data to SetData, which
 * sets the name, looks up the face and tints it. MapIconIndex stands apart as a plain table
 * lookup.
 */
#include "game/menu/items/MemberCardPage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game::items {

MemberCardPages PaginateCards(const std::vector<MemberCardData>& cards, std::size_t perPage) {
    MemberCardPages pages;
    // With a page size of 0 the loop below would never advance, so no pages are returned.
    if (perPage == 0)
        return pages;
    // Ten cards with perPage 4 start pages at 0, 4 and 8. The last end is clipped from 12 to 10,
    // so that page holds two cards.
    for (std::size_t start = 0; start < cards.size(); start += perPage)
        pages.emplace_back(
            cards.begin() + static_cast<std::ptrdiff_t>(start),
            cards.begin() + static_cast<std::ptrdiff_t>(std::min(cards.size(), start + perPage)));
    return pages;
}

eng::Sprite* MemberCard::FindFace(const std::string& group, const std::string& name) {
    // The store is checked before Contains is asked, and an empty group counts as no face.
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore() || group.empty() ||
        !ObjectRegistry::Instance().Contains(group, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}

void MemberCard::SetData(const MemberCardData& data) {
    UiExtensions::SetTextSafe(nameText.get(), data.name);
    // A null result is assigned too, so a card given new data does not keep its former face.
    if (face)
        face->set_sprite(FindFace(data.spriteGroup, data.spriteName));
    SetAvailable(data.canEquip);
}

void MemberCard::SetAvailable(bool available) {
    UiExtensions::SetGraphicColorSafe(
        face.get(), available ? eng::Color{1.0f, 1.0f, 1.0f, 1.0f} : eng::Color{0.5f, 0.5f, 0.5f, 1.0f});
}

void MemberCard::ResetParts() {
    UiExtensions::SetComponentActive(nameText.get(), false);
    UiExtensions::SetComponentActive(face.get(), false);
    UiExtensions::SetComponentActive(nameText.get(), true);
    UiExtensions::SetComponentActive(face.get(), true);
}

void MemberCardPage::Fill(const std::vector<MemberCardData>& cards) {
    for (const eng::Ref<MemberCard>& card : cards_)
        if (card)
            eng::Object::Destroy(card->gameObject());
    cards_.clear();
    // A card that cannot be made is skipped, so cards_ can be shorter than the data and their
    // indices can differ.
    for (const MemberCardData& data : cards)
        if (MemberCard* card = Create(owner ? owner.get() : gameObject())) {
            card->SetData(data);
            cards_.emplace_back(card);
        }
}

MemberCard* MemberCardPage::Create(eng::GameObject* parent) {
    auto* card = MenuPartMaker::Instance().MakePart<MemberCard>(kCardKey, parent);
    if (card != nullptr)
        card->ResetParts();
    return card;
}

void MemberCardPage::ResetParts() {
    UiExtensions::SetObjectActive(firstPart.get(), false);
    UiExtensions::SetObjectActive(firstPart.get(), true);
}

std::int32_t MapIconIndex(std::int32_t value) {
    // Value 2 reads index 1 and gives 5; value 8 gives 10. The range test guards the index.
    static constexpr std::array<std::int32_t, 8> kIcons{1, 5, 3, 7, 9, 6, 8, 10};
    return value >= 1 && value <= 8 ? kIcons[static_cast<std::size_t>(value - 1)] : 0;
}

}  // namespace game::items
