#pragma once

#include <algorithm>

/// Darkens the location while persons stand in front of it.
class CPersonView
{
public:
    int GetShownPersons() const { return m_shownPersons; }
    void SetShownPersons(int count) { m_shownPersons = std::max(count, 0); }
    void AddPerson() { ++m_shownPersons; }
    void RemovePerson() { SetShownPersons(m_shownPersons - 1); }

    /// From 0 to 1.
    float GetFade() const { return m_fade; }

    void Update(float fadeTime, double step)
    {
        const float change = fadeTime > 0 ? static_cast<float>(step / fadeTime) : 1.0f;
        m_fade = std::clamp(m_shownPersons > 0 ? m_fade + change : m_fade - change, 0.0f, 1.0f);
    }

private:
    int m_shownPersons = 0;
    float m_fade = 0;
};
