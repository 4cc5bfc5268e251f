#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/save/RecordBrowserParts.h"

namespace eng {
class GameObject;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class SpriteIconSet;

// Whether a sub-item shows: the variant's overrides first, else its script variable codes. An unlock code of
// 0 or less unlocks, else the variable must not be 0; a hide code of 0 or less hides nothing, else a variable
// of 1 hides. A code that names no script variable (its kind or index outside the store) reads as locked.
class RecordAvailability {
public:
    RecordAvailability() = delete;

    static bool IsAvailable(const RecordAvailabilityEntry& entry);
    // The script variable a code names (kind = code / 256, index = code % 256); none when it names none.
    static std::optional<std::int32_t> ReadCode(std::int32_t code);
};

// One record's summary: its name, four of its eight values and the icons of its available sub-items.
class RecordSummaryView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueTextA;
    eng::Ref<eng::Text> valueTextB;
    eng::Ref<eng::Text> valueTextC;
    eng::Ref<eng::Text> valueTextD;
    eng::Ref<RecordIconRow> iconRow;

    // No entry or an invalid one hides the view; otherwise the name, values 2, 6, 3 and 7, and the sub-items
    // RecordAvailability lets through handed to the icon row.
    void Show(const BrowsableRecord* entry);

    std::string TypeName() const override { return "RecordSummaryView"; }
};

// The icon row's picture set: hidden, its texts the placeholder, every icon the icon set's sprite of its key.
class RecordIconView : public eng::MonoBehaviour {
public:
    static constexpr const char* kPlaceholder = "---";

    struct Icon {
        std::int32_t spriteKey = 0;
        eng::Ref<eng::Image> image;
    };

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> subTextA;
    eng::Ref<eng::Text> subTextB;
    std::vector<Icon> icons;

    void Reset(SpriteIconSet* iconSet);
    void SetVisible(bool on);

    std::string TypeName() const override { return "RecordIconView"; }
};

// Holds the icon view and builds its icon set from the set's prefab, which the name table names (group
// kIconSetGroup, key kIconSetKey) and the asset loader holds, made under the panel; the set is released
// when the panel goes.
class RecordIconPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kIconSetGroup = "ui_viewer";
    static constexpr const char* kIconSetKey = "RecordIcons";

    eng::Ref<RecordIconView> view;

    // The icon set made and built, then the view reset with it; none (and a warning naming the group and
    // key) when the prefab is not loaded or the copy has no icon set. A set made before is released first.
    void BuildIcons();
    SpriteIconSet* iconSet() const { return iconSet_.get(); }

    void OnDestroy() override;

    std::string TypeName() const override { return "RecordIconPanel"; }

private:
    void ReleaseIcons();

    eng::Ref<SpriteIconSet> iconSet_;
};

// A browser over a record set its host hands in: the detail area of the chosen record, the list with its
// cursor, the information caption and a back button. State 0 hides the parts, state 1 shows the detail and
// the list with the selected record (the default one for an id of 0 or less or one the records lack).
// Main thread only.
class RecordBrowser : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kBackSound = 902;
    static constexpr std::int32_t kCaptionFirst = 269;
    static constexpr std::int32_t kCaptionSecond = 270;

    struct Request {
        std::int32_t passedValue = 0;
        BrowsableRecords records;
        std::vector<std::int32_t> secondList;
        std::shared_ptr<const BrowsableRecord> defaultRecord;
        std::uint8_t flag = 0;
        // 0 or less: none.
        std::int32_t selectedId = 0;
    };

    // Prefab settings.
    eng::Ref<eng::Text> captionFirst;
    eng::Ref<eng::Text> captionSecond;
    eng::Ref<RecordDetailArea> detail;
    eng::Ref<RecordListPanel> list;
    eng::Ref<eng::GameObject> extra;
    eng::Ref<LabeledButton> backButton;

    // Caption, states, the detail area (its parts hidden, its cursor made and hidden, its rows cleared), the
    // list reset, the back button; then state 0 and closed.
    void Init();
    void Open(eng::Sprite* sprite, Request request);
    // Hidden with its parts; the state stays.
    void Close();
    // Sound 902, then Close.
    void OnBack();
    void OnListRow(std::int32_t a, std::int32_t b);
    // The state's update, then the requested state.
    void Update() override;
    std::shared_ptr<const BrowsableRecord> FindSelected() const;

    bool isOpen() const { return isOpen_; }
    std::int32_t CurrentState() const;
    std::int32_t requestedState = 0;

    std::string TypeName() const override { return "RecordBrowser"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildStates();
    void HideParts();
    void ShowDetail();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    Request request_;
    eng::Ref<eng::Sprite> sprite_;
    bool isOpen_ = false;
};

}  // namespace game
