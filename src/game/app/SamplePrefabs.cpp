#include "game/app/SamplePrefabs.h"

#include "game/app/GallerySetScenes.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/SampleAreaMapSettings.h"
#include "game/app/SampleCataloguePrefabs.h"
#include "game/app/SampleCloudPrefabs.h"
#include "game/app/SampleContinuePrefabs.h"
#include "game/app/SampleCutscenePrefabs.h"
#include "game/app/SampleGroupedTitlePrefabs.h"
#include "game/app/SampleHudPrefabs.h"
#include "game/app/SampleMemberCategoryPrefab.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/SampleMusicPlayerPrefabs.h"
#include "game/app/SampleNoticePrefab.h"
#include "game/app/SampleOverlayPrefabs.h"
#include "game/app/SamplePartySplitPrefab.h"
#include "game/app/SampleSavePointPrefab.h"
#include "game/app/SampleStatsPrefab.h"
#include "game/app/SampleTimeLimitPrefabs.h"
#include "game/app/SampleTitleLauncher.h"
#include "game/app/SampleTitleSettingsPrefab.h"
#include "game/app/SampleTouchPointerPrefab.h"
#include "game/app/SmallSceneRoots.h"
#include "game/app/UiChild.h"
#include "game/field/render/FieldHudSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/CountdownConditionBehaviour.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/StatusMarker.h"
#include "game/battle/units/UnitCountdownDigits.h"
#include "game/core/log/Log.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/field/actors/ActorCopyEffect.h"
#include "game/field/actors/AnimatorEffect.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/LinkedActorEffect.h"
#include "game/field/actors/ParticleEffect.h"
#include "game/field/actors/SignalEffect.h"
#include "game/field/actors/SpriteEffect.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/OnceSpriteEffect.h"
#include "game/menu/grids/MenuFramePrefabCopies.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/party/EntryListPanel.h"
#include "game/menu/party/MemberCommandPrefabCopies.h"
#include "game/menu/party/ResultPrefabCopies.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/party/SavePointPanel.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/popups/GroupedTitlePrefabCopies.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/menu/save/RecordBrowser.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitlePrefabCopies.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/menu/title/TitleTextPanelParts.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/AreaMapPrefabCopies.h"
#include "game/ui/managers/BattlePopupSpawner.h"
#include "game/ui/managers/CaptionBannerPanel.h"
#include "game/ui/managers/InfoPanel.h"
#include "game/ui/managers/LinesDisplay.h"
#include "game/ui/managers/OptionListCopies.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/ResultWindowHost.h"
#include "game/ui/managers/ScrollPanel.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/managers/UiPanelManager.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/BattlePopups.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextEntryPopup.h"
#include "game/ui/widgets/TextLinesView.h"

namespace game {

namespace {
// Places of the groups with builders of their own: the interface system group (its first two keys are the
// cursors) and the title menu group.
constexpr std::size_t kSystemGroup = 5;
constexpr std::size_t kTitleGroup = 3;

// The caption overlay's panel over the fade banner, under the registry's address of the prefab the name table
// names for the overlay (nothing when it names none or the registry lacks it). The overlay loads it when the
// UI scene starts, which can be before the named prefabs' builders are registered.
void RegisterCaptionPanel(const ObjectRegistry& registry, const eng::AssetStore& store) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(TextPanelOverlay::kPrefabGroup,
                                                                               TextPanelOverlay::kPrefabKey);
    if (name.empty())
        return;
    std::string address;
    try {
        address = registry.GetAddress(TextPanelOverlay::kPrefabGroup, name);
    } catch (const FileNotFoundException&) {
        return;  // the overlay's load reports it
    }
    RegisterPanelPrefabCopiers();
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address))
        eng::PrefabCatalog::Register(address, CaptionBannerPanel::Build);
}

void BuildCursor(eng::GameObject* root) {
    auto* cursor = root->AddComponent<MenuCursor>();
    eng::GameObject* picture = eng::GameObject::CreateUI("Graphic");
    picture->transform()->SetParent(root->transform(), false);
    cursor->graphic = picture->AddComponent<eng::Image>();
    // The cursor sits over the row it marks: the row, not its picture, takes the clicks there.
    cursor->graphic->set_raycastTarget(false);
    auto* constraint = root->AddComponent<eng::PositionConstraint>();
    constraint->set_enabled(false);
    cursor->constraint = constraint;
    auto* animator = root->AddComponent<eng::Animator>();
    animator->AddTransition(MenuCursor::kTriggerA, "", "CursorPulse");
    animator->AddTransition(MenuCursor::kTriggerB, "", "CursorRefuse");
    cursor->animator = animator;
}

void BuildPanel(eng::GameObject*) {}

// A row of the title's command menu: its label with the selection shadow and a click button. On the
// pointer-driven interface the rows stand in their group's column 60 apart from the top, each label the size
// of its row, where a pointer reaches it. The key-driven title takes keys: its rows stay where they are made,
// so that no click meant for a viewer the host opens over the title lands on one.
title::TitleCommandRow* BuildTitleRow(eng::GameObject* container) {
    constexpr float kTitleRowPitch = 60.0f;
    constexpr float kTitleRowWidth = 480.0f;
    const bool pointed = InterfaceFamily::IsPointerDriven();
    const auto place = static_cast<float>(container->transform()->childCount());
    eng::GameObject* object = UiChild(container, "CommandRow");
    if (pointed)
        PlaceUiObject(object, 0.0f, -kTitleRowPitch * place, kTitleRowWidth, kTitleRowPitch - 4.0f);
    auto* row = object->AddComponent<title::TitleCommandRow>();
    row->root = object;
    eng::GameObject* labelObject = UiChild(object, "Label");
    if (pointed)
        PlaceUiObject(labelObject, 0.0f, 0.0f, kTitleRowWidth, kTitleRowPitch - 4.0f);
    row->label = labelObject->AddComponent<eng::Text>();
    row->shadow = labelObject->AddComponent<eng::Shadow>();
    row->clickTarget = object->AddComponent<eng::Button>();
    return row;
}

