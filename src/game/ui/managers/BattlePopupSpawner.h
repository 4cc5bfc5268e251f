#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleLabelPopup;
class DamageNumberPopup;
struct NumberPopupRequest;

// Puts popups over battle units: a number popup and the label popup, copied from their prefabs under
// `popupParent`. Its ready routine (run when a battle starts) loads the popups' assets and sets `loaded`;
// while it is false the battle's popup requests (BattleSeams::showValuePopup and showNumberPopup, which the
// spawner fills when it wakes and empties when it goes) do nothing. An asset the registry does not hold, or a
// load that ends without its asset, ends the preload with one error naming the group and the asset, and
// `loaded` stays false, so nothing waits on it for ever. Main thread only.
class BattlePopupSpawner : public MonoSingleton<BattlePopupSpawner> {
public:
    // The popup group: the number popup, the label popup and the digit popup.
    static constexpr const char* kPopupGroup = "battle_popup";
    static constexpr const char* kNumberPopupName = "number_popup";
    static constexpr const char* kLabelPopupName = "label_popup";
    static constexpr const char* kDigitPopupName = "digit_popup";
    // The popups' digit sprites, by language: one of the font group, two of the mark group.
    static constexpr const char* kFontGroup = "battle_popup_font";
    static constexpr const char* kMarkGroup = "battle_popup_marks";
    static constexpr const char* kDigitsPrefix = "digits_";
    static constexpr const char* kHealDigitsPrefix = "heal_digits_";
    static constexpr const char* kMarksPrefix = "marks_";
    // The lowest number a clamped number popup shows.
    static constexpr std::int32_t kClampFloor = -9999;

    // One asset of the preload: a prefab or a sprite.
    struct PreloadAsset {
        std::string group;
        std::string name;
        bool prefab = false;
    };

    eng::Ref<eng::GameObject> popupParent;
    bool loaded = false;

    // Registers the instance and fills the battle's popup hook.
    void Awake() override;
    // Empties the hook (when it is this spawner's) and forgets the instance.
    void OnDestroy() override;

    eng::Transform* GetParentTransform() const;
    bool Loaded() const { return loaded; }
    void SetLoaded(bool value) { loaded = value; }

    // A copy of the number popup set up with the target, the value (raised to kClampFloor with the clamp
    // flag, which is also the heal colour), the offset and the miss flag. A missing prefab, popup component
    // or parent is the null-reference error.
    DamageNumberPopup* SpawnNumberPopup(std::int32_t value, bool clampFlag, bool secondFlag,
                                        eng::Transform* target, float x, float y);
    // The battle's number request over the object that shows it (BattleSeams::showNumberPopup): a number
    // popup with the request's value, heal colour, miss label and offset, raised over a foe, and one log line
    // naming what it shows, over whom and where. Null (nothing shown) without the object.
    eng::GameObject* ShowNumber(const NumberPopupRequest& request, eng::GameObject* view);
    // Who a request stands over, for the log: a member's name, a foe's record name, else the unit's slot, or
    // the object's name.
    static std::string DescribeTarget(const NumberPopupRequest& request, const eng::GameObject* view);
    // A copy of the label popup set up with the two units and the value; missing parts as above.
    BattleLabelPopup* SpawnLabelPopup(std::int32_t value, eng::Component* first, eng::Component* target);

    // loaded = false, the preload to its end, then loaded = whether every asset came.
    eng::Routine ReadyRoutine();
    // Requests the six assets and advances the unfinished requests once a frame until all are finished.
    eng::Routine PreloadRoutine();

    // The six assets, in request order, for the language.
    static std::vector<PreloadAsset> PreloadAssets(std::int32_t language);

    std::string TypeName() const override { return "BattlePopupSpawner"; }

private:
    void Fail(const PreloadAsset& asset, const std::string& reason) const;

    bool preloadComplete_ = false;
};

}  // namespace game
