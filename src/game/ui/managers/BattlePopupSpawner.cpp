/*
 * Loads the battle popups' assets and copies popups from their prefabs when the battle asks for
 * them. Awake puts two hooks into BattleSeams, through which the requests arrive; they return null
 * until ReadyRoutine has run the preload and set `loaded`. A number request goes through
 * ShowNumber to SpawnNumberPopup, a label request straight to SpawnLabelPopup, and both copy a
 * prefab under popupParent. Missing assets end the preload with a logged error, while a missing
 * parent, prefab or component throws at spawn time.
 */
#include "game/ui/managers/BattlePopupSpawner.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/BattlePopups.h"

namespace game {

namespace {
// The order matters: the group is looked up once there is a store, and the name once the group is
// known.
bool Registered(const BattlePopupSpawner::PreloadAsset& asset) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    return registry.HasStore() && registry.HasGroup(asset.group) &&
           registry.Contains(asset.group, asset.name);
}

// Throws instead of returning null, so callers use the result unchecked. A missing loader and a
// prefab that isn't loaded end in the same error.
eng::GameObject* CopyOf(const eng::Ref<eng::GameObject>& parent, const char* group, const char* name) {
    if (!parent)
        throw eng::NullReferenceException("BattlePopupSpawner: no popup parent");
    const eng::GameObject* prefab = AssetLoader::HasInstance()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, name)
                                        : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattlePopupSpawner: the popup prefab '{}' of group '{}' is not loaded", name, group));
    return eng::Instantiate(prefab, parent->transform(), false);
}

template <class T>
T* PopupOf(eng::GameObject* copy, const char* name) {
    T* popup = copy->GetComponent<T>();
    if (popup == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattlePopupSpawner: the popup prefab '{}' has no popup component", name));
    return popup;
}
}  // namespace

void BattlePopupSpawner::Awake() {
    // A spawner that was not registered stops here and leaves the hooks of the registered one
    // alone.
    if (!RegisterInstance())
        return;
    // The hooks are held outside this object, so they capture a reference that tests false once
    // the spawner is destroyed, where a bare `this` would dangle.
    const eng::Ref<BattlePopupSpawner> self(this);
    BattleSeams::Current().showValuePopup = [self](std::int32_t value, eng::GameObject* object,
                                                   eng::GameObject* target) -> eng::GameObject* {
        if (!self || !self->loaded)
            return nullptr;
        BattleLabelPopup* popup =
            self->SpawnLabelPopup(value, object != nullptr ? object->transform() : nullptr,
                                  target != nullptr ? target->transform() : nullptr);
        return popup->gameObject();
    };
    BattleSeams::Current().showNumberPopup = [self](const NumberPopupRequest& request,
                                                    eng::GameObject* view) -> eng::GameObject* {
        if (!self || !self->loaded)
            return nullptr;
        return self->ShowNumber(request, view);
    };
}

// Tries the most readable name first. Without a message table a foe's message key itself is
// returned.
std::string BattlePopupSpawner::DescribeTarget(const NumberPopupRequest& request,
                                               const eng::GameObject* view) {
    if (const BattleUnit* unit = request.unit) {
        if (unit->IsPartyUnit()) {
            const OwnedCharacter* character = unit->GetCharacter();
            if (character != nullptr && !character->GetName().empty())
                return character->GetName();
        } else if (const MasterRecord* record = unit->GetUnitRecord();
                   record != nullptr && record->StringColumnCount() > 0 && !record->GetString0().empty()) {
            // A foe's record names its message key.
            return MessageTable::HasInstance() ? MessageTable::Instance()->Get(record->GetString0())
                                               : record->GetString0();
        }
        // Reached by a member without a character or with an empty name, and by a foe without a
        // record or with an empty first string.
        return BattleUtility::DescribeUnit(*unit);
    }
    return view != nullptr ? view->name() : std::string("nothing");
}

eng::GameObject* BattlePopupSpawner::ShowNumber(const NumberPopupRequest& request, eng::GameObject* view) {
    // A request without the object it stands over has nowhere to show.
    if (view == nullptr)
        return nullptr;
    // The request's healing flag becomes the clamp flag, so a healing value has the floor applied
    // and a damage value does not.
    DamageNumberPopup* popup = SpawnNumberPopup(request.shownValue, request.healing, request.alternate,
                                                view->transform(), request.x, request.y);
    // Over a foe the digits stand half a digit higher.
    if (request.unit != nullptr && !request.unit->IsPartyUnit())
        popup->RaiseByHalfHeight();
    // Read after the raise, so the log gives the position the popup really starts from.
    const eng::Vector3 at = popup->transform()->localPosition();
    const std::string shown = request.alternate ? std::string("a miss")
                                                : popup->shownText() + (request.healing ? " (healing)" : "");
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the number popup shows {} over {} at ({:.0f}, {:.0f})", shown,
                                      DescribeTarget(request, view), at.x, at.y));
    return popup->gameObject();
}

void BattlePopupSpawner::OnDestroy() {
    // A spawner that was refused in Awake may be destroyed while another is in use; the test keeps
    // it from emptying that one's hooks.
    if (HasInstance() && Instance().get() == this) {
        BattleSeams::Current().showValuePopup = nullptr;
        BattleSeams::Current().showNumberPopup = nullptr;
    }
    ClearInstance();
}

