/*
 * Turns an entry and a page number into a picture with markers over it. ShowPage clamps the page,
 * has PageScale look up the layout through two record tables, picks the sprite and hands the
 * page's points to ShowParts, which divides them by the scale and lets PlacePart map them onto the
 * picture's size. Markers come from a pool that Setup fills and later pages reuse, so showing a
 * page mostly moves and toggles existing objects.
 */
#include "game/menu/save/CataloguePageView.h"

#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// Returns the first match in table order, so later records with the same int 1 are ignored. An
// unset table function gives null instead of being called, which would throw.
const MasterRecord* FirstWithColumn1(const std::function<std::vector<const MasterRecord*>()>& table,
                                     std::int32_t value) {
    if (!table)
        return nullptr;
    for (const MasterRecord* record : table())
        if (record != nullptr && record->GetInt(1) == value)
            return record;
    return nullptr;
}

void SetPartShown(CataloguePart* part, bool shown) {
    if (part != nullptr)
        part->gameObject()->SetActive(shown);
}

}  // namespace

void CataloguePageView::Setup(setup::CatalogueResources* resources) {
    parts_.clear();
    // The prefab must be resolved before the loop, because CreatePart reads it for each part.
    partPrefab_ = resources != nullptr ? resources->GetPart(kPartAssetKey) : nullptr;
    for (std::size_t i = 0; i < kPoolSize; ++i)
        parts_.emplace_back(CreatePart());
    sprites_.clear();
    if (resources != nullptr)
        resources->FillSprites(sprites_);
    HideParts();
}

void CataloguePageView::SetCounts(std::int32_t total, std::int32_t registered) {
    UiExtensions::SetTextSafe(registeredCountText.get(), std::to_string(registered));
    UiExtensions::SetTextSafe(totalCountText.get(), std::to_string(total));
    const std::string key = MessageKeys::At(kCountCaptionKey);
    UiExtensions::SetTextSafe(countCaption.get(),
                              MessageTable::HasInstance() ? MessageTable::Instance()->GetText(key) : key);
}

// The result carries a CataloguePart even if the prefab lacks one, since the component is then
// added. Parts hang under partsParent, or under this view without it.
CataloguePart* CataloguePageView::CreatePart() {
    eng::Transform* parent = partsParent ? partsParent->transform() : transform();
    // Without the prefab a bare marker keeps the pool's places, so the page still lays out.
    eng::GameObject* made = partPrefab_ ? eng::Instantiate(partPrefab_.get(), parent) : nullptr;
    if (made == nullptr) {
        made = eng::GameObject::CreateUI("CataloguePart");
        made->transform()->SetParent(parent, false);
    }
    auto* part = made->GetComponent<CataloguePart>();
    return part != nullptr ? part : made->AddComponent<CataloguePart>();
}

void CataloguePageView::HideParts() {
    for (const auto& part : parts_)
        SetPartShown(part.get(), false);
}

void CataloguePageView::PlacePart(CataloguePart* part, const eng::Vector2& position) {
    if (part == nullptr || !picture)
        return;
    auto* frame = dynamic_cast<eng::RectTransform*>(picture->transform());
    const eng::Vector2 size = frame != nullptr ? frame->sizeDelta() : eng::Vector2(0.0f, 0.0f);
    // Y is negated because the points grow downwards while local y grows upwards. On a 400 by 400
    // picture the point (200, 100) lands at (100, -50). Without a RectTransform the size is zero
    // and the parts land on the origin.
    part->transform()->set_localPosition(
        eng::Vector3(size.x / kSpace * position.x, -(size.y / kSpace * position.y), 0.0f));
}

