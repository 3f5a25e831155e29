#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"

#include <array>
#include <vector>

namespace Engine::Graphics
{
class CDrawParams;
}

class CMainMenuResources;
class CPlaceFile;
class CPlaceLayerNode;
class CPlaceObjectNode;
class IGameServices;
class MenuView;

/// Knows the objects of "place/selector.place" by name. Chapters are given by their position in the chapter order.
/// A missing chapter, piece group or frame is passed over; anything else that is missing throws Engine::CException.
class SelectorPlace
{
public:
    /// The position of the secret world, which the standard edition lacks.
    static constexpr int32_t kSecretWorld = 5;

    SelectorPlace(IGameServices& app, const CMainMenuResources& files);

    CPlaceFile& GetFile() const { return m_file; }
    CPlaceLayerNode& GetPictureLayer() const { return m_picture; }
    CPlaceLayerNode& GetFreePlayLayer() const { return m_freePlay; }
    CPlaceLayerNode& GetDoorLayer(int32_t position) const;
    int32_t GetChapterCount() const { return static_cast<int32_t>(m_pieceCounts.size()); }

    /// These three may be null.
    CPlaceObjectNode* FindChapterGroup(const CPlaceLayerNode& layer, int32_t position) const;
    CPlaceObjectNode* FindStroke(int32_t position) const;
    CPlaceObjectNode* FindFreePlayStroke(int32_t position) const;

    /// How many pieces the chapters before that position restore.
    int32_t SumPieces(int32_t position) const;
    /// Pieces count from 1.
    static Engine::CString GetInsertSceneName(int32_t piece);
    Engine::CString GetCompleteSceneName(int32_t position) const;

    void ShowChapterPieces(int32_t position, bool show, bool collectorsEdition) const;
    void ShowChapterComplete(int32_t position, bool show, float alpha = 1.0f) const;
    void SetChapterPictureColoured(int32_t position, bool coloured) const;
    void ShowChapterStroke(int32_t position, bool show) const;
    /// Unless hidden, the particles of a glow that is switched off live out their time.
    void SetChapterGlow(int32_t position, bool on, bool hideWhenOff) const;
    /// The chained picture, and the one whose chains come off.
    void ShowSecretWorldScenes(bool locked, bool unlocking) const;
    /// The lines under the tapestry: the story's, which the breaking of the picture changes, and the one that says
    /// every thread is home.
    void ShowNotices(bool story, bool wholeWeave) const;
    /// Takes the lines under the tapestry that share of the way down to below that height, as far as the scene reaches,
    /// and free play's own line its share of the way.
    void LowerNotices(float below, float storyShare, float freePlayShare) const;
    /// The lines under the tapestry that are not hidden, in the gallery's coordinates.
    std::vector<Engine::CRectF> GetShownNoticeBounds() const;
    /// Draws the gallery, with the story's lines under the tapestry at that share of the opacity that the scenes give
    /// them, and the one that every thread is home only where asked.
    void DrawPicture(float storyShare, bool wholeWeaveLine) const;

    /// Holds the wall's lean towards the tapestry to what shows the paintings' frames whole on the screen: a narrow
    /// screen shows less of the wall beside them. The wall never draws back farther than it stands at rest.
    void KeepFramesOnScreen(const MenuView& view) const;

    void SetFreePlayAlpha(float alpha) const;
    /// Of the marks on the completed chapters.
    void SetCompleteMarksAlpha(float alpha) const;

private:
    /// Lines and the heights where the gallery has them.
    using Notices = std::vector<std::pair<CPlaceObjectNode*, float>>;

    int32_t GetChapterNumber(int32_t position) const;
    CPlaceObjectNode* FindChapterPart(int32_t position, const char* nameFormat) const;
    /// Moves the lines together, from where the gallery has them, that share of the way to stand below that height;
    /// the lowest of them goes no farther than the foot of the scene.
    static void LowerLines(const Notices& lines, float below, float share, float sceneHeight);

    IGameServices& m_app;
    CPlaceFile& m_file;
    CPlaceLayerNode& m_picture;
    CPlaceLayerNode& m_freePlay;
    const Engine::Graphics::CDrawParams& m_completeMark;
    std::vector<int32_t> m_pieceCounts;
    /// The point that the wall leans towards, and the frames round the paintings, which lean with it.
    CPlaceObjectNode& m_focus;
    std::vector<const CPlaceObjectNode*> m_frames;
    /// The lines under the tapestry.
    Notices m_notices;
    /// Free play's line, one panel for each edition.
    Notices m_freePlayNotices;
    /// Those that send the player into the picture.
    std::array<CPlaceObjectNode*, 2> m_storyNotices;
    /// The one that says every thread is home.
    CPlaceObjectNode& m_wholeWeaveNotice;
};
