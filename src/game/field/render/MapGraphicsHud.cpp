// The field HUD's windows, layout, modes, icons, buttons and flags.
#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/GraphicToggle.h"
#include "game/field/render/MapGraphics.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/IHudEventSource.h"
#include "game/ui/managers/SwitchToggle.h"

namespace game {

namespace {

// VScalar is the highest kind a flag may name, so the count is its value plus one. A kind added
// after it in the enum would be refused by TryDecodeFlag until this constant moves with it.
constexpr std::int32_t kFlagSlotCount = static_cast<std::int32_t>(ScriptVariableKind::VScalar) + 1;

// The loaded prefab of the pair, or null (logged naming it) when it did not load.
eng::GameObject* HudPrefab(const std::pair<std::string, std::string>& pair) {
    eng::GameObject* prefab = nullptr;
    // The checks run left to right and stop at the first that fails, so the loader and the group
    // are not touched before they are known to exist.
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().HasStore() &&
        ObjectRegistry::Instance().HasGroup(pair.first)) {
        // A failed lookup ends in the same null as a missing group. One log line then covers both
        // cases, and Initialize carries on with its other windows.
        try {
            prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(pair.first, pair.second);
        } catch (const eng::Exception&) {
            prefab = nullptr;
        }
    }
    if (prefab == nullptr)
        eng::Debug::LogError(fmt::format("MapGraphics: the prefab {}/{} is not loaded; its window is skipped",
                                         pair.first, pair.second));
    return prefab;
}

// The prefab made under the parent and its window component of type T; null (logged naming the prefab)
// when the prefab is missing or carries no such component.
template <class T>
T* BuildHudWindow(const MapGraphics::NameList& list, std::size_t at, eng::Transform* parent) {
    // A list shorter than the index gives null without a log entry, unlike a prefab that is listed
    // but not loaded.
    if (at >= list.size())
        return nullptr;
    eng::GameObject* prefab = HudPrefab(list[at]);
    if (prefab == nullptr)
        return nullptr;
    eng::GameObject* made = eng::Instantiate(prefab, parent, false);
    T* window = made->GetComponent<T>();
    if (window == nullptr)
        eng::Debug::LogError(fmt::format("MapGraphics: the prefab {}/{} has no {}; its window is skipped",
                                         list[at].first, list[at].second,
                                         eng::detail::DemangledName(typeid(T))));
    return window;
}

// Takes null, and leaves an object alone when it is already in the wanted state, so repeated calls
// do not switch it again.
void SetActiveIfChanged(eng::GameObject* object, bool on) {
    if (object != nullptr && object->activeSelf() != on)
        object->SetActive(on);
}

// The name of the target's current sprite; empty without one.
std::string IconTargetName(const eng::SpriteRenderer& target) {
    const eng::Sprite* sprite = target.sprite();
    return sprite != nullptr ? sprite->name() : std::string();
}

}  // namespace

// --- set-up, windows, layout and teardown ---

void MapGraphics::Setup() {
    present_ = true;
    mapCameraTexture_ = nullptr;
    // Keeps the texture the map camera draws into, which Initialize copies the format of and
    // Teardown puts back. Setup therefore has to run before Initialize, while the camera still has
    // its own texture. The size test is strict because the index counts from zero: camera 13 needs
    // at least 14 entries.
    if (CameraManager::HasInstance() && CameraManager::Instance() != nullptr &&
        CameraManager::Instance()->cameras.size() > static_cast<std::size_t>(kMapCameraIndex))
        if (eng::Camera* camera = CameraManager::Instance()->GetCamera(kMapCameraIndex).get())
            mapCameraTexture_ = camera->targetTexture();
    ready_ = false;
    SetActiveIfChanged(hudObject2.get(), false);
    if (minimapWindow)
        minimapWindow->Hide();
    ResetTrackers();
    mapState_ = MapState{};
    DropMarkerSet();
    menuOpen_ = false;
}

