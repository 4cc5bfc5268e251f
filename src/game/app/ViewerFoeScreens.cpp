// The foe viewers of the host's --viewer: the gallery (the name list beside the picture grid, over the
// sample's foes and places with their pictures) and the pointer catalogue (the same list beside its page
// view, over the foes), each foe obtained as the collection progress of the system data says.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SampleGallery.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/InsertionOrderedMap.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/save/CatalogueDetailPanel.h"
#include "game/menu/save/CatalogueInfoForwarder.h"
#include "game/menu/save/CatalogueList.h"
#include "game/menu/save/CataloguePageView.h"
#include "game/menu/save/CataloguePrompt.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/menu/save/CatalogueScreen.h"
#include "game/menu/save/GalleryScreen.h"
#include "game/state/save/CollectionEntry.h"
#include "game/state/save/CollectionProgress.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/panels/EnemyDetailEntry.h"
#include "game/ui/panels/EnemyDetailPanel.h"
#include "game/ui/panels/ParameterRowView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {

// The gallery's halves with their sounds noted on the holder, for its stage lines.
class ViewerGalleryList : public GalleryList {
public:
    eng::Ref<ViewerHost> holder;

protected:
    void EmitSe(std::int32_t id) override {
        if (holder)
            holder->sounds.push_back(id);
        GalleryList::EmitSe(id);
    }
};

using ViewerGalleryScreen = SoundNoted<GalleryScreen>;
using ViewerCatalogueList = SoundNoted<CatalogueList>;
using ViewerCatalogueScreen = SoundNoted<CatalogueScreen>;
using ViewerCatalogueDetail = SoundNoted<CatalogueDetailPanel>;

// The gallery's layout on the reference canvas: the name list at the left, the grid at the right.
constexpr float kViewerListX = -520.0f;
constexpr int kViewerListLines = 6;
constexpr int kViewerListPitch = 64;
constexpr float kViewerListWidth = 520.0f;
constexpr float kViewerGridX = 380.0f;
constexpr int kViewerGridLines = 3;
constexpr int kViewerGridColumns = 3;
constexpr int kViewerTilePitch = 220;
constexpr const char* kGalleryCaptionKey = "viewer.gallery.caption";
constexpr float kGalleryDecideY = 380.0f;

// The name list of the gallery and the catalogue: rows of CatalogueRow at the left.
template <class List>
List* BuildNameList(eng::GameObject* parent, ViewerHost* holder) {
    eng::GameObject* object = UiChild(parent, "List");
    PlaceUiObject(object, kViewerListX, 0.0f, kViewerListWidth,
                  static_cast<float>(kViewerListLines * kViewerListPitch));
    auto* list = object->AddComponent<List>();
    list->holder = holder;
    list->caption = ViewerText(object, "Caption", 0.0f, 260.0f);
    list->subCaption = ViewerText(object, "SubCaption", 0.0f, 220.0f);
    list->cursorParent = UiChild(object, "Cursors");
    list->decideButton = ViewerButton(object, "Decide", 0.0f, -260.0f);
    RecyclingListShape shape;
    shape.rows = kViewerListLines;
    shape.rowPitch = kViewerListPitch;
    shape.poolSize = kViewerListLines + 4;
    shape.width = kViewerListWidth;
    RecyclingListView* view = BuildRecyclingList(object, "Rows", shape);
    for (int i = 0; i < view->poolSize; ++i) {
        eng::GameObject* cell = UiChild(view->content->gameObject(), "Row");
        PlaceUiObject(cell, 0.0f, 0.0f, kViewerListWidth - 10.0f, kViewerListPitch - 4.0f);
        cell->AddComponent<eng::Image>();
        auto* row = cell->AddComponent<CatalogueRow>();
        row->numberText = ViewerText(cell, "Number", -200.0f, 0.0f);
        row->nameText = ViewerText(cell, "Name", 40.0f, 0.0f);
        row->anchor = UiChild(cell, "Anchor");
        row->anchor->transform()->set_localPosition({-250.0f, 0.0f, 0.0f});
        row->clickButton = cell->AddComponent<eng::Button>();
        view->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cell->transform()));
    }
    list->scroll = view;
    return list;
}

