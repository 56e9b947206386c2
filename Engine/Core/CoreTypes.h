// Fixed-width integer names used across the engine and the game, and the build switch.
//
// SOLVANTA_SHIPPING is the one compile definition that separates the development build
// (on-screen debug prints, class checks, complex collision in the click trace) from the
// shipping build. Code asks `GIsShipping` rather than testing the macro where it can.
//
// Most sources are compiled once for both builds, and there the switch is not defined: the
// names below are not declared, `ensure` does not exist and an `#if` on the macro is an error.
// A source that needs to know its build belongs in SOLVANTA_PER_BUILD_SOURCES in CMakeLists.txt,
// which compiles it once per build.
#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

#ifdef SOLVANTA_SHIPPING
inline constexpr bool GIsShipping = SOLVANTA_SHIPPING != 0;
inline constexpr const char* GBuildName = SOLVANTA_SHIPPING ? "Shipping" : "Development";
#endif
