// The test executable's entry: GoogleTest, run headless with the engine's static registrations done.
#include "Engine/Object/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv)
{
    // SDL's dummy drivers unless the caller chose others: tests open no window and play no sound.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    // Generated content is cached in a directory of this process only (inherited by the games the
    // tests start), so no test reads what another run left or leaves anything for it.
    std::filesystem::path Cache;
    if (!std::getenv("SOLVANTA_CACHE_DIR"))
    {
        Cache = std::filesystem::temp_directory_path() / ("solvanta-cache-" + std::to_string(getpid()));
        setenv("SOLVANTA_CACHE_DIR", Cache.c_str(), 1);
    }
    const int Result = RUN_ALL_TESTS();
    std::error_code Ignored;
    if (!Cache.empty())
        std::filesystem::remove_all(Cache, Ignored);
    return Result;
}
