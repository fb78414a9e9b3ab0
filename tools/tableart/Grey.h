#pragma once

#include <cstdint>
#include <vector>

// Greyscale pictures that tile without a seam, and the periodic noise they are made
// of. Every noise repeats over the picture's width and height, so the left edge
// continues the right one and the top edge the bottom one.
namespace tableart
{

// A square or rectangular greyscale picture, values 0 to 255.
struct Grey
{
    int width = 0;
    int height = 0;
    std::vector<double> values;

    Grey(int aWidth, int aHeight) : width(aWidth), height(aHeight), values(std::size_t(aWidth) * aHeight, 0.0)
    {
    }

    double& at(int aX, int aY) { return values[std::size_t(aY) * width + aX]; }
    double at(int aX, int aY) const { return values[std::size_t(aY) * width + aX]; }
    // Wrapping access, for filters that look past the edges.
    double wrapped(int aX, int aY) const;

    // Stretches the values linearly so that they run from aLow to aHigh.
    void normalise(double aLow, double aHigh);
};

// A number in [0, 1) from integer coordinates and a seed: the same every run.
double hash01(int aX, int aY, std::uint32_t aSeed);

// Smooth value noise in [0, 1) over a lattice of aCellsX × aCellsY cells laid over
// a picture of aWidth × aHeight pixels; the lattice wraps, so the noise tiles.
double valueNoise(double aX, double aY, int aWidth, int aHeight, int aCellsX, int aCellsY,
                  std::uint32_t aSeed);

// Octaves of value noise, each with twice the cells and half the weight; in [0, 1).
double fractalNoise(double aX, double aY, int aWidth, int aHeight, int aCells, int aOctaves,
                    std::uint32_t aSeed);

// Distances to the nearest and the second nearest of one feature point per cell of
// an aCells × aCells grid, wrapping; in pixels.
struct CellDistances
{
    double nearest;
    double second;
};
CellDistances cellNoise(double aX, double aY, int aSize, int aCells, std::uint32_t aSeed);

} // namespace tableart