void CataloguePageView::ShowParts(const std::vector<eng::Vector2>& positions, const eng::Vector2& scale) {
    if (positions.empty() || scale.x == 0.0f || scale.y == 0.0f) {
        HideParts();
        return;
    }
    // The pool grows but is not cut back here: twelve points raise it from ten to twelve, and a
    // later page with three hides the other nine.
    while (parts_.size() < positions.size())
        parts_.emplace_back(CreatePart());
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        CataloguePart* part = parts_[i].get();
        if (i < positions.size()) {
            // Nearest integer, ties to the even one (the default rounding mode).
            const eng::Vector2 place(std::nearbyint(positions[i].x / scale.x),
                                     std::nearbyint(positions[i].y / scale.y));
            // With scale 2 on both axes, the point (300, 101) becomes (150, 50.5) and is rounded
            // to (150, 50).
            PlacePart(part, place);
            SetPartShown(part, true);
        } else {
            PlacePart(part, eng::Vector2(0.0f, 0.0f));
            SetPartShown(part, false);
        }
    }
}

eng::Vector2 CataloguePageView::PageScale(std::int32_t page, const setup::OverrideFlags& entry) const {
    if (!entry.GetFlagB() || page < 0 || static_cast<std::size_t>(page) >= entry.pageImageIds.size())
        return {0.0f, 0.0f};
    // The page's image id finds the picture record by int 1, and that record's int 3 finds the
    // layout the same way. A miss at either step ends in the zero scale, which makes ShowParts
    // hide the markers.
    const MasterRecord* pictureRecord =
        FirstWithColumn1(tables.pictures, entry.pageImageIds[static_cast<std::size_t>(page)]);
    const MasterRecord* layout =
        pictureRecord != nullptr ? FirstWithColumn1(tables.layouts, pictureRecord->GetInt(3)) : nullptr;
    if (layout == nullptr)
        return {0.0f, 0.0f};
    // The shift multiplies by 16, so a layout width of 50 gives 800 / 800 = 1 and a width of 100
    // gives 2.
    return {static_cast<float>(layout->GetInt(3) << 4) / kSpace,
            static_cast<float>(layout->GetInt(4) << 4) / kSpace};
}

eng::Sprite* CataloguePageView::SpriteOf(std::int32_t key) const {
    auto found = sprites_.find(key);
    // A key stored with a null sprite falls back like a missing one. The result is still null when
    // the placeholder itself is absent.
    if (found == sprites_.end() || found->second == nullptr)
        found = sprites_.find(kPlaceholderSprite);
    return found != sprites_.end() ? found->second : nullptr;
}

void CataloguePageView::ShowPage(std::int32_t page, const setup::OverrideFlags* entry) {
    if (entry == nullptr || entry->pageImageIds.empty()) {
        HideParts();
        return;
    }
    const auto pages = static_cast<std::int32_t>(entry->pageImageIds.size());
    // With three pages, 5 becomes 2 and -1 becomes 0. The list is not empty at this point, so the
    // clamped page is a valid index for the lookups below.
    if (page >= pages - 1)
        page = pages - 1;
    if (page < 0)
        page = 0;
    const eng::Vector2 scale = PageScale(page, *entry);
    bool mark = false;
    if (entry->GetFlagA()) {
        // A page key the sprites lack (an unknown id) shows the placeholder picture.
        UiExtensions::SetSpriteSafe(picture.get(),
                                    SpriteOf(entry->pageImageIds[static_cast<std::size_t>(page)]));
        const std::vector<eng::Vector2>* layout = entry->GetPagePoints(static_cast<std::size_t>(page));
        ShowParts(layout != nullptr ? *layout : std::vector<eng::Vector2>{}, scale);
    } else {
        UiExtensions::SetSpriteSafe(picture.get(), SpriteOf(kPlaceholderSprite));
        HideParts();
        mark = true;
    }
    UiExtensions::SetObjectActive(unregisteredMark.get(), mark);
}

void CataloguePageView::Dispose() {
    partPrefab_ = nullptr;
    // The held references are dropped before the pool is cleared, while the parts can still be
    // reached through it.
    for (const auto& part : parts_)
        if (part)
            part->held = nullptr;
    parts_.clear();
}

}  // namespace game
