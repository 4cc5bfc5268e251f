/*
 * Makes the field's filter objects once, reuses them for later maps and switches between two
 * render-texture filters. Bind must come before Build, which creates the filters on its first run
 * and on later runs returns the used ones to their pools. Build then takes colour filters and the
 * shader quad from the pools into active_, applies the map's filter properties and parents
 * everything by view mode. The two render-texture filters are never pooled: they stay in
 * renderFilterA_ and renderFilterB_, fed by cameras 15 and 20. Dispose empties the manager so that
 * a new Bind and Build can start again.
 */
#include "game/field/view/FieldFilterManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/FieldFilter.h"
#include "game/field/actors/FieldFilterPrefabs.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/system/input/GroupMember.h"

namespace game {

namespace {

// Where a new filter waits out of view.
const eng::Vector3 kOutOfView{1000.0f, 1000.0f, -1000.0f};

// A filter's part in the object group registry: it belongs to no group.
class FieldFilterMember final : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 0; }
    std::string TypeName() const override { return "FieldFilterMember"; }
};

// Gives null for a missing manager or an index outside the camera list, so the helpers below do
// nothing, or use a fallback, when a camera is absent.
eng::Camera* CameraEntry(std::int32_t index) {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return nullptr;
    const CameraManager& cameras = *CameraManager::Instance();
    if (index < 0 || static_cast<std::size_t>(index) >= cameras.cameras.size())
        return nullptr;
    return cameras.GetCamera(index).get();
}

// The fallback of 5.0 lets the quads be built even when the camera is missing.
float OrthographicSize(std::int32_t index) {
    eng::Camera* camera = CameraEntry(index);
    return camera != nullptr ? camera->orthographicSize : 5.0f;
}

void SetCameraActive(std::int32_t index, bool active) {
    if (eng::Camera* camera = CameraEntry(index))
        camera->gameObject()->SetActive(active);
}

void RenderOnce(std::int32_t index) {
    if (eng::Camera* camera = CameraEntry(index))
        camera->Render();
}

// Camera 10 draws layers 17 and 19 only while the render-texture filters are off.
void DrawFilteredLayers(bool draw) {
    // Just the filtered layers' bits change, so the camera's other layers keep their setting and a
    // repeated call has no further effect.
    if (eng::Camera* camera = CameraEntry(10))
        camera->cullingMask = draw ? (camera->cullingMask | FieldFilterManager::kFilteredLayers)
                                   : (camera->cullingMask & ~FieldFilterManager::kFilteredLayers);
}

// A filter's entity data: a field object data record whose ids are the filter's id.
std::shared_ptr<FieldObjectData> EntityDataOf(std::int32_t id) {
    MapObjectDef settings(id);
    settings.masterId = id;
    auto data = FieldObjectData::Create<FieldObjectData>(settings);
    data->id = id;
    return data;
}

// A filter without entity data answers 0, which is also the id given to the render-texture
// filters.
std::int32_t IdOf(const FieldFilter& filter) {
    const std::shared_ptr<FieldObjectData>& data = filter.GetEntityData();
    return data != nullptr ? data->id : 0;
}

void LogError(const std::exception& failure) {
    eng::Debug::LogError(failure.what());
}

// Tests the object's own active flag, which SwitchRenderFilter uses to tell which filter is
// showing.
bool IsObjectActive(const RenderTextureFilter* filter) {
    return filter != nullptr && eng::Alive(filter) && filter->gameObject()->activeSelf();
}

}  // namespace

// Running after an explicit Dispose finds empty pools and null references, but it still clears the
// targets of cameras 15 and 20.
FieldFilterManager::~FieldFilterManager() {
    Dispose();
}

// --- what the field map controller calls ---

void FieldFilterManager::Bind(std::shared_ptr<FieldMapBuilder> builder, std::function<void()> onBuilt) {
    // Just stores the builder and the callback. Nothing is made until Build runs.
    builder_ = std::move(builder);
    onBuilt_ = std::move(onBuilt);
}

