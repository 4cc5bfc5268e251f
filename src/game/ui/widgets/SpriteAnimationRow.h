#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/ImageSlot.h"

namespace eng {
class Material;
class Sprite;
}  // namespace eng

namespace game {

class MasterRecord;

// A character's sprite in an interface image, animated frame by frame: the five animations are built from
// the character's graphics keys and its dominant status, one plays at a time, three condition markers can
// be shown over it, and a status record can recolour its material. The animation frames come from the run
// context's named sprite lists (`namedNameLists`: an entry per single-frame set and per cycle), looked up in
// the character's sprite group. Main thread only.
class SpriteAnimationRow : public eng::MonoBehaviour {
public:
    // The animation keys: the standing pose (the condition display's default set), the weakened pose (its
    // alternate set), the fallen pose (its knocked-out set), and the two walking cycles.
    static constexpr const char* kDefaultKey = "idle";
    static constexpr const char* kPoseAKey = "weak";
    static constexpr const char* kPoseBKey = "down";
    static constexpr const char* kSlowCycleKey = "walk";
    static constexpr const char* kFastCycleKey = "run";
    // The sprite lists of the three single-frame keys (their first name is the frame).
    static constexpr const char* kDefaultSetName = "idle_frame";
    static constexpr const char* kPoseASetName = "weak_frame";
    static constexpr const char* kPoseBSetName = "down_frame";
    // The marker sprites' keys in sprite group 3 of the asset-name table, for condition kinds 9, 10 and 204,
    // and the marker object (prefab group 14, its second key; the marker is the first image in it).
    static constexpr const char* kMarkerKey9 = "ConditionMark9";
    static constexpr const char* kMarkerKey10 = "ConditionMark10";
    static constexpr const char* kMarkerKey204 = "ConditionMark204";
    static constexpr std::size_t kMarkerSpriteGroup = 3;
    static constexpr std::size_t kMarkerPrefabGroup = 14;
    // The interface asset group and name of the material every tint starts from, and what its copies' names
    // end with.
    static constexpr const char* kTintMaterialGroup = "ui_materials";
    static constexpr const char* kTintMaterialName = "sprite_tint";
    static constexpr const char* kTintMaterialSuffix = " (tint)";

    eng::Ref<ImageSlot> image;

    SpriteAnimationRow();

    // Builds the animations for the keys and the dominant status of `statusIds` and shows the first frame
    // of `key`, which must be one of the five keys (another is a KeyNotFoundException naming it).
    void SetFrame(std::int32_t graphicsGroup, std::int32_t graphicsId, const std::string& key,
                  const std::vector<std::int32_t>* statusIds);
    // 601, then 402, 401, 403 and 34, the first the list holds; 0 when it holds none of them or is null.
    static std::int32_t PickStatusCode(const std::vector<std::int32_t>* ids);
    void PlayDefault();
    // Restarts at frame 0; the frame is shown again only when the slow cycle was not already playing.
    void PlaySlowCycle();
    // Keeps the running frame when the fast cycle is already playing.
    void PlayFastCycle();
    // One call per frame: every `ticksPerFrame` calls the frame moves on (or not, as the previous step's
    // flag said).
    void Tick(bool advanceNext);
    void Reset();
    void ShowOverlayB(float x, float y);
    void ShowOverlayA(float x, float y);
    void ShowOverlayC(float x, float y);
    // Recolours the image's material for the record's condition; null undoes the last record's.
    void SetStatusTint(const MasterRecord* record);
    // A new copy of the loaded tint base material, named after it with the tint suffix. A base that is not
    // loaded is an error (NullReferenceException naming it); a name its group lacks, the registry's.
    eng::Material* CreateTintMaterial() const;

    // The animations and the playing state, for those that show it.
    const std::map<std::string, std::vector<eng::Sprite*>>& GetAnimations() const { return animations_; }
    std::int32_t GetFrame() const { return frame_; }
    const std::string& GetCurrentKey() const { return currentKey_; }
    std::int32_t GetTicksPerFrame() const { return ticksPerFrame_; }
    eng::Image* GetOverlayA() const { return overlayA_.get(); }
    eng::Image* GetOverlayB() const { return overlayB_.get(); }
    eng::Image* GetOverlayC() const { return overlayC_.get(); }

    std::string TypeName() const override { return "SpriteAnimationRow"; }

private:
    void BuildAnimations(std::int32_t graphicsGroup, std::int32_t graphicsId, std::int32_t statusCode);
    void ShowFrame(std::int32_t index);
    void LoadOverlays();
    eng::Image* CreateOverlay(const char* markerKey);
    void FitOverlay(eng::Image* overlay, eng::Sprite* sprite) const;
    static void ShowOverlay(eng::Image* overlay, float x, float y);

    std::map<std::string, std::vector<eng::Sprite*>> animations_;
    std::int32_t frame_ = 0;
    std::string currentKey_;
    std::int32_t tickCount_ = 0;
    bool advance_ = true;
    std::int32_t ticksPerFrame_ = 16;
    std::string requestedKey_;
    const MasterRecord* effectRecord_ = nullptr;
    eng::Ref<eng::Image> overlayA_;
    eng::Ref<eng::Image> overlayB_;
    eng::Ref<eng::Image> overlayC_;
    std::int32_t graphicsGroup_ = 0;
    std::int32_t graphicsId_ = 0;
};

}  // namespace game