GalleryGrid* BuildGalleryGrid(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Grid");
    PlaceUiObject(object, kViewerGridX, 0.0f, static_cast<float>(kViewerGridColumns * kViewerTilePitch),
                  static_cast<float>(kViewerGridLines * kViewerTilePitch));
    auto* grid = object->AddComponent<GalleryGrid>();
    grid->caption = ViewerText(object, "Caption", 0.0f, 300.0f);
    grid->registeredCountText = ViewerText(object, "Registered", -100.0f, -300.0f);
    grid->totalCountText = ViewerText(object, "Total", 100.0f, -300.0f);
    grid->cursorParent = UiChild(object, "Cursors");
    RecyclingListShape shape;
    shape.rows = kViewerGridLines;
    shape.columns = kViewerGridColumns;
    shape.rowPitch = kViewerTilePitch;
    shape.columnPitch = kViewerTilePitch;
    shape.poolSize = (kViewerGridLines + 2) * kViewerGridColumns;
    shape.width = static_cast<float>(kViewerGridColumns * kViewerTilePitch);
    RecyclingListView* view = BuildRecyclingList(object, "Tiles", shape);
    for (int i = 0; i < view->poolSize; ++i) {
        eng::GameObject* cell = UiChild(view->content->gameObject(), "Tile");
        PlaceUiObject(cell, 0.0f, 0.0f, kViewerTilePitch - 20.0f, kViewerTilePitch - 20.0f);
        cell->AddComponent<eng::Image>();
        auto* tile = cell->AddComponent<GalleryTile>();
        auto* tileView = cell->AddComponent<GalleryTileView>();
        tileView->dimCover = UiChild(cell, "Dim");
        eng::GameObject* picture = UiChild(cell, "Picture");
        auto* image = picture->AddComponent<eng::Image>();
        image->set_raycastTarget(false);
        tileView->picture = image;
        tileView->placeholder = UiChild(cell, "Placeholder");
        tileView->anchor = UiChild(cell, "Anchor");
        tile->view = tileView;
        tile->clickButton = cell->AddComponent<eng::Button>();
        tile->animator = cell->AddComponent<eng::Animator>();
        view->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cell->transform()));
    }
    grid->scroll = view;
    return grid;
}

// The progress of the foe whose entry record this is, as the system data's collection has it; none when
// the collection does not list it.
std::shared_ptr<const CollectionEntry> ProgressOf(const std::vector<CollectionEntry>& collection,
                                                  const MasterRecord* record) {
    for (const CollectionEntry& entry : collection)
        if (std::find(entry.firstRecords.begin(), entry.firstRecords.end(), record) !=
            entry.firstRecords.end())
            return std::make_shared<const CollectionEntry>(entry);
    return nullptr;
}

// The foe entries of the sample's foe list, owned by the host; false when the master data holds none.
bool BuildFoeEntries(ViewerHost& host, std::vector<setup::OverrideFlags*>& shown, std::string& problem) {
    const MasterData* data = MasterData::Instance().get();
    const auto* records = data != nullptr ? data->GetAll<EnemyListEntryRecord>() : nullptr;
    if (records == nullptr) {
        problem = "the master data holds no foe list (enemy_list_entry)";
        return false;
    }
    const std::vector<CollectionEntry> collection = CollectionProgress::BuildEntries();
    for (const EnemyListEntryRecord& row : *records) {
        auto entry = std::make_unique<setup::OverrideFlags>(&row);
        entry->progress = ProgressOf(collection, &row);
        entry->number = static_cast<std::int32_t>(host.entries.size()) + 1;
        shown.push_back(entry.get());
        host.entries.push_back(std::move(entry));
    }
    return true;
}

// The gallery's pictures by entry in the order they were loaded (and are destroyed in), held by the sprite
// lookup the screen is given.
using GalleryPictures = InsertionOrderedMap<const setup::OverrideFlags*, eng::Sprite*>;

// Whether the system data holds the bank-A flag set (the saves merge the running game's flags into it).
bool SystemFlagSet(std::int32_t flag) {
    const std::vector<bool>& flags = SystemDataStore::Instance().GetRecord().flags;
    return flag > 0 && static_cast<std::size_t>(flag) < flags.size() && flags[static_cast<std::size_t>(flag)];
}

