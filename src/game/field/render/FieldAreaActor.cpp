#include "game/field/render/FieldAreaActor.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/NamedObjectData.h"
#include "game/field/render/RectObjectData.h"

namespace game {

std::string RecordTypeName(const FieldObjectData& record) {
    const char* mangled = typeid(record).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
    if (name.rfind("game::", 0) == 0)
        name.erase(0, 6);
    return name;
}

template <class Record>
const Record& FieldAreaActor::RequireRecord(const char* recordName) const {
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    if (record == nullptr)
        throw eng::NullReferenceException(
            fmt::format("{} '{}': has no record (needs a {})", TypeName(), gameObject()->name(), recordName));
    const auto* typed = dynamic_cast<const Record*>(record.get());
    if (typed == nullptr)
        throw eng::InvalidCastException(fmt::format("{} '{}': needs a {}, got a {}", TypeName(),
                                                    gameObject()->name(), recordName,
                                                    RecordTypeName(*record)));
    return *typed;
}

void FieldAreaActor::ApplyData() {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    area = record.area;
    ignoreZ = record.isSolid;
}

void FieldAreaActor::Setup(const std::vector<FieldActor*>* objects) {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    enabled_ = record.areaFlag;
    if (enabled_)
        OnAreaEnabled();
    else
        OnAreaDisabled();
    LinkPartner(objects);
}

void FieldAreaActor::LinkPartner(const std::vector<FieldActor*>* objects) {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    if (record.partnerId == 0 || objects == nullptr)
        return;
    for (FieldActor* object : *objects) {
        if (object == nullptr)
            continue;
        const auto* named = dynamic_cast<const NamedObjectData*>(object->GetEntityData().get());
        if (named == nullptr || named->nameId != record.partnerId)
            continue;
        partner = dynamic_cast<FieldActorVisual*>(object) != nullptr ? eng::Ref<FieldActor>(object)
                                                                     : eng::Ref<FieldActor>();
        return;
    }
}

FieldActorVisual* FieldAreaActor::GetPartner() const {
    return partner ? dynamic_cast<FieldActorVisual*>(partner.get()) : nullptr;
}

bool FieldAreaActor::Contains(const eng::Vector3& point) const {
    if (!ignoreZ && point.z != transform()->position().z)
        return false;
    return area.x <= point.x && point.x <= area.x + area.width && area.y - area.height <= point.y &&
           point.y <= area.y;
}

bool FieldAreaActor::IsEnabled() const {
    return enabled_ && isActiveAndEnabled();
}

void FieldAreaActor::SetEnabled(bool value) {
    enabled_ = value;
    if (value)
        OnAreaEnabled();
    else
        OnAreaDisabled();
}

void FieldAreaActor::Toggle() {
    SetEnabled(!IsEnabled());
}

void FieldTileArea::ApplyData() {
    FieldAreaActor::ApplyData();
    tiles = RequireRecord<CoveredTilesData>("CoveredTilesData").tiles;
}

void FieldTileArea::SetEnabled(bool value) {
    enabled_ = value;
    if (!value) {
        OnAreaDisabled();
        return;
    }
    OnAreaEnabled();
    for (const eng::Ref<FieldActor>& target : targets)
        if (target)
            OnTargetEnabled(*target);
}

bool FieldTileArea::ContainsTile(std::int32_t column, std::int32_t row) const {
    if (!tiles)
        throw eng::NullReferenceException(fmt::format(
            "FieldTileArea '{}': asked for a tile before its record gave its tiles", gameObject()->name()));
    const float x = static_cast<float>(column);
    const float y = static_cast<float>(row);
    for (const eng::Vector2& tile : *tiles)
        if (tile.x == x && tile.y == y)
            return true;
    return false;
}

void FieldTileArea::OnAreaEnabled() {
    if (FieldActorVisual* shown = GetPartner())
        shown->ShowMotionPose(std::string(), 1.0f);
}

void FieldTileArea::OnAreaDisabled() {
    if (FieldActorVisual* shown = GetPartner())
        shown->ShowMotionPose(std::string(), 0.0f);
}

void FieldTileArea::OnTargetEnabled(FieldActor& target) {
    if (auto* visual = dynamic_cast<FieldActorVisual*>(&target))
        visual->ShowMotionPose(std::string(), 1.0f);
}

}  // namespace game
