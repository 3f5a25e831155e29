#pragma once

// The classes that the chapter's headers name without needing their definitions.

namespace Engine
{
class CArchive;
class CSettings;
} // namespace Engine

namespace Engine::Controls
{
class CBaseControl;
}

namespace Engine::Graphics
{
class CDrawList;
class CFont;
class CGraphics;
class CSprFile;
class SprResourceHolder;
} // namespace Engine::Graphics

namespace Engine::Sound
{
class CSoundPart;
}

namespace LogicSDK
{
class CLogicBlock;
class CLogicConnector;
class CLogicDocument;
class CLogicPin;
} // namespace LogicSDK

namespace Particles
{
class CGlimEmitterInstance;
class CGlimFile;
class CGlimFileLocalManager;
} // namespace Particles

class CPlaceFile;
class CPlaceLayerNode;
class CPlaceObjectNode;
class PlaceResourceHolder;
struct SceneIntervalRecord;

class CEaseInOutTween;
class CGamePlayerProfile;
class CPuzzleDlg;
class CScenePlayer;
class CTimeGroup;
class CTimeNode;
class CTimeline;
class IGameServices;

class CActionBlockHandler;
class CActionObjectBlockHandler;
class CChapterMap;
class CInventoryPanel;
class CLocation;
class CLogicBlockHandler;
class CMessageBlockHandler;
class CPartGame;
class CQuestLogicObject;
class CQuestObject;
class CSummatorBlockHandler;
class NoteBookPages;
class StrategyGuidePages;
class Tutorial;
struct LogicEvent;
