/*
 * Provides gtest predicate helpers that compare Vector and Line values within a tolerance. They
 * return AssertionResult, so a failure reports both values instead of a bare false.
 */
#ifndef QUORVANE_TESTS_GEOMETRY_GEOMETRYASSERTIONS_H
#define QUORVANE_TESTS_GEOMETRY_GEOMETRYASSERTIONS_H

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Line.h"
#include "geometry/Vector.h"

/* Checks each axis on its own, so the accepted region is a square of side 2 tolerance rather than
   a circle: (1e-4, 1e-4) away still passes. */
inline ::testing::AssertionResult Near(const Vector& actual, const Vector& expected, float tolerance = 1e-4f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within " << tolerance
                                         << " of (" << expected.x << ", " << expected.y << ")";
}

/* Compares coefficients one by one, so lines that are scalar multiples, such as (1, 1, 1) and (2,
   2, 2), count as different. */
inline ::testing::AssertionResult SameLine(const Line& actual, const Line& expected, float tolerance = 1e-5f)
{
    if (std::fabs(actual.a - expected.a) <= tolerance && std::fabs(actual.b - expected.b) <= tolerance
        && std::fabs(actual.c - expected.c) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line (" << actual.a << ", " << actual.b << ", " << actual.c
                                         << ") differs from (" << expected.a << ", " << expected.b << ", "
                                         << expected.c << ")";
}

#endif