// Camera 20 gets its target from the second render-texture filter, so this is null until that
// filter has been made.
eng::RenderTexture* FieldFilterManager::GetRenderTarget() const {
    eng::Camera* camera = CameraEntry(20);
    return camera != nullptr ? camera->targetTexture() : nullptr;
}

std::vector<GroupMember*> FieldFilterManager::Build() {
    // Without a builder or a field root nothing is built, and onBuilt_ is not called either.
    if (builder_ == nullptr || builder_->GetFieldRoot() == nullptr)
        return {};
    if (!made_) {
        Create(*builder_);
        made_ = true;
    } else {
        // Later maps reuse the same objects. Filters still active from the last map must be back
        // in the pools before BuildForMap takes from them.
        ReleaseAll();
    }
    std::vector<FieldFilter*> filters = BuildForMap(*builder_);
    // Copied after BuildForMap, because ReleaseAll above clears created_.
    created_ = active_;
    // Applies the remembered mode again, since the filters just handed out still need their parent
    // for it.
    SetViewMode(viewMode_);
    std::vector<GroupMember*> members;
    for (FieldFilter* filter : filters) {
        // Filter objects live on through several builds, so an existing member is reused and a
        // second one is not added.
        GroupMember* member = filter->gameObject()->GetComponent<GroupMember>();
        members.push_back(member != nullptr ? member
                                            : filter->gameObject()->AddComponent<FieldFilterMember>());
    }
    if (onBuilt_)
        onBuilt_();
    return members;
}

// Hands the list over and leaves it empty, so a second call before the next Build returns nothing.
std::vector<eng::Ref<FieldFilter>> FieldFilterManager::TakeCreated() {
    return std::exchange(created_, {});
}

void FieldFilterManager::SetViewMode(std::int32_t mode) {
    // Remembered so that the next Build can apply the same mode to its filters.
    viewMode_ = mode;
    AttachAll(mode);
}

void FieldFilterManager::Dispose() {
    // Moves the colour filters and shader quads in use back to their pools first, so the
    // destroying loop below reaches them too.
    ReleaseAll();
    root_ = nullptr;
    for (auto* pool : {&colorPool_, &overlayPool_, &shaderQuadPool_})
        for (const eng::Ref<FieldFilter>& filter : *pool)
            if (filter)
                eng::Object::Destroy(filter->gameObject());
    colorPool_.clear();
    overlayPool_.clear();
    shaderQuadPool_.clear();
    active_.clear();
    created_.clear();
    defaults_.clear();
    // The camera lets go of its target before the filter behind it is reset, so it is not left
    // drawing into a texture the reset may release. Camera 20 follows the same order.
    if (eng::Camera* camera = CameraEntry(15))
        camera->set_targetTexture(nullptr);
    if (RenderTextureFilter* filter = renderFilterA_.get())
        filter->Reset();
    renderFilterA_ = nullptr;
    if (eng::Camera* camera = CameraEntry(20))
        camera->set_targetTexture(nullptr);
    if (RenderTextureFilter* filter = renderFilterB_.get())
        filter->Reset();
    renderFilterB_ = nullptr;
    // With this false and defaults_ empty, the next Build creates everything anew. Defaults left
    // behind would make Create throw.
    made_ = false;
    builder_ = nullptr;
    onBuilt_ = nullptr;
}

// --- creation ---

eng::GameObject* FieldFilterManager::InstantiatePrefab(eng::GameObject* prefab, eng::Transform* parent) {
    eng::GameObject* instance = eng::Instantiate(prefab, parent);
    instance->transform()->set_position(kOutOfView);
    return instance;
}

