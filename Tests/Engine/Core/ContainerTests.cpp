// The engine's container helpers.
#include "Engine/Core/Containers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

TEST(CoreContainers, StableInsertionSortOrdersLikeAStableSort)
{
    // Pairs of (key, position in the input): only the key is compared, so the positions show
    // whether equal keys kept their order.
    using FItem = std::pair<int32, int32>;
    const TArray<TArray<int32>> Cases = {
        {},
        {7},
        {1, 2, 3, 4},
        {4, 3, 2, 1},
        {0, 0, 0},
        {2, 1, 2, 1, 0, 2},
        {5, -1, 5, 3, -1, 0, 5, 3},
        {0, 0, 1, 0, 0}, // a painting order with one raised entry
    };
    for (const TArray<int32>& Keys : Cases)
    {
        TArray<FItem> Items;
        for (int32 Index = 0; Index < Keys.Num(); ++Index)
            Items.Add({Keys[Index], Index});
        TArray<FItem> Expected = Items;
        const auto Less = [](const FItem& A, const FItem& B) { return A.first < B.first; };
        std::stable_sort(Expected.begin(), Expected.end(), Less);
        StableInsertionSort(Items, Less);
        EXPECT_EQ(Items, Expected) << "keys: " << ::testing::PrintToString(Keys);
    }
}
