/*
 * Builds the music player's object trees in code and registers the builders in the prefab catalog
 * under the addresses the object registry gives. The key-driven form is put together from separate
 * pieces (info panel, scene, track list, switch), which BuildKeyMusicContent joins once they all
 * exist; the pointer form is left mostly to PointerMusicPlayerParts. Rows, walkers, floating
 * sprites and visitors are prefabs of their own, so the screens built here start without them.
 * Registration only stores the builders; the choice between the two forms is made when the content
 * builder runs.
 */
#include "game/app/SampleMusicPlayerPrefabs.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/PointerMusicPlayerParts.h"
#include "game/app/UiChild.h"
#include "game/core/log/Log.h"
#include "game/menu/grids/BackdropStrip.h"
#include "game/menu/grids/CaptionPair.h"
#include "game/menu/grids/FloatingSprite.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/FloatingSpriteImage.h"
#include "game/menu/grids/MusicInfoPanel.h"
#include "game/menu/grids/MusicPlayerScreen.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/PartyWalker.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/grids/WalkerSpawner.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/ParadeVisitor.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/ToggleSwitchView.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/menu/save/TrackRow.h"
#include "game/menu/save/VisitorSpawner.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/scenes/ViewerContentRoot.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

using grids::BackdropStrip;
using grids::CaptionPair;
using grids::FloatingSprite;
using grids::FloatingSpriteField;
using grids::FloatingSpriteImage;
using grids::MusicInfoPanel;
using grids::MusicTrackList;
using grids::MusicTrackRow;
using grids::PartyLeader;
using grids::PartyWalker;
using grids::PartyWalkScene;
using grids::ScrollingBackdrop;
using grids::WalkerSpawner;