// The title's load panel: its caption, the key guide in its home, the slot list and the confirmation popup
// with the slot's view and its texts, and the notice of a save that did not load.
TitleLoadPanel* BuildTitleLoadPanel(eng::GameObject* parent) {
    eng::GameObject* root = UiChild(parent, "LoadPanel");
    auto* panel = root->AddComponent<TitleLoadPanel>();
    eng::GameObject* captionObject = UiChild(root, "Caption");
    auto* caption = captionObject->AddComponent<PanelCaption>();
    caption->label = captionObject->AddComponent<eng::Text>();
    panel->caption = caption;
    panel->guideHome = UiChild(root, "GuideHome");
    panel->keyGuide = UiChild(panel->guideHome.get(), "KeyGuide")->AddComponent<KeyGuideBar>();
    auto* slots = UiChild(root, "Slots")->AddComponent<owned::SaveSlotList>();
    slots->frame = UiChild(slots->gameObject(), "Frame");
    panel->slotList = slots;
    eng::GameObject* popupObject = UiChild(root, "Popup");
    auto* popup = popupObject->AddComponent<SaveSlotPopup>();
    popup->slotView = UiChild(popupObject, "Slot");
    popup->slotCaption = UiChild(popupObject, "SlotCaption")->AddComponent<eng::Text>();
    popup->questionLabel = UiChild(popupObject, "Question")->AddComponent<eng::Text>();
    popup->messageLabel = UiChild(popupObject, "Message")->AddComponent<eng::Text>();
    popup->noteLabel = UiChild(popupObject, "Note")->AddComponent<eng::Text>();
    SamplePrefabs::AddChoiceOptions(popupObject, popup->options);
    panel->popup = popup;
    panel->notice = UiChild(root, "Notice")->AddComponent<eng::Text>();
    return panel;
}

// The title menu: its parts, the three backdrops, the command list with its four groups, and the panels
// it opens (the load panel, the new game, the settings window and the text viewer).
// The text viewer's list panel: its four labels, two frames and two markers, a key guide, one list screen of
// two rows with its highlight, and the two items the rows show.
ListScreenPanel* BuildTitleListPanel(eng::GameObject* viewer) {
    auto* panel = UiChild(viewer, "ListPanel")->AddComponent<ListScreenPanel>();
    eng::GameObject* root = panel->gameObject();
    panel->titleLabel = UiChild(root, "Title")->AddComponent<eng::Text>();
    panel->subLabel = UiChild(root, "Sub")->AddComponent<eng::Text>();
    panel->infoLabel = UiChild(root, "Info")->AddComponent<eng::Text>();
    panel->noteLabel = UiChild(root, "Note")->AddComponent<eng::Text>();
    panel->frameA = UiChild(root, "FrameA");
    panel->frameB = UiChild(root, "FrameB");
    panel->markerA = UiChild(root, "MarkerA");
    panel->markerB = UiChild(root, "MarkerB");
    panel->keyGuide = UiChild(root, "KeyGuide")->AddComponent<KeyGuideBar>();
    auto* screen = UiChild(root, "List")->AddComponent<MenuListScreen>();
    for (const char* name : {"Row0", "Row1"}) {
        eng::GameObject* row = UiChild(screen->gameObject(), name);
        screen->rows.emplace_back(row);
        auto* item = row->AddComponent<ListItem>();
        item->label = UiChild(row, "Label")->AddComponent<eng::Text>();
        panel->itemSource.emplace_back(item);
    }
    screen->highlight = UiChild(screen->gameObject(), "Highlight");
    panel->listScreens.emplace_back(screen);
    return panel;
}

// The title's credits viewer: its list panel, the caption over a list of four lines 30 apart (one label a
// row), the key guide, and the page that holds the credits' lines.
TitleTextPanel* BuildTitleTextPanel(eng::GameObject* root) {
    auto* viewer = UiChild(root, "Credits")->AddComponent<TitleTextPanel>();
    eng::GameObject* object = viewer->gameObject();
    viewer->listPanel = BuildTitleListPanel(object);
    auto* parts = UiChild(object, "Parts")->AddComponent<TitleTextPanelParts>();
    parts->caption = UiChild(object, "Caption")->AddComponent<eng::Text>();
    parts->subLabel = UiChild(object, "SubLabel")->AddComponent<eng::Text>();
    RecyclingListShape shape;
    shape.rows = 4;
    shape.rowPitch = 30;
    shape.width = 600.0f;
    shape.rootInset = 34.0f;
    shape.poolSize = shape.rows + 5;
    RecyclingListView* list = BuildRecyclingList(object, "Lines", shape);
    for (int i = 0; i < list->poolSize; ++i) {
        eng::GameObject* row = UiChild(list->content->gameObject(), "Line");
        row->AddComponent<eng::Text>();
        list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(row->transform()));
    }
    parts->listView = list;
    viewer->parts = parts;
    viewer->keyGuide = UiChild(object, "KeyGuide")->AddComponent<KeyGuideBar>();
    viewer->page = UiChild(object, "Page")->AddComponent<TextLinesView>();
    return viewer;
}

