#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"

class CPlaceFile;
class CPlaceSpriteNode;
class IGameServices;

namespace Engine::Graphics
{
class CFont;
}

/// The loading screen: a place stretched over the screen, whose sprite "fill" is the progress bar, and a title.
/// It keeps no place alive.
class LoadingDisplay
{
public:
    explicit LoadingDisplay(const IGameServices& app);
    ~LoadingDisplay();

    /// Both make the place resident, so that it is ready before anything else loads. Either may be null.
    void SetGlobalPlace(CPlaceFile* place);
    void SetPlace(CPlaceFile* place);
    void SetTitleFont(Engine::CRefPointer<Engine::Graphics::CFont> font);
    void SetTitle(std::string_view title) { m_title = title; }

    void Draw(float progress) const;

    /// How black the screen is: it fades in as the load begins, and out as it ends.
    static float GetOverlayOpacity(float progress);

private:
    void DrawPlace(CPlaceFile& place, float progress) const;
    void DrawBar(const CPlaceSpriteNode& bar, float progress) const;
    void DrawTitle() const;

    const IGameServices& m_app;
    Engine::CWeakPointer<CPlaceFile> m_globalPlace;
    Engine::CWeakPointer<CPlaceFile> m_place;
    Engine::CRefPointer<Engine::Graphics::CFont> m_titleFont;
    Engine::CString m_title;
};
