// What every fuzz target shares: the engine's classes and modules registered once, the project's
// configuration read once, and the input as text.
#pragma once

#include "Engine/Object/ClassRegistry.h"
#include "Engine/Physics/CollisionConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void FuzzInitEngineOnce()
{
    static const bool bDone = [] {
        std::string Error;
        if (!FCollisionConfig::LoadProject(Error))
        {
            std::fprintf(stderr, "fuzz: %s\n", Error.c_str());
            std::abort();
        }
        FClassRegistry::Get().ProcessDeferredRegistrations();
        FModuleManager::Get().StartupModules();
        return true;
    }();
    (void)bDone;
}

inline std::string FuzzText(const uint8_t* Data, size_t Size) { return std::string(reinterpret_cast<const char*>(Data), Size); }
