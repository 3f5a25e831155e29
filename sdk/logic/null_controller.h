#pragma once

#include "sdk/logic/logic_controller.h"

namespace LogicSDK
{

/// The rules of a new document: nothing is permitted.
class CLogicNullController final : public CLogicBaseController
{
public:
    using CLogicBaseController::CLogicBaseController;

    std::unique_ptr<CLogicObjectBlock> CreateObjectBlockForPlaceObject(const Engine::PlaceObjectRef&) override
    {
        return nullptr;
    }

    void Validate() override {}
    void InitBlockProperties(CLogicBlock&) override {}
    void InitConnectorProperties(CLogicConnector&) override {}

    CConnectionCheck CanConnect(const CLogicBlock&, int, const CLogicBlock&, int) const override
    {
        return {false, 0, 0};
    }
    int FindSourcePin(const CLogicBlock&, int) const override { return 0; }
    int FindTargetPin(const CLogicBlock&, int) const override { return 0; }
    Engine::CString GetBlockCaption(const CLogicBlock&) const override { return {}; }
};

} // namespace LogicSDK
