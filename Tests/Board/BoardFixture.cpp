/*
 * Registers TestOrbiter with the class system, without any reflected properties.
 */
#include "Tests/Board/BoardFixture.h"

BEGIN_GAME_CLASS(TestOrbiter, "/Game/Tests/TestOrbiter", "Engine", CLASS_Config)
END_CLASS()
