#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// The screen that uses a chosen record: its entries, the id chosen last and the state it asks its owner for
// (2 back at the list, 3 after a count, 4 the area popup, 6 the use on one, 9 the use on all). Choosing an
// entry the usability rule refuses plays the refuse sound and asks nothing; the popups' back handlers hide
// their popup and ask for the list again. Main thread only.
class RecordUseScreen : public eng::MonoBehaviour {
public:
    struct Entry {
        std::int32_t recordId = 0;
        std::int32_t recordKind = 0;
    };

    static constexpr std::int32_t kAcceptSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kBackSound = 902;
    // Entries of this record kind go to the area popup or to the use on all, by the variant rule.
    static constexpr std::int32_t kAreaKind = 4;

    // Prefab settings.
    eng::Ref<eng::GameObject> firstPopup;
    eng::Ref<eng::GameObject> secondPopup;
    // Whether an entry may be used now (the party rules').
    std::function<bool(const Entry&)> usable;
    // The options store's variant rule.
    std::function<bool()> variantRule;

    std::vector<Entry> entries;
    std::int32_t requestedState = 2;
    std::int32_t selectedId = 0;

    void OnEntryChosen(std::int32_t id);
    // The first popup's back (and the count popup's: state 3), the second popup's back.
    void OnFirstPopupBack();
    void OnCountPopupBack();
    void OnSecondPopupBack();

    std::string TypeName() const override { return "RecordUseScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    bool VariantRule() const { return variantRule && variantRule(); }
    void HideFirstPopupAndGoBack(std::int32_t state);
};

}  // namespace game
