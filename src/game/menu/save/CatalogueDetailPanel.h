#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Behaviour;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class CatalogueInfoForwarder;
class EnemyDetailPanel;
class MasterRecord;
struct EnemyDetailEntry;
namespace setup {
class CatalogueResources;
}

// One record the catalogue's detail panel shows: its master record (int 0 the id), number and name key, the
// information the header's enemy detail block shows (may be none), and its alternate forms: whether it has
// forms, whether it is the source whose list the form button walks, and that list (held by the owner).
struct CatalogueDetailEntry {
    const MasterRecord* record = nullptr;
    std::int32_t number = 0;
    std::string nameKey;
    const EnemyDetailEntry* info = nullptr;
    bool hasForms = false;
    bool formsSource = false;
    std::vector<CatalogueDetailEntry*> forms;
};

// The header of the detail panel: number, name and the enemy detail block made from its prefab under the
// anchor. Showing an entry switches the anchor's layout off for a tenth of a second to force a layout pass.
class CatalogueHeader : public eng::MonoBehaviour {
public:
    static constexpr const char* kInfoAssetKey = "CatalogueInfoPanel";
    static constexpr float kLayoutPause = 0.1f;

    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::GameObject> anchor;

    void Setup(setup::CatalogueResources* resources);
    void Show(const CatalogueDetailEntry& entry);
    void Dispose();

    // The information block's enemy detail panel (none without the prefab).
    EnemyDetailPanel* info() const;
    CatalogueInfoForwarder* infoForwarder() const { return info_.get(); }
    eng::Behaviour* layout() const { return layout_.get(); }

    std::string TypeName() const override { return "CatalogueHeader"; }

private:
    eng::Routine PauseLayout();

    eng::Ref<CatalogueInfoForwarder> info_;
    eng::Ref<eng::Behaviour> layout_;
};

// The catalogue's large view of one record: the header, the record's sprite at five times its bounds (times
// the zoom), an optional faint shadow sprite under it, two icon lists, two arrows, back, decide (offered
// only while the record can still be met in a formation) and the form button of records with alternate
// forms. Main thread only.
class CatalogueDetailPanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using EntryAction = std::function<void(CatalogueDetailEntry*)>;

    // The tables the met test reads, by role: the link records (int 1 the shown id, int 0 the creature
    // record), the creature records by id (int 3 equal to 3: made of parts, int 1 its part group), the part
    // records (int 1 the part group, int 2 a link record's id), the formations (ints 15, 19 … 47 the nine
    // members, int 12 the battle flag group) and a flag group's battle flags. The game's reading is Game().
    struct MetTables {
        std::function<std::vector<const MasterRecord*>()> links;
        std::function<const MasterRecord*(std::int32_t)> creature;
        std::function<std::vector<const MasterRecord*>()> parts;
        std::function<std::vector<const MasterRecord*>()> formations;
        std::function<std::vector<std::int32_t>(std::int32_t)> battleFlags;

        // Links and creatures: the foe catalogue's entry table (int 1 the foe, int 3 its kind); parts: none
        // (the sample has no part table); formations: the formation table; battle flags: the game rules'.
        static MetTables Game();
    };

    static constexpr std::int32_t kBackKey = 9;
    static constexpr std::int32_t kCaptionAKey = 474;
    static constexpr std::int32_t kCaptionBKey = 478;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    static constexpr std::int32_t kPartMade = 3;
    static constexpr std::int32_t kUnmeetableFlag = 14;
    static constexpr float kSpriteScale = 5.0f;
    static constexpr std::uint8_t kShadowAlpha = 63;
    // The shadow sprite's name fragments and the game constants of their offsets, tried in this order.
    static constexpr std::array<const char*, 4> kShadowFragments{"_huge", "_large", "_medium", "_small"};
    static constexpr std::array<const char*, 4> kShadowOffsetKeys{
        "catalogue_shadow_huge", "catalogue_shadow_large", "catalogue_shadow_medium",
        "catalogue_shadow_small"};

    // Prefab settings.
    eng::Ref<CatalogueHeader> header;
    eng::Ref<eng::Image> mainImage;
    eng::Ref<eng::Image> shadowImage;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Text> backCaption;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Button> formButton;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Button> firstArrowButton;
    eng::Ref<eng::Button> secondArrowButton;
    std::vector<eng::Ref<eng::Image>> iconsA;
    std::vector<eng::Ref<eng::Image>> iconsB;
    eng::Ref<eng::Behaviour> companionA;
    eng::Ref<eng::Behaviour> companionB;

    MetTables tables = MetTables::Game();

    void Setup(setup::CatalogueResources* resources, Action onBack, Action onFirstArrow, Action onSecondArrow,
               EntryAction onDecide, EntryAction onFormChanged, eng::Vector2 zoomInput,
               eng::Vector2 zoomBounds);
    // The entry shown: decide offered while it can be met, the form button while it has forms.
    void SetEntry(CatalogueDetailEntry* entry);
    // Whether the record id (or, for a part-made record, any of its parts) stands in a formation without
    // the battle flag that keeps it from being met.
    bool CanBeMet(std::int32_t id) const;
    void ShowSprites(eng::Sprite* main, eng::Sprite* shadow, float x, float y);
    void PlaceIcon(eng::Sprite* sprite, std::size_t index, float x, float y, bool useListA, bool dim,
                   bool small);
    void SetArrowsVisible(bool on);
    // The two companions' switch (their enabled flag); the second only while the shadow image exists.
    void SetPartsEnabled(bool value);
    void SetOverrides(const eng::Vector3& position, const eng::Vector3& sizeFactor);
    void ClearIcons();
    void Hide();
    void ShowHeader(const CatalogueDetailEntry& entry);
    void OnBack();
    void OnDecide();
    void OnFirstArrow();
    void OnSecondArrow();
    void NextForm();
    void Dispose();

    // The zoom factor: the input's y over the base while strictly between base and upper bound, else 1.
    float Zoom() const;
    CatalogueDetailEntry* current() const { return current_; }

    std::string TypeName() const override { return "CatalogueDetailPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    eng::Vector2 PlaceImage(eng::Image* image, eng::Sprite* sprite, float scale, float x, float y);

    Action onBack_;
    Action onFirstArrow_;
    Action onSecondArrow_;
    EntryAction onDecide_;
    EntryAction onFormChanged_;
    CatalogueDetailEntry* current_ = nullptr;
    bool arrowsEnabled_ = false;
    bool formsEnabled_ = false;
    eng::Vector2 zoomInput_{0.0f, 0.0f};
    eng::Vector2 zoomBounds_{0.0f, 0.0f};
    CatalogueDetailEntry* formsSource_ = nullptr;
    std::int32_t formIndex_ = 0;
    bool backArmed_ = true;
    eng::Vector3 positionOverride_{0.0f, 0.0f, 0.0f};
    eng::Vector3 sizeFactor_{1.0f, 1.0f, 1.0f};
    std::uint8_t shadowAlpha_ = kShadowAlpha;
};

}  // namespace game
