// Newton's method on the Poisson log posterior; its Hessian's Cholesky factor is the normal
// approximation the chances draw from.
#include "standings/StrengthFit.h"

#include <algorithm>
#include <cmath>

#include "standings/FixedMath.h"

namespace talvernix {
namespace {

// How far a league's goal rate may lie from the typical one (the prior also gives a category
// without a game played a finite fit).
constexpr double kRatePriorSd = 0.1;
// The prior sd's own prior: log-normal around the spread of strengths leagues show. A season of
// ten clubs pins the spread only loosely, so this weighs as much as their games early on.
const double kLogTypicalSpread = fixedLog(0.2);
constexpr double kSpreadPriorSdOfLog = 0.3;
// The grid of prior sds weighed: steps of a factor of about 1.17.
constexpr int kPriorSdSteps = 24;
constexpr int kMaxIterations = 100;

struct Dense {
  int n = 0;
  std::vector<double> a;  // row-major n x n
  double& operator()(int i, int j) {
    return a[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)];
  }
};

// What the games and the prior say at theta: the negative log posterior (without constants),
// and optionally its gradient and Hessian.
double evaluate(int clubs, std::span<const FitGame> games, double priorSd,
                const std::vector<double>& theta, std::vector<double>* gradient, Dense* hessian) {
  const int p = StrengthFit::parameterCount(clubs);
  const int rate = StrengthFit::rateIndex(clubs);
  const int home = StrengthFit::homeIndex(clubs);
  const double clubPrecision = 1.0 / (priorSd * priorSd);
  double value = 0;
  if (gradient != nullptr) gradient->assign(static_cast<size_t>(p), 0.0);
  if (hessian != nullptr) *hessian = Dense{p, std::vector<double>(static_cast<size_t>(p * p), 0)};
  const auto at = [&](int i) { return theta[static_cast<size_t>(i)]; };
  // One Poisson count: log mean = rate [+ home] + attack[scorer] - defence[conceder].
  const auto count = [&](int scorer, int conceder, bool atHome, int goals) {
    const int attack = StrengthFit::attackIndex(scorer);
    const int defence = StrengthFit::defenceIndex(conceder);
    const double linear = at(rate) + (atHome ? at(home) : 0.0) + at(attack) - at(defence);
    const double mean = fixedExp(linear);
    value += mean - goals * linear;
    if (gradient == nullptr) return;
    const double slope = mean - goals;
    const int index[4] = {rate, home, attack, defence};
    const double sign[4] = {1, atHome ? 1.0 : 0.0, 1, -1};
    for (int i = 0; i < 4; ++i) {
      (*gradient)[static_cast<size_t>(index[i])] += sign[i] * slope;
      for (int j = 0; j < 4; ++j) (*hessian)(index[i], index[j]) += sign[i] * sign[j] * mean;
    }
  };
  for (const FitGame& g : games) {
    count(g.home, g.away, true, g.homeGoals);
    count(g.away, g.home, false, g.awayGoals);
  }
  for (int i = 0; i < p; ++i) {
    const double precision = i == rate   ? 1.0 / (kRatePriorSd * kRatePriorSd)
                             : i == home ? 1.0 / (kHomeAdvantagePriorSd * kHomeAdvantagePriorSd)
                                         : clubPrecision;
    const double offset = at(i) - (i == rate   ? kTypicalRate
                                   : i == home ? kTypicalHomeAdvantage
                                               : 0.0);
    value += 0.5 * precision * offset * offset;
    if (gradient == nullptr) continue;
    (*gradient)[static_cast<size_t>(i)] += precision * offset;
    (*hessian)(i, i) += precision;
  }
  return value;
}

// In place: the lower triangle becomes L with H = L L^T (H is positive definite: the prior).
void cholesky(Dense& h) {
  for (int j = 0; j < h.n; ++j) {
    double d = h(j, j);
    for (int k = 0; k < j; ++k) d -= h(j, k) * h(j, k);
    h(j, j) = std::sqrt(d);
    for (int i = j + 1; i < h.n; ++i) {
      double s = h(i, j);
      for (int k = 0; k < j; ++k) s -= h(i, k) * h(j, k);
      h(i, j) = s / h(j, j);
    }
  }
}

// Solves L L^T x = b.
std::vector<double> solve(Dense& l, std::vector<double> b) {
  for (int i = 0; i < l.n; ++i) {
    for (int k = 0; k < i; ++k) b[static_cast<size_t>(i)] -= l(i, k) * b[static_cast<size_t>(k)];
    b[static_cast<size_t>(i)] /= l(i, i);
  }
  for (int i = l.n - 1; i >= 0; --i) {
    for (int k = i + 1; k < l.n; ++k)
      b[static_cast<size_t>(i)] -= l(k, i) * b[static_cast<size_t>(k)];
    b[static_cast<size_t>(i)] /= l(i, i);
  }
  return b;
}

// Newton's method from `theta`, which becomes the mode; `hessian` becomes the Cholesky factor of
// the Hessian there. Returns the negative log posterior at the mode.
double findMode(int clubCount, std::span<const FitGame> games, double priorSd,
                std::vector<double>& theta, Dense& hessian) {
  std::vector<double> gradient;
  double value = evaluate(clubCount, games, priorSd, theta, &gradient, &hessian);
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    cholesky(hessian);
    const std::vector<double> step = solve(hessian, gradient);
    // Halve the step until the posterior improves: far from the mode a full step of a Poisson
    // fit can overshoot.
    double length = 1.0;
    std::vector<double> next(theta.size());
    double nextValue = value;
    for (int halving = 0; halving < 40; ++halving, length *= 0.5) {
      for (size_t i = 0; i < theta.size(); ++i) next[i] = theta[i] - length * step[i];
      nextValue = evaluate(clubCount, games, priorSd, next, nullptr, nullptr);
      if (nextValue <= value) break;
    }
    double largest = 0;
    for (size_t i = 0; i < theta.size(); ++i)
      largest = std::max(largest, std::fabs(next[i] - theta[i]));
    if (nextValue > value) break;  // no step improves: the mode within rounding
    theta.swap(next);
    value = evaluate(clubCount, games, priorSd, theta, &gradient, &hessian);
    if (largest < 1e-10) break;
  }
  value = evaluate(clubCount, games, priorSd, theta, &gradient, &hessian);
  cholesky(hessian);
  return value;
}

