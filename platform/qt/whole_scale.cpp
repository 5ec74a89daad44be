/*
 * Rounds the scale factors in the environment variables that Qt reads, and puts the former values
 * back later. The constructor passes those that are set through the rounding functions, the list
 * version handing each factor to the single one, and keeps each old value in saved_ before
 * overwriting it. The destructor writes saved_ back, so the object must exist before Qt reads the
 * variables and outlive that reading.
 */
#include "platform/qt/whole_scale.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace qtui {

namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";
constexpr const char* kScreenScaleFactors = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* kRoundingPolicy = "QT_SCALE_FACTOR_ROUNDING_POLICY";

std::optional<std::string> Get(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Set(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

std::string RoundedScaleFactor(const std::string& factor) {
  // Read in the C locale's way whatever the player's locale (as Qt reads it).
  std::istringstream in(factor);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // Text left after the number, as in "1.5x", makes the whole factor come back unchanged.
  if (in.fail() || !(in >> std::ws).eof() || !std::isfinite(value) || value <= 0) return factor;
  // The cap keeps lround within the range of long; 0.3 rounds to 0 and is raised to 1.
  const long whole = std::max(1L, std::lround(std::min(value, 1000.0)));
  return std::to_string(whole);
}

std::string RoundedScreenScaleFactors(const std::string& factors) {
  std::string out;
  std::size_t start = 0;
  while (start <= factors.size()) {
    const std::size_t end = std::min(factors.find(';', start), factors.size());
    const std::string entry = factors.substr(start, end - start);
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) {
      // An empty entry stays empty, so "1.5;;2" becomes "2;;2" and the later factors keep their
      // positions.
      out += RoundedScaleFactor(entry);
    } else {
      out += entry.substr(0, equals + 1) + RoundedScaleFactor(entry.substr(equals + 1));
    }
    if (end == factors.size()) break;
    out += ';';
    start = end + 1;
  }
  return out;
}

WholeScaleEnvironment::WholeScaleEnvironment() {
  const auto change = [this](const char* name, const std::optional<std::string>& value) {
    saved_.emplace_back(name, Get(name));
    Set(name, value);
  };
  if (const auto factor = Get(kScaleFactor)) change(kScaleFactor, RoundedScaleFactor(*factor));
  if (const auto factors = Get(kScreenScaleFactors))
    change(kScreenScaleFactors, RoundedScreenScaleFactors(*factors));
  // The desktop's factor too, whatever policy the player's environment names.
  change(kRoundingPolicy, std::string("Round"));
}

WholeScaleEnvironment::~WholeScaleEnvironment() {
  for (const auto& [name, value] : saved_) Set(name.c_str(), value);
}

}  // namespace qtui
