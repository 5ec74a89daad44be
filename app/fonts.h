#pragma once
// The two faces of the windows' design: proportional for the windows and their
// buttons, fixed-pitch for the counters' labels.

inline constexpr const char* kProportionalFont = "ＭＳ Ｐゴシック";
inline constexpr const char* kFixedPitchFont = "ＭＳ ゴシック";
