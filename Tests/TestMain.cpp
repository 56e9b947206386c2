// The test executable's entry: GoogleTest, run headless with the engine's static registrations done.
#include "Engine/Object/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // SDL's dummy drivers unless the caller chose others: tests open no window and play no sound.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
