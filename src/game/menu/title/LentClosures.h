#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::title {

// The small actions screens hand to list builders, bookkeeping and row clicks. Each acts on what it was made
// with; none keeps state of its own.
class LentClosures {
public:
    LentClosures() = delete;

    // Adds a value to the output unless the captured list already holds it.
    template <class T>
    static std::function<void(const T&)> AddIfMissing(const std::vector<T>* known, std::vector<T>* output) {
        return [known, output](const T& value) {
            if (output == nullptr)
                return;
            if (known != nullptr && std::find(known->begin(), known->end(), value) != known->end())
                return;
            output->push_back(value);
        };
    }

    // Stores the value into the owner's link.
    template <class T>
    static std::function<void(T)> LinkSetter(T* link) {
        return [link](T value) {
            if (link != nullptr)
                *link = std::move(value);
        };
    }

    // Notes the key in the owner's list, then drops it from the owner's dictionary when it is there.
    template <class K, class V>
    static std::function<void()> TrackAdd(K key, std::vector<K>* list, std::map<K, V>* dictionary) {
        return [key = std::move(key), list, dictionary] {
            if (list != nullptr)
                list->push_back(key);
            if (dictionary != nullptr)
                dictionary->erase(key);
        };
    }

    // A screen's bool property as a pair of accessors over its field. Without a field it reads false and
    // a write changes nothing.
    struct FlagAccess {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    static FlagAccess FlagProperty(bool* field);

    // Hides the component the screen's panel field holds when called (the field is read then, so a panel
    // set after the action was made is the one hidden); an empty field hides nothing.
    template <class C>
    static std::function<void()> HidePanelField(const eng::Ref<C>* panel) {
        return [panel] {
            if (panel != nullptr && *panel && (*panel)->gameObject() != nullptr)
                (*panel)->gameObject()->SetActive(false);
        };
    }

    // A game-start screen's answer to a rule choice. The first kind runs the first member rule and returns
    // the screen to state 3, the second runs the second and returns it to state 5. Confirming plays the
    // decide sound, runs the rule with the captured member id and the chosen value, then requests the
    // state; cancelling plays the cancel sound and requests the same state.
    enum class RuleChoiceKind : std::int32_t { kFirst = 1, kSecond = 2 };
    struct RuleChoice {
        std::int32_t* requestedState = nullptr;
        std::function<void(std::int32_t)> playSe;
    };
    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    static std::int32_t RuleChoiceState(RuleChoiceKind kind);
    static std::function<void(std::int32_t)> RuleChoiceConfirm(RuleChoice owner, RuleChoiceKind kind,
                                                               std::int32_t memberId);
    static std::function<void()> RuleChoiceCancel(RuleChoice owner, RuleChoiceKind kind);

    // An options screen's value row click. On the selected row the screen is marked changed, the option
    // page takes the index (storing it and updating its value, label and caption), the screen goes back to
    // its stored return state, refreshes, and the decide sound plays; on another row the decide sound plays,
    // the cursor moves to the row and the screen selects it.
    struct OptionRowClick {
        eng::Ref<MenuCursor> cursor;
        std::function<void()> markChanged;
        std::function<void(std::int32_t)> takeIndex;
        std::function<void()> returnToState;
        std::function<void()> refresh;
        std::function<void(std::int32_t)> select;
        std::function<void()> playDecide;
    };
    static std::function<void(std::int32_t)> OptionRowClickHandler(OptionRowClick owner);

    // A list row's click: on the selected row it runs the row action, on another it moves the cursor there
    // and selects it; either way the decide sound plays.
    struct RowClick {
        eng::Ref<MenuCursor> cursor;
        std::function<void()> runSelected;
        std::function<void(std::int32_t)> select;
        std::function<void()> playDecide;
    };
    static std::function<void()> RowClickSelectOrRun(RowClick owner, std::int32_t rowIndex) {
        return [owner = std::move(owner), rowIndex] {
            if (owner.cursor && owner.cursor->Index() == rowIndex) {
                if (owner.runSelected)
                    owner.runSelected();
            } else {
                if (owner.cursor)
                    owner.cursor->SetIndex(rowIndex);
                if (owner.select)
                    owner.select(rowIndex);
            }
            if (owner.playDecide)
                owner.playDecide();
        };
    }
};

}  // namespace game::title