// Gives a filter of type T or throws, never null. NewFilter and NewRenderTextureFilter turn the
// exception into a log line and a null result.
template <class T>
T* FieldFilterManager::CreateFilterObject(eng::GameObject* prefab, eng::Transform* parent, const char* what) {
    if (prefab == nullptr)
        throw FilterCreateException(fmt::format("The {} filter prefab is missing: no {} filter", what, what));
    eng::GameObject* instance = InstantiatePrefab(prefab, parent);
    T* filter = instance->GetComponent<T>();
    if (filter == nullptr) {
        // The instance is already in the scene, so it is destroyed before the throw and no stray
        // object stays behind.
        eng::Object::Destroy(instance);
        throw FilterCreateException(
            fmt::format("The {} filter prefab '{}' has no {} component", what, prefab->name(), what));
    }
    return filter;
}

void FieldFilterManager::Create(FieldMapBuilder& builder) {
    // Checked for the whole id range before anything is made, so a second run fails without
    // leaving half a set of new filters.
    for (std::int32_t id = kFirstColorId; id <= kShaderQuadId; ++id)
        if (defaults_.contains(id))
            throw eng::ArgumentException(fmt::format("The filters of id {} were made already", id));
    // Two overlays are made, and they get no entry in defaults_. AcquireOverlay starts from the
    // overlay's own parameter instead.
    for (int i = 0; i < 2; ++i)
        if (FieldFilter* overlay = NewOverlay(builder))
            overlayPool_.emplace_back(overlay);
    for (std::int32_t id = kFirstColorId; id < kShaderQuadId; ++id)
        if (ColorFadeFilter* filter = NewColorFilter(builder, id)) {
            // The parameter as set up at creation is kept per id, so each later use can start from
            // it. If set-up failed before a parameter was set, a plain one is stored.
            defaults_[id] =
                std::make_unique<FilterParameter>(filter->Parameter().value_or(FilterParameter()));
            colorPool_.emplace_back(filter);
        }
    if (FieldFilter* quad = NewShaderQuad(builder, kShaderQuadId)) {
        defaults_[kShaderQuadId] =
            std::make_unique<FilterParameter>(quad->Parameter().value_or(FilterParameter()));
        shaderQuadPool_.emplace_back(quad);
    }
    // Either may be null when its prefab is unusable, which is why the code using them tests each
    // one.
    renderFilterA_ = NewRenderTextureFilter(builder, false);
    renderFilterB_ = NewRenderTextureFilter(builder, true);
    made_ = true;
}

// Copies the prefab's shared material, so changing one filter's material leaves the prefab and the
// other filters alone. A missing prefab, renderer or material falls back to a new material from
// the filter shader.
eng::Material* FieldFilterManager::NewFilterMaterial(FieldMapBuilder& builder) {
    eng::GameObject* holder = builder.GetFilterPrefab(FieldMapBuilder::kFilterMaterial);
    eng::Renderer* renderer = holder != nullptr ? holder->GetComponent<eng::Renderer>() : nullptr;
    if (renderer != nullptr && renderer->sharedMaterial() != nullptr)
        return eng::Material::CreateCopy(*renderer->sharedMaterial());
    return eng::Material::Create(FieldFilterPrefabs::kFilterShader, "FieldFilter");
}

// Failures have two outcomes. If the object cannot be made, the result is null, but if its set-up
// throws, the error is logged and the filter is still returned as far as it got.
template <class T, class SetUp>
T* FieldFilterManager::NewFilter(FieldMapBuilder& builder, std::size_t prefab, const char* what,
                                 SetUp&& setUp) {
    T* filter = nullptr;
    try {
        filter =
            CreateFilterObject<T>(builder.GetFilterPrefab(static_cast<FieldMapBuilder::FilterPrefab>(prefab)),
                                  builder.GetFieldRoot(), what);
    } catch (const FilterCreateException& failure) {
        LogError(failure);
        return nullptr;
    }
    try {
        filter->OnCreated();
        // Brings the filter back from its waiting place before setUp, so a placement made there is
        // not overwritten.
        filter->transform()->set_position({});
        setUp(*filter);
    } catch (const std::exception& failure) {
        LogError(failure);
    }
    return filter;
}