void BuildTitleMenu(eng::GameObject* root) {
    auto* menu = root->AddComponent<TitleMenu>();
    menu->firstBackdrop = UiChild(root, "Backdrop");
    menu->secondBackdrop = UiChild(root, "BackdropLogo");
    menu->panelBackdrop = UiChild(root, "PanelBackdrop");
    auto* parts = UiChild(root, "Parts")->AddComponent<TitleParts>();
    parts->prompt = UiChild(root, "Prompt");
    auto* prompt = parts->prompt->AddComponent<eng::Text>();
    prompt->set_text(FixedText::OfKey(TitleMenu::kPromptKey));
    parts->menuFrame = UiChild(root, "MenuFrame");
    parts->firstLabel = UiChild(root, "FirstLabel")->AddComponent<eng::Text>();
    parts->secondLabel = UiChild(root, "SecondLabel")->AddComponent<eng::Text>();
    parts->overlay = UiChild(root, "Overlay");
    parts->logo = UiChild(root, "Logo")->AddComponent<eng::Image>();
    menu->parts = parts;
    auto* list = UiChild(parts->menuFrame.get(), "Commands")->AddComponent<title::TitleCommandList>();
    const char* groupNames[] = {"Main", "Scenes", "Other", "Settings"};
    for (std::size_t i = 0; i < list->groups.size(); ++i)
        list->groups[i] = UiChild(list->gameObject(), groupNames[i]);
    list->rowMaker = BuildTitleRow;
    menu->commandList = list;
    menu->loadPanel = BuildTitleLoadPanel(root);
    menu->newGamePanel = UiChild(root, "NewGame")->AddComponent<NewGameStarter>();
    menu->settingsHost = UiChild(root, "Settings")->AddComponent<TitleSettingsHost>();
    BuildTitleSettings(menu->settingsHost.get());
    menu->textViewer = BuildTitleTextPanel(root);
}

LabeledButton* BuildButton(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* labeled = object->AddComponent<LabeledButton>();
    labeled->button = object->AddComponent<eng::Button>();
    labeled->label = UiChild(object, "Label")->AddComponent<eng::Text>();
    return labeled;
}

void BuildChoicePopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<ChoicePopup>();
    popup->caption = UiChild(root, "Caption")->AddComponent<eng::Text>();
    eng::GameObject* messageObject = UiChild(root, "Message");
    auto* message = messageObject->AddComponent<IconLabelView>();
    message->label = UiChild(messageObject, "Text")->AddComponent<eng::Text>();
    message->icon = UiChild(messageObject, "Icon")->AddComponent<eng::Image>();
    popup->message = message;
    SamplePrefabs::AddChoiceOptions(root, popup->options);
}
// The keyboard popup: its title, caption and character, the input field, the two guide labels and the part
// shown while there is text.
void BuildTextEntryPopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<TextEntryPopup>();
    popup->titleLabel = UiChild(root, "Title")->AddComponent<eng::Text>();
    popup->captionLabel = UiChild(root, "Caption")->AddComponent<eng::Text>();
    popup->inputField = UiChild(root, "Field")->AddComponent<eng::InputField>();
    popup->guideLabelA = UiChild(root, "GuideA")->AddComponent<eng::Text>();
    popup->guideLabelB = UiChild(root, "GuideB")->AddComponent<eng::Text>();
    popup->textPart = UiChild(root, "Confirm");
}

void BuildMapRoot(eng::GameObject* root) {
    root->AddComponent<MapRootComponent>();
}

// A tile-sized trigger box, so that the player's confirm check (a box cast on the tile it faces) finds the
// actor and starts its talk.
eng::BoxCollider2D* AddTalkBox(eng::GameObject* root) {
    auto* box = root->AddComponent<eng::BoxCollider2D>();
    box->size = {16.0f, 16.0f};
    box->isTrigger = true;
    return box;
}

// The vehicle and the extra actors the field controller keeps: plain actors with the talk box, which stand in
// for a transport or a scripted figure and are no map character of their own.
void BuildStandInActor(eng::GameObject* root) {
    root->AddComponent<FieldProxyActor>();
    AddTalkBox(root);
}

// Until an appearance is set up, a character's four facing walks are looping clips of one frame without a
// sprite (the sample has no character sheets).
std::shared_ptr<SpriteClipTable> PlainWalks() {
    auto walks = std::make_shared<SpriteClipTable>();
    for (const char* name : {"down", "right", "left", "up"}) {
        SpriteClip clip;
        clip.name = name;
        clip.duration = 0.48f;
        clip.mode = 1;
        clip.frames.emplace_back();
        walks->clips.push_back(std::move(clip));
    }
    return walks;
}

void BuildActorMarker(eng::GameObject* root);