// The gallery's places after the foes: each place entry is its map record with the map's name, registered
// once its flag is set. A map the master data lacks is left out with a warning naming it.
void BuildPlaceEntries(ViewerHost& host, const SampleGallery& gallery,
                       std::vector<setup::OverrideFlags*>& shown, GalleryPictures& pictures) {
    for (const SampleGalleryPlace& place : gallery.places) {
        const MapRecord* map = RecordLookup::Find<MapRecord>(place.map);
        if (map == nullptr) {
            eng::Debug::LogWarning(fmt::format(
                "The gallery's place of map {} is left out: the master data has no such map", place.map));
            continue;
        }
        auto progress = std::make_shared<CollectionEntry>();
        progress->key = place.map;
        progress->obtained = SystemFlagSet(place.flag);
        progress->flagSet = true;
        progress->name = MessageTable::HasInstance() ? MessageTable::Instance()->Get(map->GetNameKey())
                                                     : map->GetNameKey();
        auto entry = std::make_unique<setup::OverrideFlags>(nullptr);
        entry->record = map;
        entry->nameKey = map->GetNameKey();
        entry->progress = std::move(progress);
        entry->number = static_cast<std::int32_t>(host.entries.size()) + 1;
        pictures[entry.get()] = SampleGallery::LoadPicture(place.picture);
        shown.push_back(entry.get());
        host.entries.push_back(std::move(entry));
    }
}

// The foes' pictures by their entry records' ids.
void FindFoePictures(const SampleGallery& gallery, const std::vector<setup::OverrideFlags*>& foes,
                     GalleryPictures& pictures) {
    for (const setup::OverrideFlags* entry : foes) {
        if (entry->record == nullptr)
            continue;
        const auto found = gallery.foePictures.find(entry->record->GetInt(0));
        if (found != gallery.foePictures.end())
            pictures[entry] = SampleGallery::LoadPicture(found->second);
    }
}

// The picture of the grid's cursor tile: the sprite's name when it is shown, "placeholder" otherwise.
std::string CursorTilePicture(const GalleryGrid* grid) {
    const GalleryTile* tile = grid != nullptr ? grid->TileAt(grid->CursorIndex()) : nullptr;
    const GalleryTileView* view = tile != nullptr ? tile->view.get() : nullptr;
    if (view == nullptr)
        return "none";
    const eng::Image* picture = view->picture.get();
    if (picture == nullptr || !picture->gameObject()->activeSelf() || picture->sprite() == nullptr)
        return "placeholder";
    return picture->sprite()->name();
}

std::int32_t ObtainedCount(const ViewerHost& host) {
    std::int32_t obtained = 0;
    for (const auto& entry : host.entries)
        obtained += entry->GetFlagA() ? 1 : 0;
    return obtained;
}

// The catalogue's detail view on the reference canvas: the header with the information block at the left,
// the foe's sprite and its icon at the right, the prompt's row above the panel's buttons.
constexpr float kDetailSpriteX = 420.0f;
constexpr float kDetailSpriteY = 120.0f;
constexpr float kDetailIconX = 420.0f;
constexpr float kDetailIconY = -160.0f;
constexpr float kDetailButtonY = -440.0f;
constexpr float kDetailPromptY = -320.0f;

// The detail side of the viewer catalogue: the panel and its prompt, the one record they show (built from
// the decided foe entry: its detail entry and the information of its foe record) and the information
// block's prefab the panel's header makes its block from. The list decides an obtained foe into Open; the
// panel's back (or the prompt's) closes it back to the list.
struct ViewerCatalogueDetailSide {
    ViewerHost* holder = nullptr;
    eng::Ref<eng::GameObject> listSide;
    eng::Ref<eng::GameObject> detailSide;
    eng::Ref<CatalogueDetailPanel> panel;
    eng::Ref<CataloguePrompt> prompt;
    eng::Ref<eng::GameObject> infoPrefab;
    std::unique_ptr<setup::CatalogueResources> resources;
    MenuAssetTable* assets = nullptr;
    setup::OverrideFlags* shown = nullptr;
    CatalogueDetailEntry detail;
    EnemyDetailEntry info;
    bool infoShown = true;
    std::int32_t closed = 0;

    void Open(setup::OverrideFlags* entry);
    void Close();
    // The next (or previous) obtained foe after the shown one, in list order.
    void Step(std::int32_t delta);
    // The prompt's view switch: the information block on or off beside the sprite.
    void SwitchView();
    std::string Describe() const;
};

