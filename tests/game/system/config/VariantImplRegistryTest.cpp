/*
 * Selects, from the classes registered for a provider type, the one whose variant id equals that
 * of the installed build. The tests register candidates, set the build with RunAs and then call
 * Init, which makes the choice. Current shows the result and may be null, while Get throws when
 * there is none. After each change of build the tests call Init again before they look at the
 * selection.
 */
#include "game/system/config/VariantImplRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "support/EngineTest.h"

namespace {

// Lets a test switch to any variant in mid-run by installing another instance.
class FixedBuild final : public game::BuildVariantSource {
public:
    explicit FixedBuild(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

class Provider {
public:
    // The exception thrown by Get carries this name, and the second test searches the message for
    // it.
    static constexpr const char* kRegistryName = "ProviderRegistry";
    virtual ~Provider() = default;
    virtual std::int32_t GetVariantId() const = 0;
    virtual std::int32_t Tag() const = 0;
};

// Tag tells apart two classes of one variant.
template <std::int32_t Id, std::int32_t Tag_>
class Impl final : public Provider {
public:
    std::int32_t GetVariantId() const override { return Id; }
    std::int32_t Tag() const override { return Tag_; }
};

using Registry = game::VariantImplRegistry<Provider>;

class VariantImplRegistryTest : public EngineTest {
protected:
    static void RunAs(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<FixedBuild>(id));
    }
};

TEST_F(VariantImplRegistryTest, TheLaterClassOfTheVariantWinsAndEachInitMakesANewInstance) {
    // Both variants get two classes, interleaved. Variant 6 has tags 1 and 3, variant 3 has tags 2
    // and 4, so taking the first match would give 1 or 2 where 3 and 4 are expected.
    game::VariantTypes<Provider>::Register<Impl<6, 1>>();
    game::VariantTypes<Provider>::Register<Impl<3, 2>>();
    game::VariantTypes<Provider>::Register<Impl<6, 3>>();
    game::VariantTypes<Provider>::Register<Impl<3, 4>>();
    RunAs(6);
    EXPECT_EQ(Registry::Instance().Current(), nullptr) << "before the first Init";
    Registry::Instance().Init();
    ASSERT_NE(Registry::Instance().Current(), nullptr);
    EXPECT_EQ(Registry::Instance().Get().Tag(), 3);
    // Kept only to compare addresses; it must not be read through after the next Init, which
    // replaces the instance.
    const Provider* first = Registry::Instance().Current();
    Registry::Instance().Init();
    EXPECT_EQ(Registry::Instance().Get().Tag(), 3) << "the same class again";
    EXPECT_NE(Registry::Instance().Current(), first) << "a new instance";

    RunAs(3);
    Registry::Instance().Init();
    EXPECT_EQ(Registry::Instance().Get().Tag(), 4) << "a changed variant changes the selection";
}

TEST_F(VariantImplRegistryTest, AVariantWithoutAnImplementationKeepsNoEarlierSelectionAndAReadNamesBoth) {
    game::VariantTypes<Provider>::Register<Impl<6, 1>>();
    RunAs(6);
    Registry::Instance().Init();
    ASSERT_NE(Registry::Instance().Current(), nullptr);
    // Nothing is registered for 5, so this Init has to drop the instance chosen for 6, not leave
    // it in place.
    RunAs(5);
    Registry::Instance().Init();
    EXPECT_EQ(Registry::Instance().Current(), nullptr);
    try {
        Registry::Instance().Get();
        FAIL() << "a read without an implementation";
    } catch (const game::MissingVariantImplException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("ProviderRegistry"), std::string::npos) << message;
        EXPECT_NE(message.find("variant 5"), std::string::npos) << message;
    }

    // Registers a factory in place of a class. It returns null, so there is no object to ask for a
    // variant id, and Init throws.
    game::VariantTypes<Provider>::Register([] { return std::unique_ptr<Provider>(); });
    EXPECT_THROW(Registry::Instance().Init(), eng::InvalidCastException)
        << "an offered class that makes nothing";
}

}  // namespace
