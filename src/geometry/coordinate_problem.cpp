#include "geometry/coordinate_problem.h"

#include <charconv>
#include <cmath>

namespace clipora {

namespace {

// The shortest text that reads back as the same number, so that the refusal shows the
// number the user wrote ("1e+155", "100000300") and not a rounding of it.
template <typename Number>
std::string Shortest(Number value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The tolerance as it was chosen, 0.00001 as a float: "1e-05".
std::string ToleranceText() { return Shortest(static_cast<float>(TOLERANCE_2D)); }

}  // namespace

std::optional<std::string> NumberProblem(double value)
{
    if (std::isnan(value))
        return std::string("not a number");
    if (!std::isfinite(value))
        return std::string("not a finite number");
    return std::nullopt;
}

std::optional<std::string> CoordinateProblem(double value)
{
    if (WithinCoordinateRange(value))
        return std::nullopt;
    if (auto problem = NumberProblem(value))
        return problem;
    return "coordinate " + Shortest(value) + " is beyond ±" + Shortest(LARGEST_COORDINATE) +
           ", where the tolerance of " + ToleranceText() + " cannot be resolved";
}

std::optional<std::string> PointProblem(const Vector_2D& point)
{
    if (auto problem = CoordinateProblem(point.m_x))
        return problem;
    return CoordinateProblem(point.m_y);
}

}  // namespace clipora
