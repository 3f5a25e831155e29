#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine::Graphics::Pvrtc
{

/// Red, green, blue and alpha on a scale of 0 to 255.
struct Sample
{
    static constexpr int kChannels = 4;
    static constexpr int kAlpha = 3;

    std::array<float, kChannels> channels{};

    float& operator[](int channel) { return channels[channel]; }
    float operator[](int channel) const { return channels[channel]; }

    static Sample All(float value) { return {{value, value, value, value}}; }

    template <class Function>
    static Sample Combine(const Sample& a, const Sample& b, Function function)
    {
        return {{function(a[0], b[0]), function(a[1], b[1]), function(a[2], b[2]), function(a[3], b[3])}};
    }
};

inline Sample operator+(const Sample& a, const Sample& b)
{
    return Sample::Combine(a, b, std::plus<>());
}
inline Sample operator-(const Sample& a, const Sample& b)
{
    return Sample::Combine(a, b, std::minus<>());
}
inline Sample operator*(const Sample& a, float factor)
{
    return Sample::Combine(a, Sample::All(factor), std::multiplies<>());
}
inline Sample Min(const Sample& a, const Sample& b)
{
    return Sample::Combine(a, b, [](float x, float y) { return std::min(x, y); });
}
inline Sample Max(const Sample& a, const Sample& b)
{
    return Sample::Combine(a, b, [](float x, float y) { return std::max(x, y); });
}
inline Sample Clamped(const Sample& a, float low = 0, float high = 255)
{
    return Min(Max(a, Sample::All(low)), Sample::All(high));
}
inline Sample Mix(const Sample& a, const Sample& b, float weight)
{
    return a + (b - a) * weight;
}
inline float Dot(const Sample& a, const Sample& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}
inline float SquaredLength(const Sample& a)
{
    return Dot(a, a);
}

/// A picture whose sides are powers of two and whose edges wrap around.
template <class T>
struct Plane : std::vector<T>
{
    Plane() = default;
    Plane(int newWidth, int newHeight)
        : std::vector<T>(static_cast<size_t>(newWidth) * newHeight), width(newWidth), height(newHeight)
    {
    }

    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y & (height - 1)) * width + (x & (width - 1)); }
    T& At(int x, int y) { return (*this)[IndexOf(x, y)]; }
    const T& At(int x, int y) const { return (*this)[IndexOf(x, y)]; }

    int width = 0;
    int height = 0;
};

using Picture = Plane<Sample>;

enum class Filter
{
    Smoothing,
    /// LeGall 5/3: undoes Enlarge exactly.
    Wavelet,
};

/// One sample for each block, taken at the block's centre.
Picture Reduce(const Picture& picture, int blockWidth, Filter filter);
/// Interpolates between the blocks' centres, as the decoder does.
Picture Enlarge(const Picture& blocks, int blockWidth);
Picture Clamped(Picture picture);

} // namespace Engine::Graphics::Pvrtc