void ViewerCatalogueDetailSide::Open(setup::OverrideFlags* entry) {
    if (entry == nullptr || !panel)
        return;
    panel->Hide();
    shown = entry;
    detail = CatalogueDetailEntry{};
    detail.record = entry->linkedRecord;
    detail.number = entry->number;
    detail.nameKey = entry->nameKey;
    info = EnemyDetailEntry{};
    info.record = dynamic_cast<const EnemyRecord*>(entry->linkedRecord);
    if (entry->progress)
        info.progressCount = entry->progress->count;
    info.revealed = entry->GetFlagA();
    detail.info = &info;
    if (prompt)
        prompt->firstOffered = detail.hasForms;
    if (listSide)
        listSide->SetActive(false);
    detailSide->SetActive(true);
    infoShown = true;
    if (panel->header && panel->header->anchor)
        panel->header->anchor->SetActive(true);
    panel->SetEntry(&detail);
    panel->SetArrowsVisible(ObtainedCount(*holder) > 1);
    panel->ShowHeader(detail);
    // The foe's body sprite large, no shadow sprite (the sample has none), its list icon small; a sprite not
    // loaded (yet) is none, which leaves its image hidden.
    eng::Sprite* body =
        assets != nullptr && entry->graphicRecord != nullptr ? assets->GetGroupSprite(*entry) : nullptr;
    eng::Sprite* icon =
        assets != nullptr && entry->graphicRecord != nullptr ? assets->GetEntrySprite(*entry) : nullptr;
    panel->ShowSprites(body, nullptr, kDetailSpriteX, kDetailSpriteY);
    if (icon != nullptr)
        panel->PlaceIcon(icon, 0, kDetailIconX, kDetailIconY, true, false, true);
}

void ViewerCatalogueDetailSide::Close() {
    if (panel)
        panel->Hide();
    detailSide->SetActive(false);
    if (listSide)
        listSide->SetActive(true);
    shown = nullptr;
    ++closed;
}

void ViewerCatalogueDetailSide::Step(std::int32_t delta) {
    const auto count = static_cast<std::int32_t>(holder->entries.size());
    std::int32_t at = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (holder->entries[static_cast<std::size_t>(i)].get() == shown)
            at = i;
    for (std::int32_t step = 1; step < count; ++step) {
        setup::OverrideFlags* next =
            holder->entries[static_cast<std::size_t>(((at + delta * step) % count + count) % count)].get();
        if (next->GetFlagA()) {
            Open(next);
            return;
        }
    }
}

void ViewerCatalogueDetailSide::SwitchView() {
    infoShown = !infoShown;
    if (panel && panel->header && panel->header->anchor)
        panel->header->anchor->SetActive(infoShown);
}

// An image's state for the stage lines: its sprite's name and its drawn size, or hidden.
std::string ImageState(const eng::Image* image) {
    if (image == nullptr || !image->gameObject()->activeSelf() || image->sprite() == nullptr)
        return "hidden";
    const auto* rect = dynamic_cast<const eng::RectTransform*>(image->transform());
    const eng::Vector2 size = rect != nullptr ? rect->sizeDelta() : eng::Vector2(0.0f, 0.0f);
    return fmt::format("\"{}\" {:g} x {:g}", image->sprite()->name(), size.x, size.y);
}

std::string ShownOrHidden(const eng::Component* part) {
    return part != nullptr && part->gameObject()->activeSelf() ? "shown" : "hidden";
}

std::string ViewerCatalogueDetailSide::Describe() const {
    if (shown == nullptr || !panel)
        return fmt::format("detail closed {} time(s)", closed);
    const CatalogueHeader* header = panel->header.get();
    const EnemyDetailPanel* block = header != nullptr ? header->info() : nullptr;
    const ParameterRowView* met =
        block != nullptr && !block->basicRows.empty() ? block->basicRows.front().get() : nullptr;
    return fmt::format(
        "detail No. \"{}\" \"{}\", met \"{}\", information {}, sprite {}, shadow {}, icon {}, decide {}, "
        "form {}, arrows {}, prompt's first button {}, second {}, back {}",
        header != nullptr && header->numberText ? header->numberText->text() : "",
        header != nullptr && header->nameText ? header->nameText->text() : "",
        met != nullptr && met->valueText ? met->valueText->text() : "", infoShown ? "shown" : "hidden",
        ImageState(panel->mainImage.get()), ImageState(panel->shadowImage.get()),
        ImageState(panel->iconsA.empty() ? nullptr : panel->iconsA.front().get()),
        ShownOrHidden(panel->decideButton.get()), ShownOrHidden(panel->formButton.get()),
        ShownOrHidden(panel->firstArrowButton.get()),
        ShownOrHidden(prompt ? prompt->firstButton.get() : nullptr),
        ShownOrHidden(prompt ? prompt->secondButton.get() : nullptr),
        ShownOrHidden(prompt ? prompt->backButton.get() : nullptr));
}