// Builds the HUD piece by piece, and a piece whose prefab is missing is skipped rather than
// stopping the rest. Without a layout, the windows are placed under the HUD's own transform.
void MapGraphics::Initialize() {
    // 1. The icon set, from the registry's icon-set prefab.
    if (!iconSet && ObjectRegistry::Instance().HasStore()) {
        const RegistryGroup* group = ObjectRegistry::Instance().GetGroup(kIconSetGroup);
        const std::string* address = group != nullptr ? group->Find(kIconSetName) : nullptr;
        // An address that is not registered, or a prefab that does not load, leaves the icon set
        // empty; the HUD then runs with no icon table.
        if (address != nullptr)
            if (eng::GameObject* prefab = eng::Engine::Current().assets().LoadPrefab(*address))
                iconSet = eng::Instantiate(prefab, transform(), false)->GetComponent<SpriteIconSet>();
    }
    if (iconSet) {
        iconSet->Build();
        // The key is the name of the sprite seen on an icon target, and the value is the atlas
        // sprite to show for it. Clearing first keeps sprites of an earlier atlas out; without an
        // atlas the table stays empty and lookups give null.
        iconTable.clear();
        if (iconSet->atlas)
            for (const auto& [name, sprite] : settings.iconNames)
                iconTable[name] = iconSet->atlas->GetSprite(sprite);
    }
    FieldHudLayout* layout = layoutRoot.get();
    // 2. The minimap window.
    // It is made inside a screen-space holder of its own, which the layout places (a prefab's root need
    // not be a rect transform).
    eng::GameObject* holder = eng::GameObject::CreateUI("MinimapWindow");
    holder->transform()->SetParent(
        layout != nullptr && layout->minimapParent ? layout->minimapParent.get() : transform(), false);
    // ApplyLayout moves this holder in place of the minimap. It exists even when the minimap
    // prefab turns out to be missing.
    minimapHolder_ = holder->transform();
    // The prefab list is read by position, not by name: 0 is the map window, 1 the area panel, 2
    // and 3 the third and fourth windows, and 4 the minimap. Reordering the list would build the
    // wrong component from a prefab.
    if (MapMarkerOverlay* minimap = BuildHudWindow<MapMarkerOverlay>(prefabList, 4, holder->transform())) {
        minimapWindow = minimap;
        minimapWindow->Setup(iconSet.get());
    }
    // 3. The layout option is on once user data exists (it always does while the field runs).
    ConfigManager::Instance().SetSwitch6(true);
    // 4. The map window, drawing camera 13's picture into the HUD's own texture.
    eng::Transform* container = layout != nullptr && layout->mapWindowContainer
                                    ? layout->mapWindowContainer->transform()
                                    : transform();
    if (MiniMapView* map = BuildHudWindow<MiniMapView>(prefabList, 0, container)) {
        mapWindow = map;
        // The new texture takes its format from the captured one, which stays untouched for
        // Teardown. A captured texture also means Setup found the camera, so the camera is fetched
        // here without another check. With nothing captured, the map window exists but gets no
        // Setup call.
        if (eng::RenderTexture* kept = mapCameraTexture_.get()) {
            ownMapTexture_ = eng::RenderTexture::Create(kept->descriptor(), kept->name() + kMapTextureSuffix);
            CameraManager::Instance()->GetCamera(kMapCameraIndex)->set_targetTexture(ownMapTexture_.get());
            mapWindow->Setup(nullptr, ownMapTexture_.get());
        }
    }
    // 5. The area panel and the third and fourth windows.
    const auto parentOr = [this](const eng::Ref<eng::Transform>& parent) {
        // A parent left unset in the layout falls back to the HUD's own transform.
        return parent ? parent.get() : transform();
    };
    eng::Transform* areaParent = layout != nullptr ? parentOr(layout->areaPanelParent) : transform();
    if (HudWindow* panel = BuildHudWindow<HudWindow>(prefabList, 1, areaParent)) {
        areaPanel = panel;
        areaPanel->Initialize();
        // Goes through ShowAreaPanel so that areaPanelActive_ agrees with the hidden panel.
        ShowAreaPanel(false);
    }
    if (HudWindow* third = BuildHudWindow<HudWindow>(
            prefabList, 2, layout != nullptr ? parentOr(layout->thirdWindowParent) : transform())) {
        thirdWindow = third;
        thirdWindow->Initialize();
    }
    if (HudWindow* fourth = BuildHudWindow<HudWindow>(
            prefabList, 3, layout != nullptr ? parentOr(layout->fourthWindowParent) : transform())) {
        fourthWindow = fourth;
        fourthWindow->Initialize();
    }
    // Asks the rule once at the start. If fourthWindowRule is set later, the window stays hidden
    // until the next refresh.
    RefreshFourthWindow();
}

