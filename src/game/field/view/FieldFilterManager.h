#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/field/actors/RenderTextureFilter.h"

namespace eng {
class GameObject;
class RenderTexture;
class Transform;
}  // namespace eng

namespace game {

class ColorFadeFilter;
class FieldFilter;
class FieldMapBuilder;
class GroupMember;
struct FilterParameter;

// An instantiated filter prefab lacks its filter component.
class FilterCreateException : public eng::Exception {
public:
    explicit FilterCreateException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "FilterCreateException"; }
};

// The field map view's filters, pooled: two overlays, three colour-fade filters (ids 10000 to 10002), one
// shader quad (10003) and two render-texture filters, A fed by render camera 15 and B by camera 20. Made once
// from the map builder's filter prefabs (`Create`), handed out for each map (`BuildForMap`) and returned to
// their pools (`ReleaseAll`). A prefab without its filter component makes no filter: the failure is logged.
// `BuildForMap` takes only the filters its pools still hold. Main thread only.
class FieldFilterManager {
public:
    static constexpr std::int32_t kFirstColorId = 10000;
    static constexpr std::int32_t kShaderQuadId = 10003;
    static constexpr std::int32_t kFilterQueue = 2454;
    // Layers 17 and 19: what camera 10 draws only while the render-texture filters are off.
    static constexpr std::int32_t kFilteredLayers = 0xa0000;
    static constexpr eng::Color kDefaultColor{1.0f, 1.0f, 1.0f, 0.0f};

    FieldFilterManager() = default;
    ~FieldFilterManager();
    FieldFilterManager(const FieldFilterManager&) = delete;
    FieldFilterManager& operator=(const FieldFilterManager&) = delete;

    // --- what the field map controller calls ---
    // Bound to the map builder; the callback is told each time a map's filters are built.
    void Bind(std::shared_ptr<FieldMapBuilder> builder, std::function<void()> onBuilt);
    // The render target for the perspective camera (camera 20's target texture); null without one.
    eng::RenderTexture* GetRenderTarget() const;
    // The filters for the bound builder's map: the pools made on the first call (Create), returned
    // otherwise, then handed out (BuildForMap); what the object group registry takes. None without a holder.
    std::vector<GroupMember*> Build();
    // The filters handed out by the last Build, once (the list is emptied).
    std::vector<eng::Ref<FieldFilter>> TakeCreated();
    // The view mode's parent for the handed-out filters (AttachAll).
    void SetViewMode(std::int32_t mode);
    std::int32_t GetViewMode() const { return viewMode_; }
    // The handed-out filters of the last Build.
    const std::vector<eng::Ref<FieldFilter>>& GetFilters() const { return active_; }
    // Every handed-out filter back to its pool.
    void Reset() { ReleaseAll(); }
    // Ends the manager: the pools, the render-texture filters and their textures go.
    void Dispose();

    // --- creation ---
    void Create(FieldMapBuilder& builder);
    static eng::GameObject* InstantiatePrefab(eng::GameObject* prefab, eng::Transform* parent);

    // --- handing out ---
    std::vector<FieldFilter*> BuildForMap(FieldMapBuilder& builder);
    static std::vector<FieldFilter*> NoFilters() { return {}; }
    ColorFadeFilter* AcquireColorFilter(std::int32_t id, std::optional<eng::Color> color, std::int32_t queue);
    FieldFilter* AcquireShaderQuad(std::int32_t id, std::int32_t queue);
    FieldFilter* AcquireOverlay(std::int32_t queue);
    ColorFadeFilter* FirstColorFilter() const;
    FieldFilter* FirstShaderQuad() const;
    FieldFilter* FirstOverlay() const;
    RenderTextureFilter* RenderFilterA() const { return renderFilterA_.get(); }
    RenderTextureFilter* RenderFilterB() const { return renderFilterB_.get(); }
    std::vector<FieldFilter*> GetActiveOfKind(std::int32_t kind) const;
    // Kinds 1 to 3 only: the handed-out filter of the kind whose entity record has the id 10000 + n.
    FieldFilter* FindFilter(std::int32_t kind, std::int32_t n) const;
    void SetColorListener(const std::function<void(const eng::Color&)>& listener);
    std::size_t GetColorPoolSize() const { return colorPool_.size(); }
    std::size_t GetOverlayPoolSize() const { return overlayPool_.size(); }
    std::size_t GetShaderQuadPoolSize() const { return shaderQuadPool_.size(); }

    // --- returning ---
    // Colour filters, overlays and shader quads of the list go back to their pools and leave the list.
    void ReturnToPools(std::vector<eng::Ref<FieldFilter>>& list);
    void ReleaseAll();

    // --- render-texture filters ---
    void AttachAll(std::int32_t mode);
    void SwitchRenderFilter(bool useB, bool copy);
    void EnableRenderFilters(const FilterSettings& settings, FieldMapBuilder& builder, std::int32_t mode);
    void DisableRenderFilters();
    void SetRenderFilterProperty(const std::string& key, const FilterValue& value, FieldMapBuilder& builder,
                                 std::int32_t mode);
    void StartRenderFilterTweens(const std::string& key, float from, float to, float duration, bool useB,
                                 FilterFloatTween::Easing easing = nullptr);

private:
    FieldFilter* NewOverlay(FieldMapBuilder& builder);
    ColorFadeFilter* NewColorFilter(FieldMapBuilder& builder, std::int32_t id);
    FieldFilter* NewShaderQuad(FieldMapBuilder& builder, std::int32_t id);
    RenderTextureFilter* NewRenderTextureFilter(FieldMapBuilder& builder, bool second);
    template <class T>
    T* CreateFilterObject(eng::GameObject* prefab, eng::Transform* parent, const char* what);
    // A filter of the builder's prefab (a FieldMapBuilder::FilterPrefab), made, placed at the origin and
    // given to `setUp`: a prefab that cannot make one is logged and gives none; a set-up that fails is logged
    // and leaves the filter as far as it got.
    template <class T, class SetUp>
    T* NewFilter(FieldMapBuilder& builder, std::size_t prefab, const char* what, SetUp&& setUp);
    FilterParameter& DefaultOf(std::int32_t id);
    static eng::Material* NewFilterMaterial(FieldMapBuilder& builder);
    void MoveToActive(FieldFilter* filter, std::vector<eng::Ref<FieldFilter>>& pool);
    void Attach(FieldFilter& filter, eng::Transform* parent);

    std::shared_ptr<FieldMapBuilder> builder_;
    std::function<void()> onBuilt_;
    eng::Ref<eng::Transform> root_;
    std::vector<eng::Ref<FieldFilter>> overlayPool_;
    std::vector<eng::Ref<FieldFilter>> colorPool_;
    eng::Ref<RenderTextureFilter> renderFilterA_;
    eng::Ref<RenderTextureFilter> renderFilterB_;
    std::vector<eng::Ref<FieldFilter>> active_;
    std::vector<eng::Ref<FieldFilter>> shaderQuadPool_;
    std::map<std::int32_t, std::unique_ptr<FilterParameter>> defaults_;
    std::vector<eng::Ref<FieldFilter>> created_;
    bool made_ = false;
    std::int32_t viewMode_ = 0;
};

}  // namespace game
