#include "game/app/SampleHudPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/UiChild.h"
#include "game/field/render/FieldHudLayout.h"
#include "game/field/render/GraphicToggle.h"
#include "game/field/render/MapGraphics.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/HudWindow.h"
#include "game/ui/managers/PressTint.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/widgets/NoticePanel.h"

namespace game {

namespace {

std::string HudAddress(const char* name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return {};
    const RegistryGroup* group = registry.GetGroup(SampleHudPrefabs::kGroup);
    const std::string* address = group != nullptr ? group->Find(name) : nullptr;
    return address != nullptr ? *address : std::string();
}

void RegisterHudBuilder(const char* name, eng::PrefabCatalog::Builder builder) {
    const std::string address = HudAddress(name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, std::move(builder));
}

void BuildPlainHudWindow(eng::GameObject* root) {
    root->AddComponent<HudWindow>();
}

// The anchor of a window for one layout: the left or the right side of the screen.
eng::Transform* HudAnchor(eng::GameObject* parent, const std::string& name, bool left, std::size_t row) {
    eng::GameObject* anchor = UiChild(parent, name);
    auto* rect = dynamic_cast<eng::RectTransform*>(anchor->transform());
    const float x = left ? 0.0f : 1.0f;
    const float y = 1.0f - static_cast<float>(row) / 16.0f;
    rect->set_anchorMin({x, y});
    rect->set_anchorMax({x, y});
    rect->set_pivot({x, 1.0f});
    return rect;
}

// HUD button 0: its frame takes the touches (the icon does not), the tint greys both while the button is held
// or cannot be used (its button component off), and the press and release are the HUD's button 0.
void AddTouchButton(eng::GameObject* parent, MapGraphics& hud) {
    eng::GameObject* object = UiChild(parent, SampleHudPrefabs::kButtonName);
    auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
    rect->set_sizeDelta({SampleHudPrefabs::kButtonSize, SampleHudPrefabs::kButtonSize});
    rect->set_localPosition({SampleHudPrefabs::kButtonX, SampleHudPrefabs::kButtonY, 0.0f});
    auto* frame = object->AddComponent<eng::Image>();
    eng::GameObject* iconObject = UiChild(object, "Icon");
    auto* icon = iconObject->AddComponent<eng::Image>();
    icon->set_raycastTarget(false);
    auto* tint = object->AddComponent<PressTint>();
    tint->trigger = object->AddComponent<eng::EventTrigger>();
    tint->selectable = object->AddComponent<eng::Button>();
    tint->tintA = frame;
    tint->tintB = icon;
    eng::Ref<PressTint> shown = tint;
    eng::Ref<MapGraphics> display = &hud;
    tint->AddPressHandlers(
        [shown, display] {
            if (shown)
                shown->ShowPressed(true);
            if (display)
                display->PressButton(0);
        },
        [shown, display] {
            if (shown)
                shown->ShowPressed(false);
            if (display)
                display->ReleaseButton(0);
        });
    tint->SetUsable(true);
}

// A switch of the HUD: its image shows the on or the off sprite, starting as given (without telling anyone).
SwitchToggle* HudSwitch(eng::GameObject* parent, const std::string& name, bool on) {
    eng::GameObject* object = UiChild(parent, name);
    auto* toggle = object->AddComponent<SwitchToggle>();
    toggle->image = UiChild(object, "Image")->AddComponent<eng::Image>();
    toggle->onSprite = eng::Sprite::Create(name + "On");
    toggle->offSprite = eng::Sprite::Create(name + "Off");
    toggle->image->set_sprite(on ? toggle->onSprite.get() : toggle->offSprite.get());
    return toggle;
}

}  // namespace

void SampleHudPrefabs::Register() {
    RegisterHudBuilder("map_window", SampleAreaMapPrefabs::BuildMiniMap);
    RegisterHudBuilder("minimap_window", SampleAreaMapPrefabs::BuildAreaMap);
    RegisterHudBuilder("area_panel", BuildPlainHudWindow);
    RegisterHudBuilder("third_window", BuildPlainHudWindow);
    RegisterHudBuilder("fourth_window", BuildPlainHudWindow);
}

void SampleHudPrefabs::BuildLayout(eng::GameObject* root, MapGraphics& hud) {
    eng::GameObject* layoutObject = UiChild(root, "FieldHudLayout");
    auto* layout = layoutObject->AddComponent<FieldHudLayout>();
    // The minimap sits on the right in the first layout, the windows on the left; the second mirrors them.
    for (std::size_t i = 0; i < FieldHudLayout::kAnchorPairs; ++i) {
        const bool firstLeft = i != 0;
        layout->anchors[i] = {HudAnchor(layoutObject, "AnchorA" + std::to_string(i), firstLeft, i),
                              HudAnchor(layoutObject, "AnchorB" + std::to_string(i), !firstLeft, i)};
    }
    layout->mapWindowContainer = UiChild(layoutObject, "MapWindowContainer");
    layout->mapWindowContainer->SetActive(false);
    layout->areaPanelParent = UiChild(layoutObject, "AreaPanelParent")->transform();
    layout->thirdWindowParent = UiChild(layoutObject, "ThirdWindowParent")->transform();
    layout->fourthWindowParent = UiChild(layoutObject, "FourthWindowParent")->transform();
    layout->minimapParent = UiChild(layoutObject, "MinimapParent")->transform();
    for (std::size_t part = 0; part < layout->modeParts.size(); ++part)
        layout->modeParts[part] = UiChild(layoutObject, "ModePart" + std::to_string(part));
    for (std::size_t part = 0; part < layout->defaultParts.size(); ++part)
        layout->defaultParts[part] = UiChild(layoutObject, "DefaultPart" + std::to_string(part));
    for (std::size_t i = 1; i <= MapGraphics::kWindowCount; ++i) {
        eng::GameObject* window = UiChild(layoutObject, "Window" + std::to_string(i));
        if (i == 4 || i == 12)
            hud.windows[i] = window->AddComponent<CallbackWindow>();
        else if (i == 5)
            hud.windows[i] = window->AddComponent<ModeWindow>();
        else
            hud.windows[i] = window->AddComponent<HudWindow>();
    }
    // Window 5 mirrors the player's look in its image; window 6 is a button whose look its tint switches.
    hud.windows[5]->image = UiChild(hud.windows[5]->gameObject(), "Image")->AddComponent<eng::Image>();
    hud.windows[6]->image = UiChild(hud.windows[6]->gameObject(), "Image")->AddComponent<eng::Image>();
    auto* tint = hud.windows[6]->gameObject()->AddComponent<GraphicToggle>();
    tint->behaviour = hud.windows[6].get();
    tint->firstGraphic = hud.windows[6]->image.get();
    hud.window6Tint = tint;
    hud.layoutRoot = layout;
    hud.hudObject1 = UiChild(layoutObject, "HudObject1");
    hud.hudObject2 = UiChild(layoutObject, "HudObject2");
    hud.extraComponent = UiChild(layoutObject, "ExtraComponent")->AddComponent<HudWindow>();
    hud.extraComponent->gameObject()->SetActive(false);
    AddTouchButton(layoutObject, hud);
    // The two switches: the map window following the party (off, as its container starts hidden) and the
    // minimap's markers (on); the notice they show, hidden until a switch is toggled.
    hud.firstSwitch = HudSwitch(layoutObject, "FollowSwitch", false);
    hud.secondSwitch = HudSwitch(layoutObject, "MarkerSwitch", true);
    eng::GameObject* noticeObject = UiChild(layoutObject, "SwitchNotice");
    auto* notice = noticeObject->AddComponent<NoticePanel>();
    notice->label = UiChild(noticeObject, "Label")->AddComponent<eng::Text>();
    notice->animator = noticeObject->AddComponent<eng::Animator>();
    notice->Hide();
    hud.noticePanel = notice;
}

}  // namespace game