// Chooses between the two anchors of each pair in ApplyLayout: true takes the first, false the
// second. Initialize switches it on.
bool MapGraphics::LayoutOption() {
    return ConfigManager::Instance().GetSwitch6();
}

// Copies the anchors and pivot only; position and size are not written here. Both transforms must
// be rect transforms. Null fails the cast as well, so it throws too, with "(none)" as the name.
void MapGraphics::CopyAnchors(eng::Transform* window, eng::Transform* anchor) {
    auto* target = dynamic_cast<eng::RectTransform*>(window);
    auto* source = dynamic_cast<eng::RectTransform*>(anchor);
    if (target == nullptr || source == nullptr) {
        // When both are wrong, the message names the window.
        const eng::Transform* wrong = target == nullptr ? window : anchor;
        throw eng::InvalidOperationException(
            fmt::format("MapGraphics: '{}' is not a rect transform, so the HUD cannot copy its anchors",
                        wrong != nullptr ? wrong->gameObject()->name() : std::string("(none)")));
    }
    target->set_anchorMin(source->anchorMin());
    target->set_anchorMax(source->anchorMax());
    target->set_pivot(source->pivot());
}

void MapGraphics::ApplyLayout() {
    if (!layoutRoot)
        return;
    const bool first = LayoutOption();
    // The upper bound is included: slot 0 is the minimap and slots 1 to kWindowCount are the
    // numbered windows, so the layout's anchors need kWindowCount + 1 entries.
    for (std::size_t i = 0; i <= kWindowCount; ++i) {
        eng::Transform* window = nullptr;
        if (i == 0)
            window = minimapHolder_ ? minimapHolder_.get()
                                    : (minimapWindow ? minimapWindow->transform() : nullptr);
        else if (windows[i])
            window = windows[i]->transform();
        const auto& pair = layoutRoot->anchors[i];
        eng::Transform* anchor = first ? pair.first.get() : pair.second.get();
        // A window that was not made, or that has no anchor for this option, stays where it is.
        if (window == nullptr || anchor == nullptr)
            continue;
        // Anchors are relative to the parent, so the window goes under its new parent before they
        // are copied.
        window->SetParent(anchor, false);
        CopyAnchors(window, anchor);
        // The minimap is told its new anchor when it is a screen-space window itself.
        auto* anchorRect = dynamic_cast<eng::RectTransform*>(anchor);
        if (i == 0 && minimapWindow && anchorRect != nullptr &&
            dynamic_cast<eng::RectTransform*>(minimapWindow->transform()) != nullptr)
            minimapWindow->ApplyAnchorLayout(*anchorRect);
    }
}