FieldFilter* FieldFilterManager::NewOverlay(FieldMapBuilder& builder) {
    return NewFilter<SpriteFilter>(builder, FieldMapBuilder::kOverlayFilter, "overlay",
                                   [&](SpriteFilter& filter) {
                                       FilterParameter parameter(FilterKind::None);
                                       parameter.Material = NewFilterMaterial(builder);
                                       filter.SetParameter(parameter);
                                       filter.Place({}, 12, 1);
                                       filter.SetParameter(0.0f, false);
                                       filter.FadeOut(0.0f);
                                   });
}

ColorFadeFilter* FieldFilterManager::NewColorFilter(FieldMapBuilder& builder, std::int32_t id) {
    return NewFilter<ColorFadeFilter>(builder, FieldMapBuilder::kColorFilter, "colour",
                                      [&](ColorFadeFilter& filter) {
                                          MeshParameter quad = MeshParameter::Create();
                                          // Sized from camera 0 with factor 2.0.
                                          // AcquireColorFilter rebuilds it with the same factor,
                                          // so the quad follows a later change of the camera's
                                          // size.
                                          filter.BuildQuad(quad, OrthographicSize(0), 2.0f);
                                          FilterParameter parameter(FilterKind::ColorQuad);
                                          // This id is what FindFilter later compares, so it has
                                          // to match the key used in defaults_.
                                          parameter.EntityData = EntityDataOf(id);
                                          parameter.Material = NewFilterMaterial(builder);
                                          filter.SetParameter(parameter);
                                          filter.FadeOut(0.0f);
                                      });
}

FieldFilter* FieldFilterManager::NewShaderQuad(FieldMapBuilder& builder, std::int32_t id) {
    return NewFilter<QuadFilter>(
        builder, FieldMapBuilder::kShaderQuad, "shader quad", [&](QuadFilter& filter) {
            MeshParameter quad = MeshParameter::Create();
            filter.BuildQuad(quad, OrthographicSize(0), 1.1f);
            FilterParameter parameter(FilterKind::ShaderQuad);
            parameter.EntityData = EntityDataOf(id);
            parameter.Shader = FieldFilterPrefabs::kFilterShader;
            parameter.Material = eng::Material::Create(parameter.Shader, "FieldShaderQuad");
            filter.SetParameter(parameter);
            filter.FadeOut(0.0f);
        });
}

// Makes the filter fed by camera 15, or by camera 20 when second is true. Here just
// FilterCreateException is caught, so other exceptions reach the caller of Create, unlike in
// NewFilter.
RenderTextureFilter* FieldFilterManager::NewRenderTextureFilter(FieldMapBuilder& builder, bool second) {
    try {
        auto* filter =
            CreateFilterObject<RenderTextureFilter>(builder.GetFilterPrefab(FieldMapBuilder::kRenderFilter),
                                                    builder.GetFieldRoot(), "render-texture");
        MeshParameter quad = MeshParameter::Create();
        if (second) {
            const float size = OrthographicSize(11);
            filter->BuildQuad(quad, size, 1.0f);
            // The texture size is twice camera 11's orthographic size with the fraction cut off:
            // 5.0 gives 10, and 5.4 gives 10.8 and so also 10.
            const auto h = static_cast<std::int32_t>(2.0f * size);
            eng::RenderTexture* texture = filter->CreateRenderTexture(h);
            if (eng::Camera* camera = CameraEntry(20))
                camera->set_targetTexture(texture);
        } else {
            filter->BuildQuad(quad, OrthographicSize(0), 1.5f);
            if (eng::Camera* camera = CameraEntry(15))
                filter->SetupCameraTexture(camera);
        }
        FilterParameter parameter(FilterKind::RenderTexture);
        parameter.RenderQueue = kFilterQueue;
        parameter.EntityData = EntityDataOf(0);
        filter->SetParameter(parameter);
        filter->FadeOut(0.0f);
        return filter;
    } catch (const FilterCreateException& failure) {
        LogError(failure);
        return nullptr;
    }
}

