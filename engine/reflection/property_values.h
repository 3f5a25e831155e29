#pragma once

#include "engine/core/string.h"

#include <vector>

// The values of the custom property types that have a class of their own. The other six are held as `CString`, `int`,
// `float`, `bool`, `Geometry::CVector2` (a control point) and `CColor`.

namespace Engine
{

struct EnumValue
{
    int value = 0;

    bool operator==(const EnumValue&) const = default;
};

struct FlagsValue
{
    int value = 0;

    bool operator==(const FlagsValue&) const = default;
};

struct LinkValue
{
    int id = -1;
    std::vector<int> targets;
};

struct PlaceObjectRef
{
    CString file;
    CString layer;
    /// The names of the groups that lead to the object, then its own.
    std::vector<CString> path;

    bool operator==(const PlaceObjectRef&) const = default;
};

struct PlaceLayerRef
{
    CString file;
    CString layer;

    bool operator==(const PlaceLayerRef&) const = default;
};

struct PlaceFileRef
{
    CString file;

    bool operator==(const PlaceFileRef&) const = default;
};

struct PlaceSceneRef
{
    CString file;
    CString scene;

    bool operator==(const PlaceSceneRef&) const = default;
};

struct PlaceSceneIntervalRef
{
    CString file;
    CString scene;
    CString interval;

    bool operator==(const PlaceSceneIntervalRef&) const = default;
};

struct LocaleStringRef
{
    CString id;

    bool operator==(const LocaleStringRef&) const = default;
};

struct LocaleFontRef
{
    CString id;

    bool operator==(const LocaleFontRef&) const = default;
};

struct SampleRef
{
    CString part;
    CString sample;

    bool operator==(const SampleRef&) const = default;
};

struct MusicRef
{
    CString part;
    CString music;

    bool operator==(const MusicRef&) const = default;
};

struct SampleBankPartRef
{
    CString part;

    bool operator==(const SampleBankPartRef&) const = default;
};

} // namespace Engine
