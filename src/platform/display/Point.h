#pragma once

namespace platform
{

// A point or a vector in some node's coordinate space (pixels).
struct Point
{
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace platform