// Throws when no filter of this id could be made. The acquire methods copy the result before
// changing it, so the stored default stays as it was.
FilterParameter& FieldFilterManager::DefaultOf(std::int32_t id) {
    const auto found = defaults_.find(id);
    if (found == defaults_.end())
        throw eng::KeyNotFoundException(fmt::format("No filter of id {} was made", id));
    return *found->second;
}

// --- handing out ---

std::vector<FieldFilter*> FieldFilterManager::BuildForMap(FieldMapBuilder& builder) {
    // Kept as the parent AttachAll uses when the view mode is 0 or camera 10 is missing.
    root_ = builder.GetFieldRoot();
    std::vector<FieldFilter*> result;
    for (std::int32_t id = kFirstColorId; id < kShaderQuadId; ++id)
        if (ColorFadeFilter* filter = AcquireColorFilter(id, std::nullopt, kFilterQueue)) {
            filter->FadeOut(0.0f);
            filter->AttachTo(root_.get());
            result.push_back(filter);
        }
    if (FieldFilter* quad = AcquireShaderQuad(kShaderQuadId, kFilterQueue))
        result.push_back(quad);
    std::vector<RenderTextureFilter*> renderFilters;
    for (RenderTextureFilter* filter : {renderFilterA_.get(), renderFilterB_.get()})
        if (filter != nullptr) {
            renderFilters.push_back(filter);
            result.push_back(filter);
            // Passing active_ as the pool removes any old entry and adds the filter at the end, so
            // it is listed once.
            MoveToActive(filter, active_);
        }
    // A missing map, view or document leaves data null. No record is then read, and the
    // render-texture filters end up off.
    const FieldEntity* map = builder.GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    const TileMapDocument* data = view != nullptr ? view->GetMapData() : nullptr;
    if (data != nullptr)
        for (RenderTextureFilter* filter : renderFilters)
            filter->SetMapSize(data->width, data->height);
    std::optional<MapFilterRecord> record;
    if (data != nullptr) {
        // Properties that cannot be read are logged and count as no record, so the map is still
        // built.
        try {
            record = MapFilterRecord::FromProperties(data->properties);
        } catch (const eng::Exception& failure) {
            LogError(failure);
        }
    }
    const bool on = record.has_value() && record->IsFilterOn();
    // The map's settings go to both filters even when the filter is off, so either one can be
    // shown later with this map's values.
    if (record.has_value())
        for (RenderTextureFilter* filter : renderFilters)
            filter->SetupFromMapSettings(*record, &FieldMapBuilder::FindFilterTexture,
                                         &FieldMapBuilder::FindFilterShader);
    if (on) {
        DrawFilteredLayers(false);
        SetCameraActive(15, true);
        // Camera 15 draws once before filter A appears, so the filter does not start with an old
        // picture. Build's SetViewMode swaps to B afterwards when the mode is 1.
        RenderOnce(15);
        if (RenderTextureFilter* a = renderFilterA_.get())
            a->FadeIn(0.0f);
        if (RenderTextureFilter* b = renderFilterB_.get())
            b->FadeOut(0.0f);
    } else {
        // With the filters off, camera 10 has to draw the filtered layers itself, or they would be
        // missing from the view.
        DrawFilteredLayers(true);
        SetCameraActive(15, false);
        for (RenderTextureFilter* filter : renderFilters)
            filter->FadeOut(0.0f);
    }
    return result;
}

ColorFadeFilter* FieldFilterManager::AcquireColorFilter(std::int32_t id, std::optional<eng::Color> color,
                                                        std::int32_t queue) {
    ColorFadeFilter* filter = FirstColorFilter();
    if (filter == nullptr || builder_ == nullptr)
        return filter;
    // Starts from a copy of the id's default, so the colour and queue of the filter's last use do
    // not carry over.
    FilterParameter parameter = DefaultOf(id);
    parameter.Material = NewFilterMaterial(*builder_);
    parameter.Color = color.value_or(kDefaultColor);
    parameter.RenderQueue = queue;
    MeshParameter quad = filter->GetMeshParameter();
    filter->BuildQuad(quad, OrthographicSize(0), 2.0f);
    filter->SetParameter(parameter);
    filter->Update();
    // Done last, so if DefaultOf throws, the filter is still in its pool.
    MoveToActive(filter, colorPool_);
    return filter;
}