// An image under parent at (x, y) that takes no clicks, hidden until the panel shows it.
eng::Image* DetailImage(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* image = object->AddComponent<eng::Image>();
    image->set_raycastTarget(false);
    object->SetActive(false);
    return image;
}

// The detail panel and its prompt under root, hidden: the header (number, name, the information block's
// anchor), the sprite, shadow and icon images, the buttons and captions, the prompt's row. The header makes
// its information block from the prefab the resources serve; the block's parts are the enemy detail panel's.
void BuildCatalogueDetail(ViewerCatalogueDetailSide& view, eng::GameObject* root) {
    eng::GameObject* side = UiChild(root, "CatalogueDetail");
    view.detailSide = side;
    auto* panel = side->AddComponent<ViewerCatalogueDetail>();
    panel->holder = view.holder;
    view.panel = panel;
    eng::GameObject* headerObject = UiChild(side, "Header");
    auto* header = headerObject->AddComponent<CatalogueHeader>();
    header->numberText = ViewerText(headerObject, "Number", -760.0f, 380.0f);
    header->nameText = ViewerText(headerObject, "Name", -460.0f, 380.0f);
    eng::GameObject* anchor = UiChild(headerObject, "Anchor");
    PlaceUiObject(anchor, -480.0f, 20.0f, 720.0f, 640.0f);
    header->anchor = anchor;
    panel->header = header;
    panel->mainImage = DetailImage(side, "Sprite");
    panel->shadowImage = DetailImage(side, "Shadow");
    panel->iconsA.emplace_back(DetailImage(side, "IconA"));
    panel->iconsB.emplace_back(DetailImage(side, "IconB"));
    panel->backButton = ViewerButton(side, "Back", 0.0f, kDetailButtonY);
    panel->backCaption = ViewerText(panel->backButton->gameObject(), "Label", 0.0f, 0.0f);
    panel->decideButton = ViewerButton(side, "Decide", 300.0f, kDetailButtonY);
    panel->captionA = ViewerText(panel->decideButton->gameObject(), "Label", 0.0f, 0.0f);
    panel->formButton = ViewerButton(side, "Form", -300.0f, kDetailButtonY);
    panel->captionB = ViewerText(panel->formButton->gameObject(), "Label", 0.0f, 0.0f);
    panel->firstArrowButton = ViewerButton(side, "Previous", -900.0f, 0.0f);
    panel->secondArrowButton = ViewerButton(side, "Next", 900.0f, 0.0f);
    eng::GameObject* promptObject = UiChild(side, "Prompt");
    auto* prompt = promptObject->AddComponent<CataloguePrompt>();
    prompt->firstButton = ViewerButton(promptObject, "First", -300.0f, kDetailPromptY);
    prompt->caption = ViewerText(promptObject, "Caption", 0.0f, kDetailPromptY);
    prompt->secondButton = ViewerButton(promptObject, "Second", 300.0f, kDetailPromptY);
    prompt->backButton = ViewerButton(promptObject, "Back", 600.0f, kDetailPromptY);
    prompt->backCaption = ViewerText(prompt->backButton->gameObject(), "Label", 0.0f, 0.0f);
    view.prompt = prompt;
    // The information block's prefab, kept under a hidden holder; the header instantiates it under its
    // anchor.
    eng::GameObject* prefabs = UiChild(side, "Prefabs");
    prefabs->SetActive(false);
    eng::GameObject* infoPrefab = UiChild(prefabs, CatalogueHeader::kInfoAssetKey);
    PlaceUiObject(infoPrefab, 0.0f, 0.0f, 720.0f, 640.0f);
    view.infoPrefab = infoPrefab;
    eng::Ref<eng::GameObject> prefab = infoPrefab;
    view.resources = std::make_unique<setup::CatalogueResources>(
        [prefab](const std::string& key) -> eng::GameObject* {
            return key == CatalogueHeader::kInfoAssetKey ? prefab.get() : nullptr;
        },
        setup::CatalogueResources::ImageTable{});
    side->SetActive(false);
}