std::vector<double> priorMean(int clubCount) {
  std::vector<double> theta(static_cast<size_t>(StrengthFit::parameterCount(clubCount)), 0.0);
  theta[static_cast<size_t>(StrengthFit::rateIndex(clubCount))] = kTypicalRate;
  theta[static_cast<size_t>(StrengthFit::homeIndex(clubCount))] = kTypicalHomeAdvantage;
  return theta;
}

// The log of the games' marginal likelihood under the prior sd (Laplace's approximation, up to a
// constant), plus the log of the sd's own prior.
double logEvidence(int clubCount, double priorSd, double value, Dense& factor) {
  double halfLogDet = 0;
  for (int i = 0; i < factor.n; ++i) halfLogDet += fixedLog(factor(i, i));
  const double logSd = fixedLog(priorSd);
  const double fromTypical = (logSd - kLogTypicalSpread) / kSpreadPriorSdOfLog;
  return -value - StrengthFit::clubParameterCount(clubCount) * logSd - halfLogDet -
         0.5 * fromTypical * fromTypical;
}

// The prior sd averaged over its posterior: the evidence on a grid of even steps of its log from
// kLeastStrengthPriorSd to kMostStrengthPriorSd, each mode found from the one before. The mean
// rather than the peak: a season of ten clubs pins the spread only loosely, and a spread taken too
// small costs the predictions more than one taken too large.
double choosePriorSd(int clubCount, std::span<const FitGame> games) {
  std::vector<double> theta = priorMean(clubCount);
  Dense hessian;
  const double low = fixedLog(kLeastStrengthPriorSd);
  const double step = (fixedLog(kMostStrengthPriorSd) - low) / (kPriorSdSteps - 1);
  std::vector<double> sds, evidence;
  for (int i = 0; i < kPriorSdSteps; ++i) {
    const double sd = fixedExp(low + i * step);
    const double value = findMode(clubCount, games, sd, theta, hessian);
    sds.push_back(sd);
    evidence.push_back(logEvidence(clubCount, sd, value, hessian));
  }
  const double most = *std::max_element(evidence.begin(), evidence.end());
  double weights = 0;
  double sum = 0;
  for (size_t i = 0; i < sds.size(); ++i) {
    const double weight = fixedExp(evidence[i] - most);
    weights += weight;
    sum += weight * sds[i];
  }
  return sum / weights;
}

}  // namespace

StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games) {
  return fitStrengths(clubCount, games, choosePriorSd(clubCount, games));
}

