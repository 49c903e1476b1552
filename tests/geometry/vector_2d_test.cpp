#include <gtest/gtest.h>

#include "geometry/vector_2d.h"

using namespace clipora;

TEST(Vector2D, ToleranceIsTheWidenedFloat)
{
    EXPECT_EQ(TOLERANCE_2D, 9.999999747378752e-06);
}
