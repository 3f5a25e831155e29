#pragma once

#include "sdk/logic/logic_controller.h"

namespace LogicSDK
{

/// The rules of the game's quest logic.
class CLogicHOController final : public CLogicBaseController
{
public:
    using CLogicBaseController::CLogicBaseController;

    /// Throws `CLogicException` when the document has a block for that object already.
    std::unique_ptr<CLogicObjectBlock> CreateObjectBlockForPlaceObject(const Engine::PlaceObjectRef& object) override;
    void Validate() override;
    void InitBlockProperties(CLogicBlock& block) override;
    void InitConnectorProperties(CLogicConnector& connector) override;

    CConnectionCheck CanConnect(const CLogicBlock& source, int sourcePort, const CLogicBlock& target,
                                int targetPort) const override;
    int FindSourcePin(const CLogicBlock& block, int port) const override;
    int FindTargetPin(const CLogicBlock& block, int port) const override;

    void GetDefaultColour(Engine::CColor& color) const override;
    void GetConnectorStyle(const CLogicConnector& connector, ConnectorStyle& style) const override;
    Engine::CString GetBlockCaption(const CLogicBlock& block) const override;
};

/// The first object block of the controller's document whose "PlaceObject" is this one, or null.
CLogicObjectBlock* FindObjectBlockByPlaceObject(const CLogicBaseController& controller,
                                                const Engine::PlaceObjectRef& object);

} // namespace LogicSDK
