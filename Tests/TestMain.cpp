// The test executable's entry: GoogleTest, run headless with the engine's static registrations done.
#include "Engine/Object/ClassRegistry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
