// The goals model behind the chances: home goals ~ Poisson(λ), away goals ~ Poisson(ν) with
// log λ = rate + home + attack[home] - defence[away] and log ν = rate + attack[away] -
// defence[home], fitted to this season's played games by Newton's method under a normal prior.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "standings/ChanceRandom.h"

namespace talvernix {

// The prior's standard deviation of every attack and defence strength: the value that best
// predicted each matchday of the sample season from the matchdays before it (bench/README.md).
constexpr double kStrengthPriorSd = 0.15;

struct FitGame {
  int home = 0;  // club indices, 0..clubCount - 1
  int away = 0;
  int homeGoals = 0;
  int awayGoals = 0;
};

// The mode of the posterior and its normal approximation. Parameters: attack and defence of club
// c at 2c and 2c + 1, then the common rate, then the home advantage.
class StrengthFit {
 public:
  int clubCount() const { return clubCount_; }
  int parameterCount() const { return 2 * clubCount_ + 2; }
  const std::vector<double>& mode() const { return mode_; }
  double attack(int club) const { return mode_[static_cast<size_t>(2 * club)]; }
  double defence(int club) const { return mode_[static_cast<size_t>(2 * club + 1)]; }
  double rate() const { return mode_[static_cast<size_t>(2 * clubCount_)]; }
  double homeAdvantage() const { return mode_[static_cast<size_t>(2 * clubCount_ + 1)]; }

  // The standard deviation of a parameter under the normal approximation.
  double standardError(int parameter) const;

  // Parameters drawn from the normal approximation (mean the mode, covariance the inverse of
  // the Hessian), parameterCount() normals taken from `random`.
  void draw(ChanceRandom& random, std::vector<double>& parameters) const;
  // The same without the mode: a deviation from it.
  void drawDeviation(ChanceRandom& random, std::vector<double>& deviation) const;

 private:
  friend StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games, double priorSd);

  int clubCount_ = 0;
  std::vector<double> mode_;
  // U = L^T for the Hessian H = L L^T, row-major; row i of U is nonzero only in columns
  // i..rowEnd_[i] - 1 and in the last two (clubs that never meet, as in two groups, share only
  // the rate and the home advantage).
  std::vector<double> upper_;
  std::vector<int> rowEnd_;
  // The club rows in blocks [first, end) that read only their own rows and the last two.
  std::vector<std::pair<int, int>> blocks_;
};

// Clubs without a game get the prior's strengths; the fit never fails.
StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games,
                         double priorSd = kStrengthPriorSd);

// The chances of one game's four results, home side's view: 〇 win, △ PK win, ▲ PK loss, ◆ loss.
struct OutcomeChances {
  double win = 0;
  double pkWin = 0;
  double pkLoss = 0;
  double loss = 0;
};

// A level score goes to the shoot-out, which the home side wins with pkHomeShare.
OutcomeChances outcomeChances(double homeMean, double awayMean, double pkHomeShare = 0.5);

}  // namespace talvernix
