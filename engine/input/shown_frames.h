#pragma once

#include "engine/input/mouse_device.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

namespace Engine
{
/// What the last frames showed, each under the count of the mouse's polls made before it was drawn: as many frames as a
/// press can wait behind others in the mouse's queue. A press is judged by the frame on screen when it was made.
template <typename Shown>
class CShownFrames
{
public:
    /// At the end of a frame that is to be drawn, after `polls` polls of the mouse.
    void Remember(int64_t polls, Shown shown)
    {
        if (m_frames.size() == CWinMouse::kMostQueued)
            m_frames.pop_front();
        m_frames.push_back({polls, std::move(shown)});
    }

    /// After frames of something else: a press made over them finds none of these.
    void Forget() { m_frames.clear(); }

    /// The newest frame drawn after no more than `polls` polls: the one on screen when a change made after `polls`
    /// polls came. Null if every frame kept is newer.
    const Shown* FindAt(int64_t polls) const
    {
        const auto frame = std::ranges::find_if(m_frames.rbegin(), m_frames.rend(),
                                                [&](const Frame& kept) { return kept.polls <= polls; });
        return frame == m_frames.rend() ? nullptr : &frame->shown;
    }

private:
    struct Frame
    {
        int64_t polls = 0;
        Shown shown;
    };

    std::deque<Frame> m_frames;
};
} // namespace Engine