// The panel's and the prompt's callbacks, and the information block built into the header's copy of the
// prefab (its forwarder holds the block's enemy detail panel).
void SetUpCatalogueDetail(const std::shared_ptr<ViewerCatalogueDetailSide>& view) {
    ViewerCatalogueDetailSide* at = view.get();
    ViewerHost* holder = view->holder;
    view->panel->Setup(
        view->resources.get(), [at] { at->Close(); }, [at] { at->Step(-1); }, [at] { at->Step(1); },
        [at, holder](CatalogueDetailEntry*) {
            holder->decided.push_back(fmt::format("{} from its detail", NameOf(at->shown)));
        },
        [at](CatalogueDetailEntry* form) {
            if (form == nullptr)
                return;
            at->panel->SetEntry(form);
            at->panel->ShowHeader(*form);
        },
        eng::Vector2(0.0f, 0.0f), eng::Vector2(0.0f, 0.0f));
    if (CatalogueInfoForwarder* forwarder = view->panel->header->infoForwarder()) {
        EnemyDetailPanel* block = EnemyDetailPanel::Build(forwarder->gameObject());
        block->ApplyLayout();
        forwarder->panel = block;
        forwarder->Clear();
    }
    view->prompt->Setup([at] { at->panel->NextForm(); }, [at] { at->SwitchView(); },
                        [at] { at->panel->OnBack(); });
}
}  // namespace

bool OpenGalleryViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    std::vector<setup::OverrideFlags*> shown;
    if (!BuildFoeEntries(host, shown, problem))
        return false;
    auto pictures = std::make_shared<GalleryPictures>();
    try {
        if (const std::optional<SampleGallery> gallery = SampleGallery::Load()) {
            FindFoePictures(*gallery, shown, *pictures);
            BuildPlaceEntries(host, *gallery, shown, *pictures);
        }
    } catch (const std::exception& error) {
        problem = error.what();
        return false;
    }
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "Gallery");
    auto* screen = screenObject->AddComponent<ViewerGalleryScreen>();
    screen->holder = holder;
    screen->list = BuildNameList<ViewerGalleryList>(screenObject, holder);
    // The gallery list's rows reach below the catalogue's decide button: the gallery's goes above its
    // captions.
    PlaceUiObject(screen->list->decideButton->gameObject(), 0.0f, kGalleryDecideY, 200.0f, 60.0f);
    screen->grid = BuildGalleryGrid(screenObject);
    screen->backButton = ViewerLabeledButton(screenObject, "Back", 0.0f, -440.0f);
    eng::Ref<GalleryScreen> gallery = screen;
    host.describe = [holder, gallery] {
        if (!gallery)
            return std::string("no screen");
        const GalleryList* list = gallery->list.get();
        const GalleryGrid* grid = gallery->grid.get();
        return fmt::format(
            "gallery: {} entries ({} obtained), list cursor {} on \"{}\", grid cursor {} showing {}, counts "
            "\"{}\" of \"{}\", decided {}, back {} time(s)",
            holder->entries.size(), ObtainedCount(*holder), list != nullptr ? list->CursorIndex() : -1,
            NameOf(list != nullptr ? list->GetSelected() : nullptr),
            grid != nullptr ? grid->CursorIndex() : -1, CursorTilePicture(grid),
            grid != nullptr && grid->registeredCountText ? grid->registeredCountText->text() : "",
            grid != nullptr && grid->totalCountText ? grid->totalCountText->text() : "",
            holder->DecidedText(), holder->backs);
    };
    host.disposers.emplace_back([gallery, pictures] {
        if (gallery)
            gallery->Dispose();
        for (const auto& [entry, sprite] : *pictures)
            eng::Object::Destroy(sprite);
    });
    screen->SetUp(
        nullptr, [holder](setup::OverrideFlags* entry) { holder->decided.push_back(NameOf(entry)); },
        [holder] { ++holder->backs; },
        [pictures](setup::OverrideFlags* entry) -> eng::Sprite* {
            const auto found = pictures->find(entry);
            return found != pictures->end() ? found->second : nullptr;
        });
    screen->SetEntries(shown, nullptr);
    // No master record names the sample's gallery: its caption comes from its own message key.
    if (screen->list && screen->list->caption && MessageTable::HasInstance())
        screen->list->caption->set_text(MessageTable::Instance()->Get(kGalleryCaptionKey));
    screen->Show(nullptr, true);
    return true;
}