void MapGraphics::Teardown() {
    // 1. Camera 13 gets its own texture back.
    if (ownMapTexture_) {
        // The camera is pointed back before the HUD's texture is destroyed; in the other order it
        // would be left drawing into a destroyed target. If the camera is already gone, the
        // texture is still destroyed.
        if (CameraManager::HasInstance() && CameraManager::Instance() != nullptr &&
            CameraManager::Instance()->cameras.size() > static_cast<std::size_t>(kMapCameraIndex))
            if (eng::Camera* camera = CameraManager::Instance()->GetCamera(kMapCameraIndex).get())
                camera->set_targetTexture(mapCameraTexture_.get());
        eng::Object::Destroy(ownMapTexture_.get());
        ownMapTexture_ = nullptr;
    }
    // 2. The trackers and the callbacks.
    ResetTrackers();
    enableQuery = nullptr;
    headingQuery = nullptr;
    flagAction = nullptr;
    plainAction = nullptr;
    for (SwitchToggle* toggle : {firstSwitch.get(), secondSwitch.get()})
        if (toggle != nullptr)
            toggle->onChanged.clear();
    // 3. The windows' content and the icon set.
    if (minimapWindow)
        minimapWindow->Release();
    // Release needs the reference, so it comes before the reference is dropped. The table is
    // emptied with the set because its sprites came from that set's atlas.
    if (iconSet)
        iconSet->Release();
    iconSet = nullptr;
    iconTable.clear();
    mapState_ = MapState{};
    DropMarkerSet();
    markerCount_ = 0;
    // 4. The prefabs go.
    if (AssetLoader::HasInstance() && AssetLoader::Instance() != nullptr &&
        ObjectRegistry::Instance().HasStore())
        for (const auto& [group, name] : prefabList)
            if (ObjectRegistry::Instance().HasGroup(group))
                AssetLoader::Instance()->UnloadByName(group, name);
    present_ = false;
    loadRequests_.clear();
    ready_ = false;
}

// --- flags ---

bool MapGraphics::TryDecodeFlag(std::int32_t id, std::int32_t offset, ScriptVariableKind& kind,
                                std::int32_t& index) {
    // Negative ids are refused before the arithmetic, since C++ division and remainder would carry
    // the sign into the index. On any refusal, kind and index are left unwritten.
    if (id < 0)
        return false;
    // Each kind covers 256 ids, and the offset shifts the kind. Id 517 with offset 1 gives 1 + 517
    // / 256 = 3 as the slot and 517 % 256 = 5 as the index. The sum is 64-bit so that a large
    // offset cannot overflow it.
    const std::int64_t slot = static_cast<std::int64_t>(offset) + id / 256;
    // A negative offset can push the slot below zero: id 517 with offset -3 gives -1.
    if (slot < 0 || slot >= kFlagSlotCount)
        return false;
    kind = static_cast<ScriptVariableKind>(slot);
    index = id % 256;
    return true;
}

bool MapGraphics::IsFlagSet(std::int32_t id, std::int32_t offset) {
    // A negative id reads as a flag that is not set. This test must come before the decode, which
    // refuses negative ids too and would turn them into the exception meant for ids beyond the
    // last kind.
    if (id < 0)
        return false;
    ScriptVariableKind kind{};
    std::int32_t index = 0;
    if (!TryDecodeFlag(id, offset, kind, index))
        throw eng::ArgumentException(
            fmt::format("MapGraphics: the flag id names no script variable kind: {}", id));
    return ScriptVariables::Instance().Get(kind, index) != 0;
}

// --- visibility and modes ---

void MapGraphics::SetVisible(bool visible) {
    visible_ = visible;
    // The large map's container and the minimap are opposites here: hiding the HUD turns the
    // container on.
    SetMapContainerActive(!visible);
    SetMinimapShown(visible);
}

void MapGraphics::SetMinimapShown(bool on) {
    if (minimapWindow)
        minimapWindow->SetVisible(on);
}

void MapGraphics::SetMapContainerActive(bool on) {
    if (layoutRoot && layoutRoot->mapWindowContainer)
        layoutRoot->mapWindowContainer->SetActive(on);
}

// Flips the container alone. After SetVisible(true) a toggle shows it with the minimap still on,
// and visible_ does not change.
void MapGraphics::ToggleMapContainer() {
    if (layoutRoot && layoutRoot->mapWindowContainer)
        layoutRoot->mapWindowContainer->SetActive(!layoutRoot->mapWindowContainer->activeSelf());
}

void MapGraphics::ApplyModeVisibility(std::int32_t mode) {
    if (!layoutRoot)
        return;
    // A mode outside the table throws from at(); a negative one does as well, because the cast
    // makes it a huge index. Without a layout the mode is not checked at all.
    const auto& row = settings.modeTable.at(static_cast<std::size_t>(mode));
    for (std::size_t part = 0; part < 3; ++part)
        if (eng::GameObject* object = layoutRoot->modeParts[part].get())
            object->SetActive(row[part]);
}

