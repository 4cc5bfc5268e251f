#pragma once

#include <array>
#include <functional>
#include <vector>

namespace game {

// The lists that list windows show (the battle's command, target and list windows, the menu list screens):
// a source list filtered by a fixed chain of four element tests, then by an optional fifth test of the
// owner, and converted once at the end. The element type's tests come from its test set `Tests`:
//
//   struct Tests {
//       using Element = ...;                     // the source's element type
//       using Result = ...;                      // what the conversion makes of the kept elements
//       static bool Test1(const Element&);       // ... Test4: the fixed tests, applied in this order
//       static Result Convert(std::vector<Element> kept);
//   };
//
// The fixed tests are made once per test set and reused. Every step keeps the elements its test passes, in
// source order. Main thread only.
class GenericListFilter {
public:
    GenericListFilter() = delete;

    template <class Tests>
    using Test = std::function<bool(const typename Tests::Element&)>;

    // The four fixed tests of the set, made on first use.
    template <class Tests>
    static const std::array<Test<Tests>, 4>& FixedTests() {
        static const std::array<Test<Tests>, 4> tests{Test<Tests>(&Tests::Test1), Test<Tests>(&Tests::Test2),
                                                      Test<Tests>(&Tests::Test3), Test<Tests>(&Tests::Test4)};
        return tests;
    }

    // The source's elements that pass the four fixed tests, converted.
    template <class Tests, class Source>
    static typename Tests::Result FilterFixed(const Source& source) {
        return Tests::Convert(KeepFixed<Tests>(source));
    }

    // The same with the owner's test (ownerTest (owner, element)) applied after the fixed ones.
    template <class Tests, class Owner, class Source, class OwnerTest>
    static typename Tests::Result FilterForOwner(const Owner& owner, const Source& source,
                                                 OwnerTest ownerTest) {
        std::vector<typename Tests::Element> kept = KeepFixed<Tests>(source);
        std::vector<typename Tests::Element> passed;
        passed.reserve(kept.size());
        for (auto& element : kept)
            if (ownerTest(owner, element))
                passed.push_back(std::move(element));
        return Tests::Convert(std::move(passed));
    }

private:
    template <class Tests, class Source>
    static std::vector<typename Tests::Element> KeepFixed(const Source& source) {
        std::vector<typename Tests::Element> kept(std::begin(source), std::end(source));
        for (const Test<Tests>& test : FixedTests<Tests>()) {
            std::vector<typename Tests::Element> next;
            next.reserve(kept.size());
            for (auto& element : kept)
                if (test(element))
                    next.push_back(std::move(element));
            kept = std::move(next);
        }
        return kept;
    }
};

}  // namespace game
