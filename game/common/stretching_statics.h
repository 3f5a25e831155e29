#pragma once

#include "engine/controls/static.h"

#include <optional>

namespace Engine::Graphics
{
class CDrawParams;
}

/// A text on a plate of three frames that grows with it to both sides.
class CPuzzleResizableStatic : public Engine::Controls::CStatic
{
public:
    CPuzzleResizableStatic();

    /// From now on the plate grows by the width of this text less `reduction`, whatever the control shows.
    void MeasureText(std::string_view text, float reduction);
    /// Where the plate is drawn on the screen, which is wider than the control by its text.
    Engine::CRect GetPlateScreenRect() const;

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    /// In the control's own pixels.
    Engine::CRect GetPlateRect() const;

    /// Where the plate was found to belong at the last draw.
    std::optional<Engine::CRect> m_plateRect;
    std::optional<int32_t> m_measuredWidth;
};

/// The top strip of a balloon, from the pieces that its owner gives it.
class CPuzzleBaloonStatic : public Engine::Controls::CStatic
{
public:
    enum class Tail
    {
        None,
        /// At a third of the width.
        Left,
        /// At two thirds.
        Right,
    };

    /// Their file must outlive the control. A missing piece is left out.
    struct Pieces
    {
        const Engine::Graphics::CDrawParams* leftCap = nullptr;
        const Engine::Graphics::CDrawParams* rightCap = nullptr;
        /// One pixel wide.
        const Engine::Graphics::CDrawParams* stretch = nullptr;
        const Engine::Graphics::CDrawParams* leftTail = nullptr;
        const Engine::Graphics::CDrawParams* rightTail = nullptr;
    };

    CPuzzleBaloonStatic();

    void SetPieces(const Pieces& pieces) { m_pieces = pieces; }
    /// A centred tail stands in the middle, whichever piece it is.
    void SetTail(Tail tail, bool centered);

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    int32_t GetTailCenter() const;

    Pieces m_pieces;
    Tail m_tail = Tail::None;
    bool m_tailCentered = false;
};
