#pragma once

#include "engine/geometry/matrix.h"
#include "game/chapter/chapter_component.h"

/// How one of the chapter's coordinate spaces lies on the screen.
struct ViewTransform
{
    void Set(const Engine::CMatrix23& matrix)
    {
        toScreen = matrix;
        fromScreen = matrix.Invert();
    }

    Engine::CVector2 ToScreen(const Engine::CVector2& point) const { return toScreen.TransformPoint(point); }
    Engine::CVector2 FromScreen(const Engine::CVector2& point) const { return fromScreen.TransformPoint(point); }

    Engine::CMatrix23 toScreen;
    Engine::CMatrix23 fromScreen;
};

/// How a location that zooms in on a cross-fade is placed.
struct LocationZoom
{
    float progress = 1.0f;
    bool overshoot = false;
};

/// How one location lies on the screen.
struct LocationView
{
    ViewTransform transform;
    /// For the place under a location that zooms in.
    Engine::CMatrix23 background;
    Engine::CVector2 scale{1.0f, 1.0f};
};

/// Where the location, the map and the inventory panel lie on the screen.
class CChapterView : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    Engine::CPoint GetScreenSize() const;

    const ViewTransform& GetLocation() const { return m_location.transform; }
    const LocationView& GetLocationView() const { return m_location; }
    /// The chapter map.
    const ViewTransform& GetWorkspace() const { return m_workspace; }
    /// The inventory panel.
    const ViewTransform& GetInterface() const { return m_interface; }

    /// These three throw when the place file lacks the rectangles that they need, or when the background or the map
    /// that they fit to the screen is empty.
    LocationView PlaceLocation(const CLocation& location, bool withBackground, LocationZoom zoom) const;
    void ComputeLocationView(const CLocation& location, bool withBackground, LocationZoom zoom = {});
    void ComputeWorkspaceView(const CLocation& location);
    void ComputeInterfaceView();
    /// All three, for the current location.
    void Relayout();

    /// How far above the screen's centre a dialog of that height goes to sit above the panel, less the margin.
    float GetAbovePanelOffset(int margin, int height) const;

    /// Makes the matrix the transform of all that is drawn next, particles included.
    void Apply(const Engine::CMatrix23& matrix) const;
    void ApplyToParticles(const Engine::CMatrix23& matrix) const;

private:
    LocationView m_location;
    ViewTransform m_workspace;
    ViewTransform m_interface;
};
