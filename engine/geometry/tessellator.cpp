#include "engine/geometry/tessellator.h"

#include "engine/core/exception.h"
#include "engine/geometry/polygon.h"

#include <GL/glu.h>

#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Geometry
{
namespace
{

constexpr size_t kMaxVertices = std::numeric_limits<uint16_t>::max();

// GLU takes a null pointer for "no vertex", so the indices travel shifted by one.
void* ToUserData(uint16_t index)
{
    return reinterpret_cast<void*>(uintptr_t{index} + 1);
}

uint16_t FromUserData(void* data)
{
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(data) - 1);
}

GLenum ToGlu(WindingRule rule)
{
    switch (rule)
    {
    case WindingRule::NonZero:
        return GLU_TESS_WINDING_NONZERO;
    case WindingRule::AbsAtLeastTwo:
        return GLU_TESS_WINDING_ABS_GEQ_TWO;
    case WindingRule::Odd:
        break;
    }
    return GLU_TESS_WINDING_ODD;
}

CException TessellationError(GLenum code)
{
    return CException("TessError(...) : FAILED : '%s'", reinterpret_cast<const char*>(gluErrorString(code)));
}

} // namespace

struct CTessellator::Callbacks
{
    /// Exceptions must not unwind through GLU, so the first one is kept and the later callbacks do nothing.
    template <class Action>
    static void Guarded(void* owner, Action action) noexcept
    {
        auto* self = static_cast<CTessellator*>(owner);
        if (!self || self->m_pendingError)
            return;
        try
        {
            action(*self);
        }
        catch (const std::bad_alloc&)
        {
            self->m_pendingError = std::make_exception_ptr(TessellationError(GLU_OUT_OF_MEMORY));
        }
        catch (...)
        {
            self->m_pendingError = std::current_exception();
        }
    }

    static void Begin(GLenum mode, void* owner)
    {
        Guarded(owner, [mode](CTessellator& self) {
            self.m_primitiveMode = mode;
            self.m_primitiveVertexCount = 0;
        });
    }

    static void Vertex(void* vertex, void* owner)
    {
        Guarded(owner, [vertex](CTessellator& self) { self.AppendIndex(FromUserData(vertex)); });
    }

    static void Combine(const GLdouble position[3], void* neighbours[4], const GLfloat weights[4], void** result,
                        void* owner)
    {
        *result = neighbours[0];
        Guarded(owner, [&](CTessellator& self) {
            CTessVertex vertex{static_cast<float>(position[0]), static_cast<float>(position[1]),
                               static_cast<float>(position[2]), self.m_vertices[FromUserData(neighbours[0])].color};
            for (int i = 0; i < 4 && neighbours[i]; ++i)
            {
                const CTessVertex& neighbour = self.m_vertices[FromUserData(neighbours[i])];
                vertex.u += neighbour.u * weights[i];
                vertex.v += neighbour.v * weights[i];
            }
            *result = ToUserData(self.AppendVertex(vertex));
        });
    }

    static void Error(GLenum code, void* owner)
    {
        Guarded(owner, [code](CTessellator&) { throw TessellationError(code); });
    }

    template <class Function>
    static void Install(GLUtesselator* glu, GLenum which, Function* function)
    {
        gluTessCallback(glu, which, reinterpret_cast<void (*)()>(function));
    }
};

