/*
 * Checks that the reported system language starts as English and that a value set by a test
 * replaces it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace {

using SystemLanguageTest = EngineTest;

TEST_F(SystemLanguageTest, TheSystemLanguageIsEnglishUntilSet) {
    EXPECT_EQ(eng::Application::systemLanguage(), eng::SystemLanguage::English);
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    EXPECT_EQ(eng::Application::systemLanguage(), eng::SystemLanguage::German);
}

}  // namespace