// A townsperson or other map character (map object types 6 and 17): the walking character with its body and
// twin renderer under a visual root, the plain walks, the marker above it, the copy of its sprites a record
// with the copy flag shows, and the talk box.
void BuildMapCharacter(eng::GameObject* root) {
    auto* character = root->AddComponent<FieldNpcActor>();
    eng::GameObject* visual = eng::GameObject::Create("Visual");
    visual->transform()->SetParent(root->transform(), false);
    character->visualRoot = visual;
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(visual->transform(), false);
    character->renderer = body->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* twin = eng::GameObject::Create("Twin");
    twin->transform()->SetParent(visual->transform(), false);
    character->twinRenderer = twin->AddComponent<eng::SpriteRenderer>();
    character->LoadMotionSet(PlainWalks(), nullptr);
    eng::GameObject* marker = eng::GameObject::Create("Marker");
    marker->transform()->SetParent(root->transform(), false);
    BuildActorMarker(marker);
    character->marker = marker->GetComponent<FieldActorMarker>();
    eng::GameObject* copyObject = eng::GameObject::Create("Copy");
    copyObject->transform()->SetParent(root->transform(), false);
    auto* copy = copyObject->AddComponent<FieldActorCopy>();
    eng::GameObject* copyRoot = eng::GameObject::Create("Root");
    copyRoot->transform()->SetParent(copyObject->transform(), false);
    copy->root = copyRoot;
    for (auto [name, slot] :
         {std::pair{"First", &copy->primarySprite}, std::pair{"Second", &copy->secondarySprite}}) {
        eng::GameObject* part = eng::GameObject::Create(name);
        part->transform()->SetParent(copyRoot->transform(), false);
        *slot = part->AddComponent<eng::SpriteRenderer>();
    }
    character->actorCopy = copy;
    // The talk box is also the collider its steps are resolved with.
    character->collider = AddTalkBox(root);
}

// The player: the walking character, turning with its steps, with a collider a little smaller than its tile
// so that it meets the townspeople it walks into.
void BuildPlayerActor(eng::GameObject* root) {
    auto* player = root->AddComponent<FieldPlayerActor>();
    // The visual's parent, which an offset zone shifts while the player stands in it, holds the body.
    eng::GameObject* visual = eng::GameObject::Create("Visual");
    visual->transform()->SetParent(root->transform(), false);
    player->visualRoot = visual;
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(visual->transform(), false);
    player->renderer = body->AddComponent<eng::SpriteRenderer>();
    player->LoadMotionSet(PlainWalks(), nullptr);
    player->collider = root->AddComponent<eng::BoxCollider2D>();
    player->collider->size = {14.0f, 14.0f};
}

// A map part's object layer: the named and unnamed parts draw with two renderers, the single object with
// one (the map object factory's prefab slots 0, 1 and 2).
void BuildObjectLayer(eng::GameObject* root, int renderers) {
    auto* view = root->AddComponent<MapObjectLayerView>();
    for (int i = 0; i < renderers; ++i) {
        eng::GameObject* child = eng::GameObject::Create("Part" + std::to_string(i));
        child->transform()->SetParent(root->transform(), false);
        view->renderers.emplace_back(child->AddComponent<eng::MeshRenderer>());
    }
}

void BuildActorView(eng::GameObject* root) {
    root->AddComponent<FieldActorView>();
}

void BuildMapObject(eng::GameObject* root) {
    root->AddComponent<MapObjectComponent>();
}

// The marker above a field object: its animator (one controller per marker kind, 0 to 5; kind 0 is never
// played), the body that draws it and the emphasis animator on the body, off until an emphasis runs.
void BuildActorMarker(eng::GameObject* root) {
    auto* marker = root->AddComponent<FieldActorMarker>();
    marker->animator = root->AddComponent<eng::Animator>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    marker->renderer = body->AddComponent<eng::SpriteRenderer>();
    marker->emphasisAnimator = body->AddComponent<eng::Animator>();
    marker->emphasisAnimator->set_enabled(false);
    for (int kind = 0; kind <= 5; ++kind)
        marker->controllers.emplace_back(
            eng::AnimatorController::Create("marker_kind_" + std::to_string(kind)));
}

// A map render effect: its kind is the letter of its name (render_effect_a is kind 0, ... _d kind 3).
eng::PrefabCatalog::Builder RenderEffectBuilderOf(char letter) {
    return [letter](eng::GameObject* root) { root->AddComponent<MapRenderEffect>()->kind = letter - 'a'; };
}

void BuildSpriteMapObject(eng::GameObject* root) {
    root->AddComponent<MapObjectComponent>();
    eng::GameObject* picture = eng::GameObject::Create("Sprite");
    picture->transform()->SetParent(root->transform(), false);
    auto* renderer = picture->AddComponent<eng::SpriteRenderer>();
    renderer->set_sharedMaterial(eng::Material::Create("Sprites/Default", "MapObjectSprite"));
}

// The battle result window and its list's two rows.
eng::PrefabCatalog::Builder ResultBuilderOf(const std::string& group, const std::string& key) {
    if (group == ResultWindowHost::kPrefabGroup && key == ResultWindowHost::kPrefabKey)
        return ResultWindowPrefab::BuildWindow;
    if (group == title::ResultListPanel::kRowGroup && key == title::ResultListPanel::kGainedRowKey)
        return ResultWindowPrefab::BuildGainedEntryRow;
    if (group == title::ResultListPanel::kRowGroup && key == title::ResultListPanel::kGrowthRowKey)
        return ResultWindowPrefab::BuildGrowthTextRow;
    return nullptr;
}