bool MapGraphics::SetHudMode(std::int32_t type) {
    // The rule is asked before the type is checked, so a type outside 0 to 2 still returns its
    // answer while leaving the HUD as it was. No rule counts as true.
    const bool rule = hudRule ? hudRule() : true;
    if (type < 0 || type > 2)
        return rule;
    hudMode_ = type;
    // Types 0 and 2 share one group of windows and type 1 has the other. The rule gates only
    // windows 1 and 9. Type 2 with a false rule shows windows 3 and 4, hides 1 and 9 to 12, and
    // puts window 5 in mode 1.
    const bool groupA = type != 1;
    ShowWindow(1, groupA && rule);
    ShowWindow(3, groupA);
    ShowWindow(4, groupA);
    ShowWindow(9, !groupA && rule);
    for (std::size_t window : {10u, 11u, 12u})
        ShowWindow(window, !groupA);
    if (groupA) {
        if (HudWindow* window5 = GetWindow(5))
            window5->SetMode(type == 2 ? 1 : 0);
    } else if (auto* window12 = dynamic_cast<CallbackWindow*>(GetWindow(12))) {
        // Window 12 starts from state 0 each time type 1 is chosen, even if type 1 was already in
        // force.
        window12->SetState(0);
    }
    return rule;
}

void MapGraphics::ShowDefaultHud() {
    if (layoutRoot)
        for (const eng::Ref<eng::GameObject>& part : layoutRoot->defaultParts)
            SetActiveIfChanged(part.get(), true);
    // Comes after the parts are switched on, because RefreshIcons passes over the second icon
    // while window 7 is inactive in the hierarchy.
    RefreshIcons();
}

void MapGraphics::HideDefaultHud() {
    if (layoutRoot)
        for (const eng::Ref<eng::GameObject>& part : layoutRoot->defaultParts)
            SetActiveIfChanged(part.get(), false);
}

void MapGraphics::BringMinimapToFront() {
    if (minimapWindow)
        minimapWindow->transform()->SetAsLastSibling();
}

void MapGraphics::CycleMinimapZoom() {
    if (minimapWindow)
        minimapWindow->NextZoom();
}

// --- windows ---

HudWindow* MapGraphics::GetWindow(std::size_t window) const {
    // Windows are numbered from 1. Zero, a number past the end and a window that was not set all
    // give null, which the callers here treat as nothing to do.
    return window >= 1 && window <= kWindowCount ? windows[window].get() : nullptr;
}

void MapGraphics::ShowWindow(std::size_t window, bool on) {
    if (HudWindow* shown = GetWindow(window))
        shown->SetShown(on);
}

void MapGraphics::ShowThirdWindow() {
    if (thirdWindow)
        thirdWindow->SetShown(true);
}

void MapGraphics::HideThirdWindow() {
    if (thirdWindow)
        thirdWindow->SetShown(false);
}

void MapGraphics::RefreshFourthWindow() {
    // With no rule set, the window is hidden.
    if (fourthWindow)
        fourthWindow->SetShown(fourthWindowRule && fourthWindowRule());
}

void MapGraphics::ShowAreaPanel(bool on) {
    // The state is recorded even when there is no panel to switch.
    areaPanelActive_ = on;
    if (areaPanel)
        areaPanel->gameObject()->SetActive(on);
}

void MapGraphics::SetWindowValue(std::size_t window, std::int32_t value) {
    // A number outside these four is a caller's mistake and throws, while an accepted number whose
    // window does not exist is ignored. SetWindowCallback and InvokeWindow draw the same line.
    if (window != 4 && window != 5 && window != 13 && window != 15)
        throw eng::ArgumentException(fmt::format("MapGraphics: window {} keeps no value", window));
    if (HudWindow* target = GetWindow(window))
        target->value = value;
}

void MapGraphics::SetWindowCallback(std::size_t window, std::function<void(bool)> callback) {
    if (window != 4 && window != 12)
        throw eng::ArgumentException(fmt::format("MapGraphics: window {} takes no callbacks", window));
    // The callback is dropped without a word when the window is absent or is not a CallbackWindow.
    if (auto* target = dynamic_cast<CallbackWindow*>(GetWindow(window)))
        target->AddCallback(std::move(callback));
}

