#include "sdk/place/object_factory.h"

#include "sdk/place/emitter_library.h"
#include "sdk/place/place_glim_emitter.h"

namespace PlaceSDK
{
namespace
{

class CPlainObjectFactory final : public IPlaceObjectFactory
{
public:
    void AttachNode(CPlaceLayer&) override {}
    void AttachNode(CPlaceObject&) override {}
    void ForgetObject(CPlaceObject&) override {}

    std::unique_ptr<CPlaceEmitterFile> CreateEmitterFile(std::string_view name) override
    {
        return std::make_unique<CPlaceEmitterFile>(name);
    }

    std::unique_ptr<CPlaceGlimEmitter> CreateGlimEmitter(CPlaceGlimObject&, CPlaceEmitterFile& file,
                                                         std::string_view emitterName) override
    {
        return std::make_unique<CPlaceGlimEmitter>(file, emitterName);
    }
};

} // namespace

IPlaceObjectFactory& GetPlainObjectFactory()
{
    static CPlainObjectFactory factory;
    return factory;
}

} // namespace PlaceSDK
