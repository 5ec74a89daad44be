#pragma once
// Every interval of the game window's timers and every wait of its handlers, in
// milliseconds.

#include <cstdint>

// The count-out timer: a credit of a win, and a credit of New game's 50.
inline constexpr std::uint32_t kCountOutWinMs = 155;
inline constexpr std::uint32_t kCountOutFillMs = 10;
// The lamp chaser during a count-out.
inline constexpr std::uint32_t kLampChaserMs = 60;
// The notice timer: one blink step of a notice.
inline constexpr std::uint32_t kNoticeBlinkMs = 600;
// The automatic bet: a line a step.
inline constexpr std::uint32_t kMaxBetStepMs = 100;

// A frame of the reels and of the intro, counted from the start of its wait.
inline constexpr std::int32_t kFrameMs = 20;
// How long the Save and Load plates stay on the board.
inline constexpr std::int32_t kNoticeHoldMs = 2000;