void MapGraphics::SetWindowSprite(eng::Sprite* sprite) {
    if (HudWindow* window11 = GetWindow(11); window11 != nullptr && window11->image)
        window11->image->set_sprite(sprite);
}

void MapGraphics::InvokeWindow(std::size_t window, std::int32_t a, std::int32_t b) {
    if (window != 13 && window != 15)
        throw eng::ArgumentException(
            fmt::format("MapGraphics: window {} has no operation to invoke", window));
    if (HudWindow* target = GetWindow(window))
        target->Invoke(a, b);
}

bool MapGraphics::IsWindow8Enabled() const {
    const HudWindow* window8 = GetWindow(8);
    return window8 != nullptr && window8->enabled();
}

void MapGraphics::SetWindow8State(bool on) {
    if (HudWindow* window8 = GetWindow(8))
        window8->set_enabled(on);
}

bool MapGraphics::IsWindow6Enabled() const {
    const HudWindow* window6 = GetWindow(6);
    return window6 != nullptr && window6->enabled();
}

void MapGraphics::SetWindow6State(bool on) {
    HudWindow* window6 = GetWindow(6);
    if (window6 == nullptr || window6->enabled() == on)
        return;
    // The tint switches the window with its look; without one the window alone.
    if (window6Tint)
        window6Tint->SetEnabled(on);
    else
        window6->set_enabled(on);
}

bool MapGraphics::GetWindow6Value() const {
    return window6Tint && window6Tint->IsDimmed();
}

bool MapGraphics::IsWindow4Idle() const {
    const HudWindow* window4 = GetWindow(4);
    // A missing window counts as not idle, so false does not prove that window 4 is selected.
    return window4 != nullptr && !window4->IsSelected();
}

void MapGraphics::ShowExtraComponent(std::int32_t value) {
    if (!extraComponent)
        return;
    // The value goes in first, so the component already holds it when it is shown.
    extraComponent->value = value;
    extraComponent->SetShown(true);
}

void MapGraphics::HideExtraComponent() {
    if (extraComponent)
        extraComponent->SetShown(false);
}

void MapGraphics::SetObject1Active(bool on) {
    if (hudObject1)
        hudObject1->SetActive(on);
    // Runs for on and off alike, and without the object too. It lets button 6 be pressed again
    // after RequestMenu blocked it.
    menuOpen_ = false;
}

void MapGraphics::SetObject2Active(bool on) {
    if (hudObject2)
        hudObject2->SetActive(on);
}

void MapGraphics::RegisterWindow5Events(IHudEventSource& source) {
    auto* window5 = dynamic_cast<ModeWindow*>(GetWindow(5));
    if (window5 == nullptr)
        return;
    window5->Register(source);
    // The picture is read once, at registration, along with its flip. A source without a renderer
    // clears the sprite and the flip.
    const eng::SpriteRenderer* renderer = source.GetReportedRenderer();
    window5->SetSprite(renderer != nullptr ? renderer->sprite() : nullptr,
                       renderer != nullptr && renderer->flipX);
}

bool MapGraphics::ShowMapFor(IFieldMapInfo& map) {
    if (mapWindow) {
        // The size is set before the new content is attached. The method returns true even when
        // there is no map window.
        mapWindow->SetMapSize(map.GetWidth(), map.GetHeight());
        SetMapWindowContent(&map);
    }
    return true;
}

bool MapGraphics::ShowMapForList(const std::vector<IFieldMapInfo*>& maps) {
    if (maps.empty() || maps.front() == nullptr)
        throw eng::ArgumentException("MapGraphics: the map window was given no map to show");
    // Only the first map of the list is used. Its content is put in place and the container is
    // then hidden, so the map appears when the container is next switched on.
    ShowMapFor(*maps.front());
    SetMapContainerActive(false);
    return true;
}

void MapGraphics::SetMapWindowContent(IFieldMapInfo* map) {
    if (mapWindow)
        mapWindow->iconSource = map;
}

