#pragma once

#include <memory>
#include <string_view>

namespace PlaceSDK
{

class CPlaceEmitterFile;
class CPlaceGlimEmitter;
class CPlaceGlimObject;
class CPlaceLayer;
class CPlaceObject;

/// Lets the holder of a document add its own side to what the document makes.
class IPlaceObjectFactory
{
public:
    virtual void AttachNode(CPlaceLayer& layer) = 0;
    virtual void AttachNode(CPlaceObject& object) = 0;
    /// Told before a single object is destroyed.
    virtual void ForgetObject(CPlaceObject& object) = 0;
    virtual std::unique_ptr<CPlaceEmitterFile> CreateEmitterFile(std::string_view name) = 0;
    /// The file is one that this factory made.
    virtual std::unique_ptr<CPlaceGlimEmitter> CreateGlimEmitter(CPlaceGlimObject& object, CPlaceEmitterFile& file,
                                                                 std::string_view emitterName) = 0;

protected:
    ~IPlaceObjectFactory() = default;
};

/// Adds nothing: for documents that are read, changed and written but never drawn.
IPlaceObjectFactory& GetPlainObjectFactory();

} // namespace PlaceSDK