FieldFilter* FieldFilterManager::AcquireShaderQuad(std::int32_t id, std::int32_t queue) {
    FieldFilter* first = FirstShaderQuad();
    auto* filter = dynamic_cast<QuadFilter*>(first);
    // Covers both an empty pool and an entry of another type.
    if (filter == nullptr)
        return nullptr;
    FilterParameter parameter = DefaultOf(id);
    parameter.Material = eng::Material::Create(FieldFilterPrefabs::kFilterShader, "FieldShaderQuad");
    parameter.RenderQueue = queue;
    MeshParameter quad = filter->GetMeshParameter();
    filter->BuildQuad(quad, OrthographicSize(0), 1.1f);
    filter->SetParameter(parameter);
    filter->Update();
    MoveToActive(filter, shaderQuadPool_);
    return filter;
}

FieldFilter* FieldFilterManager::AcquireOverlay(std::int32_t queue) {
    FieldFilter* filter = FirstOverlay();
    // No overlay is made on demand: once the pool is empty, callers get null and must cope with
    // it.
    if (filter == nullptr || builder_ == nullptr)
        return nullptr;
    FilterParameter parameter = filter->Parameter().value_or(FilterParameter(FilterKind::Overlay));
    parameter.Material = NewFilterMaterial(*builder_);
    parameter.RenderQueue = queue;
    filter->SetParameter(parameter);
    filter->Update();
    MoveToActive(filter, overlayPool_);
    return filter;
}

// Takes the filter out of the given pool and lists it in active_. The search of active_ is needed
// just when the two lists are the same one, and there the erase has already removed the old entry.
void FieldFilterManager::MoveToActive(FieldFilter* filter, std::vector<eng::Ref<FieldFilter>>& pool) {
    std::erase_if(pool, [filter](const eng::Ref<FieldFilter>& held) { return held.get() == filter; });
    if (&pool != &active_ || std::none_of(active_.begin(), active_.end(),
                                          [filter](const auto& held) { return held.get() == filter; }))
        active_.emplace_back(filter);
}

// Filters leave from the front and ReturnToPools adds at the back, so the one that has rested
// longest goes out first.
ColorFadeFilter* FieldFilterManager::FirstColorFilter() const {
    return colorPool_.empty() ? nullptr : dynamic_cast<ColorFadeFilter*>(colorPool_.front().get());
}

FieldFilter* FieldFilterManager::FirstShaderQuad() const {
    return shaderQuadPool_.empty() ? nullptr : shaderQuadPool_.front().get();
}

FieldFilter* FieldFilterManager::FirstOverlay() const {
    return overlayPool_.empty() ? nullptr : overlayPool_.front().get();
}

std::vector<FieldFilter*> FieldFilterManager::GetActiveOfKind(std::int32_t kind) const {
    std::vector<FieldFilter*> result;
    // References to destroyed filters, and filters without a parameter, are passed over.
    for (const eng::Ref<FieldFilter>& filter : active_)
        if (filter && filter->Parameter().has_value() &&
            static_cast<std::int32_t>(filter->Parameter()->Kind) == kind)
            result.push_back(filter.get());
    return result;
}

FieldFilter* FieldFilterManager::FindFilter(std::int32_t kind, std::int32_t n) const {
    if (kind < 1 || kind > 3)
        return nullptr;
    // n is an offset from kFirstColorId for each kind, so the shader quad answers to kShaderQuadId
    // - kFirstColorId and not to 0.
    for (FieldFilter* filter : GetActiveOfKind(kind))
        if (IdOf(*filter) == kFirstColorId + n)
            return filter;
    return nullptr;
}

