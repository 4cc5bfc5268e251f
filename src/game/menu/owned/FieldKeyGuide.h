#pragma once

#include <cstdint>
#include <string>

#include "game/field/view/IFieldKeyGuide.h"
#include "game/menu/owned/GuideStripPanel.h"

namespace game::owned {

// The field screen's decide guide: one entry on its strip, the decide text by default or one other entry
// the map view asks for, shown and hidden by the map view. Main thread only.
class FieldKeyGuide : public GuideStripPanel, public IFieldKeyGuide {
public:
    // The default entry's message key place.
    static constexpr std::int32_t kDefaultPlace = 217;

    // The strip emptied, the decide entry alone, and the guide shown. NullReferenceException without a
    // strip (as every operation here).
    void ShowDefault() override;
    void SetEntry(const std::string& textKey, const InputAction& action) override;
    void SetVisible(bool visible) override;

    std::string TypeName() const override { return "owned::FieldKeyGuide"; }

protected:
    KeyGuideBar& Bar() const;
};

}  // namespace game::owned
