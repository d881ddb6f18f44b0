// The goals model behind the chances: home goals ~ Poisson(λ), away goals ~ Poisson(ν) with
// log λ = rate + home + attack[home] - defence[away] and log ν = rate + attack[away] -
// defence[home], fitted to this season's played games by Newton's method under a normal prior.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "standings/ChanceRandom.h"

namespace talvernix {

// The prior's standard deviation of every attack and defence strength is chosen from each
// season's own games (see fitStrengths), within these bounds.
constexpr double kLeastStrengthPriorSd = 0.02;
constexpr double kMostStrengthPriorSd = 0.8;
// The away side's log goal mean between equals (1.28 goals) and the home advantage in log goals
// that leagues show season after season; the fit starts from them, so that a few games cannot
// swing a category's own.
constexpr double kTypicalRate = 0.25;
constexpr double kTypicalHomeAdvantage = 0.18;
constexpr double kHomeAdvantagePriorSd = 0.14;

struct FitGame {
  int home = 0;  // club indices, 0..clubCount - 1
  int away = 0;
  int homeGoals = 0;
  int awayGoals = 0;
};

// The mode of the posterior and its normal approximation. The parameters are laid out as the
// index functions say; every reader of a parameter vector (the mode, a draw) goes through them.
class StrengthFit {
 public:
  // Attack and defence of each club side by side, then the common rate, then the home advantage.
  static constexpr int attackIndex(int club) { return 2 * club; }
  static constexpr int defenceIndex(int club) { return 2 * club + 1; }
  static constexpr int clubParameterCount(int clubCount) { return 2 * clubCount; }
  static constexpr int rateIndex(int clubCount) { return clubParameterCount(clubCount); }
  static constexpr int homeIndex(int clubCount) { return clubParameterCount(clubCount) + 1; }
  static constexpr int parameterCount(int clubCount) { return clubParameterCount(clubCount) + 2; }

  int clubCount() const { return clubCount_; }
  int parameterCount() const { return parameterCount(clubCount_); }
  int rateIndex() const { return rateIndex(clubCount_); }
  int homeIndex() const { return homeIndex(clubCount_); }
  const std::vector<double>& mode() const { return mode_; }
  double attack(int club) const { return at(attackIndex(club)); }
  double defence(int club) const { return at(defenceIndex(club)); }
  double rate() const { return at(rateIndex()); }
  double homeAdvantage() const { return at(homeIndex()); }
  // The prior's standard deviation of the strengths that the fit used.
  double priorSd() const { return priorSd_; }

  // The standard deviation of a parameter under the normal approximation.
  double standardError(int parameter) const;

  // Parameters drawn from the normal approximation (mean the mode, covariance the inverse of
  // the Hessian), parameterCount() normals taken from `random`.
  void draw(ChanceRandom& random, std::vector<double>& parameters) const;
  // The same without the mode: a deviation from it.
  void drawDeviation(ChanceRandom& random, std::vector<double>& deviation) const;

 private:
  friend StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games, double priorSd);
  double at(int parameter) const { return mode_[static_cast<size_t>(parameter)]; }

  int clubCount_ = 0;
  double priorSd_ = 0;
  std::vector<double> mode_;
  // U = L^T for the Hessian H = L L^T, row-major; row i of U is nonzero only in columns
  // i..rowEnd_[i] - 1 and in the last two (clubs that never meet, as in two groups, share only
  // the rate and the home advantage).
  std::vector<double> upper_;
  std::vector<int> rowEnd_;
  // The club rows in blocks [first, end) that read only their own rows and the last two.
  std::vector<std::pair<int, int>> blocks_;
};

// Clubs without a game get the prior's strengths; the fit never fails. The prior's standard
// deviation of the strengths is the one given, or, where none is, its mean weighed by how likely
// it makes the games (the marginal likelihood by Laplace's approximation, times a prior of its own
// around the spread leagues show), so that a season of near equals pulls its clubs together and a
// lopsided one lets them apart. The same games give the same fit, bit for bit.
StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games);
StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games, double priorSd);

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