eng::PrefabCatalog::Builder FieldBuilderOf(const std::string& name) {
    if (name == "map_root")
        return BuildMapRoot;
    if (name == "cursor_actor")
        return BuildPlayerActor;
    if (name == "actor")
        return BuildMapCharacter;
    if (name == "factory_a" || name == "factory_b")
        return BuildStandInActor;
    if (name == "actor_view")
        return BuildActorView;
    if (name == "map_object_5")
        return BuildSpriteMapObject;
    if (name == "marker")
        return BuildActorMarker;
    if (name.starts_with("map_object_"))
        return BuildMapObject;
    if (name.starts_with("render_effect_") && name.size() == 15)
        return RenderEffectBuilderOf(name.back());
    if (name == "map_layer_0" || name == "map_layer_1")
        return [](eng::GameObject* root) { BuildObjectLayer(root, 2); };
    if (name == "map_layer_2")
        return [](eng::GameObject* root) { BuildObjectLayer(root, 1); };
    return BuildPanel;
}
// A unit view of type V with its body and shadow renderers and its status marker. The body's strip goes to
// its mesh filter; its overlay lists hold the sample's three overlay sizes for every kind.
template <class V>
void BuildUnitView(eng::GameObject* root) {
    auto* view = root->AddComponent<V>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    body->AddComponent<eng::MeshFilter>();
    view->body = body->AddComponent<BattleSpriteRenderer>();
    for (std::vector<eng::Ref<eng::Texture2D>>& list : view->body->overlayTextures)
        for (const std::int32_t size : {64, 128, 256})
            list.emplace_back(eng::Texture2D::Create(size, size));
    eng::GameObject* shadow = eng::GameObject::Create("Shadow");
    shadow->transform()->SetParent(root->transform(), false);
    view->shadow = shadow->AddComponent<BattleSpriteRenderer>();
    // The status marker over the unit (8 by 8), hidden until a condition marks the unit.
    eng::GameObject* marker = eng::GameObject::Create("StatusMarker");
    marker->transform()->SetParent(root->transform(), false);
    view->statusMarker = marker->AddComponent<StatusMarker>();
    view->statusMarker->renderer = marker->AddComponent<eng::SpriteRenderer>();
    view->statusMarker->defaultSprite = eng::Sprite::Create("status_marker", eng::Rect(0, 0, 8, 8));
    view->statusMarker->ResetSprite();
    marker->SetActive(false);
}

void BuildBattleMarker(eng::GameObject* root) {
    root->AddComponent<BattleMarker>();
}

// The countdown over a unit: three digit slots (the countdowns start at 70 at most in the sample) and the
// sprites of the characters 0 to 9 and '-', 6 by 8 each.
void BuildCountdownDigits(eng::GameObject* root) {
    constexpr int kSlots = 3;
    constexpr float kDigitWidth = 6.0f;
    constexpr float kDigitHeight = 8.0f;
    auto* digits = root->AddComponent<UnitCountdownDigits>();
    for (const char character : std::string("0123456789-"))
        digits->digitSprites.push_back(
            eng::Sprite::Create(std::string(UnitCountdownDigits::kDigitSpritePrefix) + character,
                                eng::Rect(0, 0, kDigitWidth, kDigitHeight)));
    for (int slot = 0; slot < kSlots; ++slot) {
        eng::GameObject* child = eng::GameObject::Create("digit " + std::to_string(slot));
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<eng::SpriteRenderer>();
    }
}

void BuildInfoPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<InfoPanel>();
    panel->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    panel->content = UiChild(root, "Content");
    eng::Ref<eng::GameObject>* templates[] = {&panel->headingTemplate, &panel->itemTemplate,
                                              &panel->paragraphTemplate};
    const char* names[] = {"HeadingTemplate", "ItemTemplate", "ParagraphTemplate"};
    for (int kind = 0; kind < 3; ++kind) {
        eng::GameObject* entry = UiChild(root, names[kind]);
        entry->AddComponent<eng::Text>();
        entry->SetActive(false);
        *templates[kind] = entry;
    }
}

// The number popup's bounce, the state its animator starts in.
constexpr const char* kNumberPopupBounceState = "bounce";

// A popup over a battle unit with its digits label.
template <class Popup>
void BuildBattlePopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<Popup>();
    popup->label = UiChild(root, "Digits")->AddComponent<eng::Text>();
}

// The number over a battle unit: five digit slots (UI images with the popup's digit material), the digit
// sprites `popup_digit_0` to `popup_digit_9` (the 16 by 16 cells of the font sprite `digits_<language>`) and
// an animator whose entry state is the half-second bounce, played once.
void BuildNumberPopup(eng::GameObject* root) {
    constexpr int kSlots = 5;
    constexpr float kCell = 16.0f;
    constexpr float kBounceSeconds = 0.5f;
    auto* animator = root->AddComponent<eng::Animator>();
    animator->DefineState(kNumberPopupBounceState, false, kBounceSeconds);
    auto* popup = root->AddComponent<DamageNumberPopup>();
    popup->entryState = kNumberPopupBounceState;
    popup->digitMaterial = eng::Material::Create("UI/Default", "popup_digits");
    for (int digit = 0; digit < 10; ++digit)
        popup->digitSprites.push_back(
            eng::Sprite::Create(std::string(DamageNumberPopup::kDigitSpritePrefix) + std::to_string(digit),
                                eng::Rect(kCell * static_cast<float>(digit), 0, kCell, kCell)));
    eng::GameObject* digits = UiChild(root, "Digits");
    popup->digitsRoot = digits;
    for (int slot = 0; slot < kSlots; ++slot) {
        eng::GameObject* child = UiChild(digits, "Digit" + std::to_string(slot));
        child->AddComponent<eng::Image>()->set_material(popup->digitMaterial.get());
        child->SetActive(false);
    }
}

