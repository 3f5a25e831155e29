#pragma once

#include "engine/geometry/rect.h"
#include "game/chapter/chapter_component.h"

#include <string_view>

/// The decoration of the inventory panel. It draws in the panel's coordinates.
class CInventoryFrame : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Runs the reflex over the ornament.
    void Step(double step);
    /// The ornament that frames the coin counter, as last drawn.
    const Engine::CRect& GetCoinWindow() const { return m_coinWindow; }
    /// Over a list of words it sits a little higher.
    void RaiseCoinWindow();
    /// Puts it where the layout has it.
    void PlaceCoinWindow();

    /// The top of the border as it is drawn, with the bar along it and the ornament round the coin counter, in the
    /// panel's coordinates.
    int GetBorderTop() const;
    void DrawBorder(bool drawOrnament, bool skipEnds);
    /// They hide the cells that slide in and out at both ends.
    void DrawCovers() const;
    /// The ground of a list, from three of the game's sprites.
    void DrawBar(std::string_view left, std::string_view middle, std::string_view right) const;
    /// Words on a plate in the middle of the band along the top of that bar, such as its count.
    void DrawBarPlate(std::string_view middle, std::string_view words) const;

private:
    void DrawOrnament();

    /// Negative between two reflexes.
    double m_reflexClock = -1.0;
    float m_reflexPhase = -1.0f;
    Engine::CRect m_coinWindow;
};