eng::Text* MusicLabel(eng::GameObject* parent, const std::string& name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Adds the panel component first and then hangs its labels, indicators and parts under the same
// object, so the panel's fields and its children always belong together.
MusicInfoPanel* BuildMusicInfoPanel(eng::GameObject* root) {
    auto* panel = UiChild(root, "Info")->AddComponent<MusicInfoPanel>();
    eng::GameObject* holder = panel->gameObject();
    panel->firstCaption = MusicLabel(holder, "Caption1");
    panel->secondCaption = MusicLabel(holder, "Caption2");
    panel->stopIndicator = UiChild(holder, "Stopped");
    panel->playIndicator = UiChild(holder, "Playing");
    // The panel's own array sets the number of children, named from Part0 up; three places would
    // give Part0, Part1 and Part2. If the array changes size, the loop follows without an edit
    // here.
    for (std::size_t part = 0; part < panel->parts.size(); ++part)
        panel->parts[part] = UiChild(holder, "Part" + std::to_string(part));
    return panel;
}

// The picture: the landscape of two pieces, the leader in the middle with the sprites rising from it, the
// walkers' layer behind him, the captions and the spawner.
PartyWalkScene* BuildMusicScene(eng::GameObject* root) {
    // Scene, captions, floating field and spawner are all components of this one holder; only the
    // visible pieces get children of their own.
    eng::GameObject* holder = UiChild(root, "Scene");
    auto* scene = holder->AddComponent<PartyWalkScene>();
    auto* captions = holder->AddComponent<CaptionPair>();
    captions->first = MusicLabel(holder, "ModeCaption");
    captions->second = MusicLabel(holder, "Mode");
    scene->captions = captions;

    eng::GameObject* landscape = UiChild(holder, "Backdrop");
    auto* backdrop = landscape->AddComponent<ScrollingBackdrop>();
    auto* strip = landscape->AddComponent<BackdropStrip>();
    strip->backdrop = backdrop;
    // Both lists are filled in the same pass, so an index means the same piece in each: pieces[1]
    // and images[1] are both Piece1. Add to the two together or they fall out of step.
    for (const char* name : {"Piece0", "Piece1"}) {
        eng::GameObject* piece = UiChild(landscape, name);
        strip->pieces.emplace_back(dynamic_cast<eng::RectTransform*>(piece->transform()));
        strip->images.emplace_back(piece->AddComponent<eng::Image>());
    }
    // The strip already points to the backdrop; this sets the way back, and both links are needed
    // for the pair.
    backdrop->strip = strip;
    scene->backdrop = backdrop;

    // The walkers' holder is made ahead of the leader's. Keep that order of siblings, as the
    // walkers' layer is meant to lie behind him.
    eng::GameObject* walkers = UiChild(holder, "Walkers");
    eng::GameObject* leaderObject = UiChild(holder, "Leader");
    leaderObject->transform()->set_localPosition({960.0f, 0.0f, 0.0f});
    auto* leader = leaderObject->AddComponent<PartyLeader>();
    leader->image = UiChild(leaderObject, "Image")->AddComponent<eng::Image>();
    scene->leader = leader;

    // The field and the leader point to each other. The field's track list stays unset here,
    // because the list is built after the scene; BuildKeyMusicContent fills it in.
    auto* floating = holder->AddComponent<FloatingSpriteField>();
    floating->leader = leader;
    floating->parent = UiChild(holder, "Floating")->transform();
    leader->floating = floating;

    auto* spawner = holder->AddComponent<WalkerSpawner>();
    spawner->scene = scene;
    spawner->backdrop = backdrop;
    // New walkers go under the separate Walkers object rather than under the holder, which keeps
    // them in their layer.
    spawner->parent = walkers->transform();
    scene->spawner = spawner;
    return scene;
}

// The cast gives null for an object whose transform is not a RectTransform. The callers use the
// result without a check, so pass only objects that have a rect transform.
eng::RectTransform* MusicRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// The list: a view three rows high over the rows, so that the sample's four tracks scroll; the cursor's
// parent, the arrows above and below with their animators, and the viewport's switch for the cursor.
MusicTrackList* BuildMusicTrackList(eng::GameObject* root) {
    constexpr float kListWidth = 640.0f;
    constexpr float kShownRows = 3.0f;
    eng::GameObject* listObject = UiChild(root, "Tracks");
    // The list component comes before any sizing, since its rowHeight gives the height of the view
    // below.
    auto* list = listObject->AddComponent<MusicTrackList>();
    eng::GameObject* scrollObject = UiChild(listObject, "Scroll");
    // The scroll object and its viewport get the same size. If rowHeight were 50, both would be
    // 640 x 150, while four rows would need 200, so 50 would be left to scroll.
    MusicRect(scrollObject)->set_sizeDelta({kListWidth, kShownRows * list->rowHeight});
    auto* scroll = scrollObject->AddComponent<eng::ScrollRect>();
    // The viewport's name comes from ScrollViewBase's constant instead of a literal, so the two
    // cannot drift apart.
    eng::GameObject* viewport = UiChild(scrollObject, ScrollViewBase::kViewportPath);
    MusicRect(viewport)->set_sizeDelta({kListWidth, kShownRows * list->rowHeight});
    eng::GameObject* content = UiChild(viewport, "Rows");
    // The content has the full width but no height yet, as no rows are made here.
    // BuildKeyMusicContent hands this same object to the screen as the parent of the rows.
    MusicRect(content)->set_sizeDelta({kListWidth, 0.0f});
    scroll->viewport = MusicRect(viewport);
    scroll->content = MusicRect(content);
    auto* scroller = scrollObject->AddComponent<VerticalListScroller>();
    scroller->scrollRect = scroll;
    list->frame.scrollView = scroller;
    list->frame.cursorParent = UiChild(listObject, "Cursor");
    list->frame.moreAbove = UiChild(listObject, "MoreAbove");
    list->upperArrowAnimator = list->frame.moreAbove->AddComponent<eng::Animator>();
    list->frame.moreBelow = UiChild(listObject, "MoreBelow");
    list->lowerArrowAnimator = list->frame.moreBelow->AddComponent<eng::Animator>();
    list->cursorWatcher = viewport->AddComponent<UiComponentRef>();
    return list;
}

void BuildKeyMusicContent(eng::GameObject* root) {
    UiChild(root, "Canvas")->AddComponent<eng::Canvas>();
    auto* screen = root->AddComponent<grids::MusicPlayerScreen>();
    screen->infoPanel = BuildMusicInfoPanel(root);
    screen->scene = BuildMusicScene(root);
    screen->trackList = BuildMusicTrackList(root);
    MusicTrackList* list = screen->trackList.get();
    // This follows links BuildMusicTrackList has set (scroll view, scroll rect, content), so it
    // has to come after that call.
    screen->rowParent = list->frame.scrollView->scrollRect->content.get();
    // The late link between scene and list: only now do both the floating field and the track list
    // exist.
    if (FloatingSpriteField* floating = screen->scene->leader->floating.get())
        floating->trackList = list;
    screen->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
    eng::GameObject* switchObject = UiChild(root, "ModeSwitch");
    auto* view = switchObject->AddComponent<ToggleSwitchView>();
    view->onObject = UiChild(switchObject, "On");
    view->offObject = UiChild(switchObject, "Off");
    view->knobObject = UiChild(switchObject, "Knob");
    // The view is filled before the switch takes it, and the screen gets the switch, not the view.
    auto* toggle = switchObject->AddComponent<ToggleSwitch>();
    toggle->view = view;
    screen->modeSwitch = toggle;
}

// The pointer player as the viewer set's content: its rows stand in a column once they are made, and a log
// line gives its state whenever it changes or one of its buttons sounds (2, the close 902; a row's click
// sounds on its own and shows as the change it makes), so that a play shows what it did.
class ViewerSetMusicPlayer : public MusicPlayerScreen {
public:
    // The base update runs first, so rows it makes are laid out in the same call. Layout is
    // repeated only when the count changes: going from 0 to 4 rows lays them out once, and later
    // calls with 4 do nothing. Rows replaced by an equal number are therefore not laid out again.
    void Update() override {
        MusicPlayerScreen::Update();
        if (const TrackPlayer* tracks = player.get(); eng::Alive(tracks) && tracks->rows.size() != laidOut_) {
            PointerMusicPlayerParts::LayOutRows(*tracks);
            laidOut_ = tracks->rows.size();
        }
    }
    void LateUpdate() override {
        const TrackPlayer* tracks = player.get();
        // Returning here leaves sounds_ untouched, so sounds noted while the screen is not open
        // wait for the next line written.
        if (!eng::Alive(tracks) || !Opened())
            return;
        // A compact key for comparing with the last line written; the log text itself comes from
        // Describe. Whatever should cause a new line when it changes must be part of this key.
        const std::string state =
            fmt::format("{} {} {} {}", PointerMusicPlayerParts::StateOf(*tracks), tracks->playingIndex,
                        tracks->CursorIndex(), tracks->continuous);
        // A sound alone is enough for a line, even if the state stayed the same. On the first pass
        // lastState_ is empty and the key is not, so the opening state is logged too.
        if (state == lastState_ && sounds_.empty())
            return;
        lastState_ = state;
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Music player: {}; {}", PointerMusicPlayerParts::Describe(*tracks),
                        sounds_.empty() ? std::string("no button sound")
                                        : fmt::format("button sounds {}", fmt::join(sounds_, ", "))));
        // Without this the list would never be empty again and a line would be written at every
        // call.
        sounds_.clear();
    }

    std::string TypeName() const override { return "ViewerSetMusicPlayer"; }

