#include "fuzzy/Errors.h"
#include "fuzzy/Grade.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <typeinfo>

using namespace fuzzy;

namespace {

// The points delivered before the sampler finished or failed, and the failure.
struct Sampled {
    TCurve points;
    std::string errorKind;
    std::string message;
};

Sampled Sample(const TGrade& grade, Extended step)
{
    Sampled sampled;
    try {
        SampleCurve(grade, step, [&](double x, double y) { sampled.points.push_back({x, y}); });
    } catch (const Exception& error) {
        sampled.errorKind = typeid(error).name();
        sampled.message = error.what();
    }
    return sampled;
}

// A scale grade as the scale command forms it: Middle is the half-sum of the
// two doubles, taken in extended precision and rounded to double.
TGrade ScaleGrade(double from, double to)
{
    return {from, StoreAsDouble(ComputeMiddle(from, to)), to};
}

int CountBelow(const TCurve& curve, double x)
{
    int count = 0;
    for (const TPoint& point : curve)
        count += point.X < x;
    return count;
}

bool HasExactPeak(const TCurve& curve)
{
    for (const TPoint& point : curve)
        if (point.Y == 1)
            return true;
    return false;
}

const std::string zeroDivide = typeid(EZeroDivide).name();
const std::string overflow = typeid(EOverflow).name();

} // namespace

TEST(SampleCurve, SamplesTheUnitGradeWithBothSteps)
{
    const TGrade grade = ScaleGrade(0, 1);
    ASSERT_EQ(grade.Middle, 0.5);

    const TCurve scale = SampleCurve(grade, ScaleStep);
    ASSERT_EQ(scale.size(), 100u);
    EXPECT_EQ(CountBelow(scale, 0.5), 50);
    EXPECT_EQ(scale.front().X, 0);
    EXPECT_EQ(scale.front().Y, 0);
    EXPECT_NEAR(scale[49].X, 0.49, 1e-12);
    EXPECT_EQ(scale[50].X, 0.5000000000000002);
    EXPECT_NEAR(scale.back().X, 0.99, 1e-12);
    EXPECT_NEAR(scale.back().Y, 0.02, 1e-12);
    EXPECT_FALSE(HasExactPeak(scale));

    const TCurve result = SampleCurve(grade, ResultStep);
    ASSERT_EQ(result.size(), 200u);
    EXPECT_EQ(CountBelow(result, 0.5), 100);
    EXPECT_NEAR(result.back().X, 0.995, 1e-12);
}

TEST(SampleCurve, SamplesAConvolvedGradeWithTheFinerStep)
{
    // The accumulated steps stay slightly below the middle 1.5.
    const TCurve curve = SampleCurve({0, 1.5, 4}, ResultStep);
    ASSERT_EQ(curve.size(), 801u);
    EXPECT_EQ(CountBelow(curve, 1.5), 301);
    EXPECT_NEAR(curve[300].X, 1.49999999999999, 1e-14);
    EXPECT_LT(curve[300].X, 1.5);
    EXPECT_NEAR(curve[301].X, 1.505, 1e-13);
    EXPECT_NEAR(curve.back().X, 3.99999999999994, 1e-14);
    EXPECT_NEAR(curve.back().Y, 2.5e-14, 1e-15);
}

TEST(SampleCurve, DeliversTheSameCurveBothWays)
{
    const TGrade grade = ScaleGrade(-3.25, 7.5);
    const TCurve whole = SampleCurve(grade, ScaleStep);
    const Sampled delivered = Sample(grade, ScaleStep);
    ASSERT_EQ(whole.size(), delivered.points.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(whole[i].X, delivered.points[i].X) << i;
        EXPECT_EQ(whole[i].Y, delivered.points[i].Y) << i;
        if (i > 0) {
            EXPECT_LT(whole[i - 1].X, whole[i].X) << i;
        }
    }
}

TEST(SampleCurve, ProducesThePeakOnlyWhereXLandsOnMiddle)
{
    const TCurve landing = SampleCurve(ScaleGrade(0, 0.3), ScaleStep);
    ASSERT_EQ(landing.size(), 30u);
    EXPECT_EQ(landing[15].X, 0.15);
    EXPECT_EQ(landing[15].Y, 1);

    // Middle is one unit in the last place above 0.03, so X stops just short.
    const TGrade offPeak = ScaleGrade(0.01, 0.05);
    EXPECT_EQ(offPeak.Middle, 0.030000000000000002);
    const TCurve curve = SampleCurve(offPeak, ScaleStep);
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(CountBelow(curve, offPeak.Middle), 3);
    EXPECT_EQ(curve[2].X, 0.03);
    EXPECT_LT(curve[2].Y, 1);
    EXPECT_NEAR(curve[2].Y, 1, 1e-15);
    EXPECT_FALSE(HasExactPeak(curve));
}

