/*
 * Drives the catalogue's detail view: the header with number, name and information block, the
 * scaled sprites and icons, and the buttons that hand control back to the owner through callbacks.
 * Setup stores the callbacks and wires the buttons; after that the owner picks a record with
 * SetEntry, fills the header with ShowHeader and places pictures with ShowSprites and PlaceIcon.
 * The placing methods share one zoom factor and one optional position override, so both must be
 * set before the pictures are placed. Hide clears the pictures and arms the back button for the
 * next showing, and Dispose drops the references and callbacks.
 */
#include "game/menu/save/CatalogueDetailPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/menu/save/CatalogueInfoForwarder.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/state/owned/GameRules.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/EnemyDetailPanel.h"

namespace game {

namespace {

// Goes from an entry number to a message key and then to its text. Without a message table the key
// itself is returned, so a caption still shows something.
std::string DetailText(std::int32_t entry) {
    const std::string key = MessageKeys::At(entry);
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(key) : key;
}

// Switches the whole game object rather than the component's enabled flag. A null component is
// accepted, which lets callers pass optional prefab references unchecked.
void SetShown(eng::Component* component, bool shown) {
    if (component != nullptr)
        component->gameObject()->SetActive(shown);
}

// Null when there is no image or its transform is not a RectTransform, so callers test the result
// before setting a size or an anchored position.
eng::RectTransform* RectOf(eng::Image* image) {
    return image != nullptr ? dynamic_cast<eng::RectTransform*>(image->transform()) : nullptr;
}

// The sprite's bounds size in world units.
eng::Vector2 BoundsOf(const eng::Sprite* sprite) {
    if (sprite == nullptr)
        return {0.0f, 0.0f};
    // A sprite without a positive pixels-per-unit value counts as 1, which avoids a division by
    // zero. A 64 pixel wide sprite at 32 pixels per unit gives 2.
    const float unit = sprite->pixelsPerUnit() > 0.0f ? sprite->pixelsPerUnit() : 1.0f;
    return {sprite->rect().width / unit, sprite->rect().height / unit};
}

// The member slots of a formation record: its ints 15, 19 … 47.
constexpr std::array<std::int32_t, 9> kMemberColumns{15, 19, 23, 27, 31, 35, 39, 43, 47};

}  // namespace

// The parts function is left unset; CanBeMet reads an unset function as an empty table. Other
// sources can be put into the panel's tables member without touching the test itself.
CatalogueDetailPanel::MetTables CatalogueDetailPanel::MetTables::Game() {
    MetTables tables;
    tables.links = RecordLookup::Rows<EnemyListEntryRecord>;
    tables.creature = [](std::int32_t id) -> const MasterRecord* {
        return RecordLookup::Find<EnemyListEntryRecord>(id);
    };
    tables.formations = RecordLookup::Rows<FormationRecord>;
    // Copies the flags into a plain vector, because the rules' own list type is not what the
    // table's signature returns.
    tables.battleFlags = [](std::int32_t group) {
        const GameRules::IdList flags = GameRules::GetBattleFlagList(group);
        return std::vector<std::int32_t>(flags.begin(), flags.end());
    };
    return tables;
}

// ---- header -------------------------------------------------------------------------------------------

void CatalogueHeader::Setup(setup::CatalogueResources* resources) {
    // Without resources, prefab or anchor no block is made and info_ keeps its value; Show and
    // info() both cope with a missing one.
    eng::GameObject* prefab = resources != nullptr ? resources->GetPart(kInfoAssetKey) : nullptr;
    if (prefab != nullptr && anchor) {
        eng::GameObject* made = eng::Instantiate(prefab, anchor->transform());
        if (made != nullptr) {
            // The block's panel is reached through its forwarder, the prefab's own or one added to it.
            info_ = made->GetComponent<CatalogueInfoForwarder>();
            if (!info_)
                info_ = made->AddComponent<CatalogueInfoForwarder>();
            // A panel already set on the forwarder is kept; only an unset one is looked up on the
            // new object.
            if (!info_->panel)
                info_->panel = made->GetComponent<EnemyDetailPanel>();
            info_->Clear();
        }
    }
    layout_ = anchor ? anchor->GetComponent<eng::Behaviour>() : nullptr;
}

void CatalogueHeader::Show(const CatalogueDetailEntry& entry) {
    UiExtensions::SetTextSafe(numberText.get(), CatalogueRow::FormatNumber(entry.number));
    UiExtensions::SetTextSafe(nameText.get(), MessageTable::HasInstance()
                                                  ? MessageTable::Instance()->Get(entry.nameKey, true)
                                                  : entry.nameKey);
    // An entry without information leaves the block as it was; nothing here clears the previous
    // record's details.
    if (info_ && entry.info != nullptr)
        info_->Show(*entry.info);
    if (gameObject()->activeInHierarchy())
        StartCoroutine(PauseLayout());
}

eng::Routine CatalogueHeader::PauseLayout() {
    if (layout_)
        layout_->set_enabled(false);
    // The layout stays off across this wait, and the routine resumes later. Dispose may have
    // emptied layout_ meanwhile, so it is tested again before being switched back on.
    co_yield eng::WaitForSeconds{kLayoutPause};
    if (layout_)
        layout_->set_enabled(true);
}

EnemyDetailPanel* CatalogueHeader::info() const {
    return info_ ? info_->panel.get() : nullptr;
}

void CatalogueHeader::Dispose() {
    numberText = nullptr;
    nameText = nullptr;
    anchor = nullptr;
    if (info_)
        info_->Dispose();
    info_ = nullptr;
    layout_ = nullptr;
}

// ---- panel --------------------------------------------------------------------------------------------

void CatalogueDetailPanel::Setup(setup::CatalogueResources* resources, Action onBack, Action onFirstArrow,
                                 Action onSecondArrow, EntryAction onDecide, EntryAction onFormChanged,
                                 eng::Vector2 zoomInput, eng::Vector2 zoomBounds) {
    arrowsEnabled_ = true;
    formsEnabled_ = true;
    if (header)
        header->Setup(resources);
    // The callbacks are stored before the listeners are added, so a click finds its handler in
    // place. Listeners are only added here, not replaced: a second Setup on the same buttons would
    // make one click run its handler twice.
    onBack_ = std::move(onBack);
    onFirstArrow_ = std::move(onFirstArrow);
    onSecondArrow_ = std::move(onSecondArrow);
    onDecide_ = std::move(onDecide);
    onFormChanged_ = std::move(onFormChanged);
    if (backButton)
        backButton->onClick.AddListener([this] { OnBack(); });
    if (decideButton)
        decideButton->onClick.AddListener([this] { OnDecide(); });
    if (formButton)
        formButton->onClick.AddListener([this] { NextForm(); });
    if (firstArrowButton)
        firstArrowButton->onClick.AddListener([this] { OnFirstArrow(); });
    if (secondArrowButton)
        secondArrowButton->onClick.AddListener([this] { OnSecondArrow(); });
    zoomInput_ = zoomInput;
    zoomBounds_ = zoomBounds;
    UiExtensions::SetTextSafe(captionA.get(), DetailText(kCaptionAKey));
    UiExtensions::SetTextSafe(captionB.get(), DetailText(kCaptionBKey));
    UiExtensions::SetTextSafe(backCaption.get(), DetailText(kBackKey));
}

// Works in two steps: first the id is turned into the list of ids to look for, then the formations
// are searched for one of them. An id without a link record is looked for as it stands.
bool CatalogueDetailPanel::CanBeMet(std::int32_t id) const {
    const std::vector<const MasterRecord*> links =
        tables.links ? tables.links() : std::vector<const MasterRecord*>{};
    const MasterRecord* link = nullptr;
    for (const MasterRecord* record : links)
        if (record != nullptr && record->GetInt(1) == id) {
            link = record;
            break;
        }
    const MasterRecord* creature =
        link != nullptr && tables.creature ? tables.creature(link->GetInt(0)) : nullptr;
    std::vector<std::int32_t> ids;
    if (creature != nullptr && creature->GetInt(3) == kPartMade) {
        const std::vector<const MasterRecord*> parts =
            tables.parts ? tables.parts() : std::vector<const MasterRecord*>{};
        // Each part of the creature's group is led back through the links to the id that
        // formations store. For a creature of group 7, a part with ints 1 and 2 of 7 and 30 finds
        // the link whose int 0 is 30; if that link's int 1 is 112, then 112 is searched for. A
        // part without a link adds nothing.
        for (const MasterRecord* part : parts) {
            if (part == nullptr || part->GetInt(1) != creature->GetInt(1))
                continue;
            for (const MasterRecord* record : links)
                if (record != nullptr && record->GetInt(0) == part->GetInt(2)) {
                    ids.push_back(record->GetInt(1));
                    break;
                }
        }
    } else {
        ids.push_back(id);
    }
    const std::vector<const MasterRecord*> formations =
        tables.formations ? tables.formations() : std::vector<const MasterRecord*>{};
    for (const std::int32_t member : ids) {
        for (const MasterRecord* formation : formations) {
            if (formation == nullptr)
                continue;
            bool stands = false;
            for (const std::int32_t column : kMemberColumns)
                stands = stands || formation->GetInt(column) == member;
            if (!stands)
                continue;
            const std::vector<std::int32_t> flags =
                tables.battleFlags ? tables.battleFlags(formation->GetInt(12)) : std::vector<std::int32_t>{};
            // One formation without the flag is enough. A flagged formation does not settle the
            // answer, since a later one may still hold the same member.
            if (std::find(flags.begin(), flags.end(), kUnmeetableFlag) == flags.end())
                return true;
        }
    }
    return false;
}

void CatalogueDetailPanel::SetEntry(CatalogueDetailEntry* entry) {
    current_ = entry;
    // Only a source entry replaces the list and restarts the index. Showing one of its alternate
    // forms leaves both alone, so NextForm goes on from the form now on screen.
    if (entry != nullptr && entry->formsSource) {
        formsSource_ = entry;
        formIndex_ = 0;
    }
    formsEnabled_ = entry != nullptr && entry->hasForms;
    // Hidden first and shown again only after the test passes, so a null entry or one without a
    // record leaves no decide button from the previous record.
    SetShown(decideButton.get(), false);
    if (entry != nullptr && entry->record != nullptr && CanBeMet(entry->record->GetInt(0)))
        SetShown(decideButton.get(), true);
    SetShown(formButton.get(), formsEnabled_);
}

float CatalogueDetailPanel::Zoom() const {
    // With bounds of x 2000 and y 1000, an input y of 1500 gives 1.5, while 1000, 2000 and
    // anything outside them give 1. The initial zero values also give 1.
    if (zoomBounds_.y < zoomInput_.y && zoomInput_.y < zoomBounds_.x)
        return zoomInput_.y / zoomBounds_.y;
    return 1.0f;
}

// Sizes the image and puts it either at the zoomed x and y or at the override position. Returns
// the anchored position used, which ShowSprites needs to place the shadow; under an override that
// is (0, 0), and x and y are ignored.
eng::Vector2 CatalogueDetailPanel::PlaceImage(eng::Image* image, eng::Sprite* sprite, float scale, float x,
                                              float y) {
    const float d = Zoom();
    const eng::Vector2 bounds = BoundsOf(sprite);
    eng::Vector2 size(bounds.x * scale * d, bounds.y * scale * d);
    eng::Vector2 base(0.0f, 0.0f);
    eng::RectTransform* rect = RectOf(image);
    if (positionOverride_ == eng::Vector3(0.0f, 0.0f, 0.0f)) {
        base = eng::Vector2(x * d, y * d);
        if (rect != nullptr)
            rect->set_anchoredPosition(base);
    } else if (image != nullptr) {
        const eng::Vector3 at = image->transform()->position();
        // The override replaces world x and y but keeps the image's own z, so its depth is
        // unchanged. The size factor applies in this mode only.
        image->transform()->set_position(eng::Vector3(positionOverride_.x, positionOverride_.y, at.z));
        size = eng::Vector2(size.x * sizeFactor_.x, size.y * sizeFactor_.y);
    }
    if (rect != nullptr)
        rect->set_sizeDelta(size);
    return base;
}

void CatalogueDetailPanel::ShowSprites(eng::Sprite* main, eng::Sprite* shadow, float x, float y) {
    const float d = Zoom();
    eng::Vector2 base(0.0f, 0.0f);
    // Without a main sprite the main image keeps its state and the base stays at (0, 0).
    if (main != nullptr) {
        UiExtensions::SetSpriteSafe(mainImage.get(), main);
        base = PlaceImage(mainImage.get(), main, kSpriteScale, x, y);
        SetShown(mainImage.get(), true);
    }
    if (shadow == nullptr) {
        UiExtensions::SetSpriteSafe(shadowImage.get(), nullptr);
        SetShown(shadowImage.get(), false);
        if (eng::RectTransform* rect = RectOf(shadowImage.get()))
            rect->set_anchoredPosition(base);
        return;
    }
    UiExtensions::SetSpriteSafe(shadowImage.get(), shadow);
    const bool overridden = !(positionOverride_ == eng::Vector3(0.0f, 0.0f, 0.0f));
    eng::Vector2 shadowSize = BoundsOf(shadow) * (kSpriteScale * d);
    // With a position override the shadow takes the main sprite's size; without a main sprite it keeps its
    // own (there is no other size to take).
    if (overridden && main != nullptr) {
        const eng::Vector2 mainBounds = BoundsOf(main) * (kSpriteScale * d);
        shadowSize = eng::Vector2(mainBounds.x * sizeFactor_.x, mainBounds.y * sizeFactor_.y);
    }
    if (eng::RectTransform* rect = RectOf(shadowImage.get()))
        rect->set_sizeDelta(shadowSize);
    if (shadowImage) {
        eng::Color colour = shadowImage->color();
        // Only the alpha changes, so the image keeps its tint. The default of 63 gives about 0.25.
        colour.a = static_cast<float>(shadowAlpha_) / 255.0f;
        shadowImage->set_color(colour);
    }
    std::int32_t k = 0;
    // The first fragment found in the sprite's name picks the constant for the extra drop; a name
    // with none of them leaves it at 0.
    for (std::size_t i = 0; i < kShadowFragments.size(); ++i)
        if (shadow->name().find(kShadowFragments[i]) != std::string::npos) {
            k = GameConstants::GetInt(kShadowOffsetKeys[i]);
            break;
        }
    eng::Vector2 mainSize = BoundsOf(main) * (kSpriteScale * d);
    if (overridden)
        mainSize = eng::Vector2(mainSize.x * sizeFactor_.x, mainSize.y * sizeFactor_.y);
    // Moves the shadow down by half the height difference, which lines up the lower edges of two
    // centred images, and then by the constant. With bounds heights of 40 and 8, zoom 1 and a
    // constant of 2, the sizes are 200 and 40 and the offset is -(100 - 20 + 10) = -90. Under an
    // override with a main sprite both heights are equal, so only the constant counts.
    const float offset =
        -(mainSize.y / 2.0f - shadowSize.y / 2.0f + static_cast<float>(k) * kSpriteScale * d);
    eng::RectTransform* rect = RectOf(shadowImage.get());
    if (!overridden) {
        if (rect != nullptr)
            rect->set_anchoredPosition(eng::Vector2(base.x, base.y + offset));
    } else if (shadowImage) {
        if (rect != nullptr)
            rect->set_anchoredPosition(base);
        // The world position is set first and the offset is then added in local space, so the drop
        // follows the parent's scale. In the other order the world position would overwrite it.
        const eng::Vector3 at = shadowImage->transform()->position();
        shadowImage->transform()->set_position(eng::Vector3(positionOverride_.x, positionOverride_.y, at.z));
        eng::Vector3 local = shadowImage->transform()->localPosition();
        local.y += offset;
        shadowImage->transform()->set_localPosition(local);
    }
    SetShown(shadowImage.get(), true);
}

void CatalogueDetailPanel::PlaceIcon(eng::Sprite* sprite, std::size_t index, float x, float y, bool useListA,
                                     bool dim, bool small) {
    // The two lists have the same length; an index past either is outside them.
    if (index >= iconsA.size() || index >= iconsB.size())
        return;
    eng::Image* image = useListA ? iconsA[index].get() : iconsB[index].get();
    if (image == nullptr)
        return;
    UiExtensions::SetSpriteSafe(image, sprite);
    const float scale = small ? 1.0f : kSpriteScale;
    if (positionOverride_ == eng::Vector3(0.0f, 0.0f, 0.0f)) {
        PlaceImage(image, sprite, scale, x, y);
    } else {
        PlaceImage(image, sprite, scale, x, y);
        // PlaceImage ignores x and y under an override and puts every icon on the same point;
        // adding them here as local offsets spreads the icons around it.
        eng::Vector3 local = image->transform()->localPosition();
        image->transform()->set_localPosition(eng::Vector3(local.x + x, local.y + y, local.z));
    }
    SetShown(image, true);
    // Set on every call, so an image that was dimmed for an earlier icon returns to white.
    image->set_color(dim ? eng::Color(90.0f / 255.0f, 90.0f / 255.0f, 90.0f / 255.0f, 1.0f)
                         : eng::Color::white());
}

void CatalogueDetailPanel::SetArrowsVisible(bool on) {
    // The arrow handlers test this flag themselves, so a direct call to them is ignored as well
    // while the arrows are hidden.
    arrowsEnabled_ = on;
    SetShown(firstArrowButton.get(), on);
    SetShown(secondArrowButton.get(), on);
}

void CatalogueDetailPanel::SetPartsEnabled(bool value) {
    if (companionA)
        companionA->set_enabled(value);
    if (shadowImage && companionB)
        companionB->set_enabled(value);
}

void CatalogueDetailPanel::SetOverrides(const eng::Vector3& position, const eng::Vector3& sizeFactor) {
    // A position of (0, 0, 0) means no override, so the world origin cannot be chosen as one.
    // Pictures already placed do not move until they are placed again.
    positionOverride_ = position;
    sizeFactor_ = sizeFactor;
}

void CatalogueDetailPanel::ClearIcons() {
    for (auto* list : {&iconsA, &iconsB})
        for (const auto& image : *list)
            if (image) {
                UiExtensions::SetSpriteSafe(image.get(), nullptr);
                SetShown(image.get(), false);
            }
}

void CatalogueDetailPanel::Hide() {
    // Without a header, as after Dispose, nothing is touched and the back button is not armed
    // again.
    if (!header)
        return;
    SetShown(mainImage.get(), false);
    SetShown(shadowImage.get(), false);
    backArmed_ = true;
    ClearIcons();
}

void CatalogueDetailPanel::ShowHeader(const CatalogueDetailEntry& entry) {
    if (header)
        header->Show(entry);
}

void CatalogueDetailPanel::OnBack() {
    // The sound plays on every press, but the callback runs once until Hide arms the button again.
    PlaySe(kBackSound);
    if (!backArmed_)
        return;
    // Disarmed before the callback, because a callback that calls Hide arms the button again and a
    // later reset would undo that.
    backArmed_ = false;
    if (onBack_)
        onBack_();
}

void CatalogueDetailPanel::OnDecide() {
    PlaySe(kMoveSound);
    if (onDecide_)
        onDecide_(current_);
}

void CatalogueDetailPanel::OnFirstArrow() {
    if (!arrowsEnabled_)
        return;
    PlaySe(kMoveSound);
    if (onFirstArrow_)
        onFirstArrow_();
}

void CatalogueDetailPanel::OnSecondArrow() {
    if (!arrowsEnabled_)
        return;
    PlaySe(kMoveSound);
    if (onSecondArrow_)
        onSecondArrow_();
}

void CatalogueDetailPanel::NextForm() {
    if (!formsEnabled_ || formsSource_ == nullptr)
        return;
    PlaySe(kMoveSound);
    const std::int32_t old = formIndex_;
    ++formIndex_;
    CatalogueDetailEntry* chosen = nullptr;
    // Index 0 stands for the source and index n for forms[n - 1]. With two forms, presses give
    // forms[0], forms[1] and then the source again, as the index reaches 3 and wraps to 0. An
    // empty list gives the source each time.
    if (static_cast<std::int32_t>(formsSource_->forms.size()) < formIndex_) {
        formIndex_ = 0;
        chosen = formsSource_;
    } else {
        chosen = formsSource_->forms[static_cast<std::size_t>(old)];
    }
    if (onFormChanged_)
        onFormChanged_(chosen);
}

void CatalogueDetailPanel::Dispose() {
    // The header releases its own references before the panel lets go of it.
    if (header)
        header->Dispose();
    header = nullptr;
    mainImage = nullptr;
    shadowImage = nullptr;
    // The handlers test their callback before calling it, so a click that still arrives after this
    // reaches no owner.
    onBack_ = nullptr;
    onFirstArrow_ = nullptr;
    onSecondArrow_ = nullptr;
    onDecide_ = nullptr;
    onFormChanged_ = nullptr;
    current_ = nullptr;
}

void CatalogueDetailPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