CTessellator::CTessellator() : m_glu(gluNewTess())
{
    if (!m_glu)
        throw TessellationError(GLU_OUT_OF_MEMORY);

    gluTessProperty(m_glu, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
    SetWindingRule(WindingRule::Odd);
    gluTessNormal(m_glu, 0.0, 0.0, 1.0);
    Callbacks::Install(m_glu, GLU_TESS_BEGIN_DATA, Callbacks::Begin);
    Callbacks::Install(m_glu, GLU_TESS_VERTEX_DATA, Callbacks::Vertex);
    Callbacks::Install(m_glu, GLU_TESS_COMBINE_DATA, Callbacks::Combine);
    Callbacks::Install(m_glu, GLU_TESS_ERROR_DATA, Callbacks::Error);
}

CTessellator::~CTessellator()
{
    gluDeleteTess(m_glu);
}

void CTessellator::SetWindingRule(WindingRule rule)
{
    gluTessProperty(m_glu, GLU_TESS_WINDING_RULE, ToGlu(rule));
}

void CTessellator::BeginPolygon()
{
    gluTessBeginPolygon(m_glu, this);
    // All that GLU can complain of here is a polygon that an exception left open, and it has just dropped that.
    m_pendingError = nullptr;
}

void CTessellator::BeginContour()
{
    gluTessBeginContour(m_glu);
    ThrowPendingError();
}

void CTessellator::AddVertex(const CTessVertex& vertex)
{
    // GLU's own range check lets NaN through, and its sweep does not survive that.
    if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y))
        throw TessellationError(GLU_TESS_COORD_TOO_LARGE);

    GLdouble position[3] = {vertex.x, vertex.y, 0.0};
    gluTessVertex(m_glu, position, ToUserData(AppendVertex(vertex)));
    ThrowPendingError();
}

void CTessellator::EndContour()
{
    gluTessEndContour(m_glu);
    ThrowPendingError();
}

void CTessellator::EndPolygon()
{
    gluTessEndPolygon(m_glu);
    ThrowPendingError();
}

void CTessellator::TessellatePolygon(const CPolygon& polygon)
{
    BeginPolygon();
    BeginContour();
    for (const CVector3& point : polygon)
        AddVertex({point.x, point.y, point.z});
    EndContour();
    EndPolygon();
}

void CTessellator::FillPolygon(const CPolygon& polygon)
{
    Clear();
    SetWindingRule(WindingRule::NonZero);
    TessellatePolygon(polygon);
}

void CTessellator::CompactVertices()
{
    std::vector<bool> used(m_vertices.size());
    for (const uint16_t index : m_indices)
        used[index] = true;

    std::vector<uint16_t> newIndices(m_vertices.size());
    uint16_t kept = 0;
    for (size_t i = 0; i < m_vertices.size(); ++i)
    {
        newIndices[i] = kept;
        if (used[i])
            m_vertices[kept++] = m_vertices[i];
    }
    m_vertices.resize(kept);

    for (uint16_t& index : m_indices)
        index = newIndices[index];
}

void CTessellator::Clear()
{
    m_vertices.clear();
    m_indices.clear();
}

void CTessellator::FreeBuffers()
{
    Clear();
    m_vertices.shrink_to_fit();
    m_indices.shrink_to_fit();
}

uint16_t CTessellator::AppendVertex(const CTessVertex& vertex)
{
    if (m_vertices.size() >= kMaxVertices)
        throw CException("CTessellator::AddVertex(...) : FAILED : More than %d vertices", kMaxVertices);
    try
    {
        m_vertices.push_back(vertex);
    }
    catch (const std::bad_alloc&)
    {
        throw TessellationError(GLU_OUT_OF_MEMORY);
    }
    return static_cast<uint16_t>(m_vertices.size() - 1);
}

// Fans and strips are unrolled into separate triangles that all face the same way.
void CTessellator::AppendIndex(uint16_t index)
{
    const int position = m_primitiveVertexCount++;
    if (position == 0)
        m_primitiveFirstIndex = index;

    if (position < 3 || m_primitiveMode == GL_TRIANGLES)
    {
        m_indices.push_back(index);
        return;
    }

    const auto end = m_indices.end();
    if (m_primitiveMode == GL_TRIANGLE_FAN)
        m_indices.insert(end, {m_primitiveFirstIndex, end[-1], index});
    else if (position % 2 == 1)
        m_indices.insert(end, {end[-1], end[-2], index});
    else
        m_indices.insert(end, {end[-3], end[-1], index});
}

void CTessellator::ThrowPendingError()
{
    if (m_pendingError)
        std::rethrow_exception(std::exchange(m_pendingError, nullptr));
}

} // namespace Engine::Geometry
