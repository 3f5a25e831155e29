#pragma once

#include "sdk/place/scene_code.h"

#include <array>
#include <span>

/// A scene class is a table: which properties of which objects are animated, and by what kind of controller.
namespace Scenes
{

/// Where one number of a statement comes from.
struct Source
{
    enum class Kind : uint8_t
    {
        Constant,
        Curve,
        Key,
        Noise,
    };

    constexpr Source(float value = 0) : constant(value) {}
    constexpr explicit Source(Kind controller) : kind(controller) {}

    Kind kind = Kind::Constant;
    float constant = 0;
};

/// A Bezier key table, a linear key table and a noise controller.
inline constexpr Source kCurve(Source::Kind::Curve);
inline constexpr Source kKey(Source::Kind::Key);
inline constexpr Source kNoise(Source::Kind::Noise);

enum class Property : uint8_t
{
    None,
    Angle,
    Position,
    Zoom,
    Size,
    Color,
    Hide,
    Frame,
    SpriteOffset,
    Opacity,
    Time,
    EmitterShapeOffset,
    // Of a mesh's first modifier.
    WrapPoints,
    HighlightOffset,
    RippleWaveAmp,
    RipplePhase,
};

/// Sets one property of an object.
struct Statement
{
    Property property = Property::None;
    std::array<Source, 4> components{};
};

/// Lets a table say Zoom(kCurve, 100). Hide and WrapPoints have only one possible source, and name none.
template <Property kProperty, size_t kComponents>
struct StatementOf : Statement
{
    template <class... Sources>
    constexpr explicit StatementOf(Sources... sources) : Statement{kProperty, {Source(sources)...}}
    {
        static_assert(sizeof...(Sources) == kComponents);
    }
};

using Angle = StatementOf<Property::Angle, 1>;
using Position = StatementOf<Property::Position, 2>;
using Zoom = StatementOf<Property::Zoom, 2>;
using Size = StatementOf<Property::Size, 2>;
using Color = StatementOf<Property::Color, 4>;
using Hide = StatementOf<Property::Hide, 0>;
using Frame = StatementOf<Property::Frame, 1>;
using SpriteOffset = StatementOf<Property::SpriteOffset, 2>;
using Opacity = StatementOf<Property::Opacity, 1>;
using Time = StatementOf<Property::Time, 1>;
using EmitterShapeOffset = StatementOf<Property::EmitterShapeOffset, 1>;
using WrapPoints = StatementOf<Property::WrapPoints, 0>;
using HighlightOffset = StatementOf<Property::HighlightOffset, 1>;
using RippleWaveAmp = StatementOf<Property::RippleWaveAmp, 1>;
using RipplePhase = StatementOf<Property::RipplePhase, 1>;

/// What is done, in order, to each of a run of objects. Rows stand in the order of sub-scenes and objects.
struct Row
{
    int subScene;
    int firstObject;
    int lastObject;
    Statement statements[6];
};

/// Without rows the file stands still.
struct SceneProgram
{
    std::string_view fileName;
    std::span<const Row> rows;
};

/// Runs a program. It is bound by file name alone, so it trusts nothing: a statement whose object, target or
/// controllers are missing or of another class is skipped whole.
class CProgramSceneCode final : public CSceneCode
{
public:
    explicit CProgramSceneCode(const SceneProgram& program) : m_program(program) {}

    std::string_view GetFileName() const override { return m_program.fileName; }
    void Update(Engine::Scene::CScene& scene, double time, int subScene) const override;

private:
    SceneProgram m_program;
};

} // namespace Scenes
