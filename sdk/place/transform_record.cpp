#include "sdk/place/transform_record.h"

#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr float kSmallestSize = 0.00001f;
constexpr float kOrientationTolerance = 0.0001f;

/// Rounded in double and cut to an integer last, so that a huge box cannot overflow the sum.
int32_t PixelEnd(float start, float length)
{
    return FloatToInt(static_cast<double>(RoundToInt(start)) + RoundToInt(length));
}

int32_t PixelCenter(float start, float length)
{
    return FloatToInt(static_cast<double>(RoundToInt(start)) + RoundToInt(length) / 2);
}

float UsableSize(float size)
{
    return std::abs(size) < kSmallestSize ? 1.0f : size;
}

} // namespace

CRectF CTransformRecord::GetBounds() const
{
    const float width = GetScaledWidth();
    const float height = GetScaledHeight();
    const float left = position.x - anchor.x * width;
    const float top = position.y - anchor.y * height;
    return {left, top, left + width, top + height};
}

CRect CTransformRecord::GetPixelRect() const
{
    const CRectF bounds = GetBounds();
    return {RoundToInt(bounds.left), RoundToInt(bounds.top), PixelEnd(bounds.left, GetScaledWidth()),
            PixelEnd(bounds.top, GetScaledHeight())};
}

int CTransformRecord::GetCenterX() const
{
    return PixelCenter(GetBounds().left, GetScaledWidth());
}

int CTransformRecord::GetCenterY() const
{
    return PixelCenter(GetBounds().top, GetScaledHeight());
}

CMatrix34 CTransformRecord::GetPlacement() const
{
    const CMatrix34 translation = CMatrix34::Translation(position);
    if (angle == 0)
        return translation;
    return translation * CMatrix34::FromQuaternion(CQuaternion::FromAxisAngle({angle, axis.x, axis.y, axis.z}));
}

CMatrix34 CTransformRecord::GetLocalTransform() const
{
    const CMatrix34 placement = GetPlacement();
    const CVector3 factors(scale.x, scale.y, scale.z == 0 ? 1.0f : scale.z);
    if (factors == CVector3(1, 1, 1))
        return placement;
    if (std::abs(scaleOrientation.w - 1) < kOrientationTolerance)
        return placement * CMatrix34::Scaling(factors);
    return placement * CMatrix34::FromQuaternion(scaleOrientation) * CMatrix34::Scaling(factors) *
           CMatrix34::FromQuaternion(scaleOrientation.Conjugate());
}

CMatrix34 CTransformRecord::GetSizeMatrix() const
{
    CMatrix34 matrix = CMatrix34::Scaling({UsableSize(size.x), UsableSize(size.y), UsableSize(size.z)});
    matrix.ApplyPivot(anchor);
    return matrix;
}

void CTransformRecord::Serialize(CArchive& archive, int documentVersion)
{
    if (documentVersion >= PlaceVersion::Depth)
        archive.Serialize(size, position, anchor);
    else
    {
        size = CVector3(archive.Read<CPoint>().ToVector2());
        position = CVector3(archive.Read<CVector2>());
        anchor = CVector3(archive.Read<CVector2>());
    }
    if (documentVersion >= PlaceVersion::RotationAxis)
        archive.Serialize(axis);
    archive.Serialize(angle);
    if (documentVersion >= PlaceVersion::Scale)
        archive.Serialize(scale);
    if (documentVersion >= PlaceVersion::ScaleOrientation)
        archive.Serialize(scaleOrientation);
}

} // namespace PlaceSDK
