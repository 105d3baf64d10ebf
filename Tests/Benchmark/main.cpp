// The real client on the software renderer, against the stand-in server in the same process. The benchmarks are the
// stages of one sitting, so they run once each and in this order.

#include "Engine/Canvas.h"
#include "Engine/View.h"
#include "Tests/Benchmark/Tour.h"
#include "Widget/Placing.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

using benchmark::State;
using namespace engine;

namespace {

constexpr int FRAMES = 300;
constexpr int ROUNDS = 100;

/// One opaque and one blended copy of a whole screen: what any frame costs at least.
void drawFloor(State& state)
{
    const auto opaque = Texture::load("images/bg/village/square_main_all.jpg");
    const auto blended = Texture::load("images/village2/village2.png");
    const Rect screen{{}, SCREEN_SIZE};
    Canvas canvas(director().view()->renderer(), SCREEN_SIZE);
    const auto copyBoth = [&] {
        canvas.copy(*opaque, screen, screen, {}, WHITE);
        canvas.copy(*blended, screen, screen, {}, WHITE);
        canvas.finish();
        director().view()->present();
    };
    copyBoth();
    for ([[maybe_unused]] const auto iteration : state)
        copyBoth();
}

void makeFrames(State& state, Tour& tour)
{
    const auto makeFrame = [] {
        director().step(Tour::FRAME);
        director().draw();
    };
    // An animation's pictures go to the renderer when they are first drawn.
    for (int frame = 0; frame < 120; ++frame)
        makeFrame();
    for ([[maybe_unused]] const auto iteration : state)
        makeFrame();
    tour.frame();
}

double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void launchUntimed(Tour& tour)
{
    tour.launch();
    tour.arriveInTheVillage();
}

void launch(State& state, Tour& tour)
{
    for ([[maybe_unused]] const auto iteration : state)
        tour.launch();
    tour.arriveInTheVillage();
}

void visitEverything(State& state, Tour& tour)
{
    for ([[maybe_unused]] const auto iteration : state)
        tour.visitEverything();

    const auto& times = tour.openingTimes();
    const auto& [name, time] = *std::ranges::max_element(times, {}, [](const auto& entry) { return entry.second; });
    state.SetLabel(name);
    state.counters["dialogs"] = static_cast<double>(times.size());
    state.counters["slowest_opening_ms"] = time.count();
    state.counters["peak_resident_MB"] = peakResidentMegabytes();
}

void huntRoundAfterRound(State& state, Tour& tour)
{
    tour.huntOnce();
    const int nodes = Node::liveCount();
    const int textures = Texture::liveCount();
    for ([[maybe_unused]] const auto iteration : state)
        tour.huntOnce();

    state.counters["more_nodes"] = Node::liveCount() - nodes;
    state.counters["more_textures"] = Texture::liveCount() - textures;
    if (Node::liveCount() > nodes || Texture::liveCount() > textures)
        throw std::runtime_error("nodes or textures pile up from round to round");
}

benchmark::internal::Benchmark* add(const char* name, int iterations, const std::function<void(State&)>& run)
{
    return benchmark::RegisterBenchmark(name, run)->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    Tour tour;
    // Later stages play on in the village. If a filter leaves the launch out, the first of them launches, untimed.
    const auto inTheVillage = [&](const std::function<void(State&)>& run) {
        return [&tour, run](State& state) {
            if (!tour.hasArrived())
                launchUntimed(tour);
            run(state);
        };
    };
    // A sitting has one launch and one tour, however often the other stages are repeated.
    add("Launch", 1, [&](State& state) { launch(state, tour); })->Repetitions(1);
    add("Floor", FRAMES, drawFloor);
    add("Frame/village", FRAMES, inTheVillage([&](State& state) { makeFrames(state, tour); }));
    add("Frame/storage", FRAMES,
        inTheVillage([&](State& state) { tour.atTheStorage([&] { makeFrames(state, tour); }); }));
    add("Frame/fight", FRAMES, inTheVillage([&](State& state) { tour.atAFight([&] { makeFrames(state, tour); }); }));
    add("Frame/ranking", FRAMES,
        inTheVillage([&](State& state) { tour.atTheRanking([&] { makeFrames(state, tour); }); }));
    add("Tour", 1, inTheVillage([&](State& state) { visitEverything(state, tour); }))->Repetitions(1);
    add("Round", ROUNDS, inTheVillage([&](State& state) { huntRoundAfterRound(state, tour); }));

    try {
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
