/*
 * Checks the global shader properties: a float and a vector stored under one id are read back
 * separately, neither overwriting the other, and an id that was not set reads as zero for both
 * kinds.
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using ShaderTest = EngineTest;

TEST_F(ShaderTest, GlobalsReadAsZeroUntilSetAndKeepFloatsAndVectorsApart) {
    const int id = eng::Shader::PropertyToID("_TestGlobal");
    EXPECT_EQ(eng::Shader::GetGlobalFloat(id), 0.0f);
    EXPECT_EQ(eng::Shader::GetGlobalVector(id), eng::Vector4{});
    eng::Shader::SetGlobalFloat(id, 2.5f);
    eng::Shader::SetGlobalVector(id, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(eng::Shader::GetGlobalFloat(id), 2.5f);
    EXPECT_EQ(eng::Shader::GetGlobalVector(id), (eng::Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(eng::Shader::GetGlobalFloat(eng::Shader::PropertyToID("_OtherGlobal")), 0.0f);
}

}  // namespace
