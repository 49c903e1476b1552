#include "scene_families.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>

#include "find_by_name.h"
#include "scene/random_sequence.h"

namespace clipora::clip_check {

namespace {

// The program's own unit of angle: generated angles are multiples of it.
constexpr double ANGLE_STEP = 3.1415926 / 50.0;
constexpr int RANDOM_STEPS_LIMIT = 200;
// Far beyond the reach of any generated polygon (about 290 from its centre).
constexpr double DISJOINT_SHIFT = 700.0;

Polygon_2D& Red(Scene& scene) { return scene.Input(0); }
Polygon_2D& Blue(Scene& scene) { return scene.Input(1); }

int NoSteps(std::uint32_t) { return 0; }

// Reproducible and spread over the whole range, unlike the seed itself.
int RandomSteps(std::uint32_t seed)
{
    return static_cast<int>(((seed * 2654435761u) >> 16) % RANDOM_STEPS_LIMIT);
}

void Unchanged(Scene&, std::uint32_t) {}

void EqualAngles(Scene& scene, std::uint32_t) { Blue(scene).m_angle = Red(scene).m_angle; }

void QuarterTurnsApart(Scene& scene, std::uint32_t seed)
{
    Blue(scene).m_angle = Red(scene).m_angle + static_cast<double>(1 + seed % 3) * std::numbers::pi / 2.0;
}

// 25, 50 or 75 of the program's steps: nearly, not exactly, a multiple of a quarter turn.
void NearlyQuarterTurnsApart(Scene& scene, std::uint32_t seed)
{
    Blue(scene).m_angle = Red(scene).m_angle + static_cast<double>(25 * (1 + seed % 3)) * ANGLE_STEP;
}

// Blue becomes red's ring at red's placement; its name and colours stay.
void CopyRedIntoBlue(Scene& scene)
{
    Polygon_2D& blue = Blue(scene);
    const std::string name = blue.m_name;
    const COLORREF fill = blue.m_fillColor;
    blue.CopyFrom(&Red(scene));
    blue.m_name = name;
    blue.m_fillColor = fill;
}

void SameAsRed(Scene& scene, std::uint32_t) { CopyRedIntoBlue(scene); }

// The smallest gap between the ring's distinct x coordinates: a whole number of cells.
double CellSize(const Polygon_2D& polygon)
{
    std::set<double> xs;
    for (const VertexPtr& v : polygon.m_vertices)
        xs.insert(v->m_x);
    double gap = 0.0;
    for (auto it = xs.begin(); std::next(it) != xs.end(); ++it)
        if (gap == 0.0 || *std::next(it) - *it < gap)
            gap = *std::next(it) - *it;
    return gap;
}

// Red shifted along its own axes by a cell, so many edges are shared or collinear.
void ShiftedByACell(Scene& scene, std::uint32_t seed)
{
    CopyRedIntoBlue(scene);
    const double cell = CellSize(Blue(scene));
    const Vector_2D shift = seed % 3 == 0   ? Vector_2D(cell, 0.0)
                            : seed % 3 == 1 ? Vector_2D(0.0, cell)
                                            : Vector_2D(cell, cell);
    for (const VertexPtr& v : Blue(scene).m_vertices)
        *v = *v + shift;
}

void MovedApart(Scene& scene, std::uint32_t seed)
{
    const Vector_2D shift = seed % 2 == 0 ? Vector_2D(DISJOINT_SHIFT, 0.0) : Vector_2D(0.0, DISJOINT_SHIFT);
    Blue(scene).m_position = Blue(scene).m_position + shift;
}

// Random scenes once clipped wrong: generator seed and steps.
struct NamedScene {
    std::uint32_t seed;
    int steps;
};
constexpr NamedScene NAMED_SCENES[] = {{19899, -1}, {702011, 212}};
constexpr int NAMED_SCENE_COUNT = static_cast<int>(std::size(NAMED_SCENES));

const NamedScene& NamedSceneOf(std::uint32_t seed) { return NAMED_SCENES[(seed - 1) % NAMED_SCENE_COUNT]; }
std::uint32_t NamedSceneSeed(std::uint32_t seed) { return NamedSceneOf(seed).seed; }
// A negative count stands for the random family's own steps for that seed.
int NamedSceneSteps(std::uint32_t seed)
{
    const NamedScene& scene = NamedSceneOf(seed);
    return scene.steps < 0 ? RandomSteps(scene.seed) : scene.steps;
}

constexpr SceneFamily FAMILIES[] = {
    {"random", "clipped after a random number of steps", Unchanged, RandomSteps},
    {"reset", "clipped right after the reset", Unchanged, NoSteps},
    {"equal", "both start angles equal: shared and collinear edges", EqualAngles, NoSteps},
    {"quarter", "start angles a multiple of pi/2 apart", QuarterTurnsApart, NoSteps},
    {"near", "start angles 25, 50 or 75 steps apart: edges parallel within 3e-8 rad", NearlyQuarterTurnsApart,
     NoSteps},
    {"self", "red clipped against itself", SameAsRed, NoSteps},
    {"shifted", "red against itself shifted by a whole cell", ShiftedByACell, NoSteps},
    {"disjoint", "blue moved clear of red", MovedApart, NoSteps},
    {"seeds", "random scenes once clipped wrong: 19899, and 702011 after 212 steps", Unchanged,
     NamedSceneSteps, NAMED_SCENE_COUNT, NamedSceneSeed},
};

}  // namespace

std::span<const SceneFamily> SceneFamilies() { return FAMILIES; }

const SceneFamily* FindSceneFamily(std::string_view name) { return FindByName<SceneFamily>(FAMILIES, name); }

void RunScene(SceneController& controller, const SceneFamily& family, std::uint32_t seed, int steps,
              ArgumentOrder order)
{
    SeedRandom(family.generatorSeed != nullptr ? family.generatorSeed(seed) : seed);
    controller.ResetScene();
    family.shape(controller.EditScene(), seed);
    for (int i = 0; i < steps; ++i)
        controller.AnimationStep();
    // Start Clipping gives the clip the first entry first.
    if (order == ArgumentOrder::Swapped)
        std::swap(controller.EditScene().inputs[0], controller.EditScene().inputs[1]);
    controller.StartClipping();
}

}  // namespace clipora::clip_check
