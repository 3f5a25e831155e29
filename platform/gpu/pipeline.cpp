#include "platform/gpu/pipeline.h"

#include "platform/gpu/lighting.h"
#include "platform/gpu/opengl.h"
#include "platform/gpu/resources.h"

#include <algorithm>

namespace Platform::Gpu
{
namespace
{
// Each in the order of its enumeration.
constexpr GLenum kBlends[] = {GL_ZERO,
                              GL_ONE,
                              GL_SRC_COLOR,
                              GL_ONE_MINUS_SRC_COLOR,
                              GL_SRC_ALPHA,
                              GL_ONE_MINUS_SRC_ALPHA,
                              GL_DST_COLOR,
                              GL_ONE_MINUS_DST_COLOR,
                              GL_DST_ALPHA,
                              GL_ONE_MINUS_DST_ALPHA,
                              GL_SRC_ALPHA_SATURATE};
constexpr GLenum kCompares[] = {GL_NEVER, GL_LESS, GL_LEQUAL, GL_EQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilActions[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLint kAddresses[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};

constexpr int kRowLength = 4;
constexpr int kVectorSize = 3 * sizeof(float);
constexpr int kCoordinatePairSize = 2 * sizeof(float);

struct VertexOffsets
{
    explicit VertexOffsets(const VertexLayout& layout)
        : normal(kVectorSize + (layout.transformed ? sizeof(float) : 0)),
          diffuse(normal + (layout.normal ? kVectorSize : 0)),
          specular(diffuse + (layout.diffuse ? sizeof(PackedColor) : 0)),
          coordinates(specular + (layout.specular ? sizeof(PackedColor) : 0))
    {
    }

    size_t normal;
    size_t diffuse;
    size_t specular;
    size_t coordinates;
};

Matrix Concatenate(const Matrix& first, const Matrix& second)
{
    Matrix product{};
    for (int row = 0; row < kRowLength; ++row)
        for (int column = 0; column < kRowLength; ++column)
            for (int term = 0; term < kRowLength; ++term)
                product[row * kRowLength + column] +=
                    first[row * kRowLength + term] * second[term * kRowLength + column];
    return product;
}

constexpr Matrix ScaleThenMove(const Vector& scale, const Vector& move)
{
    return {scale[0], 0, 0, 0, 0, scale[1], 0, 0, 0, 0, scale[2], 0, move[0], move[1], move[2], 1};
}

void LoadMatrix(GLenum mode, const Matrix& matrix)
{
    glMatrixMode(mode);
    glLoadMatrixf(matrix.data());
}

void ApplyTransforms(const DeviceStates& states, const Viewport& viewport)
{
    const auto width = static_cast<float>(viewport.width);
    const auto height = static_cast<float>(viewport.height);
    const Matrix fromPixels =
        ScaleThenMove({2 / width, -2 / height, 1}, {-1 - 2 * viewport.x / width, 1 + 2 * viewport.y / height, 0});
    // OpenGL has its first row at y = -1, its pixel centres half a pixel further on, and depths from -1.
    const Matrix toOpenGl = ScaleThenMove({1, -1, 2}, {1 / width, 1 / height, -1});

    const bool transformed = states.layout.transformed;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    LoadMatrix(GL_PROJECTION, Concatenate(transformed ? fromPixels : states.projection, toOpenGl));
    LoadMatrix(GL_MODELVIEW, transformed ? kIdentity : Concatenate(states.world, states.view));
}

void ApplyRasterStates(const RenderStates& states)
{
    // With the rows turned over, what is clockwise on the target is OpenGL's front.
    Switch(GL_CULL_FACE, states.cull != Cull::None);
    glCullFace(states.cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
    glShadeModel(states.smoothShading ? GL_SMOOTH : GL_FLAT);

    const auto [red, green, blue, alpha] = states.writeChannels;
    glColorMask(red, green, blue, alpha);
    Switch(GL_BLEND, states.blending);
    glBlendFunc(Lookup(states.sourceBlend, kBlends), Lookup(states.targetBlend, kBlends));
}

void ApplyFragmentTests(const RenderStates& states)
{
    Switch(GL_DEPTH_TEST, states.depthTest);
    glDepthMask(states.depthWrite);
    glDepthFunc(Lookup(states.depthCompare, kCompares));

    Switch(GL_ALPHA_TEST, states.alphaTest);
    glAlphaFunc(Lookup(states.alphaCompare, kCompares), states.alphaReference / 255.0f);

    Switch(GL_STENCIL_TEST, states.stencilTest);
    glStencilFunc(Lookup(states.stencilCompare, kCompares), states.stencilReference, states.stencilMask);
    glStencilMask(states.stencilWriteMask);
    glStencilOp(Lookup(states.onStencilFail, kStencilActions), Lookup(states.onDepthFail, kStencilActions),
                Lookup(states.onStencilPass, kStencilActions));
}

void ApplyFog(const RenderStates& states)
{
    if (!states.fog)
        return;
    glFogfv(GL_FOG_COLOR, Unpack(states.fogColor).data());
    glFogf(GL_FOG_START, states.fogStart);
    glFogf(GL_FOG_END, states.fogEnd);
    glFogf(GL_FOG_DENSITY, states.fogDensity);
}

void SwitchArray(GLenum array, bool on)
{
    (on ? glEnableClientState : glDisableClientState)(array);
}

void ApplyVertexArrays(const VertexLayout& layout, const std::byte* vertices, int stride)
{
    const VertexOffsets offsets(layout);
    glVertexPointer(3, GL_FLOAT, stride, vertices);

    SwitchArray(GL_NORMAL_ARRAY, layout.normal);
    if (layout.normal)
        glNormalPointer(GL_FLOAT, stride, vertices + offsets.normal);

    SwitchArray(GL_COLOR_ARRAY, layout.diffuse);
    if (layout.diffuse)
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, vertices + offsets.diffuse);
    else
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    SwitchArray(GL_SECONDARY_COLOR_ARRAY, layout.specular);
    if (layout.specular)
        glSecondaryColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, vertices + offsets.specular);
}

GLint MinificationOf(const StageStates& stage, bool hasMipmaps)
{
    const bool sharp = stage.minification <= Filter::Point;
    if (!hasMipmaps || stage.mip == Filter::None)
        return sharp ? GL_NEAREST : GL_LINEAR;
    if (stage.mip == Filter::Point)
        return sharp ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    return sharp ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
}

void ApplyTexture(const StageStates& stage, GLuint sampler)
{
    const Surface* surface = stage.texture ? stage.texture->GetSurfaceLevel().get() : nullptr;
    glBindTexture(GL_TEXTURE_2D, surface ? surface->GetName() : 0);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, Lookup(stage.addressU, kAddresses));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, Lookup(stage.addressV, kAddresses));
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MinificationOf(stage, surface && surface->HasMipmaps()));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, stage.magnification <= Filter::Point ? GL_NEAREST : GL_LINEAR);
}

