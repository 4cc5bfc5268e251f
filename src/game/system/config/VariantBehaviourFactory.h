#pragma once

#include <functional>
#include <memory>

namespace game {

class AiBehaviourBase;

// The battle's behaviours that the variant implementations hand out. System code cannot see the behaviour
// classes, so the battle area registers a maker for each kind it offers (PartyInputBehaviour::Register);
// the makers are per engine, so every run and every test registers its own. Main thread only.
class VariantBehaviourFactory {
public:
    using Maker = std::function<std::shared_ptr<AiBehaviourBase>()>;

    VariantBehaviourFactory() = delete;

    // The behaviour with which a party member takes its commands from the command window.
    static void SetPartyInputMaker(Maker maker);
    static bool HasPartyInputMaker();
    // A new one; null while no maker is registered.
    static std::shared_ptr<AiBehaviourBase> CreatePartyInput();
};

}  // namespace game