eng::PrefabCatalog::Builder BattleBuilderOf(const std::string& group, const std::string& name) {
    if (group == BattlePopupSpawner::kPopupGroup && name == BattlePopupSpawner::kNumberPopupName)
        return BuildNumberPopup;
    if (group == BattlePopupSpawner::kPopupGroup && name == BattlePopupSpawner::kLabelPopupName)
        return BuildBattlePopup<BattleLabelPopup>;
    if (group == BattleObjectSpawner::kPrefabGroup && name == BattleObjectSpawner::kPartyViewName)
        return BuildUnitView<PartyUnitView>;
    if (group == BattleObjectSpawner::kPrefabGroup && name == BattleObjectSpawner::kEnemyViewName)
        return BuildUnitView<EnemyUnitView>;
    if (group == BattleMarkerSet::kPrefabGroup && name == BattleMarkerSet::kPrefabName)
        return BuildBattleMarker;
    if (group == CountdownConditionBehaviour::kDisplayGroup &&
        name == CountdownConditionBehaviour::kDisplayName)
        return BuildCountdownDigits;
    return BuildPanel;
}
}  // namespace

void SamplePrefabs::RegisterNamed(const NameMapTable& names) {
    // The interface's prefabs are copied from the loaded prefab (the title scene takes its menu, the menus
    // their frame, pages and command lists, the battle its result window, by eng::Instantiate), so their
    // components' copiers go beside their recipes.
    RegisterTitlePrefabCopiers();
    RegisterGroupedTitlePrefabCopiers();
    SampleTitleLauncher::RegisterCopier();
    RegisterPanelPrefabCopiers();
    RegisterOptionListCopiers();
    RegisterMenuFramePrefabCopiers();
    RegisterMemberCommandPrefabCopiers();
    RegisterResultPrefabCopiers();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const eng::AssetStore& store = eng::Engine::Current().assets();
    RegisterCaptionPanel(registry, store);
    SampleOverlayPrefabs::Register();
    SampleContinuePrefabs::Register();
    SampleStatsPrefab::Register();
    SamplePartySplitPrefab::Register();
    const NameMapTable::Table& prefabs = names.prefabNames();
    for (std::size_t place = 0; place < prefabs.size(); ++place) {
        const auto& [group, entries] = prefabs[place];
        for (std::size_t key = 0; key < entries.size(); ++key) {
            std::string address;
            try {
                address = registry.GetAddress(group, entries[key].second);
            } catch (const FileNotFoundException&) {
                continue;  // the start-up set reports it
            }
            if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
                store.Exists(address + ".json"))
                continue;
            if (eng::PrefabCatalog::Builder menu = FieldMenuBuilderOf(group, entries[key].first))
                eng::PrefabCatalog::Register(address, std::move(menu));
            else if (place == kSystemGroup && key < 2)
                eng::PrefabCatalog::Register(address, BuildCursor);
            else if (place == kTitleGroup && InterfaceFamily::UsesGroupedTitle())
                eng::PrefabCatalog::Register(address, SampleGroupedTitlePrefabs::BuildMenu);
            else if (place == kTitleGroup)
                eng::PrefabCatalog::Register(address, BuildTitleMenu);
            else if (eng::PrefabCatalog::Builder part =
                         SampleGroupedTitlePrefabs::PartBuilderOf(group, entries[key].first))
                eng::PrefabCatalog::Register(address, std::move(part));
            else if (eng::PrefabCatalog::Builder result = ResultBuilderOf(group, entries[key].first))
                eng::PrefabCatalog::Register(address, std::move(result));
            else if (group == EntryListPanel::kRowGroup && entries[key].first == EntryListPanel::kRowKey)
                eng::PrefabCatalog::Register(address, EntryRow::Build);
            else if (group == SlotEntryListPanel::kRowGroup &&
                     entries[key].first == SlotEntryListPanel::kRowKey)
                eng::PrefabCatalog::Register(address, SlotEntryRow::Build);
            else if (group == RecordIconPanel::kIconSetGroup &&
                     entries[key].first == RecordIconPanel::kIconSetKey)
                eng::PrefabCatalog::Register(address, SampleAreaMapPrefabs::BuildIconSet);
            else
                eng::PrefabCatalog::Register(address, BuildPanel);
        }
    }
}

namespace {
// The viewer screens' prefabs (the viewer asset table's lists): plain roots until those screens come.
// The save slot dialog a save point asks in, under the name the name map gives it.
void RegisterSavePointDialog(const ObjectRegistry& registry, const eng::AssetStore& store) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(SavePointPanel::kDetailGroup,
                                                                               SavePointPanel::kDetailKey);
    if (name.empty() || !registry.Contains(SavePointPanel::kDetailGroup, name))
        return;
    const std::string address = registry.GetAddress(SavePointPanel::kDetailGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
        !store.Exists(address + ".json"))
        eng::PrefabCatalog::Register(address, SampleSavePointPrefab::BuildDialog);
}

void RegisterViewerPrefabs(const ObjectRegistry& registry, const eng::AssetStore& store) {
    for (const auto& [group, names] : AssetNameListTableB::Instance().PrefabLists().groups())
        for (const std::string& name : names) {
            if (!registry.Contains(group, name))
                continue;
            const std::string address = registry.GetAddress(group, name);
            if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
                store.Exists(address + ".json"))
                continue;
            eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
        }
}
}  // namespace