protected:
    // Notes the id and then passes it to the base class, so the logging does not replace the
    // sound. Two calls with 2 and 902 before the next line appear there as "button sounds 2, 902".
    void PlaySe(std::int32_t id) override {
        sounds_.push_back(id);
        MusicPlayerScreen::PlaySe(id);
    }

private:
    // Ids played since the last log line, in order and with repeats kept.
    std::vector<std::int32_t> sounds_;
    std::string lastState_;
    // The row count at the last layout; 0 at the start, so an empty list asks for no layout.
    std::size_t laidOut_ = 0;
};

// The pointer player's content: the player held inactive under the root until the parade's assets have
// loaded.
void BuildPointerMusicContent(eng::GameObject* root) {
    PointerMusicPlayerParts::RegisterNotePrefab();
    eng::GameObject* screenObject = UiChild(root, "MusicPlayer");
    // Switched off before the screen component is added, so the player is not active while it is
    // still being put together.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<ViewerSetMusicPlayer>();
    TrackPlayer* player = PointerMusicPlayerParts::BuildScreen(
        screenObject, screen, [](eng::GameObject& object) { return object.AddComponent<ToggleSwitch>(); });
    // The wait sits on the root and not on the inactive player. It gets the object it holds back
    // and the player's view, which BuildScreen must have set by now.
    auto* wait = root->AddComponent<ParadeAssetWait>();
    wait->screen = screenObject;
    wait->rows = player->view.get();
}

// The viewer set's content takes the form of the running interface: the pointer player for the
// pointer-driven one, the key-driven player otherwise.
void BuildMusicContent(eng::GameObject* root) {
    // Read each time the content is built, not at registration, so the form follows the interface
    // running at that moment.
    if (InterfaceFamily::IsPointerDriven())
        BuildPointerMusicContent(root);
    else
        BuildKeyMusicContent(root);
}

