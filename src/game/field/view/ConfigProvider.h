#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Color.h"

namespace game {

// The configuration answers the field's warps and re-skins ask of the build variant: which two character
// rows a re-skin variant shows, the appearance colour of each variant, where the player arrived after a warp
// and whether an area hides the map panel. The field map controller holds one; the default knows no variant,
// has no appearance table, keeps the last area report and hides no panel. Main thread only.
class ConfigProvider {
public:
    virtual ~ConfigProvider() = default;

    // The first and second character row ids of a re-skin variant; false for a variant it does not know.
    virtual bool GetCharacterIds(std::int32_t variant, std::int32_t& firstId, std::int32_t& secondId) const;
    // The appearance colour by variant; null when there is no table.
    virtual const std::map<std::int32_t, eng::Color>* GetAppearanceTable() const { return nullptr; }
    // Told after every warp with the area the player arrived in and the encounter cell there.
    virtual void ReportArea(std::int32_t areaId, std::int32_t encounterCell);
    virtual bool IsPanelHidden(std::int32_t /*areaId*/) const { return false; }

    // The last report (0, 0 before the first) and how many there were.
    std::int32_t GetReportedArea() const { return reportedArea_; }
    std::int32_t GetReportedCell() const { return reportedCell_; }
    std::int32_t GetReportCount() const { return reportCount_; }

private:
    std::int32_t reportedArea_ = 0;
    std::int32_t reportedCell_ = 0;
    std::int32_t reportCount_ = 0;
};

}  // namespace game