void ApplyCoordinateRules(const StageStates& stage)
{
    constexpr std::pair<GLenum, GLenum> kAxes[] = {
        {GL_S, GL_TEXTURE_GEN_S}, {GL_T, GL_TEXTURE_GEN_T}, {GL_R, GL_TEXTURE_GEN_R}};
    const bool generated = stage.coordinates != CoordinateSource::Vertex;
    for (const auto& [axis, generator] : kAxes)
    {
        Switch(generator, generated);
        if (generated)
            glTexGeni(axis, GL_TEXTURE_GEN_MODE,
                      stage.coordinates == CoordinateSource::Normal ? GL_NORMAL_MAP : GL_REFLECTION_MAP);
    }

    // OpenGL completes a pair to (u, v, 0, 1).
    constexpr Matrix kSwapLastTwo{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0};
    if (!stage.transformCoordinates)
        LoadMatrix(GL_TEXTURE, kIdentity);
    else
        LoadMatrix(GL_TEXTURE, generated ? stage.transform : Concatenate(kSwapLastTwo, stage.transform));
}

/// Null switches the stage's array off.
void ApplyCoordinateArray(int stage, const std::byte* coordinates, int stride)
{
    glClientActiveTexture(GL_TEXTURE0 + stage);
    SwitchArray(GL_TEXTURE_COORD_ARRAY, coordinates != nullptr);
    if (coordinates)
        glTexCoordPointer(2, GL_FLOAT, stride, coordinates);
}

int CountActiveStages(const DeviceStates& states)
{
    const auto end = std::ranges::find_if(states.stages, [](const StageStates& stage) {
        return stage.color.operation == Operation::Disable ||
               (stage.color.first == Argument::Texture && !stage.texture);
    });
    return static_cast<int>(end - states.stages.begin());
}
} // namespace

int SizeOfVertex(const VertexLayout& layout)
{
    return static_cast<int>(VertexOffsets(layout).coordinates) + layout.coordinateSets * kCoordinatePairSize;
}

Pipeline::Pipeline()
{
    glGenSamplers(kStageCount, m_samplers.data());
    for (int stage = 0; stage < kStageCount; ++stage)
        glBindSampler(stage, m_samplers[stage]);
    glEnableClientState(GL_VERTEX_ARRAY);
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glDisable(GL_DITHER);
}

Pipeline::~Pipeline()
{
    glDeleteSamplers(kStageCount, m_samplers.data());
}

bool Pipeline::Apply(const DeviceStates& states, const Viewport& viewport, const std::byte* vertices, int stride)
{
    ApplyLighting(states);
    ApplyTransforms(states, viewport);
    ApplyRasterStates(states.render);
    ApplyFragmentTests(states.render);
    ApplyFog(states.render);
    ApplyVertexArrays(states.layout, vertices, stride);

    const int stageCount = CountActiveStages(states);
    const std::byte* firstPair = vertices + VertexOffsets(states.layout).coordinates;
    for (int index = 0; index < stageCount; ++index)
    {
        const StageStates& stage = states.stages[index];
        glActiveTexture(GL_TEXTURE0 + index);
        ApplyTexture(stage, m_samplers[index]);
        ApplyCoordinateRules(stage);

        const int set = stage.coordinateSet.value_or(index);
        const bool present = set >= 0 && set < states.layout.coordinateSets;
        ApplyCoordinateArray(index, present ? firstPair + set * kCoordinatePairSize : nullptr, stride);
    }
    for (int index = stageCount; index < m_stagesInUse; ++index)
        ApplyCoordinateArray(index, nullptr, 0);
    m_stagesInUse = stageCount;

    return m_programs.Use(states, stageCount);
}
} // namespace Platform::Gpu