void SamplePrefabs::BuildButtonPopup(eng::GameObject* root) {
    auto* popup = root->AddComponent<ButtonPopup>();
    eng::GameObject* messageObject = UiChild(root, "Message");
    auto* message = messageObject->AddComponent<IconLabelView>();
    message->label = UiChild(messageObject, "Text")->AddComponent<eng::Text>();
    message->icon = UiChild(messageObject, "Icon")->AddComponent<eng::Image>();
    popup->message = message;
    popup->caption = UiChild(root, "Caption")->AddComponent<eng::Text>();
    popup->subCaption = UiChild(root, "SubCaption")->AddComponent<eng::Text>();
    // The two answers stand side by side on the screen's lower middle, each with a face that takes the
    // pointer (its label lets the click through to it).
    popup->firstButton = BuildButton(root, "FirstButton");
    popup->secondButton = BuildButton(root, "SecondButton");
    const std::pair<LabeledButton*, float> answers[] = {{popup->firstButton.get(), kPopupFirstX},
                                                        {popup->secondButton.get(), kPopupSecondX}};
    for (const auto& [answer, x] : answers) {
        eng::GameObject* object = answer->gameObject();
        PlaceUiObject(object, x, kPopupButtonY, kPopupButtonWidth, kPopupButtonHeight);
        object->AddComponent<eng::Image>();
        answer->label->set_raycastTarget(false);
    }
}

void SamplePrefabs::RegisterParts() {
    SampleNoticePrefab::Register();
    SampleCutscenePrefabs::Register();
    GallerySetScenes::RegisterPrefabs();
    SampleCataloguePrefabs::Register();
    SampleCloudPrefabs::Register();
    SmallSceneRoots::RegisterPrefabs();
    SampleAreaMapSettings::Apply();
    RegisterAreaMapPrefabCopiers();
    SampleAreaMapPrefabs::Register();
    FieldHudSettings::Apply();
    SampleHudPrefabs::Register();
    SampleTouchPointerPrefab::Register();
    SampleTimeLimitPrefabs::Register();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const eng::AssetStore& store = eng::Engine::Current().assets();
    RegisterCaptionPanel(registry, store);
    SampleOverlayPrefabs::Register();
    SampleContinuePrefabs::Register();
    SampleStatsPrefab::Register();
    SamplePartySplitPrefab::Register();
    RegisterSavePointDialog(registry, store);
    SampleMusicPlayerPrefabs::Register();
    RegisterViewerPrefabs(registry, store);
    // The popup managers' prefabs, every name of their registry group.
    owned::RegisterOwnedPrefabCopiers();
    RegisterMenuFramePrefabCopiers();
    for (const std::string& name : registry.GetAllInGroup(PickListManager::kGroup)) {
        const std::string address = registry.GetAddress(PickListManager::kGroup, name);
        eng::PrefabCatalog::Builder builder = PopupPanelBuilderOf(PickListManager::kGroup, name);
        if (builder && !address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address))
            eng::PrefabCatalog::Register(address, std::move(builder));
    }
    // The scene layer's lines display.
    eng::ComponentCopiers::RegisterParts<LinesDisplay>({}, &LinesDisplay::label);
    if (registry.Contains(LinesDisplayHost::kGroup, LinesDisplayHost::kPrefabName)) {
        const std::string address =
            registry.GetAddress(LinesDisplayHost::kGroup, LinesDisplayHost::kPrefabName);
        if (!eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
            !store.Exists(address + ".json"))
            eng::PrefabCatalog::Register(address, [](eng::GameObject* root) {
                root->AddComponent<LinesDisplay>()->label = UiChild(root, "Lines")->AddComponent<eng::Text>();
            });
    }
    // The information panel: its canvas group, its content and a hidden labelled template per entry kind.
    eng::ComponentCopiers::RegisterParts<InfoPanel>({}, &InfoPanel::canvasGroup, &InfoPanel::content,
                                                    &InfoPanel::headingTemplate, &InfoPanel::itemTemplate,
                                                    &InfoPanel::paragraphTemplate);
    if (registry.Contains(InfoPanelHost::kDefaultGroup, InfoPanelHost::kPanelName)) {
        const std::string address =
            registry.GetAddress(InfoPanelHost::kDefaultGroup, InfoPanelHost::kPanelName);
        if (!eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
            !store.Exists(address + ".json"))
            eng::PrefabCatalog::Register(address, BuildInfoPanel);
    }
    // The rename screen's name panel: its labels, field and buttons are its own.
    eng::ComponentCopiers::RegisterParts<NameEntryPopup>(
        {}, &NameEntryPopup::title, &NameEntryPopup::input, &NameEntryPopup::characterDisplay,
        &NameEntryPopup::confirmButton, &NameEntryPopup::emptyIndicator, &NameEntryPopup::message,
        &NameEntryPopup::caption, &NameEntryPopup::suggestButton, &NameEntryPopup::textInputButton,
        &NameEntryPopup::cancelButton);
    const std::pair<const char*, eng::PrefabCatalog::Builder> parts[] = {
        {"ButtonPopup", SamplePrefabs::BuildButtonPopup},
        {"ChoicePopup", BuildChoicePopup},
        {"TextEntryPopup", BuildTextEntryPopup},
        {"NameEntryPopup", BuildNameEntryPopup}};
    for (const auto& [name, builder] : parts) {
        std::string address;
        try {
            address = registry.GetAddress(PrefabFactory::kAssetGroup, name);
        } catch (const FileNotFoundException&) {
            continue;  // the factory's start-up reports it
        }
        if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
            store.Exists(address + ".json"))
            continue;
        eng::PrefabCatalog::Register(address, builder);
    }
}

