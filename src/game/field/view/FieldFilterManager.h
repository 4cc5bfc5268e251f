#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class RenderTexture;
class Transform;
}  // namespace eng

namespace game {

class FieldFilter;
class FieldMapBuilder;
class GroupMember;

// The field map controller's layer targets: the filter objects of a map (three colour filters with ids 10000
// to 10002, the shader quad 10003 and the two render-texture filters), made under the builder's holder for
// each map, bound to the camera of the view mode, and the render target it hands the perspective camera (the
// target texture of camera 20 while the camera manager has one). Main thread only.
class FieldFilterManager {
public:
    static constexpr std::int32_t kFirstColorId = 10000;
    static constexpr std::int32_t kShaderQuadId = 10003;

    FieldFilterManager() = default;
    ~FieldFilterManager();
    FieldFilterManager(const FieldFilterManager&) = delete;
    FieldFilterManager& operator=(const FieldFilterManager&) = delete;

    // Bound to the map builder; the callback is told each time a map's filters are built.
    void Bind(std::shared_ptr<FieldMapBuilder> builder, std::function<void()> onBuilt);
    // The render target for the perspective camera; null without one.
    eng::RenderTexture* GetRenderTarget() const;
    // The filters of the bound builder's map, made anew (the earlier ones destroyed): what the object group
    // registry takes. None without a builder holder.
    std::vector<GroupMember*> Build();
    // The filters made by the last Build, handed over once (the list is emptied).
    std::vector<eng::Ref<FieldFilter>> TakeCreated();
    // Mode 0: every filter under its own root (the builder's holder); otherwise under camera 11's transform.
    void SetViewMode(std::int32_t mode);
    std::int32_t GetViewMode() const { return viewMode_; }
    // The filter of kind 1 to 3 with the id 10000 + n; null for another kind or no such filter.
    FieldFilter* FindFilter(std::int32_t kind, std::int32_t n) const;
    const std::vector<eng::Ref<FieldFilter>>& GetFilters() const { return filters_; }
    // Destroys the filters; Dispose also lets the builder and the callback go.
    void Reset();
    void Dispose();

private:
    FieldFilter* Make(eng::Transform* parent, std::int32_t id, std::int32_t kind);

    std::shared_ptr<FieldMapBuilder> builder_;
    std::function<void()> onBuilt_;
    std::vector<eng::Ref<FieldFilter>> filters_;
    std::vector<eng::Ref<FieldFilter>> created_;
    eng::Ref<eng::Transform> root_;
    std::int32_t viewMode_ = 0;
};

}  // namespace game
