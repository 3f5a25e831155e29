#include "tools/content/outline.h"

#include "engine/core/color.h"

#include <charconv>
#include <numbers>

using namespace Engine;
using Geometry::HandleType;

namespace Content
{
namespace
{

class PathReader
{
public:
    PathReader(std::string_view data, CVector2 offset, const Element& where)
        : m_rest(data), m_offset(offset), m_where(where)
    {
        m_spline.SetClosed(false);
    }

    CSpline Read()
    {
        for (char command = '\0'; SkipSeparators();)
        {
            if (std::isalpha(static_cast<unsigned char>(m_rest.front())))
            {
                command = m_rest.front();
                m_rest.remove_prefix(1);
            }
            m_origin = std::islower(command) ? m_pen : CVector2{};
            ReadSegment(ToLowerAscii(command));
        }
        m_spline.UpdateTangents();
        return m_spline;
    }

private:
    void ReadSegment(char command)
    {
        if ((m_spline.GetPointCount() == 0 && command != 'm') || m_spline.IsClosed())
            m_where.Fail("a path must be one stroke that begins with M");

        switch (command)
        {
        case 'm':
        case 'l':
            return LineTo(Point());
        case 'h':
            return LineTo({m_origin.x + Number(), m_pen.y});
        case 'v':
            return LineTo({m_pen.x, m_origin.y + Number()});
        case 'q': {
            const CVector2 control = Point();
            const CVector2 end = Point();
            return CurveTo((m_pen + control * 2.0f) / 3.0f, (end + control * 2.0f) / 3.0f, end);
        }
        case 'c': {
            const CVector2 first = Point();
            const CVector2 second = Point();
            return CurveTo(first, second, Point());
        }
        case 'z':
            return Close();
        default:
            m_where.Fail("the path command '%c' cannot be used here", command);
        }
    }

    void LineTo(CVector2 point)
    {
        m_pen = point;
        m_spline.AddCorner(Placed(point));
    }

    void CurveTo(CVector2 first, CVector2 second, CVector2 end)
    {
        m_spline.GetPoints().back().outHandle = Placed(first);
        m_spline.GetPoints().back().outType = HandleType::Free;
        LineTo(end);
        m_spline.GetPoints().back().inHandle = Placed(second);
        m_spline.GetPoints().back().inType = HandleType::Free;
    }

    void Close()
    {
        m_spline.SetClosed(true);
        auto& points = m_spline.GetPoints();
        if (points.size() > 1 && points.back().position == points.front().position)
        {
            points.front().inHandle = points.back().inHandle;
            points.front().inType = points.back().inType;
            points.pop_back();
        }
    }

    CVector3 Placed(CVector2 point) const { return {point.x + m_offset.x, point.y + m_offset.y, 0.0f}; }

    CVector2 Point() { return m_origin + CVector2{Number(), Number()}; }

    float Number()
    {
        SkipSeparators();
        float number = 0.0f;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), number);
        if (error != std::errc())
            m_where.Fail("a number is missing in the path at '%s'", m_rest);
        m_rest = {end, m_rest.end()};
        return number;
    }

    bool SkipSeparators()
    {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,"), m_rest.size()));
        return !m_rest.empty();
    }

    std::string_view m_rest;
    CVector2 m_offset;
    const Element& m_where;
    CSpline m_spline;
    CVector2 m_pen;
    CVector2 m_origin;
};

} // namespace

CSpline ParsePath(std::string_view data, CVector2 offset, const Element& where)
{
    return PathReader(data, offset, where).Read();
}

std::vector<CVector2> HullOf(const Picture& picture)
{
    constexpr int kDirections = 16;
    constexpr int kSolid = 128;
    constexpr float kMargin = 3.0f;

    // The corners are the pixels that reach farthest in each of a round of directions.
    std::vector<CVector2> corners;
    for (int index = 0; index < kDirections; ++index)
    {
        const float angle = (float(index) + 0.5f) * 2.0f * std::numbers::pi_v<float> / kDirections;
        const CVector2 direction = {std::cos(angle), std::sin(angle)};
        CVector2 farthest = {float(picture.width) / 2.0f, float(picture.height) / 2.0f};
        float reach = -INFINITY;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (const float along = float(x) * direction.x + float(y) * direction.y;
                    along > reach && AlphaOf(picture.At(x, y)) >= kSolid)
                {
                    reach = along;
                    farthest = {float(x), float(y)};
                }
        corners.push_back(farthest + direction * kMargin);
    }
    return corners;
}

} // namespace Content
