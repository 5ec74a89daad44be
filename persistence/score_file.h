#pragma once
// The score file "pts.dat": the credits and the hi-score between runs.

class Program;

// Writes the file from Credits and HiScore; raises the I/O error of the failing step.
void SaveScores(Program& p);
// Reads the file into Credits and HiScore and finishes the load on the screen; raises
// the I/O error of the failing step (its callers then stop too).
void LoadScores(Program& p);
