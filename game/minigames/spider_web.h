#pragma once

#include "game/minigames/piece_box.h"

#include <vector>

class CPlaceObjectNode;
class PlaceChecks;

/// One stage of the spiders' game: spiders, and the straight threads between them.
class SpiderWeb
{
public:
    struct Spider : PieceBox
    {
        explicit Spider(const CPlaceObjectNode& node);

        /// Drawn only when it is a sprite.
        const CPlaceObjectNode* object;
    };

    struct Thread
    {
        /// The spiders at its ends.
        int first = -1;
        int second = -1;
        bool crossing = false;

        bool EndsAt(int spider) const { return first == spider || second == spider; }
    };

    /// Reads the layer of that stage. Throws Engine::CException for a loose thread, and for a web without a crossing.
    SpiderWeb(const PlaceChecks& place, int stage);

    const std::vector<Spider>& GetSpiders() const { return m_spiders; }
    const std::vector<Thread>& GetThreads() const { return m_threads; }

    /// Where the spider would overlap another, or the area kept clear, it goes to the last free spot on the straight
    /// way from where it is.
    void MoveSpider(int index, Engine::CPoint center, const Engine::CRect& keptClear);
    /// Marks the threads that cross one with which they share no spider; true when there are any.
    bool UpdateCrossings();

private:
    Thread ResolveThread(const std::vector<Engine::CVector2>& curve) const;
    /// The last of those that cover the point, or -1.
    int FindSpiderAt(Engine::CVector2 point) const;

    std::vector<Spider> m_spiders;
    std::vector<Thread> m_threads;
};