StrengthFit fitStrengths(int clubCount, std::span<const FitGame> games, double priorSd) {
  const int p = StrengthFit::parameterCount(clubCount);
  const int clubParameters = StrengthFit::clubParameterCount(clubCount);
  std::vector<double> theta = priorMean(clubCount);
  Dense hessian;
  findMode(clubCount, games, priorSd, theta, hessian);
  StrengthFit fit;
  fit.clubCount_ = clubCount;
  fit.priorSd_ = priorSd;
  fit.mode_ = std::move(theta);
  fit.upper_.assign(static_cast<size_t>(p * p), 0.0);
  fit.rowEnd_.assign(static_cast<size_t>(p), p);
  for (int i = 0; i < p; ++i) {
    int end = i + 1;
    for (int k = i; k < p; ++k) {
      const double v = hessian(k, i);
      fit.upper_[static_cast<size_t>(i * p + k)] = v;
      if (v != 0.0 && k < clubParameters) end = k + 1;
    }
    if (i < clubParameters) fit.rowEnd_[static_cast<size_t>(i)] = end;
  }
  // A block ends at a row that no row of it, nor any before it, reaches past.
  for (int first = 0, reach = 0, i = 0; i < clubParameters; ++i) {
    reach = std::max(reach, fit.rowEnd_[static_cast<size_t>(i)]);
    if (reach > i + 1) continue;
    fit.blocks_.push_back({first, i + 1});
    first = i + 1;
  }
  return fit;
}

double StrengthFit::standardError(int parameter) const {
  const int p = parameterCount();
  Dense l{p, std::vector<double>(static_cast<size_t>(p * p), 0.0)};
  for (int i = 0; i < p; ++i)
    for (int k = i; k < p; ++k) l(k, i) = upper_[static_cast<size_t>(i * p + k)];
  std::vector<double> unit(static_cast<size_t>(p), 0.0);
  unit[static_cast<size_t>(parameter)] = 1.0;
  return std::sqrt(solve(l, unit)[static_cast<size_t>(parameter)]);
}

void StrengthFit::draw(ChanceRandom& random, std::vector<double>& parameters) const {
  drawDeviation(random, parameters);
  for (size_t i = 0; i < parameters.size(); ++i) parameters[i] += mode_[i];
}

void StrengthFit::drawDeviation(ChanceRandom& random, std::vector<double>& parameters) const {
  const int p = parameterCount();
  const int rate = rateIndex();
  const int home = homeIndex();
  parameters.resize(static_cast<size_t>(p));
  for (double& z : parameters) z = random.normal();
  // x = U^-1 z has covariance (U^T U)^-1 = H^-1.
  const auto solveRow = [&](int i) {
    const double* row = &upper_[static_cast<size_t>(i * p)];
    double s = parameters[static_cast<size_t>(i)];
    const int end = rowEnd_[static_cast<size_t>(i)];
    for (int k = i + 1; k < end; ++k) s -= row[k] * parameters[static_cast<size_t>(k)];
    if (i < rate) {  // a club's row also reads the rate and the home advantage
      s -= row[rate] * parameters[static_cast<size_t>(rate)];
      s -= row[home] * parameters[static_cast<size_t>(home)];
    }
    parameters[static_cast<size_t>(i)] = s / row[i];
  };
  solveRow(home);
  solveRow(rate);
  // The blocks' rows in turn, bottom up: each row waits for the one below it, but no block reads
  // another's, so the processor works on several blocks' rows at once.
  for (int step = 0;; ++step) {
    bool more = false;
    for (const auto& [first, end] : blocks_) {
      if (end - 1 - step < first) continue;
      solveRow(end - 1 - step);
      more = true;
    }
    if (!more) break;
  }
}

OutcomeChances outcomeChances(double homeMean, double awayMean, double pkHomeShare) {
  // Enough goals that the tail left out is below 1e-12 for any mean a season can give.
  const int most = std::min(200, 30 + static_cast<int>(4 * std::max(homeMean, awayMean)));
  double homeP = fixedExp(-homeMean);
  double awayP = fixedExp(-awayMean);
  double awayBelow = 0;  // P(away < goals)
  double win = 0;
  double level = 0;
  for (int goals = 0; goals <= most; ++goals) {
    win += homeP * awayBelow;
    level += homeP * awayP;
    awayBelow += awayP;
    homeP *= homeMean / (goals + 1);
    awayP *= awayMean / (goals + 1);
  }
  OutcomeChances c;
  c.win = win;
  c.pkWin = level * pkHomeShare;
  c.pkLoss = level * (1 - pkHomeShare);
  c.loss = std::max(0.0, 1.0 - win - level);
  return c;
}

}  // namespace talvernix