void FieldFilterManager::SetColorListener(const std::function<void(const eng::Color&)>& listener) {
    for (const eng::Ref<FieldFilter>& filter : colorPool_)
        if (auto* colour = dynamic_cast<ColorFadeFilter*>(filter.get()))
            colour->SetColorListener(listener);
}

// --- returning ---

void FieldFilterManager::ReturnToPools(std::vector<eng::Ref<FieldFilter>>& list) {
    // Returned filters are collected first and erased after the loop, because erasing inside it
    // would break the iteration over the list.
    std::vector<FieldFilter*> moved;
    const auto holds = [](const std::vector<eng::Ref<FieldFilter>>& pool, const FieldFilter* filter) {
        return std::any_of(pool.begin(), pool.end(),
                           [filter](const auto& held) { return held.get() == filter; });
    };
    for (const eng::Ref<FieldFilter>& held : list) {
        FieldFilter* filter = held.get();
        // A destroyed filter or one without a parameter has no known pool and stays in the list.
        if (filter == nullptr || !filter->Parameter().has_value())
            continue;
        std::vector<eng::Ref<FieldFilter>>* pool = nullptr;
        switch (filter->Parameter()->Kind) {
            case FilterKind::ColorQuad:
                pool = &colorPool_;
                break;
            case FilterKind::Overlay:
                pool = &overlayPool_;
                break;
            case FilterKind::ShaderQuad:
                pool = &shaderQuadPool_;
                break;
            // Other kinds, the render-texture filters among them, have no pool and stay in the
            // list.
            default:
                continue;
        }
        // A filter is in one place at a time: a returned one is no longer handed out, and never pooled twice.
        if (!holds(*pool, filter))
            pool->emplace_back(filter);
        moved.push_back(filter);
    }
    // A caller's own list may hold filters that are also in active_, so both are cleaned. When the
    // list is active_ itself, the erase below is enough.
    if (&list != &active_)
        std::erase_if(active_, [&moved](const eng::Ref<FieldFilter>& held) {
            return std::find(moved.begin(), moved.end(), held.get()) != moved.end();
        });
    std::erase_if(list, [&moved](const eng::Ref<FieldFilter>& held) {
        return std::find(moved.begin(), moved.end(), held.get()) != moved.end();
    });
}

void FieldFilterManager::ReleaseAll() {
    ReturnToPools(active_);
    // Drops what ReturnToPools left behind. The render-texture filters survive through their own
    // references, and BuildForMap lists them again.
    active_.clear();
    created_.clear();
    for (auto* pool : {&colorPool_, &overlayPool_, &shaderQuadPool_})
        for (const eng::Ref<FieldFilter>& filter : *pool)
            if (filter) {
                // Runs over the whole pool, so filters that were not in use are reset and hidden
                // as well.
                filter->Reset();
                filter->FadeOut(0.0f);
            }
}

// --- render-texture filters ---

void FieldFilterManager::Attach(FieldFilter& filter, eng::Transform* parent) {
    // With no parent to move to, the filter stays where it is.
    if (parent == nullptr)
        return;
    // A colour filter places itself; the others keep their local placement under the new parent.
    if (dynamic_cast<ColorFadeFilter*>(&filter) != nullptr)
        filter.AttachTo(parent);
    else
        filter.transform()->SetParent(parent, false);
}

void FieldFilterManager::AttachAll(std::int32_t mode) {
    // Mode 0 keeps the filters under the field root, and other modes hang them on camera 10 so
    // they move with it. A missing camera falls back to the root.
    eng::Camera* camera = mode != 0 ? CameraEntry(10) : nullptr;
    eng::Transform* parent = camera != nullptr ? camera->transform() : root_.get();
    for (const eng::Ref<FieldFilter>& filter : active_)
        if (filter)
            Attach(*filter, parent);
    // Mode 1 shows filter B and every other mode shows A. Values are copied, so the look carries
    // over from the filter shown before.
    SwitchRenderFilter(mode == 1, true);
}

