#include "game/ui/panels/EntryRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/panels/EntryRowText.h"

namespace game {

namespace {
constexpr int kBuiltIcons = 2;

eng::GameObject* Child(eng::GameObject* root, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(root->transform(), false);
    return child;
}
}  // namespace

void EntryRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<EntryRow>();
    row->nameText = Child(root, "Name")->AddComponent<eng::Text>();
    row->animator = root->AddComponent<eng::Animator>();
    row->button = root->AddComponent<eng::Button>();
    row->anchor = Child(root, "Anchor");
    row->alternateAnchor = Child(root, "AlternateAnchor");
    row->secondAnchor = Child(root, "SecondAnchor");
    for (int i = 0; i < kBuiltIcons; ++i) {
        eng::GameObject* icon = Child(root, "Icon" + std::to_string(i));
        icon->SetActive(false);
        row->icons.emplace_back(icon->AddComponent<eng::Image>());
    }
}

void EntryRow::SetClickHandler(ClickHandler handler, std::int32_t value) {
    handler_ = std::move(handler);
    value_ = value;
    if (eng::Button* part = button.get()) {
        part->onClick.RemoveAllListeners();
        part->onClick.AddListener([self = eng::Ref<EntryRow>(this)] {
            if (self)
                self->Click();
        });
    }
}

void EntryRow::Click() {
    if (handler_)
        handler_(entry_);
}

void EntryRow::SetEntry(std::shared_ptr<IdPairRecord> entry) {
    entry_ = std::move(entry);
    EntryRowText::SetName(nameText.get(), entry_.get());
}

void EntryRow::SetIcons(const std::vector<std::int32_t>& iconIds) {
    iconIds_ = iconIds;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (eng::Image* icon = icons[i].get())
            UiExtensions::SetObjectActive(icon->gameObject(), i < iconIds.size());
}

void EntryRow::SetHighlight(bool on) {
    highlighted_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightParameter, on);
}

void EntryRow::SetMark(bool on) {
    marked_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkParameter, on);
}

void EntryRow::SetTextColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::Unpack(packedColour));
}

}  // namespace game