void MapGraphics::SetMinimapLoadRequest(AssetLoadRequest* request) {
    if (minimapWindow)
        minimapWindow->RequestBackground(request);
}

// --- icons ---

void MapGraphics::SetIconTarget(eng::SpriteRenderer* target) {
    // Stored before the image is checked, so a target given while the image is missing is still
    // there for RefreshIcons later.
    iconTarget1_ = target;
    if (!iconImage1)
        return;
    if (iconTarget1_) {
        const auto found = iconTable.find(IconTargetName(*iconTarget1_));
        iconImage1->gameObject()->SetActive(true);
        // A target whose sprite has no entry in the table leaves the image object active with a
        // null sprite; only a null target turns the object off.
        iconImage1->set_sprite(found != iconTable.end() ? found->second.get() : nullptr);
    } else {
        iconImage1->gameObject()->SetActive(false);
        iconImage1->set_sprite(nullptr);
    }
}

// Looks the icons up again from the sprites the targets show now. Unlike SetIconTarget, it does
// not switch the image objects on or off.
void MapGraphics::RefreshIcons() {
    const auto lookUp = [this](const eng::SpriteRenderer& target) -> eng::Sprite* {
        const auto found = iconTable.find(IconTargetName(target));
        return found != iconTable.end() ? found->second.get() : nullptr;
    };
    if (iconTarget1_ && iconImage1)
        iconImage1->set_sprite(lookUp(*iconTarget1_));
    HudWindow* window7 = GetWindow(7);
    if (window7 != nullptr && window7->gameObject()->activeInHierarchy() && window7->enabled() &&
        iconTarget2_ && iconImage2)
        iconImage2->set_sprite(lookUp(*iconTarget2_));
}

// --- buttons ---

void MapGraphics::PressButton(std::size_t button) {
    if (button == 8 || button == 9 || button >= kButtonCount)
        throw eng::ArgumentException(fmt::format("MapGraphics: button {} has no press", button));
    // While the menu is open, a press of button 6 is ignored and sets no flag.
    if (button == 6 && menuOpen_)
        return;
    if (button == 10 && SoundManager::HasInstance() && SoundManager::Instance() != nullptr)
        SoundManager::Instance()->PlaySe(settings.confirmSound);
    // The flag stays set after the press. ReleaseButton clears it for buttons 0 to 2, and
    // ClearButtonFlags for every button that can be pressed.
    buttonFlags_[button] = true;
}

void MapGraphics::ReleaseButton(std::size_t button) {
    if (button > 2)
        throw eng::ArgumentException(fmt::format("MapGraphics: button {} has no release", button));
    // Cleared before the action runs, so an action that looks at the flag finds the button
    // released, and one that presses it again keeps its new flag. The action runs whether or not a
    // press came first.
    buttonFlags_[button] = false;
    if (buttonActions[button])
        buttonActions[button]();
}

void MapGraphics::ClearButtonFlags() {
    for (std::size_t button = 0; button < kButtonCount; ++button)
        if (button != 8 && button != 9)
            buttonFlags_[button] = false;
}

void MapGraphics::OnMenuButton() {
    if (IsHudEnabled()) {
        // With the HUD enabled, the action receives the minimap rule's answer, or false when no
        // rule is set. Otherwise the plain action runs instead.
        if (flagAction)
            flagAction(minimapRule && minimapRule());
    } else if (plainAction) {
        plainAction();
    }
}

void MapGraphics::RequestMenu() {
    // A missing rule refuses the request, whereas a missing hudRule in SetHudMode allows.
    if (!menuRule || !menuRule())
        return;
    if (flagAction)
        flagAction(true);
    // Set even without a flagAction. From here button 6 is blocked until SetObject1Active or Setup
    // clears it.
    menuOpen_ = true;
}

void MapGraphics::RefreshAfterStep(std::int32_t areaId) {
    OnAreaChanged(areaId);
    // The fourth window's rule and the icon targets' sprites are read only when asked for, so a
    // step has to ask again to pick up their changes.
    RefreshFourthWindow();
    RefreshIcons();
}

}  // namespace game
