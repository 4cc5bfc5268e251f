#include "game/field/view/FieldFilterManager.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldFilter.h"

namespace game {

namespace {

// Where the filters wait out of view.
const eng::Vector3 kOutOfView{1000.0f, 1000.0f, -1000.0f};

eng::Camera* CameraEntry(std::int32_t index) {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return nullptr;
    const CameraManager& cameras = *CameraManager::Instance();
    if (index < 0 || static_cast<std::size_t>(index) >= cameras.cameras.size())
        return nullptr;
    return cameras.GetCamera(index).get();
}

}  // namespace

FieldFilterManager::~FieldFilterManager() {
    Dispose();
}

void FieldFilterManager::Bind(std::shared_ptr<FieldMapBuilder> builder, std::function<void()> onBuilt) {
    builder_ = std::move(builder);
    onBuilt_ = std::move(onBuilt);
}

eng::RenderTexture* FieldFilterManager::GetRenderTarget() const {
    eng::Camera* camera = CameraEntry(20);
    return camera != nullptr ? camera->targetTexture() : nullptr;
}

FieldFilter* FieldFilterManager::Make(eng::Transform* parent, std::int32_t id, std::int32_t kind) {
    eng::GameObject* object = eng::GameObject::Create("FieldFilter" + std::to_string(id));
    object->transform()->SetParent(parent, false);
    object->transform()->set_position(kOutOfView);
    auto* filter = object->AddComponent<FieldFilter>();
    filter->filterId = id;
    filter->kind = kind;
    return filter;
}

std::vector<GroupMember*> FieldFilterManager::Build() {
    Reset();
    eng::Transform* holder = builder_ != nullptr ? builder_->GetHolder() : nullptr;
    if (holder == nullptr)
        return {};
    root_ = holder;
    for (std::int32_t n = 0; n < 3; ++n)
        filters_.emplace_back(Make(holder, kFirstColorId + n, FieldFilter::kColorKind));
    filters_.emplace_back(Make(holder, kShaderQuadId, FieldFilter::kShaderQuadKind));
    filters_.emplace_back(Make(holder, 0, FieldFilter::kRenderKind));
    filters_.emplace_back(Make(holder, 0, FieldFilter::kRenderKind));
    created_ = filters_;
    SetViewMode(viewMode_);
    std::vector<GroupMember*> members;
    for (const eng::Ref<FieldFilter>& filter : filters_)
        members.push_back(filter.get());
    if (onBuilt_)
        onBuilt_();
    return members;
}

std::vector<eng::Ref<FieldFilter>> FieldFilterManager::TakeCreated() {
    return std::exchange(created_, {});
}

void FieldFilterManager::SetViewMode(std::int32_t mode) {
    viewMode_ = mode;
    eng::Camera* camera = mode != 0 ? CameraEntry(11) : nullptr;
    eng::Transform* parent = camera != nullptr ? camera->transform() : root_.get();
    for (const eng::Ref<FieldFilter>& filter : filters_)
        if (filter && parent != nullptr)
            filter->transform()->SetParent(parent, false);
}

FieldFilter* FieldFilterManager::FindFilter(std::int32_t kind, std::int32_t n) const {
    if (kind < FieldFilter::kColorKind || kind > FieldFilter::kRenderKind)
        return nullptr;
    for (const eng::Ref<FieldFilter>& filter : filters_)
        if (filter && filter->kind == kind && filter->filterId == kFirstColorId + n)
            return filter.get();
    return nullptr;
}

void FieldFilterManager::Reset() {
    for (const eng::Ref<FieldFilter>& filter : filters_)
        if (filter)
            eng::Object::Destroy(filter->gameObject());
    filters_.clear();
    created_.clear();
}

void FieldFilterManager::Dispose() {
    Reset();
    builder_ = nullptr;
    onBuilt_ = nullptr;
    root_ = nullptr;
}

}  // namespace game