void FieldFilterManager::SwitchRenderFilter(bool useB, bool copy) {
    RenderTextureFilter* a = renderFilterA_.get();
    RenderTextureFilter* b = renderFilterB_.get();
    // Both states are read before any fade, because the fades change them and the copy below
    // depends on which filter was showing before.
    const bool aActive = IsObjectActive(a);
    const bool bActive = IsObjectActive(b);
    // When neither filter shows, the effect is off, and changing the view must not turn it on.
    if (!aActive && !bActive)
        return;
    if (useB) {
        // Going from A to B, camera 15 stops, camera 20 starts and draws once, A is hidden, and B
        // is shown with A's material values.
        SetCameraActive(15, false);
        SetCameraActive(20, true);
        RenderOnce(20);
        if (a != nullptr)
            a->FadeOut(0.0f);
        if (b != nullptr) {
            b->FadeIn(0.0f);
            // Copies just from a filter that was showing, since a hidden one may hold outdated
            // values.
            if (copy && aActive && a != nullptr && a->GetMaterial() != nullptr)
                b->CopyMaterialValues(a->GetMaterial());
        }
    } else {
        SetCameraActive(15, true);
        RenderOnce(15);
        SetCameraActive(20, false);
        if (a != nullptr) {
            a->FadeIn(0.0f);
            if (copy && bActive && b != nullptr && b->GetMaterial() != nullptr)
                a->CopyMaterialValues(b->GetMaterial());
        }
        if (b != nullptr)
            b->FadeOut(0.0f);
    }
}

void FieldFilterManager::EnableRenderFilters(const FilterSettings& settings, FieldMapBuilder& /*builder*/,
                                             std::int32_t mode) {
    // Camera 10 stops drawing the filtered layers here, as they now reach the view through a
    // filter.
    DrawFilteredLayers(false);
    for (RenderTextureFilter* filter : {renderFilterA_.get(), renderFilterB_.get()})
        if (filter != nullptr) {
            filter->SetupFromSettings(settings, &FieldMapBuilder::FindFilterTexture,
                                      &FieldMapBuilder::FindFilterShader);
            // Both are shown for a moment, because SwitchRenderFilter returns early when neither
            // is active. It then hides the one the mode does not use.
            filter->FadeIn(0.0f);
        }
    // Nothing is copied, as both filters have just received the same settings. Mode 0 keeps A and
    // any other mode keeps B.
    SwitchRenderFilter(mode != 0, false);
}

// Gives the filtered layers back to camera 10 and stops both filter cameras. With both filters
// hidden, later view changes leave the effect off.
void FieldFilterManager::DisableRenderFilters() {
    DrawFilteredLayers(true);
    SetCameraActive(15, false);
    SetCameraActive(20, false);
    for (RenderTextureFilter* filter : {renderFilterA_.get(), renderFilterB_.get()})
        if (filter != nullptr)
            filter->FadeOut(0.0f);
}

void FieldFilterManager::SetRenderFilterProperty(const std::string& key, const FilterValue& value,
                                                 FieldMapBuilder& /*builder*/, std::int32_t mode) {
    for (RenderTextureFilter* filter : {renderFilterA_.get(), renderFilterB_.get()})
        if (filter != nullptr) {
            // Set on both filters, so the value is the same whichever one the view shows next.
            filter->SetProperty(key, value, &FieldMapBuilder::FindFilterTexture);
            filter->FadeIn(0.0f);
        }
    SwitchRenderFilter(mode != 0, false);
}

// Runs the change on one filter alone. The other keeps its value until SwitchRenderFilter copies
// the material over, and a missing filter means no change runs at all.
void FieldFilterManager::StartRenderFilterTweens(const std::string& key, float from, float to, float duration,
                                                 bool useB, FilterFloatTween::Easing easing) {
    RenderTextureFilter* filter = useB ? renderFilterB_.get() : renderFilterA_.get();
    if (filter != nullptr)
        filter->StartTweens(key, from, to, duration, std::move(easing));
}

}  // namespace game
