#pragma once

#include "game/chapter/chapter_component.h"

#include <cstdint>
#include <string_view>

/// What a connection waits for before its delay begins to run.
enum class LogicWait : int32_t
{
    Nothing = -1,
    ResultDialog = 0,
    MapClosed = 1,
};

/// How a connection is fired. The defaults suit a consequence of the player's action.
struct FireOptions
{
    bool quiet = false;
    LogicWait wait = LogicWait::Nothing;
    bool interactive = true;
    bool extra = false;
    /// A connection to this object does not wait for its delay.
    const CQuestObject* target = nullptr;
};

/// The road from a click to an action, and from a connection to the block at its end.
class CLogicRunner : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void FireInitBlocks();
    void FireConnection(LogicSDK::CLogicConnector& connection, const FireOptions& options, double time, double step);
    /// Of a mini-game, lock or search that was won.
    void FireConsequences(LogicSDK::CLogicBlock& actionObjectBlock);

    void OnQuestObjectClicked(CQuestObject& object, double time, double step);
    /// Whether a click on the object would start an action with what is held, or with nothing when nothing is.
    bool CanApplySelectionToHovered(const CQuestObject& object) const;
    /// Whether a click on the object puts what is held back and takes the object's own action instead.
    bool TakesWhateverIsHeld(const CQuestObject& object) const;
    /// A thing from the panel used on what has no use for it and is no quest object, a part that a lock draws itself:
    /// counted and said as a wrong use, and put back in the panel.
    void OnIncorrectUse(const CQuestObject& selected, std::string_view target);

    void FlyHiddenPartToInventory(CQuestObject& object, bool animate, bool toInventoryCell, bool extra);
    /// A flying object has arrived.
    void OnHiddenPartPlaced(CQuestObject& object, bool extra, double time, double step);

    /// The end of `FireConnection`, for a connection whose time has come.
    void Deliver(CLogicBlockHandler* handler, const LogicEvent& event);

    /// Set and cleared by the property "DisableMap".
    bool mapDisabled = false;

private:
    struct Click;

    struct Pickup
    {
        /// The action's consequences wait for its arrival; may be null.
        CQuestObject* awaited = nullptr;
        /// It does not fly.
        bool hasArrived = false;
    };

    void OnPlainClick(CQuestObject& object, double time, double step);
    void OnUse(CQuestObject& selected, CQuestObject& object, double time, double step);
    void RunActionBlock(LogicSDK::CLogicBlock& action, const Click& click);
    void ApplyActionFlags(const LogicSDK::CLogicBlock& action, const Click& click);
    void FireActionConsequences(LogicSDK::CLogicBlock& action, const Click& click);
    Pickup StartPickup(LogicSDK::CLogicBlock& action, const CQuestObject& clicked);
    void ApplyMapSwitchAndSound(const Engine::CSettings& properties);
};