void BuildPointerTrackRow(eng::GameObject* root) {
    PointerMusicPlayerParts::BuildRow(root, root->AddComponent<TrackRow>());
}

// The parts form a chain: the row holds the view, the view the time display, and the display the
// text with its three labels. Row, view and button share the root, and the root's transform also
// serves as the cursor's anchor.
void BuildMusicTrackRow(eng::GameObject* root) {
    auto* row = root->AddComponent<MusicTrackRow>();
    auto* view = root->AddComponent<MusicTrackRowView>();
    view->numberLabel = MusicLabel(root, "Number");
    view->titleLabel = MusicLabel(root, "Title");
    view->playIcon = UiChild(root, "PlayIcon")->AddComponent<eng::Image>();
    view->stopIcon = UiChild(root, "StopIcon")->AddComponent<eng::Image>();
    view->button = root->AddComponent<eng::Button>();
    view->marker = UiChild(root, "Marker");
    eng::GameObject* time = UiChild(root, "Time");
    auto* display = time->AddComponent<PlayTimeDisplay>();
    auto* text = time->AddComponent<PlayTimeText>();
    text->minutesLabel = MusicLabel(time, "Minutes");
    text->separatorLabel = MusicLabel(time, "Separator");
    text->secondsLabel = MusicLabel(time, "Seconds");
    display->text = text;
    view->timeDisplay = display;
    row->view = view;
    row->cursorAnchor = root->transform();
}

void BuildMusicWalker(eng::GameObject* root) {
    root->AddComponent<PartyWalker>()->image = UiChild(root, "Image")->AddComponent<eng::Image>();
}

// Unlike the walker and the visitor, the sprite has its image on the root itself, reached through
// a FloatingSpriteImage holder.
void BuildMusicFloatingSprite(eng::GameObject* root) {
    auto* sprite = root->AddComponent<FloatingSprite>();
    auto* holder = root->AddComponent<FloatingSpriteImage>();
    holder->image = root->AddComponent<eng::Image>();
    sprite->image = holder;
}

// The parade's visitor: the visitor and the image child it shows its frames on.
void BuildParadeVisitor(eng::GameObject* root) {
    root->AddComponent<ParadeVisitor>()->image = UiChild(root, "Image")->AddComponent<eng::Image>();
}

// Registers a builder only where nothing else supplies the prefab. An entry missing from the
// registry, or one with an empty address, is passed over without a message.
void RegisterMusicPart(const ObjectRegistry& registry, const char* group, const char* name,
                       eng::PrefabCatalog::Builder builder) {
    if (!registry.Contains(group, name))
        return;
    const std::string address = registry.GetAddress(group, name);
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // An address already in the catalog keeps its builder, so a second run changes nothing. A file
    // in the store also wins, under the plain address or with .json added: for "ui/row", either
    // "ui/row" or "ui/row.json" stops the registration.
    if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
        store.Exists(address + ".json"))
        return;
    eng::PrefabCatalog::Register(address, std::move(builder));
}

}  // namespace

// Needs the registry to have its store; before that the call does nothing and can be made again
// later. It also reads the current engine's assets, so the engine must be running.
void SampleMusicPlayerPrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    // Groups and names come from constants of the classes concerned, not from literals here, so a
    // renamed key needs no edit in this list.
    RegisterMusicPart(registry, ViewerContentRoot::kContentGroup, ViewerContentRoot::kContentName,
                      BuildMusicContent);
    RegisterMusicPart(registry, grids::MusicPlayerScreen::kRowGroup, grids::MusicPlayerScreen::kRowName,
                      BuildMusicTrackRow);
    // The parts of both forms are registered whichever interface is running, because the form is
    // chosen only when the content is built.
    RegisterMusicPart(registry, TrackPlayerView::kRowGroup, TrackPlayerView::kRowName, BuildPointerTrackRow);
    RegisterMusicPart(registry, WalkerSpawner::kPrefabGroup, WalkerSpawner::kPrefabName, BuildMusicWalker);
    RegisterMusicPart(registry, FloatingSpriteField::kPrefabGroup, FloatingSpriteField::kPrefabName,
                      BuildMusicFloatingSprite);
    RegisterMusicPart(registry, VisitorSpawner::kPrefabGroup, VisitorSpawner::kPrefabName,
                      BuildParadeVisitor);
}

}  // namespace game
