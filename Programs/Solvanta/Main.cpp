// The Solvanta executable: parse the command line, boot the engine, run the loop.
#include "Engine/Core/CoreTypes.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("Solvanta (%s build)\n", GBuildName);
    return 0;
}