eng::PrefabCatalog::Builder SamplePrefabs::EntryEffectBuilderOf(const std::string& name) {
    // The short entry shows its animation once and hides; the veil shows no sprite, only its animator runs;
    // the chime can signal the battle it waits for; the sparks shrink and fade what they work on; the mirror
    // holds a copy of the leader's figure; the shadow a copy of the actor linked to it.
    static const std::pair<std::string_view, void (*)(eng::GameObject*)> kKinds[] = {
        {FieldEffectDirector::kShortEntryName, &OnceSpriteEffect::BuildPrefab},
        {kVeilEntryName, &AnimatorEffect::BuildPrefab},
        {kChimeEntryName, &SignalEffect::BuildPrefab},
        {kSparksEntryName, &ParticleEffect::BuildPrefab},
        {kMirrorEntryName, &ActorCopyEffect::BuildPrefab},
        {kShadowEntryName, &LinkedActorEffect::BuildPrefab}};
    for (const auto& [kind, builder] : kKinds)
        if (name == kind)
            return builder;
    return &SpriteEffect::BuildPrefab;
}

void SamplePrefabs::RegisterField() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const eng::AssetStore& store = eng::Engine::Current().assets();
    for (const auto& [group, name] : FieldMapBuilder::PrefabNames()) {
        std::string address;
        try {
            address = registry.GetAddress(group, name);
        } catch (const FileNotFoundException&) {
            continue;  // the map builder names the prefab it misses
        }
        if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
            store.Exists(address + ".json"))
            continue;
        eng::PrefabCatalog::Register(address, FieldBuilderOf(name));
    }
    // The map filters and the filter material's holder.
    const eng::PrefabCatalog::Builder filterBuilders[] = {
        FieldFilterPrefabs::BuildColorFilter, FieldFilterPrefabs::BuildShaderQuad,
        FieldFilterPrefabs::BuildRenderFilter, FieldFilterPrefabs::BuildOverlay,
        FieldFilterPrefabs::BuildFilterMaterial};
    if (registry.HasGroup(FieldMapBuilder::kFilterGroup))
        for (std::size_t role = 0; role < FieldMapBuilder::FilterPrefabNames().size(); ++role) {
            const char* name = FieldMapBuilder::FilterPrefabNames()[role];
            if (!registry.Contains(FieldMapBuilder::kFilterGroup, name))
                continue;  // the map builder names the prefab it misses
            const std::string address = registry.GetAddress(FieldMapBuilder::kFilterGroup, name);
            if (!address.empty() && !eng::PrefabCatalog::Contains(address))
                eng::PrefabCatalog::Register(address, filterBuilders[role]);
        }
    // The entry effects: each of its kind by its name, a plain sprite effect for any other name.
    for (const std::string& name : registry.GetAllInGroup(FieldEffect::GetGroupName())) {
        const std::string address = registry.GetAddress(FieldEffect::GetGroupName(), name);
        if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
            store.Exists(address + ".json"))
            continue;
        eng::PrefabCatalog::Register(address, EntryEffectBuilderOf(name));
    }
}

void SamplePrefabs::RegisterBattle() {
    RegisterBattlePopupCopiers();
    // The effect tracks' player classes, before any effect is built.
    EffectPlayerKinds::RegisterPlayers();
    // The battle effects, each described by its effect file.
    constexpr const char* kEffectGroup = "battle_effect";
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const eng::AssetStore& store = eng::Engine::Current().assets();
    for (const std::string& group : registry.GetGroupNames()) {
        if (!group.starts_with("battle_"))
            continue;
        for (const std::string& name : registry.GetAllInGroup(group)) {
            const std::string address = registry.GetAddress(group, name);
            // The battle effects, and a condition's effect asset (an `asset` row's group, whose
            // `condition_effect` entry is an effect file).
            if (group == kEffectGroup ||
                (!address.empty() && store.Exists(address + EffectPrefabFile::kExtension))) {
                // An effect file that does not read is refused with its error; the others still register.
                try {
                    EffectPrefabFile::Register(store, address);
                } catch (const eng::Exception& error) {
                    Log::Instance().Write(LogLevel::General, std::string("Battle effects: ") + error.what());
                }
                continue;
            }
            if (address.empty() || eng::PrefabCatalog::Contains(address) || store.Exists(address) ||
                store.Exists(address + ".json") || store.Exists(address + ".sprite.json"))
                continue;
            eng::PrefabCatalog::Register(address, BattleBuilderOf(group, name));
        }
    }
}

void SamplePrefabs::AddChoiceOptions(eng::GameObject* root, std::vector<eng::Ref<ChoiceOption>>& options) {
    for (const char* name : {"FirstOption", "SecondOption"}) {
        eng::GameObject* object = UiChild(root, name);
        auto* option = object->AddComponent<ChoiceOption>();
        option->label = UiChild(object, "Label")->AddComponent<eng::Text>();
        option->clickTarget = object->AddComponent<eng::Button>();
        option->cursorAnchor = UiChild(object, "CursorAnchor");
        options.emplace_back(option);
    }
}

}  // namespace game
