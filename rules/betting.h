#pragma once
// Betting: BET adds one line, MAXBET bets line after line on its timer; lines are bet
// in their numbered order and each takes its credit at once. A bet is never refunded:
// the only way back to no lines is ClearBet after a spin or at the end of a count-out.

class Program;

// One bet, as BET and each step of the automatic bet take it: nothing with eight lines
// bet or no credits; otherwise the bet sound to its end, the next line lit, one credit.
void TakeBet(Program& p);
// All eight markers unlit and no lines bet; no credit is returned.
void ClearBet(Program& p);
