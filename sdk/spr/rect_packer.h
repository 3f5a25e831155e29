#pragma once

#include "engine/geometry/rect.h"

#include <optional>
#include <vector>

namespace SprSDK
{

/// Places rectangles on as many pages of one size as they need, each where its shorter leftover side is least.
class RectPacker
{
public:
    struct Placement
    {
        Engine::CRect rect;
        /// Width and height were exchanged.
        bool turned = false;
        int page = 0;
        bool taken = false;
    };

    RectPacker(int pageWidth, int pageHeight) : m_page(0, 0, pageWidth, pageHeight) {}

    void Add(int width, int height, bool mayTurn) { m_input.push_back({width, height, mayTurn}); }
    /// Places all that was added. Throws Engine::CException for a size that fits no empty page.
    void Pack();

    int GetPageCount() const { return m_results.empty() ? 0 : m_results.back().page + 1; }
    const std::vector<Placement>& GetResults() const { return m_results; }
    /// The first placement of a size, given as it was added, that has not been taken yet; or null.
    const Placement* TakeResult(int width, int height, bool turned);

private:
    struct Size
    {
        int width;
        int height;
        bool mayTurn;
    };

    struct Candidate
    {
        size_t input;
        Engine::CRect rect;
        bool turned;
        /// The shorter and the longer leftover side.
        std::pair<int, int> score;
    };

    std::optional<Candidate> FindBestCandidate() const;
    void Occupy(const Engine::CRect& used);
    void PruneFreeRects();

    Engine::CRect m_page;
    std::vector<Size> m_input;
    std::vector<Placement> m_results;
    /// The maximal free rectangles of the last page.
    std::vector<Engine::CRect> m_free;
};

} // namespace SprSDK
