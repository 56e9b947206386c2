// A fresh world per test, on fresh engine services, torn down with the test.
#pragma once

#include "Engine/Core/Messages.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FWorldTest : public testing::Test
{
protected:
    FScopedEngineServices Services;
    UWorld* World = UWorld::CreateWorld("TestMap");

    ~FWorldTest() override { UWorld::DestroyWorld(World); }

    template <class T>
    T* Spawn(const FTransform& Transform = FTransform::Identity)
    {
        return Cast<T>(World->SpawnActor(T::StaticClass(), Transform));
    }

    int32 ErrorCount() const { return ScriptMessages().Count(EScriptMessageKind::Error); }
};

// What the test actors did, in order; cleared by each test that reads it.
inline std::vector<std::string>& EventLog()
{
    static std::vector<std::string> Log;
    return Log;
}
