#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// What a visited entry may be told (the field rendering's entries with a target).
class IVisitTarget {
public:
    virtual ~IVisitTarget() = default;
    virtual void Notify(std::int32_t value) = 0;
};

// The visitors, filters and small callbacks the field's rendering layer hands its dictionary visits and
// object queries. Each works through the owner's own lookups and accessors, given when it is made, so it
// names no owner class; a lookup answers null for a key it does not hold, and a missing entry is left alone.
class KeyVisitClosures {
public:
    KeyVisitClosures() = delete;

    using Values = std::pair<std::int32_t, std::int32_t>;
    using ValueMap = std::map<std::int32_t, Values>;

    // Remembers each visited key whose entry has kind 1.
    template <class Find, class Kind>
    static std::function<void(std::int32_t)> RememberKindOne(Find find, Kind kind,
                                                             std::vector<std::int32_t>* remembered) {
        return [find, kind, remembered](std::int32_t key) {
            const auto* entry = find(key);
            if (entry != nullptr && kind(*entry) == 1)
                remembered->push_back(key);
        };
    }

    // When the owner's check accepts the key and its entry exists, the entry's two values go under the key.
    template <class Accepts, class Find, class TwoValues>
    static std::function<void(std::int32_t)> StoreValuesWhenAccepted(Accepts accepts, Find find,
                                                                     TwoValues values, ValueMap* out) {
        return [accepts, find, values, out](std::int32_t key) {
            if (!accepts(key))
                return;
            const auto* entry = find(key);
            if (entry != nullptr)
                (*out)[key] = values(*entry);
        };
    }

    // When the owner's lookup finds a record for the key, its two values go under the key.
    template <class Lookup, class TwoValues>
    static std::function<void(std::int32_t)> StoreRecordValues(Lookup lookup, TwoValues values,
                                                               ValueMap* out) {
        return [lookup, values, out](std::int32_t key) {
            const auto* record = lookup(key);
            if (record != nullptr)
                (*out)[key] = values(*record);
        };
    }

    // An entry in mode 1 gives its matching sub-record the captured value (give finds the sub-record).
    template <class Find, class Mode, class Give>
    static std::function<void(std::int32_t)> GiveValueInModeOne(Find find, Mode mode, Give give,
                                                                std::int32_t value) {
        return [find, mode, give, value](std::int32_t key) {
            auto* entry = find(key);
            if (entry != nullptr && mode(*entry) == 1)
                give(*entry, value);
        };
    }

    // An entry with a target, active and in a state other than the captured one, tells its target 0.
    template <class Find, class Target, class Active, class State>
    static std::function<void(std::int32_t)> NotifyUnlessInState(Find find, Target target, Active active,
                                                                 State state, std::int32_t captured) {
        return [find, target, active, state, captured](std::int32_t key) {
            auto* entry = find(key);
            if (entry == nullptr)
                return;
            IVisitTarget* told = target(*entry);
            if (told != nullptr && active(*entry) && state(*entry) != captured)
                told->Notify(0);
        };
    }

    // Stores the given integer under the key.
    static std::function<void(std::int32_t, std::int32_t)> StoreInteger(
        std::map<std::int32_t, std::int32_t>* out) {
        return [out](std::int32_t key, std::int32_t value) { (*out)[key] = value; };
    }

    // For the owner's own number: the given object, and its component of the fixed class, go to the owner.
    template <class Fixed, class Number>
    static std::function<void(std::int32_t, eng::GameObject*)> TakeObjectForNumber(
        Number ownerNumber, eng::Ref<eng::GameObject>* object, eng::Ref<Fixed>* component) {
        return [ownerNumber, object, component](std::int32_t key, eng::GameObject* given) {
            if (key != ownerNumber())
                return;
            *object = given;
            *component = eng::Alive(given) ? given->GetComponent<Fixed>() : nullptr;
        };
    }

    // Remembers the element whose number is the captured one; answers the element's number.
    template <class Element, class NumberOf>
    static std::function<std::int32_t(const Element&)> RememberByNumber(std::int32_t captured,
                                                                        NumberOf numberOf,
                                                                        const Element** remembered) {
        return [captured, numberOf, remembered](const Element& element) {
            const std::int32_t number = numberOf(element);
            if (number == captured)
                *remembered = &element;
            return number;
        };
    }

    // Wraps a data object into a closure that hands it back, and gives that with the owner's key to the
    // record panels' visit.
    template <class Data>
    static std::function<void(Data*)> WrapForVisit(
        std::int32_t key, std::function<void(std::int32_t, std::function<Data*()>)> visit) {
        return [key, visit = std::move(visit)](Data* data) {
            if (visit)
                visit(key, [data] { return data; });
        };
    }

    // Type filters over scene objects: the element holds a live linked object of the fixed class; the second
    // form answers the element itself, or none.
    template <class Fixed, class Element, class Linked>
    static std::function<bool(Element*)> HoldsLinked(Linked linked) {
        return [linked](Element* element) { return LinkedOf<Fixed>(element, linked) != nullptr; };
    }
    template <class Fixed, class Element, class Linked>
    static std::function<Element*(Element*)> WithLinked(Linked linked) {
        return [linked](Element* element) -> Element* {
            return LinkedOf<Fixed>(element, linked) != nullptr ? element : nullptr;
        };
    }

private:
    template <class Fixed, class Element, class Linked>
    static Fixed* LinkedOf(Element* element, const Linked& linked) {
        if (element == nullptr)
            return nullptr;
        eng::Object* object = linked(*element);
        return eng::Alive(object) ? dynamic_cast<Fixed*>(object) : nullptr;
    }
};

}  // namespace game
