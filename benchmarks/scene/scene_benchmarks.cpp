#include "benchmarks/support/comparison.h"
#include "tools/authoring/place/animation_builder.h"

#include <string>

namespace
{

using namespace Authoring;

constexpr int kObjectsPerIteration = 10000;

/// Every object drifts, swings and flickers, as the busiest objects of a location do.
std::vector<uint8_t> MakeCrowd(int objectCount)
{
    CPlaceWriter place(1024, 768);
    const LayerBuilder layer = place.Layer("crowd");
    const SubSceneBuilder idle = SubScene(place, "idle", 4);
    for (int i = 0; i < objectCount; ++i)
    {
        const SpriteBuilder object = layer.Region("object" + std::to_string(i));
        idle.Animate(object, "Position", Linear({{0, {0, i}}, {2, {500, 300}}, {4, {0, i}}}).Loop())
            .Animate(object, "Angle", Smooth({{0, -15}, {1.5, 15}}).PingPong())
            .Animate(object, "Opacity", Noise(30, 3).Around(80).Phase(static_cast<float>(i)));
    }
    return place.ToBytes();
}

/// A smaller crowd plays more frames, so that an iteration always animates the same number of objects.
template <int kObjectCount>
void PlayCrowd(benchmark::State& state)
{
    static CPlaceWriter loaded(MakeCrowd(kObjectCount));
    double time = 0;
    for (auto _ : state)
    {
        for (int frame = 0; frame < kObjectsPerIteration / kObjectCount; ++frame)
            loaded.GetScene().Evaluate(time += 0.5, -1);
    }
    state.SetItemsProcessed(state.iterations() * kObjectsPerIteration);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::AtMost("Time per animated object, 10,000 / 100", 2, PlayCrowd<10000>, PlayCrowd<100>);
    return Bench::Run(argc, argv);
}