eng::Transform* BattlePopupSpawner::GetParentTransform() const {
    if (!popupParent)
        throw eng::NullReferenceException("BattlePopupSpawner::GetParentTransform: no popup parent");
    return popupParent->transform();
}

DamageNumberPopup* BattlePopupSpawner::SpawnNumberPopup(std::int32_t value, bool clampFlag, bool secondFlag,
                                                        eng::Transform* target, float x, float y) {
    eng::GameObject* copy = CopyOf(popupParent, kPopupGroup, kNumberPopupName);
    auto* popup = PopupOf<DamageNumberPopup>(copy, kNumberPopupName);
    // With the flag, -12000 is shown as -9999 and -50 stays as it is. There is no upper limit
    // here, so 12000 passes unchanged, and without the flag so does -12000.
    const std::int32_t shown = clampFlag && value < kClampFloor ? kClampFloor : value;
    popup->Setup(target, shown, eng::Vector2{x, y}, clampFlag, secondFlag);
    return popup;
}

// Hands both components to Setup as they come; the battle's hook passes null for an object it was
// not given.
BattleLabelPopup* BattlePopupSpawner::SpawnLabelPopup(std::int32_t value, eng::Component* first,
                                                      eng::Component* target) {
    eng::GameObject* copy = CopyOf(popupParent, kPopupGroup, kLabelPopupName);
    auto* popup = PopupOf<BattleLabelPopup>(copy, kLabelPopupName);
    popup->Setup(first, target, value);
    return popup;
}

// For language 2 the sprites are digits_2, heal_digits_2 and marks_2; the prefabs have no language
// suffix. The last value of a row chooses between loading a GameObject and a Sprite. The first row
// is also the asset named in errors about the loader itself.
std::vector<BattlePopupSpawner::PreloadAsset> BattlePopupSpawner::PreloadAssets(std::int32_t language) {
    const std::string suffix = std::to_string(language);
    return {
        {kPopupGroup, kNumberPopupName, true},
        {kPopupGroup, kLabelPopupName, true},
        {kPopupGroup, kDigitPopupName, true},
        {kFontGroup, kDigitsPrefix + suffix, false},
        {kMarkGroup, kHealDigitsPrefix + suffix, false},
        {kMarkGroup, kMarksPrefix + suffix, false},
    };
}

// The reason finishes the sentence, as in "did not load". This just logs: the caller must end the
// preload itself.
void BattlePopupSpawner::Fail(const PreloadAsset& asset, const std::string& reason) const {
    eng::Debug::LogError(fmt::format("BattlePopupSpawner: the popup asset '{}' of group '{}' {}", asset.name,
                                     asset.group, reason));
}

eng::Routine BattlePopupSpawner::ReadyRoutine() {
    // Cleared before the wait, so popup requests do nothing during a repeated preload. The result
    // comes back through preloadComplete_, since a coroutine returns no value to the one that
    // yields it.
    loaded = false;
    co_yield PreloadRoutine();
    loaded = preloadComplete_;
}

eng::Routine BattlePopupSpawner::PreloadRoutine() {
    // Every early exit below leaves this false, so a failure needs no clean-up of the flag.
    preloadComplete_ = false;
    // The language is read once per preload; after a language change the routine must run again to
    // get the other sprites.
    const std::vector<PreloadAsset> assets = PreloadAssets(ConfigManager::Instance().GetLanguageId());
    // A pair the registry does not hold could never load: waiting on it would never end.
    for (const PreloadAsset& asset : assets)
        if (!Registered(asset)) {
            Fail(asset, "is not in the object registry");
            co_return;
        }
    if (!AssetLoader::HasInstance()) {
        Fail(assets.front(), "cannot load: there is no asset loader");
        co_return;
    }
    std::vector<std::shared_ptr<AssetLoadRequest>> requests;
    for (const PreloadAsset& asset : assets) {
        auto request = std::make_shared<AssetLoadRequest>();
        if (asset.prefab)
            request->Start<eng::GameObject>(asset.group, asset.name, false);
        else
            request->Start<eng::Sprite>(asset.group, asset.name, false);
        requests.push_back(std::move(request));
    }
    for (;;) {
        // A request counts as waiting even when this Poll finishes it, so its end is noticed on
        // the next pass, one frame later.
        bool waiting = false;
        for (const auto& request : requests)
            if (!request->IsFinished()) {
                request->Poll();
                waiting = true;
            }
        if (!waiting)
            break;
        co_yield nullptr;
        // The loader can disappear while the coroutine is suspended. Checking after each yield
        // covers both the next Poll and the name checks after the loop.
        if (!AssetLoader::HasInstance()) {
            Fail(assets.front(), "did not load: the asset loader went");
            co_return;
        }
    }
    requests.clear();
    // A request also finishes when its load ended without the asset.
    for (const PreloadAsset& asset : assets)
        if (!AssetLoader::Instance()->IsLoadedByName(asset.group, asset.name)) {
            Fail(asset, "did not load");
            co_return;
        }
    // Reached when all six assets are loaded; one missing asset keeps every popup off.
    preloadComplete_ = true;
}

}  // namespace game