bool OpenCatalogueViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    std::vector<setup::OverrideFlags*> shown;
    if (!BuildFoeEntries(host, shown, problem))
        return false;
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "Catalogue");
    auto* screen = screenObject->AddComponent<ViewerCatalogueScreen>();
    screen->holder = holder;
    screen->listPanel = BuildNameList<ViewerCatalogueList>(screenObject, holder);
    eng::GameObject* pageObject = UiChild(screenObject, "Page");
    PlaceUiObject(pageObject, kViewerGridX, 0.0f, 660.0f, 440.0f);
    auto* pageView = pageObject->AddComponent<CataloguePageView>();
    pageView->countCaption = ViewerText(pageObject, "CountCaption", 0.0f, 300.0f);
    pageView->registeredCountText = ViewerText(pageObject, "Registered", -100.0f, -300.0f);
    pageView->totalCountText = ViewerText(pageObject, "Total", 100.0f, -300.0f);
    pageView->picture = UiChild(pageObject, "Picture")->AddComponent<eng::Image>();
    pageView->picture->set_raycastTarget(false);
    pageView->partsParent = UiChild(pageObject, "Parts");
    pageView->unregisteredMark = UiChild(pageObject, "Unregistered");
    screen->pageView = pageView;
    screen->titleText = ViewerText(screenObject, "Title", 0.0f, 440.0f);
    screen->backButton = ViewerButton(screenObject, "Back", 0.0f, -440.0f);
    screen->backCaption = ViewerText(screen->backButton->gameObject(), "Label", 0.0f, 0.0f);
    screen->decideButton = ViewerButton(screenObject, "Decide", 300.0f, -440.0f);
    screen->prevPageButton = ViewerButton(screenObject, "PrevPage", 100.0f, 0.0f);
    screen->nextPageButton = ViewerButton(screenObject, "NextPage", 660.0f, 0.0f);
    // The detail panel of an obtained foe, opened by the list's decide in place of the list and pages. The
    // obtained foes' sprites are asked for now, so that they are there when a detail opens.
    auto detail = std::make_shared<ViewerCatalogueDetailSide>();
    detail->holder = holder;
    detail->listSide = screenObject;
    detail->assets = &MenuAssetTable::Instance();
    for (const auto& entry : host.entries)
        if (entry->GetFlagA() && entry->graphicRecord != nullptr)
            detail->assets->RequestEntrySprites(*entry);
    BuildCatalogueDetail(*detail, root);
    eng::Ref<CatalogueScreen> catalogue = screen;
    host.describe = [holder, catalogue, detail] {
        if (!catalogue)
            return std::string("no screen");
        const CatalogueList* list = catalogue->listPanel.get();
        const CataloguePageView* page = catalogue->pageView.get();
        const auto textOf = [](const eng::Ref<eng::Text>& text) {
            return text ? text->text() : std::string();
        };
        return fmt::format(
            "catalogue: captions \"{}\" \"{}\" \"{}\", {} entries ({} obtained), list cursor {} on \"{}\", "
            "page {}, "
            "counts \"{}\" of \"{}\", decided {}, back {} time(s), {}",
            textOf(catalogue->titleText), textOf(catalogue->backCaption),
            page != nullptr ? textOf(page->countCaption) : std::string(), holder->entries.size(),
            ObtainedCount(*holder), list != nullptr ? list->CursorIndex() : -1,
            NameOf(list != nullptr ? list->GetSelected() : nullptr), catalogue->page() + 1,
            page != nullptr && page->registeredCountText ? page->registeredCountText->text() : "",
            page != nullptr && page->totalCountText ? page->totalCountText->text() : "",
            holder->DecidedText(), holder->backs, detail->Describe());
    };
    host.disposers.emplace_back([catalogue, detail] {
        if (detail->panel)
            detail->panel->Dispose();
        if (detail->prompt)
            detail->prompt->Dispose();
        if (detail->assets != nullptr)
            detail->assets->UnloadAll();
        if (catalogue)
            catalogue->Dispose();
    });
    screen->Setup(
        nullptr,
        [holder, detail](setup::OverrideFlags* entry) {
            holder->decided.push_back(NameOf(entry));
            detail->Open(entry);
        },
        [holder](setup::OverrideFlags* entry, std::int32_t page) {
            holder->decided.push_back(fmt::format("{} page {}", NameOf(entry), page + 1));
        },
        [holder] { ++holder->backs; });
    SetUpCatalogueDetail(detail);
    screen->SetEntries(std::move(shown));
    screen->Open(nullptr, true);
    return true;
}

}  // namespace game
