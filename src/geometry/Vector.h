#ifndef QUORVANE_GEOMETRY_VECTOR_H
#define QUORVANE_GEOMETRY_VECTOR_H

// A point or velocity on the field. (777, 777) is the "no point" answer of
// the world model and the skills; nothing here treats it specially.

#include <cmath>
#include <iosfwd>

#include "geometry/AngleTrig.h"

class Vector {
public:
    float x;
    float y;

    Vector() : x(0), y(0) {}
    Vector(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vector operator+(const Vector& o) const { return Vector(x + o.x, y + o.y); }
    Vector operator-(const Vector& o) const { return Vector(x - o.x, y - o.y); }
    Vector operator-() const { return Vector(-x, -y); }
    Vector operator*(float f) const { return Vector(x * f, y * f); }
    Vector operator/(float f) const { return Vector(x / f, y / f); }

    Vector& operator+=(const Vector& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector& operator-=(const Vector& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector& operator*=(float f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    Vector& operator/=(float f)
    {
        x /= f;
        y /= f;
        return *this;
    }
    // Sets both components, mostly to zero a velocity.
    Vector& operator=(float f)
    {
        x = f;
        y = f;
        return *this;
    }

    bool operator==(const Vector& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector& o) const { return !(*this == o); }

    float Length() const { return std::sqrt(x * x + y * y); }
    float SquaredLength() const { return x * x + y * y; }
    AngleDeg Direction() const { return ATan2Deg(y, x); }

    Vector Rotate(AngleDeg angle) const;
    // The zero vector stays (0, 0): it has no direction to scale along.
    Vector ScaledToLength(float length) const;
    Vector Normalized() const { return ScaledToLength(1); }

    static float Distance(const Vector& a, const Vector& b) { return (a - b).Length(); }
    static float SquaredDistance(const Vector& a, const Vector& b) { return (a - b).SquaredLength(); }
};

inline Vector VectorFromPolar(float r, AngleDeg angle)
{
    return Vector(r * CosDeg(angle), r * SinDeg(angle));
}

inline Vector Vector::Rotate(AngleDeg angle) const
{
    return VectorFromPolar(Length(), Direction() + angle);
}

inline Vector Vector::ScaledToLength(float length) const
{
    const float current = Length();
    if (current == 0)
        return Vector(0, 0);
    return *this * (length / current);
}

// The point d from `from` toward `to`; `from` itself when the two coincide.
Vector PointAtDistance(const Vector& from, const Vector& to, float d);

std::ostream& operator<<(std::ostream& out, const Vector& v);

#endif
