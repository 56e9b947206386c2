// The stepped sRGB encoding gives the byte the power curve gives, for every float near each step
// and across the whole range.
#include "Engine/Render/ScreenColor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

TEST(ScreenColorTest, TheSteppedEncodingGivesTheBytesOfThePowerCurve)
{
    // Every float around every step, where a wrong step would show first.
    for (int Byte = 0; Byte <= 255; ++Byte)
    {
        float Linear = 0.f;
        for (uint32_t Bits = 0; Bits <= std::bit_cast<uint32_t>(1.f); Bits += 1u << 12)
            if (LinearToSrgbByteExact(std::bit_cast<float>(Bits)) >= Byte)
            {
                Linear = std::bit_cast<float>(Bits);
                break;
            }
        const uint32_t Centre = std::bit_cast<uint32_t>(Linear);
        for (uint32_t Bits = Centre > 8192 ? Centre - 8192 : 0; Bits <= Centre + 8192 && Bits <= std::bit_cast<uint32_t>(1.f); ++Bits)
        {
            const float Value = std::bit_cast<float>(Bits);
            ASSERT_EQ(LinearToSrgbByte(Value), LinearToSrgbByteExact(Value)) << Value;
        }
    }
    // And a sweep of the whole range, outside it and the values that are not numbers.
    for (uint32_t Bits = 0; Bits <= std::bit_cast<uint32_t>(1.f); Bits += 997)
    {
        const float Value = std::bit_cast<float>(Bits);
        ASSERT_EQ(LinearToSrgbByte(Value), LinearToSrgbByteExact(Value)) << Value;
    }
    for (const float Value : {-1.f, -0.f, 1.5f, 1e30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(LinearToSrgbByte(Value), LinearToSrgbByteExact(Value)) << Value;
}