TEST(SampleCurve, GivesEachHalfAtLeastOnePoint)
{
    const struct {
        TGrade grade;
        TPoint last;
    } cases[] = {
        {{2, 1.5, 1}, {2.01, 2.02}},      // reversed: one point per half
        {{0, 0.01, 0.02}, {0.01, 1}},     // ends at its peak
        {{0, 0.004, 0.008}, {0.01, -0.5}}, // the falling point lies beyond To
    };
    for (const auto& c : cases) {
        const TCurve curve = SampleCurve(c.grade, ScaleStep);
        ASSERT_EQ(curve.size(), 2u) << c.grade.From << " " << c.grade.To;
        EXPECT_EQ(curve[0].X, c.grade.From);
        EXPECT_EQ(curve[0].Y, 0);
        EXPECT_NEAR(curve[1].X, c.last.X, 1e-15);
        EXPECT_NEAR(curve[1].Y, c.last.Y, 1e-12);
    }
}

TEST(SampleCurve, FailsOnADegenerateHalfAfterThePointsBeforeIt)
{
    const double afterPointThree = std::nextafter(0.3, 1.0);
    const struct {
        TGrade grade;
        std::size_t pointsBefore;
    } cases[] = {
        {ScaleGrade(2, 2), 0},
        {ScaleGrade(1, std::nextafter(1.0, 2.0)), 0}, // half-sum ties to From
        {ScaleGrade(0.3, afterPointThree), 1},        // half-sum ties to To
        {{0, 1, 1}, 100},
    };
    for (const auto& c : cases) {
        const Sampled sampled = Sample(c.grade, ScaleStep);
        EXPECT_EQ(sampled.errorKind, zeroDivide) << c.grade.From;
        EXPECT_EQ(sampled.message, "Floating point division by zero");
        EXPECT_EQ(sampled.points.size(), c.pointsBefore) << c.grade.From;
    }
    EXPECT_EQ(ScaleGrade(0.3, afterPointThree).Middle, afterPointThree);
    EXPECT_EQ(Sample(ScaleGrade(0.3, afterPointThree), ScaleStep).points.at(0).X, 0.3);
}

TEST(SampleCurve, FailsWithOverflowAfterThePointsBeforeIt)
{
    const struct {
        const char* name;
        TGrade grade;
        Extended step;
        std::size_t pointsBefore;
    } cases[] = {
        {"an ordinate beyond the double range", {0, 1e-320, 2e-320}, ResultStep, 1},
        {"X stepping beyond the double range", {0, 1, 2}, 1e308L, 2},
    };
    for (const auto& c : cases) {
        const Sampled sampled = Sample(c.grade, c.step);
        EXPECT_EQ(sampled.errorKind, overflow) << c.name;
        EXPECT_EQ(sampled.message, "Floating point overflow") << c.name;
        ASSERT_EQ(sampled.points.size(), c.pointsBefore) << c.name;
        EXPECT_EQ(sampled.points[0].X, 0) << c.name;
    }
}

TEST(SampleCurve, BoundsThePointsOfOneCurve)
{
    const std::string tooMany = "Too many points for one curve (more than 16777216)";
    auto countPoints = [](const TGrade& grade, Extended step, std::string& message) {
        std::size_t count = 0;
        try {
            SampleCurve(grade, step, [&](double, double) { ++count; });
        } catch (const EOverflow& error) {
            message = error.what();
        }
        return count;
    };

    // Step 1 is exact: 2^23 rising and 2^23 falling points fill the bound.
    std::string message;
    EXPECT_EQ(countPoints({0, 8388608, 16777216}, 1, message), MaxCurvePoints);
    EXPECT_EQ(message, "");
    EXPECT_EQ(countPoints({0, 8388608, 16777217}, 1, message), MaxCurvePoints);
    EXPECT_EQ(message, tooMany);

    // Far too wide: fails before any point.
    message.clear();
    EXPECT_EQ(countPoints({0, 1e6, 2e6}, ScaleStep, message), 0u);
    EXPECT_EQ(message, tooMany);

    // X + 0.01 rounds back to X near 10^15: the bound ends the loop.
    message.clear();
    EXPECT_EQ(countPoints({1e15, 1e15 + 500, 1e15 + 1000}, ScaleStep, message), MaxCurvePoints);
    EXPECT_EQ(message, tooMany);

    // A step that does not advance X.
    message.clear();
    EXPECT_EQ(countPoints({0, 1, 2}, 0, message), MaxCurvePoints);
    EXPECT_EQ(message, tooMany);
}

TEST(Middle, HalvesTheSumInExtendedPrecision)
{
    EXPECT_EQ(ComputeMiddle(0, 1), 0.5L);
    // The parsed values halve to 0.03; the doubles they round to do not.
    EXPECT_EQ(StoreAsDouble(ComputeMiddle(0.01L, 0.05L)), 0.03);
    EXPECT_EQ(StoreAsDouble(ComputeMiddle(0.01, 0.05)), 0.030000000000000002);
    EXPECT_EQ(ComputeMiddle(1e308L, 1e308L), 1e308L);
    EXPECT_THROW(ComputeMiddle(LDBL_MAX, LDBL_MAX), EOverflow);
}

TEST(Middle, StoresAsDoubleOrFailsWithOverflow)
{
    EXPECT_EQ(StoreAsDouble(0.1L), 0.1);
    EXPECT_EQ(StoreAsDouble(1e-400L), 0);
    EXPECT_EQ(StoreAsDouble(-1e308L), -1e308);
    EXPECT_THROW(StoreAsDouble(1e309L), EOverflow);
    EXPECT_THROW(StoreAsDouble(-1e400L), EOverflow);
}
