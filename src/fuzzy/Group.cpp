#include "Group.h"

#include "Convolution.h"
#include "Curve.h"
#include "Errors.h"
#include "NumberText.h"
#include "Ranking.h"
#include "TaskSnapshot.h"

#include <cstdint>
#include <utility>

namespace fuzzy {
namespace {

std::vector<int> PlacesOf(const std::vector<TGrade>& triangles, std::vector<Extended>* centres = nullptr)
{
    std::vector<Extended> values;
    values.reserve(triangles.size());
    for (const TGrade& triangle : triangles)
        values.push_back(Centroid(triangle));
    std::vector<int> places = PlacesLargestFirst(values);
    if (centres)
        *centres = std::move(values);
    return places;
}

// How the command's loop over the alternatives ended.
struct TCommandRun {
    std::vector<TGrade> Triangles;
    std::string Failure; // empty where every alternative has its triangle
    int StoppedAt = 0; // the alternative at work when it stopped
    bool LookUpFailed = false; // a look-up's failure, not a sum's or a curve's
};

// The command's steps after its counts, as TParsedTask takes them, with the
// look-up given: each alternative's triangle by ConvolveRow and its curve,
// which stops the command after its alternative where it fails, unless
// that is the last. Ends within eight alternatives: the ninth reference row
// is empty, and without criteria the first curve fails.
template <class LookUp>
TCommandRun RunCommand(std::int64_t alternatives, std::int64_t criteria, LookUp& lookUp)
{
    TCommandRun run;
    for (std::int64_t i = 1; i <= alternatives; ++i) {
        const int row = static_cast<int>(static_cast<std::uint32_t>(i) + 1u);
        run.StoppedAt = static_cast<int>(i);
        try {
            run.Triangles.push_back(ConvolveRow(row, criteria, lookUp));
        } catch (const EOverflow& error) {
            run.Failure = error.what();
            return run;
        } catch (const Exception& error) {
            run.Failure = error.what();
            run.LookUpFailed = true;
            return run;
        }
        const TCurve curve = SampleCurve(run.Triangles.back(), ResultStep);
        if (curve.FailureKind() != TCurve::Failure::None && i < alternatives) {
            run.Failure = curve.FailureMessage();
            return run;
        }
    }
    run.StoppedAt = 0;
    return run;
}

// One expert's look-up for its own "Расчет": the value in a scale column of
// the grade a cell names, each cell converted once. Kept for one expert at
// a time, so that memory does not grow with the experts.
class TExpertLookUp {
public:
    explicit TExpertLookUp(TParsedScale& scale)
        : scale_(scale), cells_(static_cast<std::size_t>(TTaskSnapshot::CopiedCount * (TTaskSnapshot::CopiedCount + 1)))
    {
    }

    void Read(const TCellSource& reference)
    {
        reference_ = &reference;
        for (TCell& cell : cells_)
            cell.Read = false;
    }

    Extended operator()(int column, int row, int scaleColumn)
    {
        constexpr int columns = TTaskSnapshot::CopiedCount;
        TCell other;
        TCell& cell = column < 1 || column > columns || row < 1 || row > columns + 1
                          ? other
                          : cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
        if (!cell.Read) {
            cell.Read = true;
            cell.Failure.clear();
            try {
                cell.ScaleRow = scale_.RowOf(TextToInteger(reference_->Cell(column, row)));
            } catch (const Exception& error) {
                cell.Failure = error.what();
            }
        }
        if (!cell.Failure.empty())
            throw Exception(cell.Failure);
        const TParsedScale::TValue& value = scale_.At(cell.ScaleRow, scaleColumn);
        if (!value.Failure.empty())
            throw Exception(value.Failure);
        return value.Value;
    }

private:
    struct TCell {
        bool Read = false;
        std::size_t ScaleRow = 0;
        std::string Failure;
    };

    TParsedScale& scale_;
    const TCellSource* reference_ = nullptr;
    std::vector<TCell> cells_; // as TGroupLookUp keeps them
};

} // namespace

TGroupResult ComputeGroup(const TGroupSnapshot& snapshot)
{
    const auto fail = [](std::string message) {
        TGroupResult failed;
        failed.Failure = std::move(message);
        return failed;
    };
    std::vector<Extended> factors;
    try {
        factors = ExpertFactors(snapshot);
    } catch (const Exception& error) {
        return fail(error.what());
    }

    // The counts as the command reads them: the alternative count once, the
    // criteria count at each alternative, so that it fails at the first.
    std::int64_t alternatives;
    std::int64_t criteria = 0;
    try {
        alternatives = TextToInteger(snapshot.AlternativeCount());
        if (alternatives > 0)
            criteria = TextToInteger(snapshot.CriteriaCount());
    } catch (const Exception& error) {
        return fail(error.what());
    }

    TParsedScale scale(snapshot.Scale());
    TGroupLookUp lookUp(snapshot, factors, scale);
    TCommandRun group = RunCommand(alternatives, criteria, lookUp);
    if (!group.Failure.empty())
        return fail(group.LookUpFailed ? group.Failure
                                       : "Группа, A" + std::to_string(group.StoppedAt) + ": " + group.Failure);
    TGroupResult result;
    result.Triangles = std::move(group.Triangles);
    result.Places = PlacesOf(result.Triangles, &result.Centres);

    // Each counted expert's "Расчет" in turn, reading its copied cells and
    // the scale converted once: it reads the cells the group read, so only
    // its own sums or curves can stop it.
    std::vector<std::vector<int>> rankings;
    result.Experts.resize(factors.size());
    TExpertLookUp expertLookUp(scale);
    for (std::size_t e = 0; e < factors.size(); ++e) {
        if (!(factors[e] > 0))
            continue;
        const TGroupSnapshot::TExpert& expert = snapshot.Experts()[e];
        expertLookUp.Read(expert.Reference);
        const TCommandRun own = RunCommand(alternatives, criteria, expertLookUp);
        if (!own.Failure.empty())
            return fail("Эксперт " + Quoted(expert.Name) + ", A" + std::to_string(own.StoppedAt) + ": " + own.Failure);
        TExpertOutcome& outcome = result.Experts[e];
        outcome.Counted = true;
        outcome.Places = PlacesOf(own.Triangles);
        outcome.Correlation = RankCorrelation(outcome.Places, result.Places);
        rankings.push_back(outcome.Places);
    }
    result.Concordance = Concordance(rankings);

    result.WidestSpreads = WidestSpreadsOf(lookUp, static_cast<int>(result.Triangles.size()), criteria);
    return result;
}

} // namespace fuzzy
