#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// The chapter's logic documents and the handlers of their blocks.
class CChapterLogic : public CChapterComponent
{
public:
    struct SceneDocument
    {
        Engine::CString fileName;
        std::unique_ptr<LogicSDK::CLogicDocument> document;
    };

    explicit CChapterLogic(CPartGame& game);
    ~CChapterLogic();

    /// Reads the chapter's document and those of its hidden-object scenes.
    void LoadDocuments();
    /// Gives every block of every document its handler, once the locations exist: quest objects are made, counters
    /// linked and rewritten, location blocks bound.
    void CreateHandlers();

    LogicSDK::CLogicDocument& GetDocument() const { return *m_document; }
    const std::vector<SceneDocument>& GetSceneDocuments() const { return m_sceneDocuments; }

    /// For handlers that others own.
    void RegisterHandler(const LogicSDK::CLogicBlock& block, CLogicBlockHandler& handler);
    /// Both give null when there is none.
    CLogicBlockHandler* FindHandlerOfBlock(const LogicSDK::CLogicBlock& block) const;
    CQuestObject* FindQuestObjectOfBlock(const LogicSDK::CLogicBlock& block) const;

    bool EvaluateCondition(const LogicSDK::CLogicBlock& condition) const;
    void ApplyObjectInitFlags(const LogicSDK::CLogicBlock& block, CQuestObject& object) const;

private:
    std::unique_ptr<LogicSDK::CLogicDocument> m_document;
    std::vector<SceneDocument> m_sceneDocuments;
    std::vector<std::unique_ptr<CLogicBlockHandler>> m_handlers;
    std::unordered_map<const LogicSDK::CLogicBlock*, CLogicBlockHandler*> m_handlerOfBlock;
};
