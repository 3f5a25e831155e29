#pragma once

// The geometry types by name only. They are so common that `Engine` knows them without the inner namespace.

namespace Engine
{

class CArchive;
class CRandom;

namespace Geometry
{
struct CAffineParts;
struct CAXYZ;
struct CMatrix23;
struct CMatrix34;
struct CMatrix44;
struct CPoint;
struct CQuaternion;
struct CRect;
struct CRectF;
struct CVector2;
struct CVector3;
struct CVector4;
class CPolygon;
class CSpline;
class CTessellator;
class CTriangleList;
} // namespace Geometry

using Geometry::CAffineParts;
using Geometry::CAXYZ;
using Geometry::CMatrix23;
using Geometry::CMatrix34;
using Geometry::CMatrix44;
using Geometry::CPoint;
using Geometry::CPolygon;
using Geometry::CQuaternion;
using Geometry::CRect;
using Geometry::CRectF;
using Geometry::CSpline;
using Geometry::CTessellator;
using Geometry::CTriangleList;
using Geometry::CVector2;
using Geometry::CVector3;
using Geometry::CVector4;

} // namespace Engine
