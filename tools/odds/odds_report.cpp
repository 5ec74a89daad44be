/*
 * Turns a finished Summary into two renderings: an aligned text report for a terminal and a JSON
 * document. Each is built by appending to one string from top to bottom, and the flag `exact`
 * selects wording, decimals and whether intervals or the spread of a sampled run are shown. An
 * unmeasured figure arrives as NaN, which compares unequal to itself; the symbol table prints it
 * as a dash and the JSON as null. Alignment in the symbol table rests on counting shown characters
 * instead of bytes, because its cells contain ±.
 */
#include "tools/odds/odds_report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

namespace odds {

namespace {

// However long the text comes out (a paragraph of figures in scientific notation).
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass below uses up `args`, so the writing pass needs its own copy, taken before
  // the first one starts.
  va_copy(again, args);
  // With no buffer and size 0, vsnprintf writes nothing and returns the length the full text
  // needs, without its terminator. A negative result means failure and is turned into an empty
  // string.
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  // The size passed includes the terminator, which lands on the string's own closing zero; with
  // only size() the last character would be cut off.
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

// Characters as a terminal shows them (UTF-8 continuation bytes take no room).
std::size_t Width(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx. The sign ± is the bytes C2 B1: C2 counts, B1 does
  // not, so it adds one.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Text already as wide as the field comes back whole: a long figure pushes the rest of its row
// along and never loses digits.
std::string PadRight(std::string text, std::size_t width) {
  const std::size_t w = Width(text);
  if (w < width) text.append(width - w, ' ');
  return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t w = Width(text);
  return w < width ? std::string(width - w, ' ') + text : text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A standard error in six decimals, or in six significant digits where six decimals
// would show it as 0 (a run of trillions of spins).
std::string StandardError(double v) {
  // 0.00025 prints as 0.000250, while 0.00000025 prints as 2.50000e-07. A true zero is kept out of
  // the scientific form.
  return v != 0 && std::fabs(v) < 1e-4 ? Format("%.5e", v) : Format("%.6f", v);
}

// The digits of the largest of `counts`, and at least `least`.
int DigitsOfLargest(std::initializer_list<std::uint64_t> counts, int least) {
  int width = least;
  for (const std::uint64_t n : counts)
    width = std::max(width, static_cast<int>(std::to_string(n).size()));
  return width;
}

// `format` must take exactly one double, as it is applied to each end in turn. The missing
// interval is tested first, so the ends are compared only when there is one.
std::string Interval(const Estimate& e, const char* format) {
  if (!e.HasInterval()) return "(too few spins for an interval)";
  if (e.low == e.high) return "exact";
  return "95 % CI " + Format(format, e.low) + " .. " + Format(format, e.high);
}

// A sampled chance whose interval misses the table, or an exact one the table does not
// round (it is in whole thousandths).
bool TableOutside(const SymbolChance& c, bool exact) {
  const double table = c.table / 1000.0;
  // The self-comparison is false for NaN, so an unmeasured chance is not flagged. With a table
  // value of 143, an exact 0.1434 is 0.4 away and passes, while 0.1437 is 0.7 away and is flagged.
  if (exact)
    return c.observed.value == c.observed.value &&
           std::fabs(1000 * c.observed.value - c.table) > 0.5;
  return c.observed.HasInterval() && (table < c.observed.low || table > c.observed.high);
}

std::string Json(double v) {
  // JSON has no notation for NaN.
  if (v != v) return "null";
  return Format("%.9g", v);
}

std::string JsonEstimate(const Estimate& e) {
  return "{\"value\": " + Json(e.value) + ", \"ci95\": [" + Json(e.low) + ", " + Json(e.high) +
         "]}";
}

}  // namespace

std::string TextReport(const Summary& s) {
  std::string out;
  // Variadic arguments are not converted to fit the format, and std::uint64_t may be unsigned long
  // on some platforms, so counts are cast to the type %llu expects.
  const auto count = [](std::uint64_t n) { return static_cast<unsigned long long>(n); };
  if (s.exact) {
    out += Format(
        "ZANDORIK odds: exact, every millisecond of the day from each of the %d states,\n"
        "%d line%s bet; counts are those expected in %llu spins\n\n",
        kStates, s.lines, s.lines == 1 ? "" : "s", count(s.spins));
  } else {
    out += Format("ZANDORIK odds: %llu spins, %d line%s bet, seed %llu\n\n", count(s.spins),
                  s.lines, s.lines == 1 ? "" : "s", count(s.seed));
  }
  // An exact figure is shown to six decimals, a sampled one to the four its interval allows.
  const char* figure = s.exact ? "%.6f" : "%.4f";
  out += "Payback   " + Format(figure, s.payback.value) + "  " + Interval(s.payback, "%.4f") +
         Format("  (%llu credits bet, %llu paid)\n", count(s.credits_bet), count(s.credits_paid));
  out += "Hit rate  " + Format(figure, s.hit_rate.value) + "  " + Interval(s.hit_rate, "%.4f") +
         "  (spins that paid)\n";
  if (s.exact) {
    const Spread& d = s.spread;
    // kZ95 widens a standard error to the half-width of a 95 % interval. The temporary strings
    // behind the c_str() pointers live until the whole statement ends, so they outlast the call to
    // Format.
    out += Format(
        "Spread    one spin's pay per credit bet has a standard deviation of %.4f;\n"
        "          a sampled run of %llu spins has a standard error of %s on the\n"
        "          payback (95 %% CI ±%s) and %s on the hit rate (±%s)\n",
        d.pay_sd_per_credit, count(d.spins), StandardError(d.payback_se).c_str(),
        StandardError(kZ95 * d.payback_se).c_str(), StandardError(d.hit_rate_se).c_str(),
        StandardError(kZ95 * d.hit_rate_se).c_str());
  }
  out += "\n";

  // The starts column as wide as its largest count (16 digits at the largest spin count).
  const int starts = DigitsOfLargest({s.bonus.starts, s.chance.starts}, 10);
  out += "Modes        share of spins" + PadLeft("starts", starts) +
         "   mean length once started (rules)\n";
  for (const auto& [name, m] : {std::pair{"BonusMode", &s.bonus}, {"ChanceMode", &s.chance}}) {
    // The * takes its width from the int argument `starts`, passed just before the count itself.
    out += Format("  %-10s %12.2f %% %*llu   %.2f spins (%g)\n", name, 100 * m->share, starts,
                  static_cast<unsigned long long>(m->starts), m->mean_length, m->rules_mean_length);
  }

  out += s.exact ? "\nChance of each symbol per cell, in thousandths: exact [table]\n"
                 : "\nChance of each symbol per cell, in thousandths: observed ±95 % CI [table]\n";
  // A cell such as "142.86 ±0.05 [143]*" shows 19 characters, which leaves three spaces before the
  // next column.
  constexpr std::size_t kFirst = 15, kCell = 22;
  std::string header = PadRight("", kFirst), spins = PadRight("  spins", kFirst);
  for (const ColumnSummary& c : s.columns) {
    header += PadRight(c.name, kCell);
    spins += PadRight(std::to_string(c.spins), kCell);
  }
  out += TrimRight(header) + "\n" + TrimRight(spins) + "\n";
  bool any_outside = false;
  for (int i = 0; i < 7; ++i) {
    // Labels come from the first column alone, so there must be at least one column and all of
    // them must list the seven symbols in the same order.
    const SymbolChance& first = s.columns[0].symbols[i];
    std::string row = PadRight(Format("  %d (pays %d)", first.symbol, first.pays), kFirst);
    for (const ColumnSummary& c : s.columns) {
      const SymbolChance& sc = c.symbols[i];
      const bool measured = sc.observed.value == sc.observed.value;
      std::string cell =
          !measured ? "-" : Format(s.exact ? "%.3f" : "%.2f", 1000 * sc.observed.value);
      if (sc.observed.HasInterval() && !s.exact) {
        // Only the upper half-width is printed, which describes the interval fully when it is
        // symmetric about the value.
        cell += Format(" ±%.2f", 1000 * (sc.observed.high - sc.observed.value));
      }
      cell += Format(" [%d]", sc.table);
      // The test uses the unrounded figures, so a star can appear where the printed, rounded ones
      // seem to agree.
      if (TableOutside(sc, s.exact)) {
        cell += "*";
        any_outside = true;
      }
      row += PadRight(cell, kCell);
    }
    out += TrimRight(row) + "\n";
  }
  out += "  A ChanceMode spin whose spin value forces no symbol counts as no mode.\n";
  if (any_outside) {
    out += s.exact
               ? "  * the table's value is not the exact chance rounded\n"
               : "  * the table's value lies outside the 95 % interval (about 1 in 20 by chance)\n";
  }

  out += "\nWins per spin     spins      share\n";
  for (const WinRow& w : s.wins) {
    out += "  " + PadRight(w.label, 8) + PadLeft(std::to_string(w.count), 12) +
           Format("  %8.4f %%", 100 * w.share);
    // The label is matched literally: renaming that row where the summary is built would silently
    // drop this note.
    if (w.label == "other") out += "  (any other total: several lines at once)";
    out += "\n";
  }
  return out;
}

// Names and labels are inserted without escaping, so they must contain no quotes, backslashes or
// control characters. Commas are placed by hand, since JSON allows none after a last element.
std::string JsonReport(const Summary& s) {
  std::string out = "{\n";
  out += Format("  \"exact\": %s,\n", s.exact ? "true" : "false");
  out += Format("  \"spins\": %llu,\n  \"lines\": %d,\n", static_cast<unsigned long long>(s.spins),
                s.lines);
  // The key stays in both kinds of report, so a reader can rely on finding it.
  out += s.exact ? "  \"seed\": null,\n"
                 : Format("  \"seed\": %llu,\n", static_cast<unsigned long long>(s.seed));
  // These two keys exist only in an exact report; readers must treat them as optional.
  if (s.exact) {
    out += "  \"pay_sd_per_credit\": " + Json(s.spread.pay_sd_per_credit) + ",\n";
    out += Format(
        "  \"sampled_standard_error\": {\"spins\": %llu, \"payback\": %s, "
        "\"hit_rate\": %s},\n",
        static_cast<unsigned long long>(s.spread.spins), Json(s.spread.payback_se).c_str(),
        Json(s.spread.hit_rate_se).c_str());
  }
  out += Format("  \"credits_bet\": %llu,\n  \"credits_paid\": %llu,\n",
                static_cast<unsigned long long>(s.credits_bet),
                static_cast<unsigned long long>(s.credits_paid));
  out += "  \"payback\": " + JsonEstimate(s.payback) + ",\n";
  out += "  \"hit_rate\": " + JsonEstimate(s.hit_rate) + ",\n";
  out += "  \"modes\": {\n";
  for (const auto& [name, m, last] :
       {std::tuple{"bonus", &s.bonus, false}, std::tuple{"chance", &s.chance, true}}) {
    out += Format(
        "    \"%s\": {\"share\": %s, \"starts\": %llu, \"mean_length\": %s, "
        "\"rules_mean_length\": %s}%s\n",
        name, Json(m->share).c_str(), static_cast<unsigned long long>(m->starts),
        Json(m->mean_length).c_str(), Json(m->rules_mean_length).c_str(), last ? "" : ",");
  }
  out += "  },\n  \"symbol_chances\": [\n";
  for (std::size_t c = 0; c < s.columns.size(); ++c) {
    const ColumnSummary& col = s.columns[c];
    out += Format("    {\"column\": \"%s\", \"spins\": %llu, \"symbols\": [\n", col.name,
                  static_cast<unsigned long long>(col.spins));
    for (std::size_t i = 0; i < col.symbols.size(); ++i) {
      const SymbolChance& sc = col.symbols[i];
      // Here both chances are fractions of one, unlike the thousandths of the text report: a table
      // value of 143 is written as 0.143.
      out += Format("      {\"symbol\": %d, \"pays\": %d, \"observed\": ", sc.symbol, sc.pays) +
             JsonEstimate(sc.observed) + ", \"table\": " + Json(sc.table / 1000.0) + "}" +
             (i + 1 < col.symbols.size() ? "," : "") + "\n";
    }
    // The std::string is needed because two character pointers cannot be added.
    out += std::string("    ]}") + (c + 1 < s.columns.size() ? "," : "") + "\n";
  }
  out += "  ],\n  \"wins\": {";
  for (std::size_t i = 0; i < s.wins.size(); ++i) {
    // The separator goes before each entry but the first, so an empty list still gives a valid {}.
    out += Format("%s\"%s\": %llu", i ? ", " : "", s.wins[i].label.c_str(),
                  static_cast<unsigned long long>(s.wins[i].count));
  }
  // Keyed by the same labels as "wins", so a count and its share can be matched up.
  out += "},\n  \"win_shares\": {";
  for (std::size_t i = 0; i < s.wins.size(); ++i) {
    out += Format("%s\"%s\": %s", i ? ", " : "", s.wins[i].label.c_str(),
                  Json(s.wins[i].share).c_str());
  }
  out += "},\n  \"all_totals\": {";
  for (std::size_t i = 0; i < s.all_totals.size(); ++i) {
    // The key is a number, quoted because JSON object keys must be strings.
    out += Format("%s\"%d\": %llu", i ? ", " : "", s.all_totals[i].first,
                  static_cast<unsigned long long>(s.all_totals[i].second));
  }
  out += "}\n}\n";
  return out;
}

}  // namespace odds
