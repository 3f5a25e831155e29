#include "platform/gpu/stage_programs.h"

#include "platform/gpu/opengl.h"

#include <fmt/format.h>

namespace Platform::Gpu
{
namespace
{
// Each in the order of its enumeration.
constexpr const char* kArguments[] = {"current", "texel", "factor", "gl_Color", "gl_SecondaryColor"};
constexpr const char* kOperations[] = {
    "current",
    "{0}",
    "{0} * {1}",
    "min({0} * {1} * 2.0, 1.0)",
    "min({0} * {1} * 4.0, 1.0)",
    "min({0} + {1}, 1.0)",
    "clamp({0} + {1} - 0.5, 0.0, 1.0)",
    "max({0} - {1}, 0.0)",
    "mix({1}, {0}, gl_Color.a)",
    "mix({1}, {0}, texel.a)",
    "mix({1}, {0}, current.a)",
    "vec4(clamp(4.0 * dot({0}.rgb - 0.5, {1}.rgb - 0.5), 0.0, 1.0))",
};
/// How much of a colour is left.
constexpr const char* kFogCurves[] = {
    "1.0",
    "(gl_Fog.end - gl_FogFragCoord) * gl_Fog.scale",
    "exp(-gl_Fog.density * gl_FogFragCoord)",
    "exp(-pow(gl_Fog.density * gl_FogFragCoord, 2.0))",
};

std::string WriteExpression(const Combiner& combiner)
{
    return fmt::format(fmt::runtime(Lookup(combiner.operation, kOperations)), Lookup(combiner.first, kArguments),
                       Lookup(combiner.second, kArguments));
}
} // namespace

StagePrograms::~StagePrograms()
{
    glUseProgram(0);
    for (const auto& [arrangement, program] : m_programs)
        glDeleteProgram(program.name);
}

std::string StagePrograms::WriteSource(const Arrangement& arrangement)
{
    std::string source = "#version 120\nuniform vec4 factor;\n";
    for (int stage = 0; stage < arrangement.stageCount; ++stage)
        source += fmt::format("uniform sampler2D stage{};\n", stage);

    source += "void main() {\nvec4 current = gl_Color;\nvec4 texel;\n";
    for (int stage = 0; stage < arrangement.stageCount; ++stage)
    {
        source += fmt::format("texel = texture2D(stage{0}, gl_TexCoord[{0}].xy);\n", stage);
        source += fmt::format("current = vec4(({}).rgb, ({}).a);\n", WriteExpression(arrangement.colors[stage]),
                              WriteExpression(arrangement.alphas[stage]));
    }
    if (arrangement.specular)
        source += "current.rgb = min(current.rgb + gl_SecondaryColor.rgb, 1.0);\n";
    if (arrangement.fog != FogCurve::None)
        source += fmt::format("current.rgb = mix(gl_Fog.color.rgb, current.rgb, clamp({}, 0.0, 1.0));\n",
                              Lookup(arrangement.fog, kFogCurves));
    return source + "gl_FragColor = current;\n}\n";
}

StagePrograms::Program StagePrograms::Build(const Arrangement& arrangement)
{
    const std::string source = WriteSource(arrangement);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    const GLuint name = glCreateProgram();
    glAttachShader(name, shader);
    glLinkProgram(name);
    glDeleteShader(shader);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        glDeleteProgram(name);
        return {};
    }

    glUseProgram(name);
    for (int stage = 0; stage < arrangement.stageCount; ++stage)
        glUniform1i(glGetUniformLocation(name, fmt::format("stage{}", stage).c_str()), stage);
    return {name, glGetUniformLocation(name, "factor")};
}

bool StagePrograms::Use(const DeviceStates& states, int stageCount)
{
    const RenderStates& render = states.render;
    Arrangement arrangement{
        .stageCount = stageCount, .specular = render.specular, .fog = render.fog ? render.fogCurve : FogCurve::None};
    for (int stage = 0; stage < stageCount; ++stage)
    {
        arrangement.colors[stage] = states.stages[stage].color;
        arrangement.alphas[stage] = states.stages[stage].alpha;
    }

    const auto [entry, isNew] = m_programs.try_emplace(arrangement);
    Program& program = entry->second;
    if (isNew)
        program = Build(arrangement);
    glUseProgram(program.name);
    if (program.factorLocation >= 0)
        glUniform4fv(program.factorLocation, 1, Unpack(render.textureFactor).data());
    return program.name != 0;
}
} // namespace Platform::Gpu
