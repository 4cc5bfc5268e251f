#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/CatalogueList.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class MasterRecord;
class MenuCursor;
class RecyclingListView;
class TaskRunner;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup

// The list half of the gallery: the catalogue list, with its caption set from a record (not at set-up), the
// accept sound before the decide callback, and the selection by index the grid drives. Main thread only.
class GalleryList : public CatalogueList {
public:
    using IndexChanged = std::function<void(std::int32_t index, setup::OverrideFlags* entry)>;

    // The catalogue list's set-up without its caption; the index reported is the cursor's.
    void Setup(setup::CatalogueResources* resources, IndexChanged onIndexChanged, Decided onDecide);
    // The caption: the message of the record's first text (variables substituted); none: unchanged.
    void SetCaptionFromRecord(const MasterRecord* record);
    // The entry of the row shown at the cursor; none when that row is not made.
    setup::OverrideFlags* GetSelectedRowEntry() const;
    // As a click on the index's row; a row not made yet is scrolled to once and looked for again (an index
    // the list never makes is left after that retry); an index outside the entries is ignored.
    void SelectIndex(std::int32_t index);

    std::string TypeName() const override { return "GalleryList"; }

protected:
    void PlaySe(std::int32_t id) final;
    virtual void EmitSe(std::int32_t id);

private:
    bool swallowNextMove_ = false;
};

// The parts of a gallery tile.
class GalleryTileView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> dimCover;
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::GameObject> placeholder;
    eng::Ref<eng::GameObject> anchor;

    void SetSprite(eng::Sprite* sprite);

    std::string TypeName() const override { return "GalleryTileView"; }
};

// One cell of the gallery grid: its entry, its picture (or the placeholder), its highlight and its click.
class GalleryTile : public eng::MonoBehaviour {
public:
    static constexpr const char* kHighlightFlag = "Highlighted";

    eng::Ref<GalleryTileView> view;
    eng::Ref<eng::Button> clickButton;
    eng::Ref<eng::Animator> animator;
    setup::OverrideFlags* entry = nullptr;
    std::int32_t index = 0;

    // The dim cover hidden while highlighted, the animator's flag set.
    void SetHighlight(bool on);
    // The picture when it has a sprite and the entry is registered, else the placeholder.
    void RefreshPicture();
    bool highlighted() const { return highlighted_; }

    std::string TypeName() const override { return "GalleryTile"; }

private:
    bool highlighted_ = false;
};

// The picture half of the gallery: a scrolling grid of tiles, a cursor and the registered and total counts.
// Tiles settle (highlight, cursor, click) one task step after they are filled. Main thread only.
class GalleryGrid : public eng::MonoBehaviour {
public:
    using SpriteFor = std::function<eng::Sprite*(setup::OverrideFlags* entry)>;
    using IndexChanged = std::function<void(std::int32_t index)>;

    // Out of line: the task runner it owns is only declared here.
    GalleryGrid();
    ~GalleryGrid() override;

    static constexpr std::int32_t kCaptionKey = 481;

    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> registeredCountText;
    eng::Ref<eng::Text> totalCountText;
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::GameObject> cursorParent;

    void Setup(SpriteFor spriteFor, IndexChanged onIndexChanged);
    void SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor);
    void SelectEntry(std::int32_t index, setup::OverrideFlags* entry);
    void Select(bool show, std::int32_t index);
    void OnTileClicked(GalleryTile* tile);
    void UpdateTasks();
    void Dispose();

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    GalleryTile* TileAt(std::int32_t index) const;
    setup::OverrideFlags* selected() const { return selected_; }
    TaskRunner* tasks() const { return tasks_.get(); }

    std::string TypeName() const override { return "GalleryGrid"; }

private:
    void BindTile(setup::OverrideFlags* entry, eng::GameObject* tileObject);
    eng::Routine SettleTile(eng::Ref<GalleryTile> tile);
    void ShowCursor(bool shown);

    std::vector<setup::OverrideFlags*> entries_;
    SpriteFor spriteFor_;
    setup::OverrideFlags* selected_ = nullptr;
    IndexChanged onIndexChanged_;
    eng::Ref<MenuCursor> cursor_;
    std::unique_ptr<TaskRunner> tasks_;
};

// The gallery of one collection, twice side by side: the name list and the picture grid, each moving the
// other; back plays 902 and calls the host. The host calls Update every frame. Main thread only.
class GalleryScreen : public eng::MonoBehaviour {
public:
    using Back = std::function<void()>;

    static constexpr std::int32_t kBackSound = 902;

    eng::Ref<GalleryList> list;
    eng::Ref<GalleryGrid> grid;
    eng::Ref<LabeledButton> backButton;

    void SetUp(setup::CatalogueResources* resources, CatalogueList::Decided onDecide, Back onBack,
               GalleryGrid::SpriteFor spriteFor);
    // The collection's entries, and the list caption from its record.
    void SetEntries(const std::vector<setup::OverrideFlags*>& entries, const MasterRecord* collection);
    // The list cursor on the last entry with the given entry's record id, then both halves filled.
    void Show(const setup::OverrideFlags* entry, bool resetCursor);
    void Refresh(bool resetCursor);
    void Update() override;
    void OnBack();
    void Dispose();

    const std::vector<setup::OverrideFlags*>& entries() const { return entries_; }

    std::string TypeName() const override { return "GalleryScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::vector<setup::OverrideFlags*> entries_;
    Back onBack_;
};

}  // namespace game
