#pragma once

#include "engine/core/referenced.h"

namespace Engine
{

/// Which of a manager's files a loading task looks after.
enum class LoadingMode
{
    All = 0,
    /// Files that the loading screen itself needs, and that are therefore loaded before it shows.
    Resident = 1,
    NonResident = 2,
};

/// Deferred work, such as decoding pixels and making textures, cut into units so that a progress screen can be drawn
/// between them. The caller builds, runs units 0 to Count() - 1 in order, and finishes; then it may build again.
class ILoadingTask : public CReferenced
{
public:
    /// Lists the work that is outstanding now.
    virtual void Build() = 0;
    virtual int Count() const = 0;
    virtual void Run(int index) = 0;
    /// Drops the list and whatever was held open for it.
    virtual void Finish() = 0;

    /// The whole round at once, for a caller that shows no progress.
    void RunAll()
    {
        Build();
        for (int index = 0; index < Count(); ++index)
            Run(index);
        Finish();
    }
};

} // namespace Engine
