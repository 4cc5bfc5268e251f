#include "game/field/setup/CatalogueScreenForms.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/messages/MessageTable.h"

namespace game::setup {

namespace {

void Write(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* shown = text.get())
        shown->set_text(std::move(value));
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* part = object.get())
        part->SetActive(shown);
}

// A screen closes by taking its object away; its host forgets it at the same time.
void Close(eng::Component& screen) {
    eng::Object::Destroy(screen.gameObject());
}

}  // namespace

// --- list ---

void CatalogueListForm::Init(MenuAssetTable&, const std::any&) {
    gameObject()->SetActive(true);
}

void CatalogueListForm::Release() {
    target = nullptr;
    source = nullptr;
    Close(*this);
}

void CatalogueListForm::Select(eng::Object* from, std::int32_t index) {
    source = from;
    selectedIndex = index;
}

void CatalogueListForm::Refresh() {
    std::string text = std::to_string(selectedIndex + 1);
    if (const eng::Object* shown = target.get())
        text += " " + shown->name();
    Write(label, std::move(text));
}

// --- result ---

void CatalogueResultForm::Init(MenuAssetTable&, const std::any&) {
    gameObject()->SetActive(true);
}

void CatalogueResultForm::Release() {
    data.reset();
    Close(*this);
}

void CatalogueResultForm::Refresh() {
    if (const auto* text = std::any_cast<std::string>(&data))
        Write(label, *text);
    else if (const auto* number = std::any_cast<std::int32_t>(&data))
        Write(label, std::to_string(*number));
    else
        Write(label, std::string());
}

// --- notice ---

void CatalogueNoticeForm::Init(MenuAssetTable&, const std::any&) {
    gameObject()->SetActive(true);
}

void CatalogueNoticeForm::Release() {
    Close(*this);
}

void CatalogueNoticeForm::Reset(std::int32_t first, std::int32_t) {
    value = first;
    Write(label, std::string());
}

void CatalogueNoticeForm::HideParts() {
    SetShown(parts, false);
}

void CatalogueNoticeForm::Show(bool shown) {
    gameObject()->SetActive(shown);
    if (!shown)
        return;
    Write(label, std::to_string(value));
    SetShown(parts, true);
}

// --- picture ---

void CataloguePictureForm::Init(MenuAssetTable&, const std::any&, EntryHandler onEntry) {
    onEntry_ = std::move(onEntry);
    gameObject()->SetActive(true);
    SetShown(arrows, false);
}

void CataloguePictureForm::Release() {
    onEntry_ = nullptr;
    entry = nullptr;
    committed = nullptr;
    Close(*this);
}

std::string CataloguePictureForm::NameOf(const OverrideFlags& shown) {
    if (!shown.GetFlagA())
        return kUnknownName;
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(shown.nameKey) : shown.nameKey;
}

void CataloguePictureForm::Refresh() {
    Write(nameLabel, entry != nullptr ? NameOf(*entry) : std::string());
}

void CataloguePictureForm::SetPagingPossible(bool possible) {
    SetShown(arrows, possible);
}

void CataloguePictureForm::ShowEntry(OverrideFlags& shown) {
    entry = &shown;
    Refresh();
}

void CataloguePictureForm::ResetPicture() {
    for (eng::Image* image : {picture.get(), groupPicture.get()})
        if (image != nullptr)
            image->set_sprite(nullptr);
    for (const eng::Ref<eng::Image>& part : partImages)
        if (part)
            eng::Object::Destroy(part->gameObject());
    partImages.clear();
}

void CataloguePictureForm::PlacePicture(const eng::Vector3& position, const eng::Vector3&) {
    if (eng::Image* shown = picture.get())
        shown->transform()->set_position(position);
}

void CataloguePictureForm::AddPart(eng::Sprite* sprite, std::int32_t number, bool front, float offsetX,
                                   float offsetY, bool, bool) {
    eng::GameObject* part =
        eng::GameObject::CreateUI(fmt::format("{}Part{}", front ? "Front" : "Back", number));
    eng::Transform* under = partsHolder ? partsHolder->transform() : transform();
    part->transform()->SetParent(under, false);
    part->transform()->set_localPosition(eng::Vector3{offsetX, offsetY, 0.0f});
    // The front parts are drawn over the others.
    if (!front)
        part->transform()->SetAsFirstSibling();
    auto* image = part->AddComponent<eng::Image>();
    image->set_sprite(sprite);
    partImages.emplace_back(image);
}

void CataloguePictureForm::SetPicture(eng::Sprite* main, eng::Sprite* group, float scaleX, float scaleY) {
    if (eng::Image* shown = picture.get()) {
        shown->set_sprite(main);
        shown->transform()->set_localScale(eng::Vector3{scaleX, scaleY, 1.0f});
    }
    if (eng::Image* shown = groupPicture.get())
        shown->set_sprite(group);
}

void CataloguePictureForm::PageTo(OverrideFlags& target) {
    if (onEntry_)
        onEntry_(target);
}

}  // namespace game::setup
